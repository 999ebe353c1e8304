/*
 * Compares the light's enabled state with the last applied one every frame and writes the emission
 * colour only on a change.
 */
#include "game/cars/car_light.h"

#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

void Car_Light::Reset() {
    if (!light) light = GetComponent<Light>();
}

void Car_Light::Awake() { Reset(); }

void Car_Light::Update() {
    if (!light || !renderer) return;
    const bool on = light->enabled();
    if (on == setup) return;
    if (emissionColorID >= 0 && emissionColorID < static_cast<int>(renderer->materials.size())) {
        const ::Color c = light->color;
        const ::Color glow = on ? ::Color(c.r * multiplier, c.g * multiplier, c.b * multiplier, c.a) : ::Color(0, 0, 0, 1);
        renderer->materials[static_cast<size_t>(emissionColorID)].SetColor("_EmissiveColor", glow);
    }
    // Stored even when the index is out of range, so nothing is retried until the next switch.
    setup = on;
}
