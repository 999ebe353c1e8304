/*
 * Keeps the dirt of a car's parts and the single figure in its record in step. Init fills the part
 * list the other calls walk, so it comes first; Load then hands the record's figure to the parts.
 * Later changes run the other way, with the mean of the parts written back. Parts count 0 to 1,
 * the record 0 to 100.
 */
#include "game/cars/car_dirt_manager.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car.h"
#include "game/cars/car_dirty.h"
#include "game/cars/car_part_obj.h"
#include "game/cars/car_parts.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

void CarDirtManager::Init(Car* owner) {
    if (isInit) return;
    isInit = true;
    car = owner;
    Log::Info("dirt init");
    if (!car || !car->parts) return;
    for (CarPartObj* part : car->parts->parts) {
        CarDirty* dirty = part->GetComponent<CarDirty>();
        if (!dirty) dirty = part->gameObject()->AddComponent<CarDirty>();
        dirty->Init(car, part->rendererLods, part->matID);
        dirties.push_back(dirty);
    }
}

void CarDirtManager::Load() {
    Log::Info("load dirt");
    if (!car) return;
    data = &car->carData;
    float record = data->dirtyValue;
    // Clamp would let a NaN through, so it is turned into 0 first.
    if (!std::isfinite(record)) record = 0;
    data->dirtyValue = std::clamp(record, 0.0f, 100.0f);
    for (CarDirty* d : dirties) d->SetDirty(data->dirtyValue / 100);
}

void CarDirtManager::SetDirty(float v) {
    for (CarDirty* d : dirties) d->SetDirty(v);
    UpdateDirtyValue();
}

void CarDirtManager::AddDirty() {
    for (CarDirty* d : dirties) d->AddDirty(Random::Range(kDailyDirtMin, kDailyDirtMax));
    UpdateDirtyValue();
}

void CarDirtManager::UpdateDirtyValue() {
    if (!data && car) data = &car->carData;
    if (!data) {
        Log::Warning("No Data Dirt Manager");
        return;
    }
    if (dirties.empty()) return;  // nothing to average: the record keeps its dirt
    float sum = 0;
    for (const CarDirty* d : dirties) sum += d->value;
    // Parts at 0.2, 0.4 and 0 average 0.2, so the record gets 20.
    data->dirtyValue = sum / static_cast<float>(dirties.size()) * 100;
}

void CarDirtManager::AddCollider() {
    for (CarDirty* d : dirties) d->AddCollider();
}

bool CarDirtManager::Washable() const { return car && car->carData.dirtyValue > 0; }

void CarDirtManager::ClearOneDirty() {
    EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::clearOneDirty);
    // The mean must be fresh before the whole-car test; the last part to come clean brings it to 0
    // and earns the second award.
    UpdateDirtyValue();
    if (data && data->dirtyValue <= 0) EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::clearOneCar);
}

void CarDirtManager::EmployeeWash(float speed) {
    // A part that comes clean calls ClearOneDirtyEmployee itself, which refreshes the record.
    for (CarDirty* d : dirties) d->UpdateDirtyByEmployee(speed);
}

void CarDirtManager::ClearOneDirtyEmployee() { UpdateDirtyValue(); }

void CarDirtManager::CloseAllDirty() {
    for (CarDirty* d : dirties) d->OnRemoveDirty();
    // OnRemoveDirty does not report back to the manager, so the record is zeroed here.
    if (car) car->carData.dirtyValue = 0;
}
