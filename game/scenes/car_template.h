#pragma once
// The object template of a car, one per catalogue model, registered under the model's carPrefab:
// body and cabin colliders on a 1200 kg body, four wheels, lamps, doors with their triggers, the
// seller's place, camera anchors, exit point, driver seat, dashboard needles and the price sign,
// all plain boxes and cylinders painted in the record's colour.

class CarData;
class CarsData;
class GameObject;

// Registers every model of the catalogue (a model already registered is kept).
void RegisterCarTemplates(const CarsData& catalogue);
// Builds a car of `model` under root; `model` must outlive the car.
void BuildCarTemplate(GameObject& root, const CarData& model);
