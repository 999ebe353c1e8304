/*
 * Puts a street racer with its own car into the town and turns a talk with it into a prepared
 * race. SetupRacer draws the map and the car and keeps the car's record in currentData; OnInteract
 * later copies that record, the player's car and both poses into a fresh DragRaceSceneData,
 * settles the stake and opens the entry panel. SetupRacer must therefore have succeeded before a
 * race can be offered. ExitArea throws the prepared record away, and RemoveRacer takes car and
 * racer out of the town.
 */
#include "game/activities/drag_race_street_racer_controller.h"

#include "game/activities/drag_race_city_manager.h"
#include "game/activities/drag_race_data.h"
#include "game/activities/drag_race_scene_data.h"
#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/cars/car_setup_controller.h"
#include "game/cars/cars_data.h"
#include "game/frame/data_container.h"
#include "game/frame/event_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"

// The ratios are copied from the shipped config over the header's defaults, and OnInteract later
// passes them to the stake formula. A racer that already has a car when this runs keeps it.
void DragRaceStreetRacerController::Start() {
    const DataContainer::DragRaceConfig& config = DataContainer::Shipped().dragRaceConfig;
    mvRatio = config.mvRatio;
    speedRatio = config.speedRatio;
    // The town starts with every racer of the list out.
    if (!raceCar) SetupRacer();
}

// The reference is emptied at once, so Start and OnInteract see no car from here on, whenever the
// object itself goes.
void DragRaceStreetRacerController::DestroyRaceCar() {
    if (Car* car = raceCar.get()) Destroy(car->gameObject());
    raceCar.reset();
}

void DragRaceStreetRacerController::SetupRacer() {
    // The racers' cars and maps come from a side stream: a racer set up must not change what the
    // town's other pieces draw.
    RandomSequence side = Random::SideStream(static_cast<std::uint64_t>(raceId) + 1);
    // The scope lasts until the method returns, early returns included, so both the map and the
    // car are drawn inside it.
    RandomScope scope(side);
    gameObject()->SetActive(true);
    dragRaceScene = DragRaceSceneScriptableObject::Shared().GenerateRandomMap();
    // The old car goes before the new one is certain. If a check below fails, the racer stays
    // visible without a car, and OnInteract refuses to prepare a race.
    DestroyRaceCar();
    const CarData* model = CarsData::Shipped().GetRandomCar();
    GameObject* point = carSPPoint.get();
    Transform* at = point ? &point->transform() : nullptr;
    if (!model || !at) {
        Log::Warning("DragRaceStreetRacer: no car template or spawn point; the racer has no car");
        return;
    }
    currentData = CarData::CreateDragRaceData(*model);
    GameObject* go = Templates::Instantiate(currentData.carPrefab, at->position(), at->rotation());
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    if (!car || !car->carSetupController) {
        Log::Warning("DragRaceStreetRacer: the car \"" + currentData.carPrefab + "\" could not be made");
        if (go) Destroy(go);
        return;
    }
    // The car in the town gets a copy, so currentData stays this racer's own record for OnInteract
    // to copy from.
    car->carSetupController->SetupDragRaceModel(CarData::CreateCopyData(currentData));
    raceCar = car;
}

void DragRaceStreetRacerController::RemoveRacer() {
    DestroyRaceCar();
    gameObject()->SetActive(false);
}

// Keeps the closest car strictly inside minDis. With the default 20, cars at 12, 8 and 25 give the
// one at 8, and a car at exactly 20 does not count. Of two equally near cars the first in the
// office's list wins.
Car* DragRaceStreetRacerController::NearestPlayerCar() const {
    Office* office = EventManager::OfficeEvents.Office.Invoke();
    if (!office) return nullptr;
    const glm::vec3 here = transform().position();
    float best = 1000000;
    Car* nearest = nullptr;
    for (const Ref<Car>& ref : office->allCars) {
        Car* car = ref.get();
        if (!car || car->isDestroying()) continue;
        const float d = glm::length(car->transform().position() - here);
        if (d < minDis && d < best) {
            best = d;
            nearest = car;
        }
    }
    return nearest;
}

void DragRaceStreetRacerController::OnInteract() {
    // NearestPlayerCar also returns nullptr without an office, so this check keeps the "can't find
    // car" notice for the case where an office exists but no car is near.
    if (!EventManager::OfficeEvents.Office.Invoke()) return;
    Car* mine = NearestPlayerCar();
    if (!mine) {
        EventManager::NewNotification.Invoke(Localization::Get("ui_dragRace_cantFindCar"), kNoticeSeconds);
        return;
    }
    if (mine->carData.totalDamageValue >= Car::kBreakdownDamage) {
        EventManager::NewNotification.Invoke(Localization::Get("ui_drivePanel_carBrokeDown"), kNoticeSeconds);
        return;
    }
    Car* theirs = raceCar.get();
    if (!theirs) {
        Log::Warning("DragRaceStreetRacer: the racer has no car to race with");
        return;
    }
    rangePlayerCar = mine;
    // One prepared record at a time: talking again replaces the earlier one instead of leaving its
    // object behind.
    if (DragRaceSceneData* old = raceData.get()) Destroy(old->gameObject());

    GameObject* go = GameObject::Create(DragRaceSceneData::kObjectName);
    DragRaceSceneData* data = go->AddComponent<DragRaceSceneData>();
    // The record carries its own list of open racers, with this one already marked as closed.
    // Without a manager the list is empty and the range check below skips the marking.
    data->openRacers = cityManager ? cityManager->OpenRacers() : std::vector<bool>{};
    if (raceId >= 0 && raceId < static_cast<int>(data->openRacers.size()))
        data->openRacers[static_cast<std::size_t>(raceId)] = false;
    data->raceId = raceId;
    data->aiData = CarData::CreateCopyData(currentData);
    data->myData = CarData::CreateCopyData(mine->carData);
    data->scene = dragRaceScene.dragRaceScene;
    data->aiCarPos = theirs->transform().position();
    data->aiCarRot = theirs->transform().eulerAngles();
    data->myCarPos = mine->transform().position();
    data->myCarRot = mine->transform().eulerAngles();

    const float aiMV = data->aiData.marketValue, myMV = data->myData.marketValue;
    // The chance is drawn before the values are compared. A car stake needs both: a lucky draw
    // with market values too far apart still falls through to a money bet.
    const bool carDraw = Random::value() < DragRaceRules::kCarStakeChance;
    if (carDraw && DragRaceRules::ValuesCloseForCarStake(myMV, aiMV)) {
        data->betIsCar = true;
    } else {
        data->bet = DragRaceRules::Stake(aiMV, myMV, data->aiData.maxSpeed, data->myData.maxSpeed, speedRatio, mvRatio,
                                         DragRaceRules::DrawStakeFactors());
    }
    // Must be stored before the event, because the panel is handed just this controller and has to
    // reach the record through it.
    raceData = data;
    EventManager::UIEvents.OpenDragRaceEntryPanel.Invoke(this);
}

void DragRaceStreetRacerController::ExitArea() {
    if (DragRaceSceneData* data = raceData.get()) Destroy(data->gameObject());
    raceData.reset();
}
