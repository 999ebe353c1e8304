/*
 * Runs short command scripts against a small widget tree and compares the string that comes back:
 * empty for a script that ended, otherwise the failure with script name and line. One canvas holds
 * two panels with a button of the same name in both, and one panel starts hidden, so lookup by
 * name, lookup by path and visibility can be told apart. A button appends its panel's name to a
 * string shared by the whole test, so the expected text grows from script to script. Pointer,
 * keyboard and widget state also carry over between runs within a test.
 */
#include <gtest/gtest.h>

#include "app/script_driver.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/ui_pointer.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {
class ScriptWidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        for (const char* panel : {"PausePanel", "MainPanel"}) {
            GameObject* p = GameObject::Create(panel, &canvas->transform());
            GameObject* b = GameObject::Create("saveBttn", &p->transform());
            // The listener copies the pointer to the panel's literal, so it stays valid after the
            // loop variable is gone.
            b->AddComponent<Button>()->onClick.AddListener([this, panel] { pressed += panel; });
        }
        GameObject::Find("MainPanel")->SetActive(false);
    }
    // Runs a script to its end; returns "" or the failure.
    std::string run(const std::string& text) {
        std::string error;
        auto script = ScriptDriver::Parse(text, "s", error);
        // The prefix keeps a script that did not parse apart from one that failed while running,
        // whose text starts with "s:1:".
        if (!script) return "parse: " + error;
        // The script gets its turn before every frame, and the frame then lets its commands take
        // effect. The limit turns a script that hangs into a readable failure.
        for (int i = 0; i < 100; ++i) {
            const ScriptDriver::Status st = script->BeforeFrame();
            if (st == ScriptDriver::Status::Failed) return script->failure();
            if (st == ScriptDriver::Status::Finished) return "";
            Engine::Get().Frame();
        }
        return "did not end";
    }
    std::string pressed;
};
}  // namespace

TEST_F(ScriptWidgetTest, ClickPressesTheOneShownWidgetOfThatName) {
    EXPECT_EQ(run("click saveBttn\nexpect-shown saveBttn\n"), "");
    EXPECT_EQ(pressed, "PausePanel");
    GameObject::Find("Canvas")->transform().Find("MainPanel")->gameObject()->SetActive(true);
    // With both panels shown the bare name is ambiguous and the click is refused without pressing
    // either button; the full path settles it.
    EXPECT_EQ(run("click saveBttn\n"), "s:1: click saveBttn: 2 shown widgets are named 'saveBttn'");
    EXPECT_EQ(run("click Canvas/MainPanel/saveBttn\n"), "");
    EXPECT_EQ(pressed, "PausePanelMainPanel");
    EXPECT_EQ(run("click loadGameBttn\n"), "s:1: click loadGameBttn: no shown widget named 'loadGameBttn'");
}

TEST_F(ScriptWidgetTest, HoldKeepsTheButtonDownUntilItIsLetGo) {
    Selectable* save = GameObject::Find("PausePanel")->GetComponentInChildren<Button>();
    // The script ends with the button still down, so the hold has to outlive the script that began
    // it; a second script lets go.
    EXPECT_EQ(run("hold saveBttn down\nframes 3\n"), "");
    EXPECT_EQ(UIPointer::pressed(), save);
    EXPECT_TRUE(pressed.empty());  // held, not clicked
    EXPECT_EQ(run("hold saveBttn up\n"), "");
    EXPECT_EQ(UIPointer::pressed(), nullptr);
    EXPECT_EQ(pressed, "PausePanel");  // let go over it: the click of a press
    EXPECT_EQ(run("hold loadGameBttn down\n"), "s:1: hold loadGameBttn: no shown widget named 'loadGameBttn'");
}

TEST_F(ScriptWidgetTest, HiddenOrLockedWidgetsAreRefused) {
    GameObject* pause = GameObject::Find("PausePanel");
    pause->GetComponentInChildren<Button>()->interactable = false;
    EXPECT_EQ(run("click Canvas/PausePanel/saveBttn\n"), "s:1: click Canvas/PausePanel/saveBttn: not interactable");
    // Hiding the panel is enough to hide the button below it, whose own active flag is not
    // touched.
    pause->SetActive(false);
    EXPECT_EQ(run("expect-shown Canvas/PausePanel/saveBttn\n"), "s:1: expect-shown Canvas/PausePanel/saveBttn: it is hidden");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(ScriptWidgetTest, ExpectLogLooksAtEveryLineSoFar) {
    // Logged before the script exists, and with markup around the text: the command looks back in
    // the log and accepts part of a line.
    Log::Info("<b><color=green>START GAME!</color></b>");
    EXPECT_EQ(run("expect-log START GAME!\n"), "");
    EXPECT_EQ(run("expect-log Saving is done!\n"), "s:1: expect-log: no log line contains \"Saving is done!\"");
}

namespace {
// A field on its own canvas, laid out where a pointer press reaches it, next to the panels above.
InputField* MakeField(const std::string& name, glm::vec2 at) {
    GameObject* canvas = GameObject::Create("FieldCanvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create(name, &canvas->transform());
    go->AddComponent<Widget>()->anchoredPosition = at;
    return go->AddComponent<InputField>();
}
}  // namespace

// A click gives a field the keyboard as a press would; typed keys then stay out of the game.
TEST_F(ScriptWidgetTest, TypingGoesIntoTheClickedFieldAndKeepsTheKeysFromTheGame) {
    InputField* field = MakeField("nameField", {0, 0});
    std::string ended;
    field->onEndEdit.AddListener([&ended](const std::string& text) { ended = text; });
    EXPECT_EQ(run("type 12\n"), "s:1: type: no input field has the keyboard (click one first)");
    // "Ali Veli" loses its last letter to the backspace. Since expect-text accepts a part, "Ali
    // Veli" would pass it as well; the exact text is settled by the onEndEdit value below.
    EXPECT_EQ(run("click nameField\ntype Ali Veli\nkey e down\nkey backspace tap\nexpect-text nameField Ali Vel\n"
                  "key enter tap\n"),
              "");
    // The script pressed e without letting it go, so the key would still read as held had it
    // reached the game.
    EXPECT_FALSE(RawInput::Held("e"));
    EXPECT_EQ(ended, "Ali Vel");
    EXPECT_EQ(run("type more\n"), "s:1: type: no input field has the keyboard (click one first)");
    EXPECT_EQ(run("expect-text nameField Veli\n"), "s:1: expect-text nameField: \"Ali Vel\" does not contain \"Veli\"");
    // A panel laid over the field takes the press.
    GameObject* cover = GameObject::Create("cover", &field->transform().parent()->gameObject()->transform());
    cover->AddComponent<Widget>()->sizeDelta = {400, 400};
    EXPECT_EQ(run("click nameField\n"), "s:1: click nameField: covered by another widget");
}

TEST_F(ScriptWidgetTest, ExpectNotShownNeedsTheWidgetToExistAndBeHidden) {
    EXPECT_EQ(run("expect-not-shown MainPanel\nexpect-not-shown Canvas/MainPanel/saveBttn\n"), "");
    // One shown widget of the name is enough to fail, although the other one is hidden.
    EXPECT_EQ(run("expect-not-shown saveBttn\n"), "s:1: expect-not-shown saveBttn: 1 shown");
    EXPECT_EQ(run("expect-not-shown Canvas/PausePanel\n"), "s:1: expect-not-shown Canvas/PausePanel: it is shown");
    // A name that matches nothing is a failure, so a misspelt name cannot pass as hidden.
    EXPECT_EQ(run("expect-not-shown loadBttn\n"), "s:1: expect-not-shown loadBttn: no widget named 'loadBttn'");
    EXPECT_EQ(run("expect-not-shown Canvas/Nothing\n"),
              "s:1: expect-not-shown Canvas/Nothing: no widget at 'Canvas/Nothing'");
}
