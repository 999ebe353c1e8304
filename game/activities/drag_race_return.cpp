/*
 * Settles a finished race in the town. Link fills two seams with functions; the one for the office
 * asks for the Office through an event and hands it to CheckDragRaceControl. That finds the
 * hand-over record, uses BringBack for cars that were staked and won, and ends with a save.
 */
#include "game/activities/drag_race_return.h"

#include "game/activities/drag_race_maps.h"
#include "game/activities/drag_race_scene_data.h"
#include "game/frame/localize_keys.h"
#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/cars/car_load_controller.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"

namespace {

void BringBack(Office& office, const CarData& record, const glm::vec3& position, const glm::vec3& euler) {
    GameObject* go = Templates::Instantiate(record.carPrefab, position, Transform::FromEuler(euler));
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    // An object without a usable Car is destroyed again, so a failed load leaves nothing half-made
    // in the town.
    if (!car || !car->carLoadController) {
        Log::Error("DragRace: the car \"" + record.carPrefab + "\" could not be made again");
        if (go) Destroy(go);
        return;
    }
    // The car loads from a copy, because the record's object is destroyed at the end of
    // CheckDragRaceControl.
    car->carLoadController->Load(CarData::CreateCopyData(record));
    office.AddCarToAllCars(car);
}

}  // namespace

void DragRaceReturn::Link() {
    LocalizeKeysSeams::LocalizeDragRaceMap = [] { DragRaceSceneScriptableObject::Shared().Localize(); };
    OfficeSeams::checkDragRace = [] {
        if (Office* office = EventManager::OfficeEvents.Office.Invoke()) CheckDragRaceControl(*office);
    };
}

void DragRaceReturn::CheckDragRaceControl(Office& office) {
    DragRaceSceneData* data = DragRaceSceneData::Find();
    if (!data) return;
    // After a lost car race neither car comes back: the entry panel has already taken the player's
    // car off the office's lists.
    if (data->isWinRace && data->betIsCar) {
        BringBack(office, data->myData, data->myCarPos, data->myCarRot);
        BringBack(office, data->aiData, data->aiCarPos, data->aiCarRot);
    }
    const float earning = data->isWinRace ? data->earning : 0.0f;
    if (earning > 0) CashManager::AddCash(earning);
    Log::Info("DragRace: back in the town; paid " + std::to_string(earning));
    EventManager::OfficeEvents.UpdateDragRaceManager.Invoke(data);
    // Nobody listened (a town without racers): the record must not come back with the next load.
    if (!data->gameObject()->isDestroying()) Destroy(data->gameObject());
    // Saving comes last so that the cars and the cash added above are part of the save.
    if (GameSaver* saver = EventManager::GameSaver.Invoke()) saver->SaveGame();
}
