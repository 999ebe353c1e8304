#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"

// Shines from its transform: along forward for Directional and Spot lights.
class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };

    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;      // Point and Spot
    float spotAngle = 30;  // degrees, Spot
    bool shadows = false;
};
