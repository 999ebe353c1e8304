#pragma once
// An owned car placed in the window's town, for tests that need one in view.

#include "game/cars/car.h"
#include "game/cars/car_data.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "platform/core/engine.h"
#include "platform/core/templates.h"

// A car of the first catalogue model, restored as the office restores an owned one, 6 m in front
// of the player and turned across the view.
inline Car* OwnedCarAhead() {
    GameObject* player = EventManager::PlayerEvents.Player.get();
    const glm::vec3 at = player->transform().position() + player->transform().forward() * 6.0f + glm::vec3(0, 0.6f, 0);
    const CarData& model = *CarsData::Shipped().cars.at(0);
    GameObject* go = Templates::Instantiate(model.carPrefab, at, Transform::FromEuler({0, 90, 0}));
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    if (!car) return nullptr;
    CarData record = CarData::CreateBuyableData(model);
    record.fuelValue = 60;
    car->carLoadController->Load(std::move(record));
    Engine::Get().RunSeconds(0.3);
    return car;
}
