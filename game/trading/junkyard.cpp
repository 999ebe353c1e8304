/*
 * Stocks the yard with wrecks and scrap when it starts and again after each sleep. NewDay destroys
 * the objects listed in oldAllObject, then lets the spawn methods fill free points. Parenting an
 * object under its point is what marks the point as taken, and GetEmptyPoint relies on that.
 * Wrecks from SpawnRustCar are left out of the list and so stay from night to night, while scrap
 * and breakable cars are cleared.
 */
#include "game/trading/junkyard.h"

#include "game/cars/cars_data.h"
#include "game/cars/rust_object.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"

void Junkyard::Start() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->RegisterOnDay(this);
    NewDay();
}

void Junkyard::TimeControl(const TimeManager_DayInfo& info) {
    // CheckDay also returns true, but other kinds of event are ignored here; restocking on them
    // would replace the scrap more than once a night.
    if (info.infoType == TimeManager_DayInfo::InfoType::Sleep) NewDay();
}

void Junkyard::NewDay() {
    // Opened before any draw, so the spawns below use the yard's own sequence. SpawnRustCar and
    // SpawnMetal open no scope themselves; called directly, they would draw from whatever sequence
    // is current.
    RandomScope scope(random_);
    // Clearing comes before spawning so that last night's points are free again in this same call,
    // even though the destroyed objects may still hang under them.
    for (Ref<GameObject>& old : oldAllObject)
        if (GameObject* go = old.get()) Destroy(go);
    oldAllObject.clear();
    SpawnRustCar();
    SpawnMetal();
}

// Any living child takes the point, not just a wreck, and null points are skipped. Of five points
// with two taken, the draw is among the remaining three.
GameObject* Junkyard::GetEmptyPoint(const std::vector<Ref<GameObject>>& points) {
    std::vector<GameObject*> empty;
    for (const Ref<GameObject>& p : points) {
        GameObject* go = p.get();
        if (!go) continue;
        bool taken = false;
        // A child being destroyed this frame is gone already for the yard.
        for (Transform* child : go->transform().children())
            if (!child->gameObject()->isDestroying()) taken = true;
        if (!taken) empty.push_back(go);
    }
    return empty.empty() ? nullptr : TQHelper::GetRandomItemToList(empty);
}

// Narrower than the test for a free point: only children carrying a RustObject are counted, so a
// taken point can add nothing.
int Junkyard::WreckCount() const {
    int n = 0;
    for (const Ref<GameObject>& p : carSP)
        if (GameObject* go = p.get())
            for (Transform* child : go->transform().children())
                n += !child->gameObject()->isDestroying() && child->gameObject()->GetComponent<RustObject>() != nullptr;
    return n;
}

void Junkyard::SpawnRustCar() {
    const CarsData& catalogue = carsData ? *carsData : CarsData::Shipped();
    const int count = TQHelper::GetRandomIntByVector2(spawnCarRange);
    for (int i = 0; i < count; ++i) {
        const CarData* model = catalogue.GetJunkyardCar();
        GameObject* point = GetEmptyPoint(carSP);
        // A full yard ends the round early: with a count of 3 and two free points, two wrecks are
        // placed and the third pass returns.
        if (!model || !point) return;
        const Transform& at = point->transform();
        GameObject* wreck = Templates::Instantiate(wreckTemplate, at.position(), at.rotation());
        if (!wreck) return;
        // The catalogue model supplies only the name here; the object itself is built from
        // wreckTemplate, whichever model was drawn.
        wreck->setName("Wreck " + model->GetName());
        // Without this parenting the next pass could pick the same point again.
        wreck->transform().SetParent(&point->transform(), true);
    }
}

void Junkyard::SpawnMetal() {
    const int count = TQHelper::GetRandomIntByVector2(metalRange);
    for (int i = 0; i < count; ++i) {
        GameObject* point = GetEmptyPoint(metalSP);
        if (!point) return;
        const std::string piece = TQHelper::GetRandomItemToList(metalPrefabs);
        if (piece.empty()) return;
        const Transform& at = point->transform();
        GameObject* go = Templates::Instantiate(piece, at.position(), at.rotation());
        if (!go) return;
        go->transform().SetParent(&point->transform(), true);
        // Listed so that the next NewDay removes it; an unlisted piece would hold its point for
        // good.
        oldAllObject.push_back(go);
    }
}

// Shares the points of carSP with SpawnRustCar, so the two compete for places, but these cars are
// listed for clearing and last only until the next NewDay.
void Junkyard::SpawnBreakableCar() {
    RandomScope scope(random_);
    const int count = TQHelper::GetRandomIntByVector2(spawnBreakableRange);
    for (int i = 0; i < count; ++i) {
        GameObject* point = GetEmptyPoint(carSP);
        if (!point) return;
        const std::string wreck = TQHelper::GetRandomItemToList(rustCarPrefab);
        if (wreck.empty()) return;
        const Transform& at = point->transform();
        GameObject* go = Templates::Instantiate(wreck, at.position(), at.rotation());
        if (!go) return;
        go->transform().SetParent(&point->transform(), true);
        oldAllObject.push_back(go);
    }
}
