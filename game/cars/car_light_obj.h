#pragma once
// One lamp group of a car's body (head, brake, reverse, indicator or interior lamps): the
// renderers whose material glows when the vehicle controller lights the lamp of that type.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/vehicle/dvk_light.h"

class Renderer;

class CarLightObj : public Component {
public:
    DVK_Light::LightType id = DVK_Light::LightType::HeadLight;
    std::vector<Ref<Renderer>> rendererLods;
    int matID = 0;  // index of the lamp material on each renderer
};
