/*
 * Parses a table of argument lists and compares the error texts, then checks the options read from
 * the first list and the usage text.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

TEST(WindowOptionsTest, ScreenshotAndWindowSizeFlags) {
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;  // "" = accepted
    };
    const Case cases[] = {
        {{"--screenshot", "a.png", "--frames", "5", "--window-size", "640x360"}, ""},
        {{"--screenshot", "a.png"}, ""},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--screenshot", "a.png", "--headless"}, "cannot be used with --headless"},
        {{"--screenshot", "a.png", "--frames", "0"}, "needs at least one frame"},
        {{"--window-size", "640"}, "--window-size needs a size such as 1280x720"},
        {{"--window-size", "10x10"}, "64 to 16384"},
        {{"--window-size", "640x-3"}, "not '640x-3'"},
        {{"--window-size", "axb"}, "--window-size needs"},
    };
    for (const Case& c : cases) {
        const CommandLineResult r = ParseCommandLine(c.args);
        // Accepted rows need a comparison of their own: searching for an empty fragment succeeds
        // in any text and would let an error through.
        if (c.errorPart.empty())
            EXPECT_EQ(r.error, "") << c.args[0];
        else
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
    // Reads the first row again, so that row has to stay first and keep its file, frame count and
    // size.
    const AppOptions o = ParseCommandLine(cases[0].args).options;
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.windowSize, std::make_pair(640, 360));
    EXPECT_NE(UsageText().find("--screenshot FILE"), std::string::npos);
}
