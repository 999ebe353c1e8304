/*
 * Parks returned cars and fake cars as inactive objects and hands them out again before building
 * new ones. Destory and DestoryFakeCar put an object into its list; the getters first drop entries
 * whose object is gone, then take one out and activate it. Cars are matched by model, whereas any
 * fake car will do, so its template matters only when the list is empty.
 */
#include "game/frame/pool_manager.h"

#include "game/cars/car.h"
#include "game/cars/car_data.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"

void PoolManager::Awake() { Instance = this; }

void PoolManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PoolManager::Destory(Car* car) {
    if (!car) return;
    ++carCount;
    // carCount counts returns, not cars in the pool, and taking a car out does not lower it. The
    // first return of a model "X" is named "X  -  1".
    car->gameObject()->setName(car->ModelName() + "  -  " + std::to_string(carCount));
    car->transform().SetParent(carParent ? &carParent->transform() : nullptr);
    car->gameObject()->SetActive(false);
    cars.push_back(car);
}

Car* PoolManager::GetCar(const CarData& data, const glm::vec3& position, const glm::quat& rotation) {
    // With reparent false a pooled car stays under the parent it was given on its return, while a
    // newly built one gets no parent.
    return getCar(data, position, rotation, nullptr, false);
}

Car* PoolManager::GetCar(const CarData& data, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    return getCar(data, position, rotation, parent, true);
}

Car* PoolManager::getCar(const CarData& data, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent, bool reparent) {
    std::erase_if(cars, [](const Ref<Car>& c) { return !c; });  // removed elsewhere meanwhile
    const std::string model = data.GetName();
    for (auto it = cars.begin(); it != cars.end(); ++it) {
        Car* car = it->get();
        // Compares the car's own ModelName with the name in data, so the two must be spelled alike
        // for a car to be reused.
        if (car->ModelName() != model) continue;
        // This invalidates the iterator, which is harmless as car was copied out and the loop ends
        // with the return below.
        cars.erase(it);
        if (reparent) car->transform().SetParent(parent);
        car->gameObject()->SetActive(true);
        // Placed after the change of parent, so that the requested position is the one set last.
        car->transform().SetPositionAndRotation(position, rotation);
        return car;
    }
    GameObject* go = Templates::Instantiate(data.carPrefab, position, rotation, parent);
    // Null when the template gave no object or an object without a car, so callers have to check
    // the result.
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    if (go && !car) Log::Error("PoolManager: template " + data.carPrefab + " has no car");
    return car;
}

void PoolManager::DestoryFakeCar(GameObject* fakeCar) {
    if (!fakeCar) return;
    fakeCar->transform().SetParent(fakeCarParent ? &fakeCarParent->transform() : nullptr);
    fakeCar->SetActive(false);
    // Named before counting, so the first one is number 0, unlike the cars, which start at 1.
    fakeCar->setName("(pool) fake car " + std::to_string(fakeCarCount));
    ++fakeCarCount;
    fakeCars.push_back(fakeCar);
}

GameObject* PoolManager::takeFakeCar() {
    std::erase_if(fakeCars, [](const Ref<GameObject>& g) { return !g; });
    if (fakeCars.empty()) return nullptr;
    // The one that has waited longest goes first.
    GameObject* go = fakeCars.front().get();
    fakeCars.erase(fakeCars.begin());
    go->SetActive(true);
    return go;
}

GameObject* PoolManager::GetFakeCar() { return takeFakeCar(); }

GameObject* PoolManager::GetFakeCar(const std::string& fakeCarTemplate) {
    if (GameObject* go = takeFakeCar()) return go;
    return Templates::Instantiate(fakeCarTemplate);
}

GameObject* PoolManager::GetFakeCar(const std::string& fakeCarTemplate, const glm::vec3& position,
                                    const glm::quat& rotation) {
    if (GameObject* go = takeFakeCar()) {
        // The parent is left alone in this form: a reused fake car keeps the one from
        // DestoryFakeCar.
        go->transform().SetPositionAndRotation(position, rotation);
        return go;
    }
    return Templates::Instantiate(fakeCarTemplate, position, rotation);
}

GameObject* PoolManager::GetFakeCar(const std::string& fakeCarTemplate, const glm::vec3& position,
                                    const glm::quat& rotation, Transform* parent) {
    if (GameObject* go = takeFakeCar()) {
        go->transform().SetParent(parent);
        go->transform().SetPositionAndRotation(position, rotation);
        return go;
    }
    return Templates::Instantiate(fakeCarTemplate, position, rotation, parent);
}
