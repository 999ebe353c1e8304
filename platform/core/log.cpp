/*
 * Sends each line to an in-memory capture, to stderr and to an optional file, all under one mutex,
 * so that they see lines in the same order. The capture holds the latest lines up to a limit,
 * while a running count lets a caller save Written() and later ask Since() for what came after.
 * Rich-text tags are removed only for stderr. The mutex is not recursive, so code here must
 * release it before logging.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>

namespace {

struct LogState {
    std::mutex mutex;
    std::deque<Log::Entry> capture;
    std::uint64_t written = 0;  // lines captured since the start, dropped ones included
    std::FILE* file = nullptr;
    bool echo = true;
};

// Never destroyed: static destructors elsewhere may still log at exit.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "[W] ";
    case LogLevel::Error: return "[E] ";
    case LogLevel::Info: break;
    }
    return {};
}

// Length of the rich-text tag at the start of `s`, or 0 when it is not one.
std::size_t TagLength(std::string_view s) {
    // The caller has checked that `s` starts with '<', so the scan begins after it.
    std::size_t i = 1;
    if (i < s.size() && s[i] == '/') ++i;
    const std::size_t nameStart = i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    std::string name(s.substr(nameStart, i - nameStart));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The name starts at 2 only after a slash.
    const bool closing = nameStart == 2;
    const bool valued = name == "color" || name == "size";
    if (name != "b" && name != "i" && !valued) return 0;
    // For "<color=red>" the name ends at 6 and '>' is at 10, giving a length of 11. A closing tag
    // takes no value, so "</color=red>" stays as text.
    if (valued && !closing && i < s.size() && s[i] == '=') {
        const std::size_t close = s.find('>', i);
        // A tag holds no spaces or further brackets; "<size=3 apples>" is plain text.
        if (close == std::string_view::npos || s.substr(i, close - i).find_first_of(" <") != std::string_view::npos)
            return 0;
        return close + 1;
    }
    return i < s.size() && s[i] == '>' ? i + 1 : 0;
}

void Emit(std::FILE* to, LogLevel level, std::string_view line) {
    std::string_view prefix = Prefix(level);
    if (!prefix.empty()) std::fwrite(prefix.data(), 1, prefix.size(), to);
    if (!line.empty()) std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
    // Flushed per line so that the file is complete up to a crash.
    std::fflush(to);
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    try {
        s.capture.push_back(Entry{level, std::string(line)});
        // Counted only after the push succeeds, so that the count and the capture agree on which
        // line is last.
        ++s.written;
        if (s.capture.size() > kCaptureLimit) s.capture.pop_front();
    } catch (...) {
        // Out of memory: the line still goes to the sinks below.
    }
    if (s.echo) {
        // A line without '<' cannot hold a tag and skips the copy.
        if (line.find('<') == std::string_view::npos)
            Emit(stderr, level, line);
        else
            Emit(stderr, level, Log::StripRichText(line));
    }
    // The file gets the line with its tags.
    if (s.file) Emit(s.file, level, line);
}

std::string Log::StripRichText(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '<') {
            // A '<' that opens no known tag is copied like any other character: "<b>1 < 2</b>"
            // becomes "1 < 2".
            if (const std::size_t n = TagLength(line.substr(i))) {
                i += n;
                continue;
            }
        }
        out += line[i++];
    }
    return out;
}

void Log::OpenFile(const std::filesystem::path& file, std::uintmax_t rotateAboveBytes) {
    // Reported after the locked block, since Warning takes the same mutex.
    std::string failure;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.file) {
            std::fclose(s.file);
            s.file = nullptr;
        }
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        if (rotateAboveBytes > 0) {
            // A missing file sets `ec`, so nothing is rotated on a first run.
            const std::uintmax_t size = std::filesystem::file_size(file, ec);
            if (!ec && size > rotateAboveBytes) {
                std::filesystem::path previous = file;
                previous += ".1";
                // "game.log" becomes "game.log.1", replacing an earlier one. If the rename fails,
                // new lines are appended to the existing file.
                std::filesystem::rename(file, previous, ec);
            }
        }
        s.file = std::fopen(file.c_str(), "ab");
        if (!s.file) {
            // Saved first, because building the message could overwrite errno.
            const int err = errno;
            failure = "Could not open log file " + file.string() + ": " + std::generic_category().message(err);
        }
    }
    if (!failure.empty()) Warning(failure);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
}

void Log::SetEcho(bool toStderr) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = toStderr;
}

std::vector<Log::Entry> Log::Entries() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.capture.begin(), s.capture.end()};
}

std::vector<std::string> Log::Lines() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> lines;
    lines.reserve(s.capture.size());
    for (const Entry& e : s.capture) lines.push_back(e.text);
    return lines;
}

bool Log::Contains(std::string_view fragment) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Matches the text as logged, with its tags and without the level prefix.
    for (const Entry& e : s.capture)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::ClearCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The written count is kept, so marks taken before the clear still work with Since.
    s.capture.clear();
}

std::uint64_t Log::Written() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.written;
}

std::vector<Log::Entry> Log::Since(std::uint64_t written) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<Entry> out;
    // Also keeps the subtraction below from wrapping when the mark is ahead of the count.
    if (written >= s.written) return out;
    // With 10 lines written and a mark of 7, the last 3 entries are returned. If some were dropped
    // or cleared since, only those still held are.
    const std::uint64_t wanted = std::min<std::uint64_t>(s.written - written, s.capture.size());
    out.assign(s.capture.end() - static_cast<std::ptrdiff_t>(wanted), s.capture.end());
    return out;
}
