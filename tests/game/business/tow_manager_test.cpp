// The tow lot on a headless street: the office's tow level shows its places, an owned car is
// towed into a free place at once, and the car's radial menu offers only the free ones.

#include <vector>

#include <gtest/gtest.h>

#include "game/business/office.h"
#include "game/business/tow_manager.h"
#include "game/business/tow_slot.h"
#include "game/cars/car_circle_menu_controller.h"
#include "game/frame/game_layers.h"
#include "game/store/steam_stats_id.h"
#include "game/cars/car_scene_test_support.h"

namespace {

// Three inactive places stand in a row under one TowManager, and each test first raises the
// office's tow level to unlock some of them. Cars then come in through the AddToCarTowSlot event
// or a direct AddCar call, and the outcome is read back through GetTowSlotStates, where true means
// unlocked and empty. The stats list collects what the tow reports, so a refused tow shows as a
// list that did not grow.
class TowLotTest : public CarSceneTest {
protected:
    void SetUp() override {
        CarSceneTest::SetUp();
        GameObject* root = GameObject::Create("TowManager");
        tow = root->AddComponent<TowManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject* place = GameObject::Create("towSlot_" + std::to_string(i), &root->transform());
            place->layer = GameLayers::kCarTrigger;
            // The places stand at x = 20, 26 and 32. With volumes 2.4 wide that leaves 3.6 between
            // neighbours, so a car in one does not reach into the next.
            place->transform().setPosition({20.0f + 6.0f * static_cast<float>(i), 0.03f, 20});
            BoxCollider* volume = place->AddComponent<BoxCollider>();
            volume->isTrigger = true;
            volume->center = {0, 1, 0};
            volume->size = {2.4f, 2, 4.6f};
            // The order of this list is the place number that AddCar and States() use.
            tow->towSlots.push_back(place->AddComponent<TowSlot>());
            place->SetActive(false);
        }
        EventManager::AddStats.Add(this, [this](SteamStatsID id) { stats.push_back(id); });
        Engine::Get().Frame();
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        EventManager::AddStats.Remove(this);
        CarSceneTest::TearDown();
    }
    static std::vector<bool> States() { return EventManager::OfficeEvents.GetTowSlotStates.Invoke(); }

    TowManager* tow = nullptr;
    std::vector<SteamStatsID> stats;
};

TEST_F(TowLotTest, TheOfficesTowLevelShowsThatManyPlaces) {
    struct Case {
        int level;
        std::vector<bool> free;
    };
    // The level is the highest open index: -1 opens none, 0 the first, and 7 opens all three
    // without running past the end of the list.
    const Case cases[] = {{-1, {false, false, false}}, {0, {true, false, false}}, {1, {true, true, false}},
                          {2, {true, true, true}},     {7, {true, true, true}}};
    for (const Case& c : cases) {
        OfficeSeams::towUpdateSlots(c.level);
        EXPECT_EQ(States(), c.free) << "level " << c.level;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tow->towSlots[i]->gameObject()->activeSelf(), i <= c.level) << "level " << c.level;
    }
}

TEST_F(TowLotTest, AnOwnedCarIsTowedIntoAFreePlaceAndTheMenuThenOffersOnlyTheOthers) {
    // Level 1 opens places 0 and 1 and keeps 2 locked, so after one tow there is a taken, a free
    // and a locked place to compare.
    OfficeSeams::towUpdateSlots(1);
    Car* car = LoadOwned(Model(), 0, 50, 40);  // broken down: 40 damage points
    Car* other = LoadOwned(Model(), 0, 50, 0, {-10, 0.6f, 0});
    ASSERT_TRUE(car && other && car->carStates.isBuying);

    EventManager::OfficeEvents.AddToCarTowSlot.Invoke(car, 0);
    EXPECT_NEAR(car->transform().position().x, 20, 0.01f);
    EXPECT_NEAR(car->transform().position().z, 20, 0.01f);
    EXPECT_EQ(stats, std::vector<SteamStatsID>{SteamStatsID::tow_car});
    // Taken at once, and still taken once the physics has seen the car stand there.
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    Engine::Get().RunSeconds(1);
    EXPECT_EQ(tow->towSlots[0]->CurrentCar(), car);
    EXPECT_FLOAT_EQ(car->carData.damageValue, 40) << "towed as it is";

    other->carCircleMenu->RightClick();
    const auto& slots = other->circleMenu.slots;
    // Menu entry i + 1 stands for place i: entry 1 is the taken place, 2 the free one, 3 the one
    // the level locks.
    ASSERT_GE(slots.size(), 4u);
    EXPECT_TRUE(slots[1].isLock);
    EXPECT_FALSE(slots[2].isLock);
    EXPECT_TRUE(slots[3].isLock);

    // A taken place and a locked place leave the car where it is.
    const glm::vec3 before = other->transform().position();
    EXPECT_FALSE(tow->AddCar(other, 0));
    EXPECT_FALSE(tow->AddCar(other, 2));
    // Index 5 lies beyond the three places and must be refused like the others.
    EXPECT_FALSE(tow->AddCar(other, 5));
    EXPECT_EQ(other->transform().position(), before);
    EXPECT_EQ(stats.size(), 1u);

    // Driven away, the place is free again.
    car->transform().setPosition({-30, 0.6f, -30});
    Engine::Get().RunSeconds(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
}

TEST_F(TowLotTest, ACarThePlayerDoesNotOwnIsNotTowed) {
    OfficeSeams::towUpdateSlots(0);
    Car* car = Spawn(Model());
    ASSERT_NE(car, nullptr);
    Engine::Get().RunSeconds(0.2);
    // Place 0 is open and empty here, so the refusal can only come from the car itself.
    EXPECT_FALSE(tow->AddCar(car, 0));
    EXPECT_FALSE(tow->AddCar(nullptr, 0));
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(stats.empty());
}

}  // namespace
