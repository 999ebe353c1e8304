#include "platform/core/log.h"

#include <cerrno>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>

namespace {

struct LogState {
    std::mutex mutex;
    std::deque<Log::Entry> capture;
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
        if (s.capture.size() > kCaptureLimit) s.capture.pop_front();
    } catch (...) {
        // Out of memory: the line still goes to the sinks below.
    }
    if (s.echo) Emit(stderr, level, line);
    if (s.file) Emit(s.file, level, line);
}

void Log::OpenFile(const std::filesystem::path& file) {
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
        s.file = std::fopen(file.c_str(), "ab");
        if (!s.file) {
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
    for (const Entry& e : s.capture)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::ClearCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capture.clear();
}
