// A long headless run of the real town with seeded random play (see soak_player.h): the game
// continues the fixture's save and the soak player plays day after day. The run fails on a
// crash or a failed command, on money that is not finite or below 0 at the end of a day, on an
// owned car missing after a save and a continue, and on a log line with "ERROR" (or an error
// line) that is not one of the few the road expects.
//
//   torvane_soak --seed N --days D --work FOLDER --fixture FOLDER

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_runner.h"
#include "tests/soak/soak_player.h"

namespace {
// Error lines the road may meet without a fault (substrings).
const std::vector<std::string> kExpectedErrors = {};

bool Expected(const std::string& line) {
    for (const std::string& e : kExpectedErrors)
        if (line.find(e) != std::string::npos) return true;
    return false;
}

int Usage() {
    std::fputs("usage: torvane_soak --seed N --days D --work FOLDER --fixture FOLDER\n", stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    SoakPlayer::Options options;
    std::filesystem::path work, fixture;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (key == "--days") options.days = std::atoi(value.c_str());
        else if (key == "--work") work = value;
        else if (key == "--fixture") fixture = value;
        else return Usage();
    }
    if (work.empty() || fixture.empty() || options.days <= 0 || argc % 2 == 0) return Usage();

    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    const std::filesystem::path data = work / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy(fixture, data, std::filesystem::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "soak: cannot copy the fixture %s: %s\n", fixture.c_str(), ec.message().c_str());
        return 1;
    }
    options.stateFolder = work / "states";
    std::filesystem::create_directories(options.stateFolder);
    const std::filesystem::path script = work / "soak.script";
    std::ofstream(script) << SoakPlayer::StartScript();

    SoakPlayer::Install(options);
    AppOptions app;
    app.headless = true;
    app.dataDir = data.string();
    app.seed = options.seed;
    app.script = script.string();
    app.platform = "desktop";
    const int code = RunGame(app);

    std::printf("soak seed %llu: exit code %d\n", static_cast<unsigned long long>(options.seed), code);
    for (const std::string& line : SoakPlayer::Journal()) std::printf("  %s\n", line.c_str());

    int unexpected = 0;
    std::ifstream log(data / "Logs" / "torvane.log");
    for (std::string line; std::getline(log, line);) {
        const bool error = line.rfind("[E] ", 0) == 0 || line.find("ERROR") != std::string::npos;
        if (!error || Expected(line)) continue;
        if (++unexpected <= 20) std::printf("unexpected error line: %s\n", line.c_str());
    }
    if (unexpected) std::printf("%d unexpected error lines\n", unexpected);
    std::fflush(stdout);
    return code != 0 ? code : unexpected ? 5 : 0;
}
