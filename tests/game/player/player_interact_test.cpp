/*
 * Runs the walking player's interaction ray through whole engine frames and checks what it leaves
 * behind: the current target, the prompt with its verb and the size of the cross-hair. A test puts
 * a panel in front of the player, runs a frame so that the ray can meet it, then reads the state.
 * Key presses act on the target found by an earlier frame, so a frame must come between placing a
 * thing and using it. The later tests take the target away in different ways and expect prompt and
 * target to go together.
 */
#include "game/player/player_interact.h"

#include "game/frame/game_layers.h"

#include <ostream>

#include "player_scene.h"

namespace {

class PlayerInteractTest : public PlayerSceneTest {
protected:
    void SetUp() override {
        // The base scene comes first because the player needs its ground to settle on and its
        // interface to show the prompt.
        PlayerSceneTest::SetUp();
        SpawnPlayer();
    }
    void PressInteract() {
        Feed(Kind::KeyDown, "e");
        Frame();
        // The release is only queued here and takes effect in the next frame. A caller that wants
        // a second press has to run a frame first.
        Feed(Kind::KeyUp, "e");
    }
};

// One row of the prompt table: where the panel stands, how its collider is set up and whether it
// can be used. shown is the expected outcome and drives the prompt, target and cross-hair checks
// together.
struct PromptCase {
    const char* name;
    float ahead;
    int layer;
    bool trigger;
    bool usable;
    bool shown;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerInteractPromptTest : public PlayerInteractTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PlayerInteractPromptTest, PromptFollowsDistanceLayerAndUsability) {
    const PromptCase& c = GetParam();
    TestInteractable* thing = Thing("Seller", c.ahead, 0, c.layer, c.trigger);
    thing->usable = c.usable;
    Frames(2);
    EXPECT_EQ(PromptShown(), c.shown);
    // Target and prompt must agree: with no prompt there is no target left for a key press to use.
    EXPECT_EQ(interact->triggerInteract(), c.shown ? thing : nullptr);
    EXPECT_FLOAT_EQ(CrossScale(), c.shown ? 1.5f : 1.0f);
    if (c.shown) {
        EXPECT_EQ(verbText->text, "Talk");
    }
}

// The panels are 0.2 deep, so their near faces stand 2.9 and 5.4 metres ahead in the first two
// rows. Those rows bracket the ray's reach; the others stay at 3 metres, where only layer, trigger
// flag or usability can decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerInteractPromptTest,
    ::testing::Values(PromptCase{"three_metres_ahead", 3, 0, false, true, true},
                      PromptCase{"five_and_a_half_metres_ahead", 5.5f, 0, false, true, false},
                      PromptCase{"a_trigger_counts", 3, 0, true, true, true},
                      PromptCase{"on_the_players_own_layer", 3, GameLayers::kPlayerBody, false, true, false},
                      // Car doors and menus are looked at; car and bay volumes are seen through.
                      PromptCase{"a_car_door_trigger", 3, GameLayers::kInteract, true, true, true},
                      PromptCase{"behind_a_car_trigger_volume", 3, GameLayers::kCarTrigger, true, true, false},
                      PromptCase{"not_usable_now", 3, 0, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerInteractTest, VerbComesFromTheLocalisedKeyOfTheInteractID) {
    TestInteractable* bin = Thing("Bin", 2);
    bin->id = IInteractable::InteractID::Collect_Trash;
    Frame();
    EXPECT_EQ(verbText->text, Localization::Get("interact_collect_trash"));
    // The literal pins the English text. The check above compares two results of the same lookup
    // and would also pass with a wrong translation.
    EXPECT_EQ(verbText->text, "Collect trash");
}

TEST_F(PlayerInteractTest, TurningAwayOrTurningUnusableHidesThePromptOnTheNextFrame) {
    TestInteractable* thing = Thing("Door", 3);
    Frame();
    ASSERT_TRUE(PromptShown());
    thing->usable = false;
    Frame();
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(interact->triggerInteract(), nullptr);
    EXPECT_FLOAT_EQ(CrossScale(), 1.0f);

    // Aim from one usable thing straight to another: the second's verb in the same frame.
    thing->usable = true;
    // This panel sits almost exactly to the right, spanning x 2.5 to 3.5 and z -0.09 to 0.11. The
    // forward ray misses it, and after a turn of 90 degrees the ray meets its side about 2.5
    // metres away.
    TestInteractable* right = Thing("Bed", 0.01f, 3);
    right->id = IInteractable::InteractID::Sleep;
    Frame();
    ASSERT_EQ(interact->triggerInteract(), thing);
    // 90 degrees to the right at the default 0.1 degrees per pixel.
    Feed(Kind::MouseMove, "", 900, 0);
    Frame();
    EXPECT_EQ(interact->triggerInteract(), right);
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(verbText->text, "Sleep");
}

TEST_F(PlayerInteractTest, InteractUsesTheTargetOnceAndThePromptStaysWhileItIsStillAimedAt) {
    TestInteractable* thing = Thing("Customer", 3);
    Frame();
    Feed(Kind::KeyDown, "e");
    Engine::Get().Frame();
    EXPECT_EQ(thing->uses, 1);
    // The click hides it at frame start; the same frame's ray finds the target again.
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(interact->triggerInteract(), thing);
    Feed(Kind::KeyUp, "e");
    Frames(3);
    EXPECT_EQ(thing->uses, 1) << "held key does not repeat";

    // Nothing under the cross-hair: the key does nothing.
    thing->usable = false;
    // This frame lets the ray drop the target before the key is pressed, so the press meets no
    // target at all.
    Frame();
    PressInteract();
    EXPECT_EQ(thing->uses, 1);
}

TEST_F(PlayerInteractTest, TargetDestroyedAfterTheRayIsDroppedNotUsed) {
    TestInteractable* thing = Thing("Trash", 3);
    Frame();
    ASSERT_EQ(interact->triggerInteract(), thing);
    int uses = 0;
    // The component is gone by the time the result is read, so the count goes to a local that
    // outlives it; thing must not be touched after the next frame.
    thing->useCounter = &uses;
    thing->destroyOnNextUpdate = true;
    Frame();  // the ray still meets it during Update; it goes at the frame's end
    Feed(Kind::KeyDown, "e");
    Frame();  // the click comes first in the next frame
    EXPECT_EQ(uses, 0);
    EXPECT_EQ(interact->triggerInteract(), nullptr);
    EXPECT_FALSE(PromptShown());
    EXPECT_FLOAT_EQ(CrossScale(), 1.0f);
}

TEST_F(PlayerInteractTest, NoRayOutsideWalkingOrWithTheTabletInHand) {
    Thing("Seller", 3);
    Frame();
    ASSERT_TRUE(PromptShown());

    InputManager::Instance->EnableInput(InputManager::InputType::Car);
    Frame();
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(interact->triggerInteract(), nullptr);
    InputManager::Instance->EnableInput(InputManager::InputType::Player);
    Frame();
    EXPECT_TRUE(PromptShown());

    // The inventory is not built yet: stand in for it through the hub and the input seam.
    static char inventoryStandIn;
    // The pointer only has to be non-null and must never be dereferenced, since there is a single
    // char behind it. The HoldsTablet seam below ignores its argument and answers from the local.
    auto* inventory = reinterpret_cast<PlayerInventory*>(&inventoryStandIn);
    EventManager::PlayerEvents.Inventory.Add(this, [inventory] { return inventory; });
    bool tablet = true;
    // The seam reads tablet by reference, so changing the local below is enough to put the tablet
    // away.
    InputSeams::HoldsTablet = [&tablet](PlayerInventory*) { return tablet; };
    Frame();
    EXPECT_FALSE(PromptShown());
    tablet = false;
    Frame();
    EXPECT_TRUE(PromptShown());
    EventManager::PlayerEvents.Inventory.Remove(this);
}

TEST_F(PlayerInteractTest, DisablingThePlayerTakesThePromptAway) {
    Thing("Seller", 3);
    Frame();
    ASSERT_TRUE(PromptShown());
    player->SetActive(false);
    // No frame runs between SetActive and this check. Disabling must itself hide the prompt and
    // reset the cross-hair, because a disabled player casts no further ray to do it.
    EXPECT_FALSE(PromptShown());
    EXPECT_FLOAT_EQ(CrossScale(), 1.0f);
}

}  // namespace
