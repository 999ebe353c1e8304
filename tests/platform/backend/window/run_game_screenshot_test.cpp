// The game itself in the window: --screenshot writes the picture of frame N and exits.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/game_runner.h"
#include "platform/backend/sdl/screenshot.h"
#include "platform/core/log.h"

namespace {
std::filesystem::path freshFolder(const char* name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "torvane_run_game_test" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

AppOptions parse(const std::vector<std::string>& args) {
    const CommandLineResult r = ParseCommandLine(args);
    EXPECT_EQ(r.error, "");
    return r.options;
}
}  // namespace

TEST(RunGameWindowTest, AScreenshotOfTheEntrySceneIsTakenAtTheAskedSize) {
    Log::SetEcho(false);
    const std::filesystem::path dir = freshFolder("shot");
    const std::filesystem::path shot = dir / "pictures" / "entry.png";
    const AppOptions options = parse({"--data-dir", (dir / "data").string(), "--frames", "3", "--window-size", "320x200",
                                      "--screenshot", shot.string()});
    ASSERT_EQ(RunGame(options), 0);
    const ScreenImage image = ReadPng(shot);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    // The entry scene is a menu over the sky: the corner is sky, and its texts and buttons show.
    const Color sky = image.Pixel(2, 2);
    EXPECT_GT(sky.b, sky.r + 0.2f);
    int drawn = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.Pixel(x, y);
            drawn += std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b) > 0.3f;
        }
    EXPECT_GT(drawn, 200);
    EXPECT_FALSE(std::filesystem::exists(shot.string() + ".tmp"));
}

TEST(RunGameWindowTest, ARunThatEndsBeforeTheFrameWritesNoScreenshotAndSaysSo) {
    Log::SetEcho(false);
    const std::filesystem::path dir = freshFolder("early");
    const std::filesystem::path script = dir / "quit.script";
    std::ofstream(script) << "frames 1\nquit\n";
    const std::filesystem::path shot = dir / "never.png";
    const AppOptions options = parse({"--data-dir", (dir / "data").string(), "--frames", "10", "--window-size", "320x200",
                                      "--script", script.string(), "--screenshot", shot.string()});
    EXPECT_EQ(RunGame(options), 4);
    EXPECT_FALSE(std::filesystem::exists(shot));
}

namespace {
// Counts the pixels that are clearly not the colour of the top-left corner (the sky).
int pixelsApartFromTheSky(const ScreenImage& image) {
    const Color sky = image.Pixel(2, 2);
    int drawn = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.Pixel(x, y);
            drawn += std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b) > 0.3f;
        }
    return drawn;
}

ScreenImage shotAfter(const char* name, const std::string& scriptText, int frame, std::vector<std::string> more = {}) {
    const std::filesystem::path dir = freshFolder(name);
    const std::filesystem::path script = dir / "road.script";
    std::ofstream(script) << scriptText;
    const std::filesystem::path shot = dir / "shot.png";
    std::vector<std::string> args = {"--data-dir", (dir / "data").string(), "--frames", std::to_string(frame),
                                      "--window-size", "480x270", "--script", script.string(), "--screenshot",
                                      shot.string()};
    args.insert(args.end(), more.begin(), more.end());
    const AppOptions options = parse(args);
    EXPECT_EQ(RunGame(options), 0);
    return ReadPng(shot);
}
}  // namespace

TEST(RunGameWindowTest, TheMainMenuIsDrawn) {
    Log::SetEcho(false);
    Log::ClearCapture();
    // The run fails unless the main menu shows its first page.
    const ScreenImage image = shotAfter("menu", "click nextSceneBttn\nframes 20\nexpect-shown NextInfo\nwait 5\n", 60);
    ASSERT_EQ(image.width, 480);
    EXPECT_GT(pixelsApartFromTheSky(image), 200);  // the menu's panels and texts
}

TEST(RunGameWindowTest, TheTownIsDrawnAfterANewGame) {
    Log::SetEcho(false);
    Log::ClearCapture();
    const ScreenImage image =
        // Past the tutorial's wake-up, which would darken the picture.
        shotAfter("town", "click nextSceneBttn\nframes 5\nclick NextInfo\nclick NewGame\nwait 20\n", 900, {"--skip-tutorial"});
    ASSERT_EQ(image.width, 480);
    EXPECT_TRUE(Log::Contains("START GAME!"));
    // Sky above, the ground below it: the bottom middle is not sky.
    const Color sky = image.Pixel(image.width / 2, 2);
    const Color ground = image.Pixel(image.width / 2, image.height - 3);
    EXPECT_GT(sky.b, sky.r + 0.2f);
    EXPECT_GT(std::abs(ground.b - sky.b) + std::abs(ground.r - sky.r), 0.2f);
}
