#pragma once
// Keeps a lamp's glowing material in step with its light: when the light is switched on or off,
// the material at `emissionColorID` glows with the light's colour times `multiplier`, or goes dark.

#include "platform/core/component.h"

class Light;
class Renderer;

class Car_Light : public Component {
public:
    Light* light = nullptr;
    bool setup = false;  // the light's enabled state last applied
    Renderer* renderer = nullptr;
    int emissionColorID = 0;
    float multiplier = 5;

protected:
    void Reset();  // when first added: the light on its own object
    void Awake() override;
    void Update() override;
};
