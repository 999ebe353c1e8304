// The bar room in the running town: guests drawn again after every sleep, the interior shown
// only near the player, a chair taken and left with E, and the dance in the back played to its
// end and left early.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "bar_scene.h"
#include "game/activities/bar_back_room.h"
#include "game/activities/bar_chair.h"
#include "game/activities/mini_game1.h"
#include "game/activities/red_bar.h"
#include "platform/input/input_event.h"

namespace {

class BarVenueTest : public BarSceneTest {
protected:
    void SetUp() override {
        BarSceneTest::SetUp();
        bar = FindObjectOfType<RedBar>(true);
        ASSERT_NE(bar, nullptr);
        player = EventManager::PlayerEvents.Player.get();
    }
    static void Key(const char* name) {
        RawInput::Feed({InputEvent::Kind::KeyDown, name});
        Frames(1);
        RawInput::Feed({InputEvent::Kind::KeyUp, name});
        Frames(1);
    }
    // Which chairs hold a guest, as a string of 0 and 1.
    std::string Seating() const {
        std::string s;
        for (const Ref<BarChair>& c : bar->chairs) s += c->Patron() ? '1' : '0';
        return s;
    }
    RedBar* bar = nullptr;
    GameObject* player = nullptr;
};

TEST_F(BarVenueTest, GuestsAreDrawnAgainAfterEverySleepAndTheRoomShowsOnlyNearby) {
    ASSERT_FALSE(bar->chairs.empty());
    std::set<std::string> seatings;
    for (int night = 0; night < 12; ++night) {
        bar->TimeControl({TimeManager_Day::Monday, night + 1, 7, TimeManager_DayInfo::InfoType::Sleep});
        Frames(1);  // the guests who left are gone at the frame's end
        for (const Ref<BarChair>& c : bar->chairs)
            EXPECT_EQ(c->IsInteractable(), c->Patron() == nullptr) << "a taken chair is not offered";
        seatings.insert(Seating());
    }
    EXPECT_GT(seatings.size(), 1u);

    GameObject* inside = bar->allBody.get();
    ASSERT_TRUE(inside->activeSelf());
    player->GetComponent<CharacterBody>()->Teleport({-55, 0.03f, 38}, glm::quat(1, 0, 0, 0));
    Frames(3);
    EXPECT_FALSE(inside->activeSelf());
}

TEST_F(BarVenueTest, AChairIsTakenAndLeftWithE) {
    bar->TimeControl({TimeManager_Day::Monday, 1, 7, TimeManager_DayInfo::InfoType::Sleep});
    Frames(1);
    BarChair* free = nullptr;
    for (const Ref<BarChair>& c : bar->chairs)
        if (c->IsInteractable()) free = c.get();
    if (!free) {
        bar->chairs.front()->SitAI("");
        free = bar->chairs.front().get();
    }
    free->OnInteract();
    Frames(2);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_TRUE(free->cam->activeSelf());
    Key("e");
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(free->cam->activeSelf());
}

TEST_F(BarVenueTest, TheDanceRisesToItsLastLevelOrIsLeftWithE) {
    BarBackRoom* room = FindObjectOfType<BarBackRoom>();
    ASSERT_NE(room, nullptr);
    MiniGame1* game = room->miniGame.get();
    ASSERT_NE(game, nullptr);
    room->OnInteract();
    Seconds(2.6);
    ASSERT_TRUE(game->gameObject()->activeSelf());
    EXPECT_FALSE(player->activeSelf());
    // A miss at the first level keeps it there; then every click lands.
    game->inTarget = false;
    game->Press();
    EXPECT_EQ(room->combo, 0);
    for (int level = 1; level <= room->maxCombo; ++level) {
        Seconds(1.1);
        ASSERT_TRUE(game->gameObject()->activeSelf()) << level;
        game->inTarget = true;
        game->Press();
        EXPECT_EQ(room->combo, level);
    }
    Seconds(4.5);
    EXPECT_FALSE(room->isComboGame);
    EXPECT_TRUE(player->activeSelf());

    room->OnInteract();
    Seconds(2.6);
    Key("e");
    Seconds(4.5);
    EXPECT_FALSE(room->isComboGame);
    EXPECT_TRUE(player->activeSelf());
}

}  // namespace
