// choose picks a radial menu slot with the mouse, as a player does, in the interface the town builds.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script_driver.h"
#include "game/ui/ui_test_scene.h"
#include "platform/widgets/ui_query.h"

namespace {

// Opens radial menus of a given size in the built interface and collects the slot indices they
// report.
class ScriptChooseTest : public UiSceneTest {
protected:
    // Runs a script to its end; returns "" or the failure.
    static std::string Run(const std::string& text) {
        std::string error;
        auto script = ScriptDriver::Parse(text, "s", error);
        if (!script) return "parse: " + error;
        // A script still running after 100 frames is reported as a failure and not waited for.
        for (int i = 0; i < 100; ++i) {
            const ScriptDriver::Status st = script->BeforeFrame();
            if (st == ScriptDriver::Status::Failed) return script->failure();
            if (st == ScriptDriver::Status::Finished) return "";
            Engine::Get().Frame();
        }
        return "did not end";
    }
    void Open(int count, int locked) {
        CircleMenu::CircleMenuSlots menu;
        // The index of the one locked slot; -1 matches no slot and leaves them all open.
        for (int i = 0; i < count; ++i) menu.slots.push_back({std::make_shared<CircleMenuData>(), i == locked});
        menu.selectIndex.Add(this, [this](int i) { chosen.push_back(i); });
        EventManager::UIEvents.OpenCirclePanel.Invoke(menu);
    }
    static bool MenuShown() { return UIQuery::IsShown(UIQuery::Find("Canvas/CircleMenu")); }
    std::vector<int> chosen;
};

TEST_F(ScriptChooseTest, ChooseClicksTheSlotsSectorAndOnlyUnlockedOnesAnswer) {
    UiTestScene s = Build();
    // Run before the first Open, so there is no menu to pick from yet.
    EXPECT_EQ(Run("choose 0\n"), "s:1: choose 0: no radial menu is open");
    const struct {
        int count, locked, slot;
        std::vector<int> chosen;
    } cases[] = {{4, -1, 1, {1}}, {4, -1, 3, {3}}, {3, -1, 2, {2}}, {1, -1, 0, {0}}, {8, -1, 5, {5}}, {4, 2, 2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " slots, choose " + std::to_string(c.slot));
        // The list belongs to the fixture and would otherwise carry over the previous case's pick.
        chosen.clear();
        Open(c.count, c.locked);
        ASSERT_TRUE(MenuShown());
        // In the last case slot 2 is locked: the command still succeeds and the menu closes, but
        // nothing is reported.
        EXPECT_EQ(Run("choose " + std::to_string(c.slot) + "\n"), "");
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_FALSE(MenuShown());
    }
    Open(4, -1);
    // Slots count from 0, so 4 is one past the end. The refusal leaves the menu open with nothing
    // selected.
    EXPECT_EQ(Run("choose 4\n"), "s:1: choose 4: the menu has 4 slots");
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(s.circle->CurMenuIndex, -1);
}

}  // namespace
