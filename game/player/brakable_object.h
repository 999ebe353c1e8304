#pragma once
// A prop whose pieces are held still until the scene lets them go (an animation or a trigger):
// Broke drops them, Broke2 also throws each one up and sideways at random.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Rigidbody;

class BrakableObject : public Component {
public:
    std::vector<Ref<Rigidbody>> rigidbodies;
    std::vector<Ref<Rigidbody>> rigidbodies2;  // not used
    glm::vec2 upForce{125, 250};
    glm::vec2 sideForce{-125, 125};

    void Broke();
    void Broke2();
};
