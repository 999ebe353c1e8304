// Beer, the drunk level and fainting in the running town: the glass drunk through the fire
// control as a player holds it, the level rising, capped and wearing off with the walking
// view's drunk look, the look moving to a new view, and passing out.
#include <cmath>

#include <gtest/gtest.h>

#include "bar_scene.h"
#include "game/activities/bar_barman.h"
#include "game/activities/drunk_mode.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_noise.h"
#include "platform/camera/virtual_camera.h"
#include "platform/input/input_event.h"

namespace {

// Plays beer drinking in the running town: a glass is put in the player's hand, mouse events go in
// as raw input, and the level is read back from the scene's drunk state. TakeBeer comes before
// Fire, since drinking needs a held glass. The level shows through the DrunkMode of the current
// view, so the tests check its flag and its lens and follow them to a second view.
class DrinkingTest : public BarSceneTest {
protected:
    BeerHand* TakeBeer(int beers) {
        // The glass gets a second to appear in the hand. One that is not active by then gives
        // null, which the callers assert on.
        inventory->AddBeer(beers);
        inventory->SwitchItem(PlayerInventory::Beer);
        Seconds(1);
        GameObject* held = inventory->inventoryList[PlayerInventory::Beer].get();
        return held && held->activeInHierarchy() ? held->GetComponent<BeerHand>() : nullptr;
    }
    static void Fire(bool down) {
        // One frame is run so that the event is taken up before the caller starts timing.
        RawInput::Feed({down ? InputEvent::Kind::MouseButtonDown : InputEvent::Kind::MouseButtonUp, "leftButton"});
        Frames(1);
    }
    DrunkMode* WalkingView() const {
        GameObject* player = EventManager::PlayerEvents.Player.get();
        return player ? player->GetComponentInChildren<DrunkMode>() : nullptr;
    }
};

TEST_F(DrinkingTest, SipsCountWhenTheyEndAndAnEmptyGlassCountsOnce) {
    struct Case {
        const char* what;
        float hold;        // seconds the control is held
        float drunk;       // the level just after letting go
        float glassLeft;   // what is left in the glass (a new one after an empty glass)
        int beersLeft;
    };
    // Lifting takes half a second, then the glass empties by 5 a second. Held for 1.5 s, that is 1
    // s of drinking: 5 drunk, 5 left. Held for 3 s, the 10 are gone after 2.5 s, one beer is used
    // up and the next glass is full.
    const Case cases[] = {
        {"let go before the glass reaches the lips", 0.3f, 0, 10, 2},
        {"a second of drinking", 1.5f, 5, 5, 2},
        {"the whole glass in one go", 3.0f, 10, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drunk->drunkValue = 0;
        // Tops the stock up to two beers; once both are there and unfinished, this adds 0.
        BeerHand* hand = TakeBeer(2 - inventory->beerCount);
        ASSERT_NE(hand, nullptr);
        hand->beerValue = hand->beerMaxValue;
        Fire(true);
        Seconds(c.hold);
        Fire(false);
        // The level wears off by 1 a second; the sip counted when it ended, well within this.
        EXPECT_NEAR(drunk->drunkValue, c.drunk, 1.2f);
        EXPECT_NEAR(hand->beerValue, c.glassLeft, 0.3f);
        EXPECT_EQ(inventory->beerCount, c.beersLeft);
        EXPECT_FALSE(hand->isDrinking);
    }
}

TEST_F(DrinkingTest, TheLevelIsCappedWearsOffAndTakesTheViewWithIt) {
    DrunkMode* view = WalkingView();
    ASSERT_NE(view, nullptr);
    Camera* cam = view->GetComponent<Camera>();
    const float soberFov = cam->fieldOfView;

    EventManager::PlayerEvents.AddDrunk.Invoke(95);
    EventManager::PlayerEvents.AddDrunk.Invoke(10);
    // 95 + 10 would be 105, and the cap holds it at 100. No frame has run since the events, so the
    // flags must change within the calls themselves.
    EXPECT_FLOAT_EQ(drunk->drunkValue, 100);
    EXPECT_TRUE(drunk->isDrunk);
    EXPECT_TRUE(view->isDrunk);
    bool tilted = false, widened = false;
    for (int i = 0; i < 40; ++i) {
        Seconds(0.5);
        EXPECT_GE(view->Dutch(), -11.01f);
        EXPECT_LE(view->Dutch(), 10.01f);
        EXPECT_GE(view->FieldOfView(), 59.99f);
        EXPECT_LE(view->FieldOfView(), 79.01f);
        // The look swings, so a single sample can lie near upright; the two flags gather over 20 s
        // whether it ever left the sober values.
        tilted |= std::abs(view->Dutch()) > 0.5f;
        widened |= cam->fieldOfView > soberFov + 0.5f;
    }
    EXPECT_TRUE(tilted);
    EXPECT_TRUE(widened) << "the drunk field of view reaches the camera";

    Seconds(80);  // 100 s in all
    EXPECT_FLOAT_EQ(drunk->drunkValue, 0);
    EXPECT_FALSE(drunk->isDrunk);
    EXPECT_FALSE(view->isDrunk);
    Seconds(2.5);
    EXPECT_NEAR(view->Dutch(), 0, 1e-3f);
    EXPECT_NEAR(cam->fieldOfView, soberFov, 1e-3f);
}

TEST_F(DrinkingTest, ANewViewTakesTheDrunkLookAtOnce) {
    DrunkMode* walking = WalkingView();
    ASSERT_NE(walking, nullptr);
    EventManager::PlayerEvents.AddDrunk.Invoke(50);
    Seconds(1);
    ASSERT_TRUE(walking->isDrunk);

    GameObject* other = GameObject::Create("OtherView");
    // The object stays inactive while its parts are added, so the view comes up once with its
    // camera and noise already in place.
    other->SetActive(false);
    other->AddComponent<VirtualCamera>();
    CameraNoise* noise = other->AddComponent<CameraNoise>();
    DrunkMode* car = other->AddComponent<DrunkMode>();
    other->SetActive(true);
    Frames(1);
    EXPECT_EQ(drunk->currentDrunkMode.get(), car);
    EXPECT_TRUE(car->isDrunk);
    EXPECT_FALSE(walking->isDrunk);
    Seconds(1);
    EXPECT_NEAR(noise->AmplitudeGain, car->drunkAmplitude, 1e-3f);

    other->SetActive(false);  // put away: back to its sober lens at once
    // No frame runs after the switch-off, so the sober values must be restored while the object is
    // being deactivated.
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, car->defAmplitude);
    EXPECT_FLOAT_EQ(car->Dutch(), 0);
    EXPECT_FLOAT_EQ(car->FieldOfView(), DrunkMode::kSoberFov);
}

TEST_F(DrinkingTest, DrinkingTooLongPassesOutAndWakesAtASpotFullyDrunk) {
    BeerHand* hand = TakeBeer(3);
    ASSERT_NE(hand, nullptr);
    hand->faintingValue = 1;
    FaintingManager* faint = FindObjectOfType<FaintingManager>();
    ASSERT_NE(faint, nullptr);
    ASSERT_FALSE(faint->points.empty());
    GameObject* player = EventManager::PlayerEvents.Player.get();

    Fire(true);
    Seconds(1.6);  // half a second to lift, a second of drinking
    EXPECT_FALSE(hand->isDrinking) << "passing out ends the sip";
    Seconds(2.1);
    EXPECT_TRUE(faint->isFainting);
    EXPECT_FALSE(player->activeSelf());
    // The waking place may be any of the points, so being near one of them is enough.
    bool atSpot = false;
    for (const TransformRef& spot : faint->points)
        atSpot |= glm::distance(spot->position(), player->transform().position()) < 0.5f;
    EXPECT_TRUE(atSpot);
    Fire(false);

    Seconds(FaintingManager::kFaintSeconds + 0.2);
    EXPECT_FALSE(faint->isFainting);
    EXPECT_TRUE(player->activeSelf());
    // The level loses about 1 a second, so a little under 100 is accepted after waking.
    EXPECT_GT(drunk->drunkValue, 99);
}

TEST_F(DrinkingTest, TheCounterSellsABeerOnlyForItsPrice) {
    GameObject* counter = GameObject::Find("BarCounter");
    ASSERT_NE(counter, nullptr);
    IInteractable* barman = dynamic_cast<IInteractable*>(counter->GetComponent<BarBarman>());
    ASSERT_NE(barman, nullptr);
    // 2 does not cover the price, so neither the cash nor the stock moves; from 10 the sale leaves
    // 10 - 3 = 7.
    SetCash(2);
    barman->OnInteract();
    EXPECT_EQ(inventory->beerCount, 0);
    EXPECT_FLOAT_EQ(Cash(), 2);
    SetCash(10);
    barman->OnInteract();
    EXPECT_EQ(inventory->beerCount, 1);
    EXPECT_FLOAT_EQ(Cash(), 7);
}

}  // namespace
