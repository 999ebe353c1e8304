/*
 * Switches a wheel between its rim models by hiding the last one shown before showing the next,
 * with lastBody remembering which that is.
 */
#include "game/cars/car_wheel.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"

void CarWheel::Init(int index) {
    const int count = static_cast<int>(wheelBodys.size());
    // Done before the index is checked, so a bad index leaves no old rim visible.
    if (lastBody >= 0 && lastBody < count)
        if (GameObject* old = wheelBodys[static_cast<size_t>(lastBody)].get()) old->SetActive(false);
    if (index < 0 || index >= count) {
        // The value -2 marks a bad index as already reported, so repeats stay quiet. With 4 rims,
        // index 4 is already out of range.
        if (lastBody != -2)
            Log::Warning(name() + ": there is no rim " + std::to_string(index) + " of " + std::to_string(count) +
                         "; the wheel shows none");
        lastBody = -2;  // told; shows none
        return;
    }
    if (GameObject* rim = wheelBodys[static_cast<size_t>(index)].get()) rim->SetActive(true);
    lastBody = index;
}

Renderer* CarWheel::GetCurrentWheelBody() const {
    // Both -1 and -2 mean that no rim is shown.
    if (lastBody < 0 || lastBody >= static_cast<int>(wheelBodys.size())) return nullptr;
    GameObject* rim = wheelBodys[static_cast<size_t>(lastBody)].get();
    return rim ? rim->GetComponentInChildren<Renderer>() : nullptr;
}
