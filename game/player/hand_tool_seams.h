#pragma once
// Calls of the hand tools into what they work on: a car's dirt and the rust of wrecks, filled at
// start-up. Unset, each logs once and finds nothing.

#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/seam.h"

class GameObject;

struct HandToolSeams {
    // The dirt on a hit object (0 clean .. 1 filthy), nothing when it has none.
    static inline Seam<std::optional<float>(GameObject& hit)> DirtOf{"HandToolSeams::DirtOf"};
    // Cleans the hit object's dirt by `amount`.
    static inline Seam<void(GameObject& hit, float amount)> CleanDirt{"HandToolSeams::CleanDirt"};
    // Hits the rust of a wreck (body and part) at `point`; how many rust pieces took the blow.
    static inline Seam<int(GameObject& hit, glm::vec3 point)> HitRust{"HandToolSeams::HitRust"};

    static void Reset() {
        DirtOf.Reset();
        CleanDirt.Reset();
        HitRust.Reset();
    }
};
