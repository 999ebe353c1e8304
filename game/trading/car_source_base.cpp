/*
 * Two parallel queues hold the planned car records and their spawn points: Plan appends a pair,
 * and the StartingSpawn coroutine takes pairs from the front, one per spawnTime. Entry i of one
 * queue belongs to entry i of the other, so both must be pushed, erased and cleared together.
 * CloseCars stops the coroutine and empties both queues and the car list, which makes the source
 * ready to be planned again. Independently of this, Update switches the cars' parent object by the
 * player's distance.
 */
#include "game/trading/car_source_base.h"

#include "game/cars/car_settings.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/cars/car.h"
#include "game/cars/car_setup_controller.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/frame/pool_manager.h"
#include "game/frame/tq_helper.h"
#include "game/trading/car_buying_area.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

const CarsData& CarSourceBase::Catalogue() const { return carsData ? *carsData : CarsData::Shipped(); }

void CarSourceBase::OnEnable() {
    EventManager::PlayerEvents.MyTransform.Add(this, [this](Transform* t) { SetMyTransform(t); });
}

// A null transform clears the player; Update then returns early and the cars' parent stays as it
// was last set.
void CarSourceBase::SetMyTransform(Transform* t) { player = t ? t->gameObject() : nullptr; }

void CarSourceBase::OnDisable() { EventManager::PlayerEvents.MyTransform.Remove(this); }

GameObject* CarSourceBase::GetRandomPoint() const {
    std::vector<GameObject*> free;
    for (const Ref<GameObject>& ref : spawnPoints) {
        GameObject* point = ref.get();
        if (!point || point->transform().childCount() > 0) continue;
        // A planned point has no child until its car arrives, so without this test several Plan
        // calls in a row could choose the same point.
        const bool planned = std::any_of(TMPspawnPoints.begin(), TMPspawnPoints.end(),
                                         [point](const Ref<GameObject>& p) { return p.get() == point; });
        if (!planned) free.push_back(point);
    }
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

bool CarSourceBase::Plan(const CarData* record, const char* missing) {
    // The point is drawn before the record is checked, so a full source returns false silently;
    // the warning appears only when a free point lacked a record.
    GameObject* point = GetRandomPoint();
    if (!point) return false;
    if (!record) {
        Log::Warning(missing);
        return false;
    }
    TMPspawnDatas.push_back(record);
    TMPspawnPoints.push_back(point);
    return true;
}

Routine CarSourceBase::StartingSpawn() {
    while (!TMPspawnDatas.empty()) {
        co_await WaitForSeconds{spawnTime};
        // The queue is tested again because it may have been emptied during the wait, and front()
        // on an empty vector is undefined.
        if (TMPspawnDatas.empty()) break;
        const CarData* record = TMPspawnDatas.front();
        GameObject* point = TMPspawnPoints.front().get();
        TMPspawnDatas.erase(TMPspawnDatas.begin());
        TMPspawnPoints.erase(TMPspawnPoints.begin());
        // A point destroyed during the wait reads as null here and its pair is dropped. Placed
        // also runs when Place failed, so an override must accept null.
        if (record && point) Placed(Place(*record, point));
    }
    // With 5 cars planned and spawnTime 2, the source is ready after 5 * 2 + 2 = 12 seconds; with
    // an empty plan, after 2.
    co_await WaitForSeconds{2};
    isReady = true;
    OnReady();
}

Car* CarSourceBase::Place(const CarData& record, GameObject* point) {
    if (!PoolManager::Instance) {
        Log::Warning("CarSourceBase: no pool; no car for " + record.GetName());
        return nullptr;
    }
    if (record.carPrefab.empty()) {
        Log::Warning(record.GetName() + " no have car prefab!");
        return nullptr;
    }
    Transform& at = point->transform();
    Car* car = PoolManager::Instance->GetCar(record, at.position(), at.rotation(), &at);
    if (!car) {
        Log::Warning("car trade area car is null");
        return nullptr;
    }
    cars.push_back(car);
    if (car->carSetupController) car->carSetupController->SetupBuyableCar(&at);
    // A car from the pool may have stood in the street before: only the street's cars are locked.
    if (car->carSettings) car->carSettings->SetThiefable(false);
    return car;
}

void CarSourceBase::PlanSpawnerCars(glm::vec2 randomMinMax, glm::vec2 midCount, glm::vec2 lowCount) {
    const int total = TQHelper::GetRandomIntByVector2(randomMinMax);
    int mids = TQHelper::GetRandomIntByVector2(midCount);
    int lows = TQHelper::GetRandomIntByVector2(lowCount);
    const CarsData& catalogue = Catalogue();
    // A total of 5 with mids 2 and lows 1 plans two mid, one low and two very low cars; a total of
    // 2 with mids 3 plans two mid cars only. The counters drop even when Plan fails, so a failed
    // car is not retried.
    for (int i = 0; i < total; ++i) {
        const CarData* record = nullptr;
        if (mids > 0) {
            --mids;
            record = catalogue.GetRandomMidCar();
        } else if (lows > 0) {
            --lows;
            record = catalogue.GetRandomLowCar();
        } else {
            record = catalogue.GetRandomVeryLowCar();
        }
        Plan(record, "data is null");
    }
}

void CarSourceBase::CloseCars() {
    // Left running, the coroutine would later set isReady and call OnReady on a closed source.
    StopAllCoroutines();
    TMPspawnDatas.clear();
    TMPspawnPoints.clear();
    for (const Ref<Car>& ref : cars) {
        Car* car = ref.get();
        if (!car || car->isDestroying()) continue;
        // A car bought from this source is the player's now.
        if (car->carStates.isBuying || car->CurrentStateID() != CarStateBase::ID::Buyable) continue;
        CarBuyingArea* seller = CarBuyingArea::Of(car);
        if (seller && seller->isTalking) {
            // Detached, the car no longer occupies its spawn point, so a new plan can use that
            // point while the talk goes on.
            car->transform().SetParent(nullptr, true);
            seller->DestoryAfterTalking();
        } else if (PoolManager::Instance) {
            PoolManager::Instance->Destory(car);
        }
    }
    cars.clear();
    isReady = false;
}

void CarSourceBase::Update() {
    GameObject* me = player.get();
    if (!HidingActive() || !me) return;
    GameObject* parent = carParents.get();
    GameObject* centre = disPoint.get();
    if (!parent || !centre) return;
    const bool near = glm::distance(me->transform().position(), centre->transform().position()) <= minRange;
    // A player exactly at minRange counts as near, and SetActive is called only when the state
    // changes.
    if (near != parent->activeSelf()) parent->SetActive(near);
}
