/*
 * Hands the parsed arguments to RunGame, whose result becomes the exit code; a parse error is
 * tested before --help and prints the usage to stderr instead.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "torvane: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    return RunGame(parsed.options);
}
