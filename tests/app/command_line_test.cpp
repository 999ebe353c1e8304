/*
 * Checks the command line parser and the script driver, from refused input up to whole scripts run
 * against the engine. The parsing tests compare error texts and run no frame. The run tests share
 * one loop: BeforeFrame carries out script commands until one has to wait, then Engine's Frame
 * moves the clock on, and this repeats until the status is no longer Running. Frame counts are
 * therefore exact and serve as the measure of how long a command took.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/script_driver.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

TEST(CommandLineTest, FlagsAndTheirErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;  // "" = accepted
    };
    // Each case is parsed on its own. A value that is itself an option is refused, so "--data-dir"
    // followed by "--headless" reports a missing folder and does not swallow the flag.
    const Case cases[] = {
        {{"--headless", "--seed", "42", "--frames", "10", "--data-dir", "/tmp/x"}, ""},
        {{"--script", "a.script"}, ""},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seed"}, "--seed needs"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--frames", "ten"}, "--frames needs a whole number, not 'ten'"},
        {{"--data-dir", "--headless"}, "--data-dir needs a folder"},
        {{"--platform", "phone"}, ""},
        {{"--platform", "tablet"}, "--platform needs phone or desktop, not 'tablet'"},
        {{"--platform"}, "--platform needs"},
    };
    for (const Case& c : cases) {
        const CommandLineResult r = ParseCommandLine(c.args);
        // Accepted cases need their own branch: searching for an empty string succeeds at position
        // 0 of any text, so an unexpected error would pass the check below.
        if (c.errorPart.empty())
            EXPECT_EQ(r.error, "") << c.args[0];
        else
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
    // The first case again, now for the parsed values. It gives no platform, so that option must
    // stay empty and not fall back to a default.
    const CommandLineResult ok = ParseCommandLine(cases[0].args);
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.seed, 42u);
    EXPECT_EQ(ok.options.frames, 10);
    EXPECT_FALSE(ok.options.platform);
    EXPECT_EQ(ParseCommandLine({"--platform", "phone"}).options.platform, "phone");
}

TEST(ScriptDriverTest, BadLinesAreNamedBeforeTheRun) {
    // The "s" in the messages is the name handed to Parse, and lines count from 1: in "frames
    // 2\nfly 3" the bad command is on the second line, hence "s:2:".
    const std::pair<const char*, const char*> cases[] = {
        {"frames 2\nfly 3\n", "s:2: unknown command 'fly'"},
        {"key hyperspace tap\n", "s:1: unknown key name 'hyperspace'"},
        {"wait soon\n", "s:1: 'wait' takes a number"},
        {"mouse button middle down\n", "s:1: 'mouse button' takes left|right"},
        {"frames 1.5\n", "s:1: 'frames' takes a whole number"},
        // Numbers out of range or not finite never reach an integer conversion or a wait.
        {"frames 1e300\n", "s:1: 'frames' takes a whole number"},
        {"frames nan\n", "s:1: 'frames' takes a whole number"},
        {"frames inf\n", "s:1: 'frames' takes a whole number"},
        {"frames -2\n", "s:1: 'frames' takes a whole number"},
        {"frames 9223372036854775807\n", "s:1: 'frames' takes a whole number"},
        {"wait inf\n", "s:1: 'wait' takes a number of seconds from 0 to 86400"},
        {"wait nan\n", "s:1: 'wait' takes a number"},
        {"wait -0.5\n", "s:1: 'wait' takes a number"},
        {"wait 1e300\n", "s:1: 'wait' takes a number"},
        {"mouse move nan 0\n", "s:1: 'mouse move' takes DX DY"},
        {"mouse move 0 inf\n", "s:1: 'mouse move' takes DX DY"},
        {"scroll inf\n", "s:1: 'scroll' takes a number"},
        {"scroll\n", "s:1: 'scroll' takes a number"},
        {"gamepad leftStick/x 2\n", "s:1: 'gamepad leftStick/x' takes a value from -1 to 1"},
        {"gamepad leftTrigger -0.5\n", "s:1: 'gamepad leftTrigger' takes a value from 0 to 1"},
        {"gamepad rightStick/y nan\n", "s:1: 'gamepad rightStick/y' takes a value"},
        {"gamepad turbo tap\n", "s:1: unknown gamepad control 'turbo'"},
        {"gamepad buttonSouth hold\n", "s:1: 'gamepad' takes down, up or tap, not 'hold'"},
        {"wait-for log 5\n", "s:1: 'wait-for' takes log TEXT SECONDS"},
        {"wait-for log START GAME! inf\n", "s:1: 'wait-for' takes"},
        {"wait-for shown PausePanel nan\n", "s:1: 'wait-for' takes"},
        {"wait-for sunrise PausePanel 5\n", "s:1: 'wait-for' takes"},
        {"wait-for object Office\n", "s:1: 'wait-for' takes"},
        {"choose -1\n", "s:1: 'choose' takes a slot number"},
        {"choose first\n", "s:1: 'choose' takes a slot number"},
        {"look-at\n", "s:1: 'look-at' takes one name"},
        {"interact now\n", "s:1: 'interact' takes no arguments"},
        {"state\n", "s:1: 'state' takes a file"},
        {"screenshot\n", "s:1: 'screenshot' takes a file"},
        {"type\n", "s:1: 'type' takes a text"},
        {"hold AddGas\n", "s:1: 'hold' takes a widget name or path and down or up"},
        {"hold AddGas tap\n", "s:1: 'hold' takes down or up"},
        {"expect-text clockText\n", "s:1: 'expect-text' takes"},
        {"expect-not-shown\n", "s:1: 'expect-not-shown' takes one widget"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptDriver::Parse(text, "s", error).has_value()) << text;
        // rfind with start 0 can match only at the very beginning, so the message must open with
        // the expected text, while whatever follows it is left free.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

TEST(ScriptDriverTest, TheHelpAndTheScriptsDocumentListEveryCommand) {
    const std::string usage = UsageText();
    const std::optional<std::string> doc =
        Files::ReadAll(Application::contentPath().parent_path() / "docs" / "SCRIPTS.md");
    // Must stop the test here, because the loop dereferences the document.
    ASSERT_TRUE(doc) << "docs/SCRIPTS.md";
    for (const char* command : {"wait", "frames", "wait-for", "key", "mouse", "scroll", "gamepad", "click", "type",
                                "expect-shown", "expect-not-shown", "expect-text", "expect-log", "look-at", "interact",
                                "choose", "save", "load-scene", "state", "screenshot", "quit", "hold"}) {
        // The line break, two spaces and trailing space pin the name to the start of a usage
        // entry, so "wait" is not satisfied by the entry for "wait-for".
        EXPECT_NE(usage.find("\n  " + std::string(command) + " "), std::string::npos) << command;
        EXPECT_NE(doc->find("`" + std::string(command)), std::string::npos) << command;
    }
    EXPECT_NE(usage.find("exit codes"), std::string::npos);
}

using ScriptRunTest = EngineTest;

TEST_F(ScriptRunTest, WaitRunsOnTheUnscaledClockAndTapLastsOneFrame) {
    std::string error;
    auto script = ScriptDriver::Parse("# comment\nwait 0.5  # half a second\nkey e tap\nframes 2\n", "s", error);
    ASSERT_TRUE(script) << error;
    Time::setTimeScale(0);  // paused: the script must still go on
    int frames = 0;
    bool sawHeld = false;
    // The limit of 1000 frames turns a script that never ends into a failed count instead of a
    // hang.
    while (script->BeforeFrame() == ScriptDriver::Status::Running && frames < 1000) {
        // Read between BeforeFrame, which feeds the press, and Frame. The tap is over by the end
        // of the loop, so a check made there would miss it.
        sawHeld = sawHeld || RawInput::PressedThisFrame("e");
        Engine::Get().Frame();
        ++frames;
    }
    // The wait of 0.5 s takes 30 frames at 60 a second, the tap takes one and "frames 2" takes
    // two. The comment line takes none.
    EXPECT_EQ(frames, 30 + 1 + 2);
    EXPECT_TRUE(sawHeld);
    EXPECT_FALSE(RawInput::Held("e"));
}

// Wheel and gamepad go in as the window sends them; a tap lasts one frame.
TEST_F(ScriptRunTest, WheelAndGamepadReachTheRawInput) {
    std::string error;
    auto script = ScriptDriver::Parse("scroll -2\ngamepad leftStick/x -0.5\ngamepad buttonSouth tap\nframes 1\n", "s", error);
    ASSERT_TRUE(script) << error;
    // A single call gets through the scroll, the stick and the press of the tap, since only the
    // tap needs a frame to pass. All three can be checked before any frame has run.
    ASSERT_EQ(script->BeforeFrame(), ScriptDriver::Status::Running);
    EXPECT_EQ(RawInput::scrollDelta(), glm::vec2(0, -2));
    EXPECT_FLOAT_EQ(RawInput::axis("leftStick/x"), -0.5f);
    EXPECT_TRUE(RawInput::PressedThisFrame("buttonSouth"));
    EXPECT_EQ(RawInput::lastDevice(), "Gamepad");
    Engine::Get().Frame();
    EXPECT_EQ(RawInput::scrollDelta(), glm::vec2(0));
    // The frame has already cleared the wheel; the button goes up only in this call, when the
    // script resumes after its tap. "frames 1" keeps the status at Running.
    ASSERT_EQ(script->BeforeFrame(), ScriptDriver::Status::Running);
    EXPECT_FALSE(RawInput::Held("buttonSouth"));
    EXPECT_FLOAT_EQ(RawInput::axis("leftStick/x"), -0.5f);  // a stick stays where it was put
}

// A wait-for ends one frame after its condition holds and fails, naming its line, at the time-out.
TEST_F(ScriptRunTest, WaitForHoldsOnUntilItsConditionOrItsTimeOut) {
    std::string error;
    // The two spaces inside "the late  line" must survive parsing, as the logged text has them
    // too. Only the last word of a wait-for is the time-out.
    auto script = ScriptDriver::Parse("wait-for object Late 2\nwait-for log the late  line 2\n"
                                      "wait-for object Never 0.5\n", "s", error);
    ASSERT_TRUE(script) << error;
    Time::setTimeScale(0);  // unscaled: a paused game still times out
    int frames = 0;
    ScriptDriver::Status st;
    while ((st = script->BeforeFrame()) == ScriptDriver::Status::Running && frames < 1000) {
        // The object and the log line appear after the BeforeFrame of pass 20, so the script first
        // sees them once 21 frames have run. That is well inside the 2 s limit, which is 120
        // frames.
        if (frames == 20) {
            GameObject::Create("Late");
            Log::Info("the late  line, at last");
        }
        Engine::Get().Frame();
        ++frames;
    }
    EXPECT_EQ(st, ScriptDriver::Status::Failed);
    EXPECT_EQ(script->failure(), "s:3: wait-for object Never: no active object or component of that name within 0.5 s");
    EXPECT_EQ(frames, 21 + 1 + 1 + 30);  // the object, a frame, the log (held at once), a frame, the time-out
}

// A component is found by its type's name as written in the code, not the compiler's.
TEST_F(ScriptRunTest, ObjectsAreFoundByTheTypeOfAComponent) {
    // The object has another name, so "Canvas" can match only through the component's type.
    GameObject::Create("Holder")->AddComponent<Canvas>();
    std::string error;
    // With 0 seconds a condition is still tested once before it times out, so the first two lines
    // pass. The third fails because Canvas derives from Component, not from Widget.
    auto script = ScriptDriver::Parse("wait-for object Canvas 0\nwait-for object Holder 0\nwait-for object Widget 0\n", "s", error);
    ASSERT_TRUE(script) << error;
    ScriptDriver::Status st;
    for (int i = 0; i < 10 && (st = script->BeforeFrame()) == ScriptDriver::Status::Running; ++i) Engine::Get().Frame();
    EXPECT_EQ(script->failure(), "s:3: wait-for object Widget: no active object or component of that name within 0 s");
}

// A command may choose the lines that run next (the seeded soak does): they run right after it,
// before the rest of the script, are checked like a file's lines, and fail under its line.
TEST_F(ScriptRunTest, InsertedLinesRunNextInOrderAndABadOneIsRefused) {
    // Static so that the handlers can use it without a capture. It keeps its contents if the test
    // is repeated in one process, hence the clear.
    static std::vector<std::string> notes;
    notes.clear();
    // The first handler is given only the command, the second also the running driver. Both return
    // an empty string to report no error.
    ScriptDriver::RegisterCommand(
        "test-note", "test-note TEXT", "record TEXT (tests only)", [](const ScriptDriver::Command&) { return std::string(); },
        [](ScriptDriver&, const ScriptDriver::Command& c) {
            notes.push_back(c.rest);
            return std::string();
        });
    ScriptDriver::RegisterCommand(
        "test-insert", "test-insert LINES", "insert lines split at '|' (tests only)",
        [](const ScriptDriver::Command&) { return std::string(); },
        [](ScriptDriver& d, const ScriptDriver::Command& c) {
            // A script line cannot contain a line break, so '|' stands in for it. The command is
            // const, so the change is made on a copy.
            std::string text = c.rest;
            for (char& ch : text)
                if (ch == '|') ch = '\n';
            // The result of InsertNext becomes this command's own, so a refused text fails the
            // script under the inserting line.
            return d.InsertNext(text);
        });
    std::string error;
    auto script = ScriptDriver::Parse(
        "test-note first\ntest-insert test-note inner 1|frames 2|test-note inner 2\ntest-note last\n", "s", error);
    ASSERT_TRUE(script) << error;
    int frames = 0;
    while (script->BeforeFrame() == ScriptDriver::Status::Running && frames < 100) {
        Engine::Get().Frame();
        ++frames;
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "inner 1", "inner 2", "last"}));
    // Both frames come from the inserted "frames 2"; notes and insertions take no frame.
    EXPECT_EQ(frames, 2);

    notes.clear();
    auto bad = ScriptDriver::Parse("test-note a\n\ntest-insert test-note b|fly 3\ntest-note c\n", "s", error);
    ASSERT_TRUE(bad) << error;
    // Fails in the first call, because the note before the insertion does not wait for a frame.
    EXPECT_EQ(bad->BeforeFrame(), ScriptDriver::Status::Failed);
    EXPECT_EQ(bad->failure().rfind("s:3: inserted line:2: unknown command 'fly'", 0), 0u) << bad->failure();
    EXPECT_EQ(notes, std::vector<std::string>{"a"}) << "nothing of a bad insertion runs";
}
