/*
 * Fills the information card and the damage diagram from one car's record before opening the view;
 * a null car or an argument that is not a Car* leaves it unopened.
 */
#include "game/trading/car_panel.h"

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/trading/car_damage_panel.h"
#include "game/trading/car_information_panel.h"

void CarPanel::Init(const std::any& argument) {
    if (Car* const* car = std::any_cast<Car*>(&argument)) Init(*car);
}

void CarPanel::Init(Car* car) {
    if (!car) return;
    if (CarInformationPanel* info = carInformationPanel.get()) info->Init(car->carData);
    if (CarDamagePanel* damage = carDamagePanel.get()) damage->Init(car->carData);
    Open();
}

void CarPanel::Close() { EventManager::UIEvents.ToGame.Invoke(); }
