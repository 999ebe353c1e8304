#include <gtest/gtest.h>

#include "app/script_driver.h"
#include "platform/widgets/button.h"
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
            b->AddComponent<Button>()->onClick.AddListener([this, panel] { pressed += panel; });
        }
        GameObject::Find("MainPanel")->SetActive(false);
    }
    // Runs a script to its end; returns "" or the failure.
    std::string run(const std::string& text) {
        std::string error;
        auto script = ScriptDriver::Parse(text, "s", error);
        if (!script) return "parse: " + error;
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
    EXPECT_EQ(run("click saveBttn\n"), "s:1: click saveBttn: 2 shown widgets are named 'saveBttn'");
    EXPECT_EQ(run("click Canvas/MainPanel/saveBttn\n"), "");
    EXPECT_EQ(pressed, "PausePanelMainPanel");
    EXPECT_EQ(run("click loadGameBttn\n"), "s:1: click loadGameBttn: no shown widget named 'loadGameBttn'");
}

TEST_F(ScriptWidgetTest, HiddenOrLockedWidgetsAreRefused) {
    GameObject* pause = GameObject::Find("PausePanel");
    pause->GetComponentInChildren<Button>()->interactable = false;
    EXPECT_EQ(run("click Canvas/PausePanel/saveBttn\n"), "s:1: click Canvas/PausePanel/saveBttn: not interactable");
    pause->SetActive(false);
    EXPECT_EQ(run("expect-shown Canvas/PausePanel/saveBttn\n"), "s:1: expect-shown Canvas/PausePanel/saveBttn: it is hidden");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(ScriptWidgetTest, ExpectLogLooksAtEveryLineSoFar) {
    Log::Info("<b><color=green>START GAME!</color></b>");
    EXPECT_EQ(run("expect-log START GAME!\n"), "");
    EXPECT_EQ(run("expect-log Saving is done!\n"), "s:1: expect-log: no log line contains \"Saving is done!\"");
}
