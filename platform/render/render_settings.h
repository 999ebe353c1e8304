/*
 * Keeps one set of lighting and fog values for the whole program; Reset repeats the initialisers,
 * so a new default must be written in both places.
 */
#pragma once

#include "platform/core/color.h"

// Scene-wide lighting and fog.
class RenderSettings {
public:
    static inline float skyExposure = 1;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline bool fog = false;
    static inline float fogDensity = 0.01f;

    static void Reset() {
        skyExposure = 1;
        ambientLight = {0.2f, 0.2f, 0.2f, 1};
        fogColor = {0.5f, 0.5f, 0.5f, 1};
        fog = false;
        fogDensity = 0.01f;
    }
};
