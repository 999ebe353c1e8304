// The vehicles tied to the rest of the real town, headless: the settings panel's automatic gearbox
// switch decides whether a car of the catalogue shifts, and the pause menu's respawn button puts a
// driven car back on the road standing still.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/cars/car.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/frame/settings_helper.h"
#include "game/player/input_manager.h"
#include "game/ui/drive_panel.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "game/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/ui_query.h"

namespace {

// Each test starts in the loaded town after its start message. The helpers are static, and a car
// comes back as a plain pointer that is null when spawning failed, so tests check it before use.
class VehicleLinksTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RawInput::Reset();
        Load(kTownScene);
        // A failed fatal check in SetUp makes googletest skip the test body, so no test runs in a
        // town that never started.
        ASSERT_TRUE(RunUntilLog("START GAME!"));
    }
    void TearDown() override {
        RawInput::Reset();
        // The gearbox test saves a changed switch through the settings panel. Without this reset
        // the choice could reach the next test.
        SettingsHelper::Reset();
        SceneTest::TearDown();
    }
    // Press and release go into separate frames, so the key is down for one whole frame and its
    // release is handled before Tap returns.
    static void Tap(const char* key) {
        RawInput::Feed({InputEvent::Kind::KeyDown, key});
        Engine::Get().Frame();
        RawInput::Feed({InputEvent::Kind::KeyUp, key});
        Engine::Get().Frame();
    }
    // The one shown widget of that name, pressed as a player would.
    static void Click(const std::string& name) {
        const std::vector<GameObject*> shown = UIQuery::FindAllByName(name);
        // Two shown widgets of one name would make the click ambiguous, so that counts as a
        // failure. A failed ASSERT leaves only Click; the calling test runs on and is marked as
        // failed.
        ASSERT_EQ(shown.size(), 1u) << name;
        std::string why;
        ASSERT_TRUE(UIQuery::Click(shown[0], &why)) << name << ": " << why;
    }
    // Takes the first object of that name whose chain of parents reaches root; root itself counts
    // too. Passing false to the search includes hidden objects, which is how the warning can be
    // found before it is shown.
    static GameObject* FindBelow(GameObject* root, const std::string& name) {
        for (GameObject* go : UIQuery::FindAllByName(name, false))
            for (Transform* t = &go->transform(); t; t = t->parent())
                if (t == &root->transform()) return go;
        return nullptr;
    }
    static bool Paused() { return UI_Manager::instance->mainState == UI_Manager::MainState::Pause; }

    // An owned car of the first catalogue model parked on the main road, facing along it.
    static Car* ParkOnTheMainRoad() {
        const CarData& model = *CarsData::Shipped().cars.at(0);
        GameObject* go = Templates::Instantiate(model.carPrefab, glm::vec3(-150, 0.6f, 0),
                                                Transform::FromEuler(glm::vec3(0, 90, 0)));
        Car* car = go ? go->GetComponent<Car>() : nullptr;
        if (!car) return nullptr;
        CarData record = CarData::CreateBuyableData(model);
        // Fuel and damage are set by hand, so the drive starts from the same state whatever the
        // buyable record was given.
        record.fuelValue = 100;
        record.damageValue = 0;
        // The record is moved into the controller and must not be read after this call.
        car->carLoadController->Load(std::move(record));
        Seconds(0.5);
        return car;
    }
    // The player gets in and starts the engine.
    static void GetIn(Car* car) {
        car->carInputController->EnterCar();
        car->dvkController->StartEngine();
        // Callers expect a running engine and a driving interface right after GetIn, so the time
        // for both is spent here.
        Seconds(2);
    }
    static Car* DriveOnTheMainRoad() {
        Car* car = ParkOnTheMainRoad();
        if (car) GetIn(car);
        return car;
    }
};

TEST_F(VehicleLinksTest, TheGearboxSwitchOfTheSettingsPanelDecidesWhetherTheCarShifts) {
    struct Row {
        bool automatic;
        bool carBeforeTheSwitch;  // a car that stands in the town already follows the switch too
    };
    // The two rows also differ in when the car appears. The manual row parks it before the switch
    // is saved, so a standing car has to follow the change; the automatic row parks it afterwards,
    // so a new car has to pick up the saved choice.
    for (const Row r : {Row{false, true}, Row{true, false}}) {
        SCOPED_TRACE(r.automatic ? "automatic" : "manual");
        Car* car = r.carBeforeTheSwitch ? ParkOnTheMainRoad() : nullptr;
        // As a player: pause, the settings' game page, the switch, save, back to the road.
        Tap("escape");
        ASSERT_TRUE(Paused());
        Click("OpenSettings");
        Click("effectsPageBttn");
        const std::vector<GameObject*> switches = UIQuery::FindAllByName("autoGearToggle");
        ASSERT_EQ(switches.size(), 1u);
        Toggle* gearbox = switches[0]->GetComponent<Toggle>();
        // A click flips the toggle, so it is clicked only when it stands on the wrong side.
        if (gearbox->isOn() != r.automatic) Click("autoGearToggle");
        ASSERT_EQ(gearbox->isOn(), r.automatic);
        Click("Save");
        Tap("escape");
        // Going back takes two steps, out of the settings and then out of the pause menu; the
        // check below confirms the road is reached.
        Tap("escape");
        ASSERT_FALSE(Paused());

        if (!car) car = ParkOnTheMainRoad();
        ASSERT_NE(car, nullptr);
        GetIn(car);
        DVK_CarControllerV3& dvk = *car->dvkController;
        ASSERT_TRUE(dvk.engineRunning);
        RawInput::Feed({InputEvent::Kind::KeyDown, "w"});  // the driving manager hands the pedal on
        int highestGear = 0;
        float highestRpm = 0;
        for (int second = 0; second < 8; ++second) {
            Seconds(1);
            // The maximum over the eight samples is kept, so shifting down again later does not
            // hide a gear already reached.
            highestGear = std::max(highestGear, dvk.currentGear);
            highestRpm = std::max(highestRpm, dvk.engineRPM);
        }
        if (r.automatic) {
            // Gears count from 0, with 0 as first, so 2 means the car has shifted up at least
            // twice.
            EXPECT_GE(highestGear, 2);
        } else {
            EXPECT_EQ(highestGear, 0) << "a manual gearbox stays in first at the rev limit";
            // Near-limit revs show the car was really driven hard. With a limit of 7000 the engine
            // must have reached 6790; otherwise staying in first would prove nothing.
            EXPECT_GE(highestRpm, 0.97f * dvk.maxEngineRPM);
            EXPECT_TRUE(dvk.iWantUpGear);
        }
        RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
        // The player gets out before the car is destroyed, and the spot on the road is free again
        // for the next row.
        car->carInputController->ExitCar();
        car->DestroyCar();
        Seconds(0.1);
    }
}

TEST_F(VehicleLinksTest, RespawnPutsTheDrivenCarAtTheRespawnPointStandingStill) {
    Car* car = DriveOnTheMainRoad();
    ASSERT_NE(car, nullptr);
    RawInput::Feed({InputEvent::Kind::KeyDown, "w"});  // the driving manager hands the pedal on
    Seconds(4);
    RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
    Rigidbody* body = car->GetComponent<Rigidbody>();
    // The car must be moving clearly before the respawn, or the later check for standing still
    // would pass without any work done.
    ASSERT_GT(glm::length(body->velocity()), 3.0f);
    GameObject* walker = EventManager::PlayerEvents.Player.get();
    const glm::vec3 walkerAt = walker->transform().position();

    Tap("escape");
    ASSERT_TRUE(Paused());
    Click("respawn");
    const auto* point = TownLayout::Shipped().FindPoint(UI_Manager::kRespawnPointName);
    // No frame runs between the click and these checks, so the respawn has to take effect at once,
    // while the game is still paused.
    EXPECT_LT(glm::distance(car->transform().position(), point->position), 0.01f);
    EXPECT_NEAR(car->transform().eulerAngles().y, point->rotationY, 0.5f);
    EXPECT_LT(glm::length(body->velocity()), 1e-3f);
    EXPECT_EQ(walker->transform().position(), walkerAt) << "the body waits where the player got in";

    // Clears any pedal value left from the drive, so that the car can stay within one unit of the
    // point once time runs again.
    car->dvkController->gas = 0;
    Tap("escape");
    ASSERT_FALSE(Paused());
    Seconds(1);
    EXPECT_LT(glm::distance(car->transform().position(), point->position), 1.0f);
}

TEST_F(VehicleLinksTest, DrivingShowsTheDashboardAndTheBrokenDownWarningUntilThePlayerGetsOut) {
    Car* car = DriveOnTheMainRoad();
    ASSERT_NE(car, nullptr);
    UI_Manager* ui = UI_Manager::instance;
    EXPECT_EQ(ui->state, UI_Manager::State::DriveCar);
    const std::vector<GameObject*> panels = UIQuery::FindAllByName("DrivePanel", false);
    ASSERT_EQ(panels.size(), 1u);
    GameObject* panel = panels[0];
    EXPECT_TRUE(panel->activeInHierarchy());
    RawInput::Feed({InputEvent::Kind::KeyDown, "w"});
    Seconds(3);
    RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
    Text* speed = FindBelow(panel, "speedText")->GetComponent<Text>();
    // std::stoi reads the leading digits and throws if the text does not begin with a number, so
    // the speed has to come first in the text.
    EXPECT_GT(std::stoi(speed->text), 5) << "the dashboard follows the driven car";
    GameObject* warning = FindBelow(panel, "carNotUsable");
    EXPECT_FALSE(warning->activeSelf());
    car->dvkController->SetCarNotUsable(true);
    // The flag is set on the controller, not on the panel, so the dashboard needs a few frames to
    // pick it up.
    Seconds(0.1);
    EXPECT_TRUE(warning->activeSelf());

    // A pause and a resume give the driving controls back, not the walking ones.
    Tap("escape");
    ASSERT_TRUE(Paused());
    Tap("escape");
    ASSERT_FALSE(Paused());
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager_InputType::Car);

    car->dvkController->SetCarNotUsable(false);
    car->carInputController->ExitCar();
    Seconds(0.5);
    EXPECT_EQ(ui->state, UI_Manager::State::Game);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager_InputType::Player);
}

}  // namespace
