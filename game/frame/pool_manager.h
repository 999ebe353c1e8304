#pragma once
// Keeps car objects that left the world, and the car-shaped display models of the service areas,
// so that they are used again instead of built anew. A pooled car is found again by its model.

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class CarData;
class GameObject;
class Transform;

class PoolManager : public Component {
public:
    static inline PoolManager* Instance = nullptr;

    std::vector<Ref<Car>> cars;  // inactive
    std::vector<Ref<GameObject>> fakeCars;  // inactive
    int carCount = 0;
    int fakeCarCount = 0;
    Ref<GameObject> carParent;
    Ref<GameObject> fakeCarParent;

    void Destory(Car* car);
    // A pooled car of data's model (taken out, active, placed), else a new one from its template.
    Car* GetCar(const CarData& data, const glm::vec3& position, const glm::quat& rotation);
    Car* GetCar(const CarData& data, const glm::vec3& position, const glm::quat& rotation, Transform* parent);

    void DestoryFakeCar(GameObject* fakeCar);
    // The first pooled fake car; with none, nothing (this form) or a new copy of the template.
    GameObject* GetFakeCar();
    GameObject* GetFakeCar(const std::string& fakeCarTemplate);
    GameObject* GetFakeCar(const std::string& fakeCarTemplate, const glm::vec3& position, const glm::quat& rotation);
    GameObject* GetFakeCar(const std::string& fakeCarTemplate, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Car* getCar(const CarData& data, const glm::vec3& position, const glm::quat& rotation, Transform* parent,
                bool reparent);
    GameObject* takeFakeCar();
};
