#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/component_registry.h"

// Shines from its transform: along forward for Directional and Spot lights.
class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };

    Light();
    ~Light() override;

    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;      // Point and Spot
    float spotAngle = 30;  // degrees, Spot
    bool shadows = false;

    // Every light that exists, shown or not, for the window.
    static ComponentRegistry<Light>& All();

private:
    int registrySlot_ = -1;
};
