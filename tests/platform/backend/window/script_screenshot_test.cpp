// A script's screenshot command in the window: the next frame as a PNG, and the run goes on.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/game_runner.h"
#include "platform/backend/sdl/screenshot.h"
#include "platform/core/log.h"

namespace {
int runScript(const std::filesystem::path& dir, const std::string& text) {
    const std::filesystem::path script = dir / "shots.script";
    std::ofstream(script) << text;
    const CommandLineResult r = ParseCommandLine(
        {"--data-dir", (dir / "data").string(), "--window-size", "320x200", "--script", script.string()});
    EXPECT_EQ(r.error, "");
    return RunGame(r.options);
}
}  // namespace

TEST(ScriptScreenshotTest, TheNextFrameIsWrittenAndABadFileFailsTheRun) {
    Log::SetEcho(false);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "torvane_script_screenshot_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path first = dir / "shots" / "first.png", second = dir / "second.png";
    ASSERT_EQ(runScript(dir, "frames 3\nscreenshot " + first.string() + "\nframes 2\nscreenshot " + second.string() +
                                 "\nexpect-log screenshot written to " + second.string() + "\nquit\n"),
              0);
    for (const auto& shot : {first, second}) {
        const ScreenImage image = ReadPng(shot);
        EXPECT_EQ(image.width, 320) << shot;
        EXPECT_EQ(image.height, 200) << shot;
    }
    // A folder cannot be made under a file: the command fails and names its line.
    std::ofstream(dir / "plain.txt") << "x";
    EXPECT_EQ(runScript(dir, "frames 1\nscreenshot " + (dir / "plain.txt" / "x.png").string() + "\nquit\n"), 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "plain.txt" / "x.png"));
}
