#pragma once
// A developer aid: every `rate` seconds it samples a random walkable point within `range` of itself
// and keeps the last ones, to see where the navigation mesh reaches around a spot.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

class testnav : public Component {
public:
    static constexpr size_t kMaxPoints = 20;

    float range = 10;
    std::vector<glm::vec3> pointList;
    float rate = 1;
    float tmpRate = 0;

protected:
    void Update() override;
};
