// The bar in the window: the card table seen from the player's stool with a round dealt and the
// panel's texts each readable in their place, and the walking view sober and then drunk (tilted
// and wider), both kept as pictures.

#include <cmath>
#include <deque>

#include "game/activities/blackjack_game.h"
#include "game/activities/drunk_manager.h"
#include "game/activities/drunk_mode.h"
#include "game/activities/gambling_panel.h"
#include "game/frame/event_manager.h"
#include "platform/physics/character_body.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

namespace {

class WindowBarTest : public WindowTownTest {
protected:
    void SetUp() override {
        WindowTownTest::SetUp();
        player = EventManager::PlayerEvents.Player.get();
        ASSERT_NE(player, nullptr);
        // Inside the door, facing the counter.
        player->GetComponent<CharacterBody>()->Teleport({25, 0.03f, -26}, Transform::FromEuler({0, 180, 0}));
        Shot(10);
    }
    // Share of the pixels in the middle of the picture that differ between two pictures.
    static float Changed(const ScreenImage& a, const ScreenImage& b) {
        int changed = 0, all = 0;
        for (int y = a.height / 4; y < a.height * 3 / 4; y += 2)
            for (int x = a.width / 4; x < a.width * 3 / 4; x += 2) {
                const Color p = a.Pixel(x, y), q = b.Pixel(x, y);
                changed += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 0.1f;
                ++all;
            }
        return static_cast<float>(changed) / static_cast<float>(all);
    }
    GameObject* player = nullptr;
};

TEST_F(WindowBarTest, TheCardTableShowsTheDealtHandsUnderThePanel) {
    BlackjackGame* table = FindObjectOfType<BlackjackGame>();
    ASSERT_NE(table, nullptr);
    std::deque<int> deck{1, 10, 9, 7};
    table->drawRank = [&deck] {
        const int r = deck.empty() ? 2 : deck.front();
        if (!deck.empty()) deck.pop_front();
        return r;
    };
    CashManager::cash->cash = 1000;
    table->OnInteract();
    Shot(2);
    GamblingPanel* panel = table->panel.get();
    ASSERT_NE(panel, nullptr);
    CheckTexts(panel->gameObject(), "stake", 4);
    panel->betSlider->setValue(250);
    std::string why;
    ASSERT_TRUE(UIQuery::Click("GameCanvas/GamblingPanel/startPanel/startButton", &why)) << why;
    for (int i = 0; i < 400 && !table->turnMe; ++i) Shot(1);
    ASSERT_TRUE(table->turnMe);
    Shot(30);  // the cards have slid home and the buttons are back
    const ScreenImage round = CheckTexts(panel->gameObject(), "round", 6);
    EXPECT_NE(panel->weStatus->text.find("10/20"), std::string::npos);

    // The cards lie on the felt in the view: paler than the green cloth where the hands are.
    int cardPixels = 0;
    for (int y = 0; y < round.height; ++y)
        for (int x = 0; x < round.width; ++x) {
            const Color c = round.Pixel(x, y);
            cardPixels += c.r > 0.75f && c.g > 0.75f && c.b > 0.7f;
        }
    EXPECT_GT(cardPixels, 50) << "no card is seen on the table";
}

TEST_F(WindowBarTest, TheDrunkViewTiltsAndWidensUntilItWearsOff) {
    DrunkMode* view = player->GetComponentInChildren<DrunkMode>();
    ASSERT_NE(view, nullptr);
    // The room is lit by daylight: with the clock held, the sun stands still and only the view
    // tells the pictures apart.
    EventManager::TimeEvents.LockTime.Invoke(true);
    const ScreenImage sober = Shot(2);
    Keep(sober, "sober");
    EventManager::PlayerEvents.AddDrunk.Invoke(100);
    // The sway draws a new angle every few seconds; wait for one that tilts the view well over.
    for (int i = 0; i < 1200 && (std::abs(view->Dutch()) < 5 || view->FieldOfView() < 66); ++i) Shot(1);
    EXPECT_GT(std::abs(view->Dutch()), 5);
    const ScreenImage drunk = Shot(1);
    Keep(drunk, "drunk");
    // Held still, the sober view does not change at all; the drunk one moves the room's edges.
    EXPECT_GT(Changed(sober, drunk), 0.03f) << "the drunk view looks like the sober one";

    DrunkManager::Instance()->drunkValue = 0.01f;  // about to wear off
    Shot(200);
    EXPECT_FALSE(view->isDrunk);
    EXPECT_LT(Changed(sober, Shot(2)), 0.05f) << "sober again, the view is as it was";
}

}  // namespace
