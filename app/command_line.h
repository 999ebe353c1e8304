#pragma once
// The torvane command line.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AppOptions {
    bool headless = false;
    bool help = false;
    bool skipTutorial = false;  // a new game starts with the tutorial done (developers, tests)
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    std::optional<long long> frames;  // stop after this many frames
    std::optional<std::string> script;
    std::optional<std::string> screenshot;  // PNG of the last frame, then exit (the window only)
    std::optional<std::pair<int, int>> windowSize;
    std::optional<std::string> platform;  // "phone" or "desktop"; unset: the content's setting
};

struct CommandLineResult {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
