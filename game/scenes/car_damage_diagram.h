#pragma once
// The damage diagram of a car record as the interface shows it (the sale talk, the car view, the
// repair panel): one bar per body part, coloured by its state, with the part's share of the damage
// while the pointer is over it. The shares come from data/trading/car_panels.json.

#include <glm/vec2.hpp>

class CarDamagePanel;
class Transform;

// A diagram named "carDamagePanel" under `parent`, centred at `at`.
CarDamagePanel* BuildDamageDiagram(Transform* parent, glm::vec2 at);
