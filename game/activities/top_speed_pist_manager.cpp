/*
 * Brings the chosen car onto the track and keeps its speed records while it is driven. StartTrack
 * takes the car data from the object carried over from the town, builds the car, reads its stored
 * records and then opens the driving panel. From then on Update feeds the speed to
 * TopSpeedRecords::Step and redraws the records when one changes. OnDestroy writes them back under
 * the same car name.
 */
#include "game/activities/top_speed_pist_manager.h"

#include <cmath>
#include <cstdio>

#include "game/activities/top_speed_scene_data.h"
#include "game/cars/car.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/car_manager.h"
#include "game/cars/car_setup_controller.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_mode.h"
#include "game/frame/scene_loader.h"
#include "game/frame/tq_scenes.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/routine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/widgets/text.h"

namespace {
std::string OneDecimal(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}
}  // namespace

// The change flags hold for one call only, so the caller must look at them before the next Step.
void TopSpeedRecords::Step(float speed, float dt) {
    topSpeedChanged = oneTo100Changed = false;
    // A speed of 1 or less arms the timer and drops any run in progress. A new run therefore needs
    // a stop first, also after 100 has been reached.
    if (speed <= 1) {
        isReadyOneTo100 = true;
        nowTryingOneTo100 = false;
        nowOneTo100Time = 0;
    } else {
        if (isReadyOneTo100) {
            if (!nowTryingOneTo100) {
                nowTryingOneTo100 = true;
                nowOneTo100Time = 0;
            }
            isReadyOneTo100 = false;
        }
        // The first frame above 1 already counts. With dt 0.5 and speeds 0, 30, 70, 105 the time
        // is 1.5 s. Slowing down without dropping to 1 leaves the clock running.
        if (nowTryingOneTo100) {
            nowOneTo100Time += dt;
            if (speed >= 100) {
                nowTryingOneTo100 = false;
                // A record of 0 means none, so it has to be let through apart from the comparison,
                // as no time is below it.
                if (oneTo100Record == 0 || nowOneTo100Time < oneTo100Record) {
                    oneTo100Record = nowOneTo100Time;
                    oneTo100Changed = true;
                }
            }
        }
    }
    if (speed >= 1 && speed > topSpeedRecord) {
        topSpeedRecord = speed;
        topSpeedChanged = true;
    }
}

TopSpeedRecords TopSpeedRecords::Read(const std::string& carName) {
    TopSpeedRecords r;
    // Stored values that are negative, infinite or not a number count as no record. A NaN would
    // otherwise make each later comparison false and block new records.
    auto valid = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    r.topSpeedRecord = valid(Prefs::GetFloat(TopSpeedKey(carName)));
    r.oneTo100Record = valid(Prefs::GetFloat(OneTo100Key(carName)));
    return r;
}

void TopSpeedRecords::Write(const std::string& carName) const {
    Prefs::SetFloat(TopSpeedKey(carName), topSpeedRecord);
    Prefs::SetFloat(OneTo100Key(carName), oneTo100Record);
    Prefs::Save();
}

void TopSpeedPistManager::Start() { StartCoroutine(StartTrack()); }

void TopSpeedPistManager::ShowRecords() {
    if (GameObject* p = topSpeedPanel.get()) p->SetActive(records.topSpeedRecord != 0);
    if (GameObject* p = oneTo100Panel.get()) p->SetActive(records.oneTo100Record != 0);
    // The cast cuts off the fraction, so 199.9 shows as 199.
    if (Text* t = topSpeedRecordText.get()) t->text = std::to_string(static_cast<int>(records.topSpeedRecord));
    if (Text* t = oneTo100Text.get()) t->text = OneDecimal(records.oneTo100Record);
}

Routine TopSpeedPistManager::StartTrack() {
    TopSpeedSceneData* scene = TopSpeedSceneData::Find();
    GameObject* start = myStartPos.get();
    if (!scene || !start) {
        Log::Error("TopSpeed: no car was brought to the track; back to the town");
        if (SceneLoader* loader = SceneLoader::Instance)
            loader->LoadScene(TQScenes::City);
        else
            SceneManager::LoadScene(static_cast<int>(TQScenes::City));
        co_return;
    }
    // The data is moved out before its object is destroyed; the name in myData is needed again for
    // reading and writing the records.
    myData = std::move(scene->data);
    Destroy(scene->gameObject());
    GameObject* go = Templates::Instantiate(myData.carPrefab, start->transform().position(), start->transform().rotation());
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    if (!car || !car->carLoadController) {
        Log::Error("TopSpeed: the car \"" + myData.carPrefab + "\" could not be made; back to the town");
        if (go) Destroy(go);
        SceneManager::LoadScene(static_cast<int>(TQScenes::City));
        co_return;
    }
    car->carLoadController->Load(CarData::CreateCopyData(myData));
    myCar = car;
    // There is no co_await between setting myCar and this read, so Update cannot step the records
    // before the stored ones are in.
    records = TopSpeedRecords::Read(myData.GetName());
    ShowRecords();
    EventManager::UIEvents.OpenDriveCarPanel.Invoke(car);
    if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) ui->SetPlayer(&car->transform());
    if (CarManager* manager = CarManager::Instance) manager->gameMode = GameMode::TopSpeed;
    co_await WaitForSeconds{kStepSeconds};
    // The car is fetched from its Ref again because it may have gone during the wait.
    if (Car* c = myCar.get(); c && c->carSetupController) c->carSetupController->SetupTopSpeedPistCar();
    co_await WaitForSeconds{kStepSeconds};
    // The loading panel stays up through both waits, one second in all, and so covers the car's
    // setup.
    if (SceneLoader* loader = SceneLoader::Instance) loader->CloseLoadingPanel();
    started = true;
    Log::Info("TopSpeed: the car is on the track");
}

void TopSpeedPistManager::Update() {
    Car* car = myCar.get();
    // Covers the frames before StartTrack has made the car.
    if (!car || !car->dvkController) return;
    const float speed = car->dvkController->speed;
    records.Step(speed, Time::deltaTime());
    if (records.topSpeedChanged || records.oneTo100Changed) ShowRecords();
    if (Text* t = speedText.get()) t->text = std::to_string(static_cast<int>(speed)) + " km/h";
}

void TopSpeedPistManager::OnDestroy() {
    if (myData.carPrefab.empty()) return;  // no car came: no records of its own
    records.Write(myData.GetName());
}
