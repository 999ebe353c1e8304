// The business's small pieces in the running town, used as a player uses them (standing in front,
// looking at them, the interact key): the house bought and slept in, the beds, the junkyard's
// guard and alarm, the homeless man and the police officer.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/business/decoration_area.h"

#include "game/business/bed.h"
#include "game/business/homeless.h"
#include "game/business/homeless_panel.h"
#include "game/business/house_alarm.h"
#include "game/business/my_house.h"
#include "game/business/office.h"
#include "game/business/police.h"
#include "game/cars/car.h"
#include "game/activities/lockpick_controller.h"
#include "game/business/thief_police.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_manager.h"
#include "game/frame/time_manager.h"
#include "game/player/first_person_look.h"
#include "game/player/player_inventory.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "game/ui/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"

namespace {

// The tests work through the player's body: UseFrom moves him, turns his head and presses the key,
// and the result is read from the open panel, the cash or the object itself. SetUp does not load
// the town, so a test can write a save first and then call StartTown. Helpers that reach for the
// player or a panel need the town to be running.
class HouseAndStaffTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RawInput::Reset();
        // Reset before and after every test, since this state and the raw input outlive a single
        // scene.
        HouseSeams::Reset();
    }
    void TearDown() override {
        RawInput::Reset();
        HouseSeams::Reset();
        SceneTest::TearDown();
    }
    void StartTown() {
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
    }
    // The name must exist in the shipped layout, as the result is used without a check.
    static glm::vec3 Point(const std::string& name) { return TownLayout::Shipped().FindPoint(name)->position; }
    static GameObject* Player() { return EventManager::PlayerEvents.Player.get(); }

    // Stands at `from`, looks at the centre of `target`'s collider and presses the interact key.
    static void UseFrom(const glm::vec3& from, GameObject& target) {
        Player()->GetComponent<CharacterBody>()->Teleport(from, glm::quat(1, 0, 0, 0));
        // The camera has to follow the teleported body before its position is read below; the
        // angles would otherwise be worked out from the old place.
        Frames(2);
        const Collider* c = target.GetComponent<Collider>();
        // A target without a collider is aimed at by its position instead.
        const glm::vec3 aim = c ? c->bounds().center : target.transform().position();
        const glm::vec3 d = aim - Camera::main()->transform().position();
        // Turns the direction into yaw and pitch in degrees. Yaw 0 looks along +z and pitch rises
        // with height: a target offset by (1, 0, 1) gives yaw 45 and pitch 0, one offset by (0, 1,
        // 1) gives yaw 0 and pitch 45.
        Player()->GetComponentInChildren<FirstPersonLook>()->rotation =
            glm::vec2(glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z))));
        // Lets the new view take effect before the key goes down, so that the press meets the
        // target.
        Frames(3);
        RawInput::Feed({InputEvent::Kind::KeyDown, "e"});
        Frames(1);
        // The key is released again so that the next use counts as a new press.
        RawInput::Feed({InputEvent::Kind::KeyUp, "e"});
        Frames(1);
    }
    static UI_Manager_State Panel() { return EventManager::UIEvents.UIManager.Invoke()->state; }
    // The house's decoration area, which the house opens when it is bought.
    static const DecorationArea* HouseRooms() {
        // Told apart by its object's name, because the office has a decoration area too. Inactive
        // ones are searched as well, and null means there is none.
        for (const DecorationArea* area : FindObjectsOfType<DecorationArea>(/*includeInactive=*/true))
            if (area->gameObject()->name() == "HouseDecoration") return area;
        return nullptr;
    }
    // A click that is refused fails the test with the reason the query gives. The frame afterwards
    // lets the panel react before the next check.
    static void Click(const std::string& path) {
        std::string why;
        ASSERT_TRUE(UIQuery::Click(path, &why)) << path << ": " << why;
        Frames(1);
    }
};

// Follows the house through one purchase: refused, paid, then lived in. The two doors show its
// state, the false one standing until it is sold and the real one after that.
TEST_F(HouseAndStaffTest, TheHouseIsBoughtOnlyWithItsFullPriceAndThenItsBedIsUsed) {
    StartTown();
    const DecorationArea* rooms = HouseRooms();
    ASSERT_NE(rooms, nullptr);
    EXPECT_TRUE(rooms->isLock) << "no furnishing before the house is bought";
    GameManager* manager = EventManager::GameManager.Invoke();
    MyHouse* house = manager->house.get();
    ASSERT_NE(house, nullptr);
    ASSERT_TRUE(house->fakeDoor->activeSelf());
    ASSERT_FALSE(house->realDoor->activeSelf());

    // One short of the price of 60,000, the closest sum that must still be refused.
    CashManager::InitCash(59999);
    UseFrom(Point("houseBedExit"), *house->gameObject());
    ASSERT_EQ(Panel(), UI_Manager_State::BuyHouse);
    EXPECT_TRUE(house->buyCam->activeSelf());
    EXPECT_EQ(UIQuery::Find("GameCanvas/BuyHousePanel/priceText")->GetComponent<Text>()->text, "60,000 $");
    Click("GameCanvas/BuyHousePanel/Click_Buy");
    EXPECT_EQ(Panel(), UI_Manager_State::BuyHouse) << "too little money keeps the panel open";
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 59999);
    EXPECT_EQ(manager->data.isHouseBuy, 0);

    // The panel is still open from the refused try, so the same button is pressed again. 61,000
    // less 60,000 leaves 1,000.
    CashManager::InitCash(61000);
    Click("GameCanvas/BuyHousePanel/Click_Buy");
    EXPECT_EQ(Panel(), UI_Manager_State::Game);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1000);
    EXPECT_EQ(manager->data.isHouseBuy, 1);
    EXPECT_FALSE(house->buyCam->activeSelf());
    EXPECT_FALSE(house->fakeDoor->activeSelf());
    EXPECT_FALSE(house->buySign->activeSelf());
    EXPECT_TRUE(house->realDoor->activeSelf());
    EXPECT_FALSE(house->IsInteractable()) << "a bought house is not sold again";
    EXPECT_FALSE(rooms->isLock) << "its rooms can be furnished";

    // Its bed, behind the real door, runs the night; it cannot be used again at once.
    TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
    // Taken before the bed is used, since the day goes up by one during that call.
    const int dayBefore = time->totalDay;
    Bed* bed = manager->houseBed.get();
    UseFrom(Point("houseBedExit"), *bed->gameObject());
    EXPECT_EQ(time->totalDay, dayBefore + 1);
    EXPECT_TRUE(time->sleepPanel->activeSelf());
    EXPECT_FALSE(bed->IsInteractable());
    // The bed is still blocked after 14 seconds and free after 15.2, which brackets the wait
    // without fixing its exact end.
    Seconds(14);
    EXPECT_FALSE(bed->IsInteractable());
    Seconds(1.2);
    EXPECT_TRUE(bed->IsInteractable());
    // With the house bought, the manager names this bed as the player's.
    EXPECT_EQ(manager->GetBed(), bed);
}

// The purchase is not played but read from a save, so this checks that loading alone sets the
// doors, the sign, the unlocked rooms and the place where the player wakes.
TEST_F(HouseAndStaffTest, AContinuedGameWithTheHouseBoughtWakesAtTheHouseBed) {
    GameData data;
    data.firstLogin = 1;
    data.isTutorialDone = 1;
    data.gameManagerSave.isHouseBuy = 1;
    // Must come before StartTown, because the town takes the save in as it loads.
    ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
    StartTown();
    const MyHouse* house = EventManager::GameManager.Invoke()->house.get();
    EXPECT_TRUE(house->realDoor->activeSelf());
    EXPECT_FALSE(house->fakeDoor->activeSelf());
    EXPECT_FALSE(house->buySign->activeSelf());
    ASSERT_NE(HouseRooms(), nullptr);
    EXPECT_FALSE(HouseRooms()->isLock);
    EXPECT_LT(glm::distance(Player()->transform().position(), Point("houseBedExit")), 0.1f);
}

// The bed is reached from its exit point with the usual look and key press. One use must move the
// calendar by exactly one day, so a press that counted twice would show up here.
TEST_F(HouseAndStaffTest, TheContainerBedIsUsedFromOutsideItsWall) {
    StartTown();
    Bed* bed = EventManager::GameManager.Invoke()->containerBed.get();
    ASSERT_NE(bed, nullptr);
    TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
    const int dayBefore = time->totalDay;
    UseFrom(Point("containerBedExit"), *bed->gameObject());
    EXPECT_EQ(time->totalDay, dayBefore + 1);
    EXPECT_TRUE(time->sleepPanel->activeSelf());
}

// Opening the alarm starts both the sound and the time limit, and either the limit or the player's
// hand ends it. While it rings, its interaction is Close.
TEST_F(HouseAndStaffTest, TheAlarmRingsFiveSecondsOrUntilSwitchedOff) {
    StartTown();
    HouseAlarm* alarm = FindObjectOfType<HouseAlarm>();
    ASSERT_NE(alarm, nullptr);
    EXPECT_FALSE(alarm->IsInteractable());
    alarm->Open();
    EXPECT_TRUE(alarm->isOpen);
    EXPECT_EQ(alarm->Interact_ID(), IInteractable::InteractID::Close);
    EXPECT_TRUE(alarm->alarm->isPlaying());
    Seconds(4.8);
    EXPECT_TRUE(alarm->isOpen);
    // 4.8 seconds and then 0.4 more make 5.2, so the checks fall just before and just after the
    // five seconds.
    Seconds(0.4);
    EXPECT_FALSE(alarm->isOpen);
    EXPECT_FALSE(alarm->IsInteractable());
    EXPECT_FALSE(alarm->alarm->isPlaying());

    alarm->Open();
    // UseFrom runs seven frames, far less than the time limit, so the alarm going quiet here is
    // the work of the key.
    UseFrom(alarm->transform().position() + glm::vec3(0, 0, -2.5f), *alarm->gameObject());
    EXPECT_FALSE(alarm->isOpen) << "switched off by hand";
}

// Sight has to be lost before it can count again. The player is put in view, then out of it, then
// back, and the catches are counted in the log.
TEST_F(HouseAndStaffTest, TheGuardCatchesAPlayerInSightOncePerSightingAndRingsTheAlarm) {
    StartTown();
    ThiefPolice* guard = FindObjectOfType<ThiefPolice>();
    HouseAlarm* alarm = FindObjectOfType<HouseAlarm>();
    ASSERT_NE(guard, nullptr);
    const glm::vec3 firstStop = guard->currentPoint->transform().position();
    Seconds(1);
    // A loose bound: he walks his round, so the test asks for him near his first stop and not on
    // it.
    EXPECT_LT(glm::distance(guard->transform().position(), firstStop), 30.0f);
    EXPECT_FALSE(guard->isSee);

    // Worked out anew at each call, because the guard moves and turns between them. Just his x and
    // z are used; the height is set close to the ground.
    auto inFront = [&] {
        const glm::vec3 at = guard->transform().position() + guard->transform().forward() * 5.0f;
        Player()->GetComponent<CharacterBody>()->Teleport(glm::vec3(at.x, 0.03f, at.z), glm::quat(1, 0, 0, 0));
    };
    auto behind = [&] {
        const glm::vec3 at = guard->transform().position() - guard->transform().forward() * 5.0f;
        Player()->GetComponent<CharacterBody>()->Teleport(glm::vec3(at.x, 0.03f, at.z), glm::quat(1, 0, 0, 0));
    };
    inFront();
    // He is kept in view long enough that a catch on every frame would give many lines in place of
    // one.
    Seconds(3);
    EXPECT_TRUE(guard->isSee);
    EXPECT_EQ(CountLines("BUSTED!"), 1) << "once, not every frame";
    EXPECT_TRUE(alarm->isOpen);

    behind();
    Seconds(1);
    EXPECT_FALSE(guard->isSee) << "out of the cone";
    inFront();
    Seconds(1);
    // The count runs over the whole log, so the first catch is still in it and the second makes
    // two.
    EXPECT_EQ(CountLines("BUSTED!"), 2) << "a new sighting is a new catch";
}

// Both buttons depend on the cash: first too little for a gift, then enough for a gift but not the
// wage, then enough for the wage.
TEST_F(HouseAndStaffTest, TheHomelessManTakesChangeOrTheJobOnlyWhenThePlayerCanPay) {
    StartTown();
    Homeless* man = FindObjectOfType<Homeless>();
    ASSERT_NE(man, nullptr);
    UseFrom(man->transform().position() + man->transform().forward() * 2.0f, *man->gameObject());
    ASSERT_EQ(Panel(), UI_Manager_State::Homeless);
    EXPECT_EQ(UIQuery::Find("GameCanvas/HomelessPanel/wageText")->GetComponent<Text>()->text, "Weekly wage: 500 $");

    CashManager::InitCash(3);
    // The size of a gift varies, so one refused click would prove little. Ten in a row with 3 in
    // hand show that even the smallest one is not paid.
    for (int i = 0; i < 10; ++i) Click("GameCanvas/HomelessPanel/GiveMoney");
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 3) << "every gift is 5 or more";
    CashManager::InitCash(100);
    Click("GameCanvas/HomelessPanel/GiveMoney");
    // The gift lies between 5 and 29, so 100 goes down to somewhere from 95 to 71. The exact sum
    // cannot be checked.
    EXPECT_GE(CashManager::cash->cash, 71);
    EXPECT_LE(CashManager::cash->cash, 95);

    // At most 95 is left after the gift, well below the wage of 500, so the panel stays open and
    // nobody is hired.
    Click("GameCanvas/HomelessPanel/Hire");
    EXPECT_EQ(Panel(), UI_Manager_State::Homeless) << "too little for the wage";
    Office* office = EventManager::OfficeEvents.Office.Invoke();
    EXPECT_EQ(office->haveEmployee, 0);

    CashManager::InitCash(1000);
    Click("GameCanvas/HomelessPanel/Hire");
    EXPECT_EQ(Panel(), UI_Manager_State::Game);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 500);
    EXPECT_EQ(office->haveEmployee, 1);
    EXPECT_FALSE(man->gameObject()->activeSelf()) << "he has left the roadside";
    // Called on the panel itself, since the man and his panel are already gone from the screen.
    // The cash is checked again after it, as a refused hiring must cost nothing.
    EXPECT_FALSE(FindObjectOfType<HomelessPanel>(true)->Hire()) << "one employee only";
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 500);
}

// His choice of spot may differ from day to day, so the test accepts any of them and repeats over
// six mornings.
TEST_F(HouseAndStaffTest, TheHomelessManStandsAtOneOfHisSpotsEachMorning) {
    StartTown();
    Homeless* man = FindObjectOfType<Homeless>();
    for (int morning = 0; morning < 6; ++morning) {
        // The morning is handed to him directly instead of being waited for. The day count runs
        // from 2 to 7.
        man->TimeControl({TimeManager_Day::Tuesday, 2 + morning, 7, TimeManager_DayInfo::InfoType::Day});
        const glm::vec3 at = man->transform().position();
        const bool onSpot = std::any_of(man->points.begin(), man->points.end(), [&](const Ref<GameObject>& p) {
            // Compared with a small tolerance, as positions are floating-point numbers.
            return glm::distance(p->transform().position(), at) < 1e-3f;
        });
        EXPECT_TRUE(onSpot) << morning;
    }
}

// He is switched on by Init with a car's name, used once, and then dissolves through a material
// value that falls from 3 to -2 before he is switched off.
TEST_F(HouseAndStaffTest, ThePoliceOfficerHandsOverThePapersOnceAndFadesAway) {
    StartTown();
    Police* officer = FindObjectOfType<Police>(true);
    ASSERT_NE(officer, nullptr);
    EXPECT_FALSE(officer->gameObject()->activeSelf()) << "he comes when there are papers";
    officer->Init("Tofask Sahin");
    ASSERT_TRUE(officer->gameObject()->activeSelf());
    Renderer* look = officer->renderers.front().get();
    EXPECT_FLOAT_EQ(look->material().GetFloat(Police::kCutoffHeight), 3);

    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    UseFrom(officer->transform().position() + officer->transform().forward() * 2.0f, *officer->gameObject());
    EXPECT_NE(inventory->paperText->text.find("Tofask Sahin"), std::string::npos);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("NewspaperCanvas/Newspaper"))) << "the town shows the newspaper";
    EXPECT_FALSE(officer->IsInteractable());
    // With the collider off, he cannot be aimed at again while he fades.
    EXPECT_FALSE(officer->collider->enabled());
    Seconds(1);
    EXPECT_LT(look->material().GetFloat(Police::kCutoffHeight), 3);
    // After one second the value must lie strictly between its ends, which shows a gradual fade
    // and not a jump. After 2.2 seconds it rests at -2.
    EXPECT_GT(look->material().GetFloat(Police::kCutoffHeight), -2);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(look->material().GetFloat(Police::kCutoffHeight), -2);
    EXPECT_FALSE(officer->gameObject()->activeSelf());
}

// A lock picked open is in the news: the next morning the officer waits with that car's papers.
TEST_F(HouseAndStaffTest, TheMorningAfterABreakInThePoliceBringThePapers) {
    StartTown();
    Police* officer = FindObjectOfType<Police>(true);
    ASSERT_NE(officer, nullptr);
    Car* car = FindObjectOfType<Car>();
    ASSERT_NE(car, nullptr) << "the town has cars";
    const std::string name = car->carData.GetName();  // the night may take the car away
    // The lock is reported open through the seam, without playing the lockpicking itself.
    LockpickSeams::LockOpened(car);
    EXPECT_FALSE(officer->gameObject()->activeSelf()) << "not before the morning";
    TimeManager* clock = EventManager::TimeEvents.TimeManager.Invoke();
    ASSERT_NE(clock, nullptr);
    // Sleeping brings the next morning at once, and the officer is expected within two frames of
    // it.
    clock->Sleep();
    Frames(2);
    ASSERT_TRUE(officer->gameObject()->activeSelf());
    // The name has to be that of the car whose lock was opened, carried over the night.
    EXPECT_EQ(officer->carName, name);
    EXPECT_TRUE(officer->IsInteractable());
}

}  // namespace
