#pragma once
// The object template of a car, one per catalogue model, registered under the model's carPrefab,
// sized by the model's body (data/cars/car_bodies.json): body and cabin colliders, body parts as
// their own objects named by their part ids ("Hood", "FrontLeftDoor"...; back doors only on
// four-door models), four wheels under a suspension rig that also turns the steering wheel,
// lamps, door triggers, the seller's place, camera anchors, exit point, driver seat, dashboard
// needles and the price sign, all plain boxes and cylinders painted in the record's colour.

class CarData;
class CarsData;
class GameObject;

// Registers every model of the catalogue (a model already registered is kept).
void RegisterCarTemplates(const CarsData& catalogue);
// Builds a car of `model` under root; `model` must outlive the car.
void BuildCarTemplate(GameObject& root, const CarData& model);
