// The top-speed track: the records' rules frame by frame, and a run played through the real
// scenes (the gate with a car in its bay, the entry price, the track, the way back) that leaves
// both records stored under the car's name.
#include <string>

#include <gtest/gtest.h>

#include "game/activities/top_speed_pist_entryer.h"
#include "game/activities/top_speed_pist_manager.h"
#include "game/activities/top_speed_select_panel.h"
#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/ui/drive_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/json.h"
#include "platform/core/prefs.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/ui_query.h"

namespace {

// Checks the track's records twice: first by feeding speeds straight into TopSpeedRecords, then by
// driving a car through the real scenes. The scene tests write a save, load the town from it, open
// the gate's panel and pick a track, in that order. Scene changes are awaited through log lines,
// so the capture is cleared before a line that has appeared before is awaited again. On the way
// back the records end up in the prefs under the car's name.
TEST(TopSpeedRecords, SprintAndTopSpeedFrameByFrame) {
    struct Row {
        const char* what;
        std::vector<float> speeds;  // one a frame of 0.1 s
        float oneTo100, topSpeed;
    };
    // A sprint counts the frames after the last standstill. In the third row the 1 restarts it, so
    // 30, 70 and 101 make 3 x 0.1 = 0.3 s; counted from the 0 it would be 0.5 s. A result of 0
    // means that no record was set.
    const Row rows[] = {
        {"from standstill to 100 in 0.3 s", {0, 40, 80, 100}, 0.3f, 100},
        {"never stopped: no sprint", {20, 60, 120}, 0, 120},
        {"a dip to 1 cancels the attempt, the next start counts", {0, 50, 1, 30, 70, 101}, 0.3f, 101},
        {"slower than 1 sets no speed record", {0.5f, 0.8f}, 0, 0},
    };
    for (const Row& row : rows) {
        TopSpeedRecords r;
        for (float s : row.speeds) r.Step(s, 0.1f);
        EXPECT_NEAR(r.oneTo100Record, row.oneTo100, 1e-4f) << row.what;
        EXPECT_FLOAT_EQ(r.topSpeedRecord, row.topSpeed) << row.what;
    }
    TopSpeedRecords slower;
    // The run below takes 0.3 s, which is worse than the 0.2 s already held.
    slower.oneTo100Record = 0.2f;
    for (float s : {0.0f, 50.0f, 80.0f, 100.0f}) slower.Step(s, 0.1f);
    EXPECT_FLOAT_EQ(slower.oneTo100Record, 0.2f) << "a slower sprint keeps the record";
}

// The car's position matters: it has to stand in the gate's bay, or OpenGate fails because the
// panel does not open. StartTown replaces the cash given here.
constexpr const char* kSave = R"({
    "firstLogin": 1, "isTutorialDone": 1,
    "playerPos": {"x": -16, "y": 0.03, "z": -22},
    "gameManagerSave": {"cash": 1000},
    "timeSave": {"totalDay": 1, "day": 1, "currentDayIndex": 1, "clock": 9},
    "officeData": {"carsData": [
        {"name": "Tofask Sahin", "pos": {"x": -20, "y": 0.03, "z": -20}, "rot": {"x": 0, "y": 0, "z": 0},
         "year": 1998, "mileage": 180000, "fuelValue": 40, "buyPrice": 1500}
    ]}
})";

class TopSpeedSceneTest : public SceneTest {
protected:
    // The town of kSave, the player holding `cash`.
    void StartTown(int cash) {
        // The save has to be written before the town is loaded, because the town starts from it. A
        // failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        GameData data;
        ASSERT_TRUE(FromJsonText(kSave, data));
        data.gameManagerSave.cash = cash;
        ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        Seconds(0.5);
    }
    // The gate's track choice, opened with the player's car in its bay.
    void OpenGate(TopSpeedPistEntryer*& gate, TopSpeedSelectPanel*& panel) {
        // Results go back through the reference parameters because GoogleTest's ASSERT macros need
        // a function that returns void.
        gate = FindObjectOfType<TopSpeedPistEntryer>();
        ASSERT_NE(gate, nullptr);
        gate->OnInteract();
        panel = dynamic_cast<TopSpeedSelectPanel*>(UI_Manager::GetPanel(UI_Manager_State::TopSpeedPanel));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->gameObject()->activeSelf()) << "the car in the bay is the player's";
    }
};

TEST_F(TopSpeedSceneTest, ARunOnTheTrackIsRecordedUnderTheCarsName) {
    ASSERT_NO_FATAL_FAILURE(StartTown(1000));
    TopSpeedPistEntryer* gate = nullptr;
    TopSpeedSelectPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenGate(gate, panel));
    // The name is copied now, since the gate belongs to the town and the run leaves that scene.
    const std::string name = gate->rangeCar->carData.GetName();
    panel->SelectMap(7);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1000) << "a track that does not exist costs nothing";
    panel->SelectMap(0);
    // The second choice arrives while the first is already under way: 1000 - 50 = 950, not 900.
    panel->SelectMap(0);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 950) << "the entry price is paid once";
    ASSERT_TRUE(RunUntilLog("the car is on the track", 20));
    EXPECT_EQ(SceneManager::activeSceneIndex(), kTopSpeedScene);

    RawInput::Feed({InputEvent::Kind::KeyDown, "i"});
    Frames(1);
    RawInput::Feed({InputEvent::Kind::KeyUp, "i"});
    Seconds(2);
    RawInput::Feed({InputEvent::Kind::KeyDown, "w"});
    Seconds(15);
    RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
    const TopSpeedPistManager* track = FindObjectOfType<TopSpeedPistManager>();
    ASSERT_NE(track, nullptr);
    // Both records are copied before the way back, as the track's manager belongs to the scene
    // being left. They are compared with the stored values further down.
    const float top = track->records.topSpeedRecord;
    const float sprint = track->records.oneTo100Record;
    EXPECT_GT(top, 100);
    EXPECT_GT(sprint, 1);
    EXPECT_TRUE(track->topSpeedPanel->activeSelf());

    EventManager::UIEvents.UIManager.Invoke()->TurnCityFromTopSpeed();
    // The first visit to the town has already logged this line; the cleared capture makes the wait
    // mean the second arrival.
    Log::ClearCapture();
    ASSERT_TRUE(RunUntilLog("START GAME!", 30));
    EXPECT_FLOAT_EQ(Prefs::GetFloat(name + "_topSpeed"), top);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(name + "_oneTo100"), sprint);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 950);
}

// Both tracks hand the car to the driving panel: it opens with the car, and its dashboard stands
// clear of the track's own speed read-out.
TEST_F(TopSpeedSceneTest, EachTrackOpensTheDrivingPanelBesideItsOwnSpeedDisplay) {
    // One start serves both passes, so the cash has to cover two entry prices.
    ASSERT_NO_FATAL_FAILURE(StartTown(5000));
    for (const int scene : {kTopSpeedScene, kTopSpeedScene2}) {
        SCOPED_TRACE(scene);
        // Drops the previous pass's messages; otherwise its arrival line could end the wait for
        // this track too early.
        Log::ClearCapture();
        TopSpeedPistEntryer* gate = nullptr;
        TopSpeedSelectPanel* panel = nullptr;
        // The town is loaded again between passes, so the gate and its panel are looked up afresh.
        ASSERT_NO_FATAL_FAILURE(OpenGate(gate, panel));
        panel->SelectMap(scene == kTopSpeedScene ? 0 : 1);
        ASSERT_TRUE(RunUntilLog("the car is on the track", 20));
        ASSERT_EQ(SceneManager::activeSceneIndex(), scene);
        EXPECT_FALSE(Log::Contains("there is no driving panel"));
        auto* drive = dynamic_cast<DrivePanel*>(UI_Manager::GetPanel(UI_Manager_State::DriveCar));
        ASSERT_NE(drive, nullptr);
        EXPECT_TRUE(drive->gameObject()->activeInHierarchy());
        const TopSpeedPistManager* track = FindObjectOfType<TopSpeedPistManager>();
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(drive->car.get(), track->myCar.get());

        const std::vector<LaidOutWidget> layout = RectLayout::Layout(RectLayout::kReferenceResolution);
        const LaidOutWidget* dash = RectLayout::Find(layout, UIQuery::Find("GameCanvas/DrivePanel/Dashboard"));
        const LaidOutWidget* speed = RectLayout::Find(layout, track->speedText->gameObject());
        ASSERT_NE(dash, nullptr);
        ASSERT_NE(speed, nullptr);
        // Two rectangles overlap when they do so on both axes. The comparison is strict, so edges
        // that just touch are allowed: spans 0 to 100 and 100 to 200 fail 100 < 100.
        const bool overlap = dash->rect.min.x < speed->rect.max.x && speed->rect.min.x < dash->rect.max.x &&
                             dash->rect.min.y < speed->rect.max.y && speed->rect.min.y < dash->rect.max.y;
        EXPECT_FALSE(overlap) << "the dashboard covers the track's speed";

        EventManager::UIEvents.UIManager.Invoke()->TurnCityFromTopSpeed();
        Log::ClearCapture();
        ASSERT_TRUE(RunUntilLog("START GAME!", 30));
        Seconds(0.5);
    }
}

}  // namespace
