#pragma once
// What the town's sources of buyable cars share (the car market, the roadside and the town
// spawners): spawn points, a plan of cars and their points placed one by one at an interval,
// closing (cars back to the pool, or kept by a seller who is still talking), and hiding the cars
// while the player is far away.
//
// A car the player has bought leaves its source for good: closing never returns it to the pool.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Car;
class CarData;
class CarsData;
class GameObject;
class Transform;

class CarSourceBase : public Component {
public:
    const CarsData* carsData = nullptr;  // none: the shipped catalogue
    std::vector<Ref<GameObject>> spawnPoints;
    std::vector<const CarData*> TMPspawnDatas;
    std::vector<Ref<GameObject>> TMPspawnPoints;
    std::vector<Ref<Car>> cars;
    float spawnTime = 2;
    bool isReady = false;
    Ref<GameObject> carParents;  // hidden while the player is far away
    Ref<GameObject> disPoint;    // centre of the distance test
    float minRange = 100;
    Ref<GameObject> player;  // the object whose transform stands for the player

    // A free spawn point (no car parked on it, not planned), picked uniformly; null if none.
    GameObject* GetRandomPoint() const;
    void SetMyTransform(Transform* t);
    // Cars planned and not placed yet.
    int PlannedCount() const { return static_cast<int>(TMPspawnDatas.size()); }
    const CarsData& Catalogue() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Plans one car of a template at a free point; false (nothing planned) without either.
    bool Plan(const CarData* record, const char* missing);
    Routine StartingSpawn();
    // Places the car for the record at the point as a buyable car; null when none came.
    Car* Place(const CarData& record, GameObject* point);
    void CloseCars();
    // The roadside and town spawners' plan: a total drawn from randomMinMax, mid-level cars first,
    // then low-level, then very-low-level ones.
    void PlanSpawnerCars(glm::vec2 randomMinMax, glm::vec2 midCount, glm::vec2 lowCount);
    virtual void Placed(Car*) {}
    virtual void OnReady() = 0;
    virtual bool HidingActive() const { return isReady; }
};
