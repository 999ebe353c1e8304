#pragma once
// A prop that breaks when something strikes it hard enough: the broken model takes its place and
// its pieces fly apart from the point of impact.

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/physics/physics_listener.h"

class Breakable : public Component, public PhysicsListener {
public:
    static constexpr float kExplosionRadius = 2;
    std::string _replacement;  // the broken model's template; none: the prop just goes
    float _breakForce = 2;     // the least relative speed that breaks it
    float _collisionMultiplier = 100;
    bool _broken = false;

    // Breaks it by a blow of `speed` at `point`; false when already broken or too soft.
    bool Break(glm::vec3 point, float speed);

protected:
    void OnCollisionEnter(const Collision& collision) override;
};
