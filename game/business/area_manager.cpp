/*
 * Refills service areas and parking points with placeholder cars on each new clock event.
 * UpdateClock asks TakeFakeCar for a pooled car of a random model, then gives it to an empty area
 * for a random time or parks it at a point. The hour itself is not used.
 */
#include "game/business/area_manager.h"

#include "game/business/car_area_base.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/frame/pool_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

void AreaManager::OnEnable() {
    EventManager::TimeEvents.NewClock.Add(this, [this](int hour) { UpdateClock(hour); });
}

void AreaManager::OnDisable() { EventManager::TimeEvents.NewClock.Remove(this); }

// Null means no pool, no car data or no model name; callers then leave the place empty.
GameObject* AreaManager::TakeFakeCar() const {
    PoolManager* pool = PoolManager::Instance;
    if (!pool || !carsData) return nullptr;
    const std::string model = carsData->GetRandomFakeCar();
    return model.empty() ? nullptr : pool->GetFakeCar(model);
}

void AreaManager::UpdateClock(int) {
    for (const Ref<CarAreaBase>& handle : areas) {
        CarAreaBase* area = handle.get();
        const float draw = Random::Range(0.0f, 1.0f);  // drawn for every area, busy or not
        // With areaSpawnRange at 0.25 a draw of 0.1 goes on and 0.25 does not. Occupied areas keep
        // their car.
        if (!area || draw >= areaSpawnRange || !area->IsEmpty()) continue;
        if (GameObject* placeholder = TakeFakeCar())
            area->NewFakeCar(placeholder, TQHelper::GetRandomFloatByVector2(fakeCarTime));
    }
    for (const Ref<GameObject>& handle : spawnPoints) {
        GameObject* point = handle.get();
        if (!point) continue;
        // The previous car goes before the draw, so a point may stand empty until the next event.
        if (!point->transform().children().empty()) {
            GameObject* previous = point->transform().children().front()->gameObject();
            if (PoolManager* pool = PoolManager::Instance)
                pool->DestoryFakeCar(previous);
            else
                Destroy(previous);
        }
        if (Random::Range(0.0f, 1.0f) >= spawnPointSpawnRange) continue;
        if (GameObject* placeholder = TakeFakeCar()) {
            placeholder->transform().SetParent(&point->transform(), false);
            // The local pose is cleared so that the car stands exactly on the point, whatever pose
            // it had before.
            placeholder->transform().setLocalPosition(glm::vec3(0.0f));
            placeholder->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
            placeholder->SetActive(true);
        }
    }
}
