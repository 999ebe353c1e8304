#pragma once
// Other customers' cars: every game hour, each empty service area may get a placeholder car for
// a while, and each roadside spawn point gets a fresh one (or none) in place of the last.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class CarAreaBase;
class CarsData;

class AreaManager : public Component {
public:
    std::vector<Ref<CarAreaBase>> areas;
    const CarsData* carsData = nullptr;  // the placeholder templates
    float areaSpawnRange = 0.75f;        // chance an empty area gets one
    float spawnPointSpawnRange = 0.5f;   // chance a spawn point gets one
    glm::vec2 fakeCarTime{60, 180};      // seconds a placeholder stays in an area
    std::vector<Ref<GameObject>> spawnPoints;

    void UpdateClock(int hour);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GameObject* TakeFakeCar() const;
};
