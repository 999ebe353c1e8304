#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

// The game's log. Every line goes to stderr (unless echo is off), to the log file when one is open,
// and to an in-memory capture that tests and the debug console read. The file and the capture keep
// lines verbatim; the terminal copy drops the rich-text tags (<b>, <i>, <color=..>, <size=..>).
// Thread-safe.
class Log {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    // Oldest lines are dropped past this many.
    static constexpr std::size_t kCaptureLimit = 10000;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Appends to the file, creating its folders. On failure logging carries on without a file.
    // A file already past `rotateAboveBytes` (0: never) is first renamed to <file>.1, replacing
    // the one kept before, so the log never grows without end and one previous run stays.
    static void OpenFile(const std::filesystem::path& file, std::uintmax_t rotateAboveBytes = 0);
    static void CloseFile();
    static void SetEcho(bool toStderr);

    // The line without its rich-text tags; other text in angle brackets stays.
    static std::string StripRichText(std::string_view line);

    static std::vector<Entry> Entries();
    static std::vector<std::string> Lines();
    static bool Contains(std::string_view fragment);
    static void ClearCapture();
    // Lines written so far (a running count that clearing does not reset), and the captured lines
    // written after the count was `written`, oldest first: a reader on the main thread follows
    // the log without a listener called from other threads.
    static std::uint64_t Written();
    static std::vector<Entry> Since(std::uint64_t written);
};
