#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/script_driver.h"
#include "platform/core/time.h"
#include "platform/input/raw_input.h"
#include "support/engine_fixture.h"

TEST(CommandLineTest, FlagsAndTheirErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;  // "" = accepted
    };
    const Case cases[] = {
        {{"--headless", "--seed", "42", "--frames", "10", "--data-dir", "/tmp/x"}, ""},
        {{"--script", "a.script"}, ""},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seed"}, "--seed needs"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--frames", "ten"}, "--frames needs a whole number, not 'ten'"},
        {{"--data-dir", "--headless"}, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        const CommandLineResult r = ParseCommandLine(c.args);
        if (c.errorPart.empty())
            EXPECT_EQ(r.error, "") << c.args[0];
        else
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
    const CommandLineResult ok = ParseCommandLine(cases[0].args);
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.seed, 42u);
    EXPECT_EQ(ok.options.frames, 10);
}

TEST(ScriptDriverTest, BadLinesAreNamedBeforeTheRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"frames 2\nfly 3\n", "s:2: unknown command 'fly'"},
        {"key hyperspace tap\n", "s:1: unknown key name 'hyperspace'"},
        {"wait soon\n", "s:1: 'wait' takes a number"},
        {"mouse button middle down\n", "s:1: 'mouse button' takes left|right"},
        {"frames 1.5\n", "s:1: 'frames' takes a whole number"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptDriver::Parse(text, "s", error).has_value()) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

using ScriptRunTest = EngineTest;

TEST_F(ScriptRunTest, WaitRunsOnTheUnscaledClockAndTapLastsOneFrame) {
    std::string error;
    auto script = ScriptDriver::Parse("# comment\nwait 0.5  # half a second\nkey e tap\nframes 2\n", "s", error);
    ASSERT_TRUE(script) << error;
    Time::setTimeScale(0);  // paused: the script must still go on
    int frames = 0;
    bool sawHeld = false;
    while (script->BeforeFrame() == ScriptDriver::Status::Running && frames < 1000) {
        sawHeld = sawHeld || RawInput::PressedThisFrame("e");
        Engine::Get().Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30 + 1 + 2);
    EXPECT_TRUE(sawHeld);
    EXPECT_FALSE(RawInput::Held("e"));
}
