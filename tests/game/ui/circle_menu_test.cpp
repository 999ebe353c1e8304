/*
 * Drives the circular menu the way a player does: slots are opened through the interface event,
 * the mouse is moved in screen fractions, and clicks are checked by what reaches the listener. The
 * fixture builds the slots and records each chosen index, while the scene built by each test gives
 * access to the menu and the interface state. Between them the tests cover the step from mouse
 * position to sector, the effect of a click, the look of the sectors, and limits such as no slots
 * or too many. The last test needs no scene and checks how the texts are looked up.
 */
#include "game/ui/circle_menu.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/ui_query.h"
#include "ui_test_scene.h"

namespace {

class CircleMenuTest : public UiSceneTest {
protected:
    // `count` slots titled "slot0"...; the listed ones locked. Choices land in `chosen`.
    CircleMenu::CircleMenuSlots Slots(int count, std::vector<int> locked = {}) {
        CircleMenu::CircleMenuSlots menu;
        for (int i = 0; i < count; ++i) {
            auto data = std::make_shared<CircleMenuData>();
            data->id = "slot" + std::to_string(i);
            data->title = "Slot " + std::to_string(i);
            data->desc = "About slot " + std::to_string(i);
            data->icon = "icons/slot" + std::to_string(i);
            const bool isLock = std::find(locked.begin(), locked.end(), i) != locked.end();
            menu.slots.push_back({data, isLock});
        }
        // The listener is registered under this fixture, which is what lets a test take it away
        // again with Remove(this).
        menu.selectIndex.Add(this, [this](int i) { chosen.push_back(i); });
        return menu;
    }
    static void Open(const CircleMenu::CircleMenuSlots& menu) { EventManager::UIEvents.OpenCirclePanel.Invoke(menu); }
    static bool MenuShown() { return UIQuery::IsShown(UIQuery::Find("Canvas/CircleMenu")); }

    // Grows over the whole test and is not cleared between menus, so an unchanged list proves that
    // a later click chose nothing.
    std::vector<int> chosen;
};

TEST_F(CircleMenuTest, TheSectorUnderTheMouseGoesClockwiseFromTheTopWithADeadCentre) {
    UiTestScene s = Build();
    const struct {
        int slots;
        float x, y;  // screen fractions
        // Minus one means no sector, either near the centre or with no slots. Otherwise it is the
        // clockwise angle from the top divided by the sector's width: with 4 slots, (0.9, 0.5) is
        // at 90 degrees and gives 1, while with 3 slots the same point gives 90 / 120, so 0.
        int index;
    } cases[] = {
        {4, 0.5f, 0.9f, 0},     {4, 0.9f, 0.5f, 1},    {4, 0.5f, 0.1f, 2},    {4, 0.1f, 0.5f, 3},
        {4, 0.7f, 0.7f, 0},     {4, 0.7f, 0.3f, 1},    {4, 0.3f, 0.3f, 2},    {4, 0.3f, 0.7f, 3},
        {4, 0.5f, 0.5f, -1},    {4, 0.54f, 0.46f, -1}, {4, 0.56f, 0.5f, 1},   {4, 0.44f, 0.5f, 3},
        {4, 0.5f, 0.56f, 0},    {4, 0.5f, 0.54f, -1},  {8, 0.6f, 0.9f, 0},    {8, 0.9f, 0.6f, 1},
        {8, 0.9f, 0.4f, 2},     {8, 0.4f, 0.1f, 4},    {8, 0.1f, 0.6f, 6},    {8, 0.4f, 0.9f, 7},
        {3, 0.9f, 0.5f, 0},     {3, 0.5f, 0.1f, 1},    {3, 0.1f, 0.5f, 2},    {1, 0.1f, 0.1f, 0},
        {0, 0.9f, 0.9f, -1},    {2, 0.0f, 0.0f, 1},    {2, 1.0f, 1.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots at " + std::to_string(c.x) + "," + std::to_string(c.y));
        Open(Slots(c.slots));
        MouseTo(c.x, c.y);
        EXPECT_EQ(s.circle->CurMenuIndex, c.index);
        EXPECT_GE(s.circle->angle, 0);
        EXPECT_LT(s.circle->angle, 360);
        // Closes the menu, so the next case opens it afresh with its own number of slots.
        EventManager::UIEvents.ToGame.Invoke();
    }
    // Just left of straight up: the last sector, and the angle stays below 360 as a float.
    float angle = -1;
    // The true angle is only about 0.000004 degrees short of 360, less than the step between
    // floats of that size, so it would round to 360 and give 360 / 90 = 4, one past the last
    // sector.
    EXPECT_EQ(CircleMenu::SectorAt({0.49999997f, 0.9f}, 4, {0.5f, 1}, {0.5f, 0.5f}, &angle), 3);
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
}

TEST_F(CircleMenuTest, AClickChoosesAnUnlockedSlotALockedOneOnlyClosesTheCentreDoesNothing) {
    UiTestScene s = Build();
    const CircleMenu::CircleMenuSlots menu = Slots(4, {2});

    Open(menu);
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(Cursor::visible);
    MouseTo(0.9f, 0.5f);
    Click();
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(s.ui->state, State::Game);

    Open(menu);
    // Straight down is sector 2, the locked one. The click closes the menu but adds nothing to the
    // list.
    MouseTo(0.5f, 0.1f);
    Click();
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_FALSE(MenuShown());

    Open(menu);
    MouseTo(0.5f, 0.5f);
    Click();
    // The dead centre is not a choice, so the menu stays up and has to be left with escape.
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(s.ui->state, State::CirclePanel);
    EXPECT_EQ(chosen, std::vector<int>{1});
    Tap("escape");
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(s.ui->mainState, MainState::Game);
}

TEST_F(CircleMenuTest, WithNoSlotsClicksAreIgnored) {
    UiTestScene s = Build();
    Open(Slots(0));
    for (float x : {0.1f, 0.5f, 0.9f}) {
        MouseTo(x, 0.9f);
        Click();
    }
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(s.circle->CurMenuIndex, -1);
}

TEST_F(CircleMenuTest, SectorsAreLaidOutPerSlotAndTheHighlightMovesWithTheMouse) {
    UiTestScene s = Build();
    Open(Slots(4, {2}));
    CircleMenu& m = *s.circle;
    EXPECT_EQ(m.buttonCount, 4);
    // Runs over every sector the scene has, because those beyond the four slots must be switched
    // off together with their pivots.
    for (int i = 0; i < UiTestScene::kSectors; ++i) {
        SCOPED_TRACE(i);
        Image& sector = *m.buttonImages[static_cast<size_t>(i)];
        GameObject& pivot = *m.pivots[static_cast<size_t>(i)];
        EXPECT_EQ(sector.gameObject()->activeSelf(), i < 4);
        EXPECT_EQ(pivot.activeSelf(), i < 4);
        if (i >= 4) continue;
        // Clockwise means a falling z angle, so sector 1 sits at 270. The fmod turns the 360 of
        // sector 0 into the 0 that is read back.
        EXPECT_NEAR(sector.transform().localEulerAngles().z, std::fmod(360 - 90 * i, 360), 1e-3);
        // The pivot points at the middle of its sector, half of 90 degrees further on: 225 for
        // sector 1.
        EXPECT_NEAR(pivot.transform().localEulerAngles().z, 360 - 90 * i - 45, 1e-3);
        // Slightly less than the full quarter of 0.25, which leaves a thin gap between neighbours.
        EXPECT_FLOAT_EQ(sector.fillAmount, 0.24f);
        EXPECT_EQ(sector.color, i == 2 ? m.lockColor : m.defColor);
        Transform& icon = *pivot.transform().GetChild(0);
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product.
        EXPECT_NEAR(glm::abs(glm::dot(icon.rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-5);  // upright
        EXPECT_EQ(icon.gameObject()->GetComponent<Image>()->sprite, "icons/slot" + std::to_string(i));
    }

    MouseTo(0.9f, 0.5f);
    Image& right = *m.buttonImages[1];
    EXPECT_EQ(right.color, m.selectedColor);
    EXPECT_EQ(right.transform().localScale(), glm::vec3(1.1f));
    EXPECT_EQ(m.pivots[1]->transform().localScale(), glm::vec3(1.1f));
    // The highlighted sector becomes the last sibling, so sibling order stops matching slot order.
    // Sectors have to be found through buttonImages.
    EXPECT_EQ(right.transform().GetSiblingIndex(), right.transform().parent()->childCount() - 1);
    EXPECT_EQ(m.titleText->text, "Slot 1");
    EXPECT_EQ(m.descText->text, "About slot 1");
    EXPECT_EQ(m.titleText->color, m.textDefColor);

    MouseTo(0.5f, 0.1f);  // onto the locked one
    EXPECT_EQ(right.color, m.defColor);
    EXPECT_EQ(right.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(m.pivots[1]->transform().localScale(), glm::vec3(1));
    Image& down = *m.buttonImages[2];
    EXPECT_EQ(down.color, m.lockColor);
    // A locked sector under the mouse keeps its colour and size; only the title's colour shows the
    // state.
    EXPECT_EQ(down.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(m.titleText->color, m.textLockColor);

    MouseTo(0.5f, 0.5f);
    EXPECT_EQ(down.color, m.lockColor);
    EXPECT_EQ(m.titleText->text, "");
    EXPECT_EQ(m.descText->text, "");
}

TEST_F(CircleMenuTest, MoreSlotsThanSectorsShowsAndPicksOnlyTheSectorsThereAre) {
    UiTestScene s = Build();
    Open(Slots(10));
    EXPECT_TRUE(Log::Contains("10 slots but only 8 sectors"));
    EXPECT_EQ(s.circle->buttonCount, 8);
    MouseTo(0.3f, 0.7f);
    // The point lies at 315 degrees, which is 7 with eight sectors of 45 degrees. Dividing by the
    // ten requested slots would give 8, a sector that does not exist.
    EXPECT_EQ(s.circle->CurMenuIndex, 7);
    Click();
    EXPECT_EQ(chosen, std::vector<int>{7});
}

TEST_F(CircleMenuTest, AnOwnerThatWentAwayIsNotCalled) {
    UiTestScene s = Build();
    CircleMenu::CircleMenuSlots menu = Slots(2);
    Open(menu);
    // Done after the menu was opened, so the open menu has to notice the removal. The click then
    // closes it without calling anyone.
    menu.selectIndex.Remove(this);  // what a destroyed car does
    MouseTo(0.9f, 0.5f);
    EXPECT_EQ(s.circle->CurMenuIndex, 0);
    Click();
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(MenuShown());
}

TEST(CircleMenuDataTest, TitlesAndTextsComeFromTheirKeys) {
    Localization::LoadFromTables({{"English", {{"circleMenu_tow", "Tow"}, {"circleMenu_towDesc", "Send it away"}}}});
    // Only the id is given. Localize builds both keys from it: circleMenu_ plus the id for the
    // title, and the same with Desc added for the description.
    CircleMenuData data{"tow", "", "", ""};
    data.Localize();
    EXPECT_EQ(data.title, "Tow");
    EXPECT_EQ(data.desc, "Send it away");
    EXPECT_EQ(data.GetCopyData(), "circleMenu_tow\ncircleMenu_towDesc");
    // The tables are global, so they are reset to keep these words out of later tests.
    Localization::Reset();
}

}  // namespace
