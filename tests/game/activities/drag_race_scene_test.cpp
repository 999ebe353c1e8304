// A street race played headless through the real scenes: the town with a saved car beside a
// racer, the entry panel's Race, the race scene with its start states and run, the end screen's
// way back, and the town paying out from the hand-over record, which is gone afterwards.
#include <string>

#include <gtest/gtest.h>

#include "game/activities/drag_race_manager.h"
#include "game/activities/drag_race_scene_data.h"
#include "game/activities/drag_race_select_panel.h"
#include "game/activities/drag_race_street_racer_controller.h"
#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_id.h"
#include "game/frame/save_manager.h"
#include "game/ui/ui_manager.h"
#include "game/scenes/scene_test_support.h"
#include "platform/core/engine.h"
#include "platform/core/json.h"
#include "platform/core/prefs.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_settings.h"
#include "platform/widgets/ui_query.h"

namespace {

constexpr const char* kSave = R"({
    "firstLogin": 1, "isTutorialDone": 1,
    "playerPos": {"x": -52, "y": 0.03, "z": 30},
    "gameManagerSave": {"cash": 5000},
    "timeSave": {"totalDay": 1, "day": 1, "currentDayIndex": 1, "clock": 9},
    "officeData": {"carsData": [
        {"name": "Tofask Sahin", "pos": {"x": -45, "y": 0.03, "z": 31}, "rot": {"x": 0, "y": 0, "z": 0},
         "year": 1998, "mileage": 180000, "fuelValue": 40, "buyPrice": 1500}
    ]}
})";

class DragRaceSceneTest : public SceneTest {
protected:
    void ContinueInTown() {
        GameData data;
        ASSERT_TRUE(FromJsonText(kSave, data));
        ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
    }
    static Office* TheOffice() { return EventManager::OfficeEvents.Office.Invoke(); }
    static DragRaceStreetRacerController* Racer() {
        for (DragRaceStreetRacerController* r : FindObjectsOfType<DragRaceStreetRacerController>())
            if (r->raceId == 0) return r;
        return nullptr;
    }
    static void Key(const char* name, bool down) {
        RawInput::Feed({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, name});
    }
    static void Tap(const char* name) {
        Key(name, true);
        Engine::Get().Frame();
        Key(name, false);
        Engine::Get().Frame();
    }
    // Enters the race offered by racer 0 with the given stake, and runs until the engine is asked for.
    void EnterRace(bool carStake, float bet) {
        DragRaceStreetRacerController* racer = Racer();
        ASSERT_NE(racer, nullptr);
        racer->OnInteract();
        DragRaceSceneData* data = racer->raceData.get();
        ASSERT_NE(data, nullptr) << "the player's car stands near the racer";
        data->betIsCar = carStake;
        data->bet = carStake ? 0 : bet;
        auto* panel = dynamic_cast<DragRaceSelectPanel*>(UI_Manager::GetPanel(UI_Manager_State::DragRaceData));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->gameObject()->activeSelf());
        panel->Race();
        ASSERT_TRUE(RunUntilLog("engine is not runnig", 40));
        ASSERT_EQ(SceneManager::activeSceneIndex(), kDragRaceScene);
        ASSERT_NE(DragRaceSceneData::Find(), nullptr) << "the hand-over came along";
    }
    static DragRaceManager* Manager() { return FindObjectOfType<DragRaceManager>(); }

    // Engine on, line up by the timer, then full gas with a gear change every 1.5 s to the end.
    void DriveToWin() {
        Tap("i");
        ASSERT_TRUE(RunUntilLog("Drag Race Prepare On Enter", 10));
        for (int i = 0; i < 60 * 40 && Manager()->CurrentID() != DragRaceStateID::Race; ++i) Engine::Get().Frame();
        ASSERT_EQ(Manager()->CurrentID(), DragRaceStateID::Race);
        // A weak opponent, so that the run is decided by the player's driving.
        Manager()->dragRaceGameData.opponentData.aiPower = 0.3f;
        if (DVK_CarControllerV3* ai = Manager()->aiController()) ai->maxEngineTorque *= 0.5f;
        Tap("leftShift");  // out of neutral
        Key("w", true);
        for (int s = 0; s < 90 && !Log::Contains("the race is over"); ++s) {
            Seconds(1.5);
            Tap("leftShift");
        }
        Key("w", false);
        const auto& race = Manager()->dragRaceGameData.raceData;
        ASSERT_TRUE(Log::Contains("the race is over; won"))
            << "left: player " << race.myDis << ", opponent " << race.aiDis << " after " << race.raceTime << " s";
    }
    // Out of neutral during the line-up and well past the line: the countdown runs out.
    void JumpTheLine() {
        Tap("i");
        ASSERT_TRUE(RunUntilLog("Drag Race Prepare On Enter", 10));
        Tap("leftShift");
        Key("w", true);
        Seconds(3);
        Key("w", false);
        ASSERT_TRUE(RunUntilLog("the race is over; lost", 15));
    }
    // Waits at the green light until the opponent is over the line, then drives to the finish.
    void CrossSecond() {
        Tap("i");
        ASSERT_TRUE(RunUntilLog("Drag Race Prepare On Enter", 10));
        for (int i = 0; i < 60 * 40 && Manager()->CurrentID() != DragRaceStateID::Race; ++i) Engine::Get().Frame();
        ASSERT_EQ(Manager()->CurrentID(), DragRaceStateID::Race);
        for (int i = 0; i < 60 * 120 && !Manager()->dragRaceGameData.generalData.isAIEnd; ++i) Engine::Get().Frame();
        ASSERT_TRUE(Manager()->dragRaceGameData.generalData.isAIEnd);
        Tap("leftShift");
        Key("w", true);
        for (int s = 0; s < 90 && !Log::Contains("the race is over"); ++s) {
            Seconds(1.5);
            Tap("leftShift");
        }
        Key("w", false);
        ASSERT_TRUE(Log::Contains("the race is over; lost"));
    }
    void PlayForMoney(bool win, float cashAfter, float earning, float spend);
    void PlayForCars(bool win);
    void BackToTown() {
        Seconds(1.5);
        ASSERT_TRUE(UIQuery::Click(UIQuery::FindAllByName("TurnScene").at(0)));
        Log::ClearCapture();
        ASSERT_TRUE(RunUntilLog("START GAME!", 40));
        ASSERT_EQ(SceneManager::activeSceneIndex(), kTownScene);
    }
};

// A money race: the stake is taken before, the day's totals are booked from the winner at the end,
// twice the stake comes back on a win, and the payout is in the save.
void DragRaceSceneTest::PlayForMoney(bool win, float cashAfter, float earning, float spend) {
    ContinueInTown();
    EnterRace(false, 300);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 4700) << "the stake was taken before the race";
    EXPECT_FALSE(DVK_Settings::Instance().useAutomaticGear) << "manual gears in the race";
    if (win)
        DriveToWin();
    else
        JumpTheLine();
    EXPECT_FLOAT_EQ(Prefs::GetFloat(SaveIDKey(SaveID::DailyEarning)), earning);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(SaveIDKey(SaveID::DailySpend)), spend);
    BackToTown();
    EXPECT_TRUE(DVK_Settings::Instance().useAutomaticGear) << "the player's gearbox setting is back";
    EXPECT_FLOAT_EQ(CashManager::cash->cash, cashAfter);
    EXPECT_EQ(FindObjectOfType<DragRaceSceneData>(true), nullptr) << "the hand-over is read once";
    Seconds(2);
    EXPECT_EQ(SaveManager::LoadSteamCloud().gameManagerSave.cash, static_cast<int>(cashAfter)) << "the payout is saved";
}

TEST_F(DragRaceSceneTest, MoneyRaceWon) { PlayForMoney(true, 5300, 300, 0); }
TEST_F(DragRaceSceneTest, MoneyRaceLostByEliminationPaysNothing) { PlayForMoney(false, 4700, 0, 300); }

// Crossing second is judged on the race's own clock: the player's time is what the run took.
TEST_F(DragRaceSceneTest, CrossingSecondLosesOnTheElapsedTimes) {
    ContinueInTown();
    EnterRace(false, 300);
    CrossSecond();
    const DragRaceGameData& race = Manager()->dragRaceGameData;
    EXPECT_GT(race.generalData.playerTotalTimeResult, race.raceData.aiEndTime);
    EXPECT_NEAR(race.generalData.myTime, race.raceData.myEndTime, 0.1f) << "an elapsed time, not a clock reading";
    EXPECT_FLOAT_EQ(Prefs::GetFloat(SaveIDKey(SaveID::DailySpend)), 300);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(SaveIDKey(SaveID::DailyEarning)), 0) << "a race never counts both ways";
    BackToTown();
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 4700);
}

void DragRaceSceneTest::PlayForCars(bool win) {
    ContinueInTown();
    ASSERT_EQ(TheOffice()->allCars.size(), 1u);
    EnterRace(true, 0);
    EXPECT_TRUE(SaveManager::LoadSteamCloud().officeData["carsData"].empty()) << "the staked car left with the race";
    if (win)
        DriveToWin();
    else
        JumpTheLine();
    BackToTown();
    EXPECT_EQ(TheOffice()->allCars.size(), win ? 2u : 0u) << "both cars on a win, none on a loss";
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 5000) << "no money moves in a car race";
}

TEST_F(DragRaceSceneTest, CarRaceWonBringsBothCars) { PlayForCars(true); }
TEST_F(DragRaceSceneTest, CarRaceLostKeepsNeither) { PlayForCars(false); }

TEST_F(DragRaceSceneTest, RaceSceneWithoutAHandOverGoesBackToTheTown) {
    Load(kDragRaceScene);
    ASSERT_TRUE(RunUntilLog("no race hand-over", 5));
    ASSERT_TRUE(RunUntilLog("Office loading done", 30));
    EXPECT_EQ(SceneManager::activeSceneIndex(), kTownScene);
}

TEST_F(DragRaceSceneTest, NoCarNearTheRacerOffersNoRace) {
    ContinueInTown();
    Car* mine = TheOffice()->allCars.at(0).get();
    ASSERT_NE(mine, nullptr);
    mine->transform().setPosition(glm::vec3(-48 + 25, 0.6f, 28));
    Frames(2);
    DragRaceStreetRacerController* racer = Racer();
    ASSERT_NE(racer, nullptr);
    racer->OnInteract();
    EXPECT_EQ(racer->raceData.get(), nullptr);
    EXPECT_FALSE(UI_Manager::GetPanel(UI_Manager_State::DragRaceData)->gameObject()->activeSelf());
}

}  // namespace
