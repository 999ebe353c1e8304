#pragma once
// One wheel's rim: the wheel carries every rim model as a child object and shows one of them.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Renderer;

class CarWheel : public Component {
public:
    std::vector<Ref<GameObject>> wheelBodys;  // the rim models, design-time
    int lastBody = -1;                        // the rim shown; -1 for none

    // Hides the rim shown before and shows rim `index`. An index the wheel has no rim for shows
    // none (logged once per wheel), so a save from a build with more rims never crashes a car.
    void Init(int index);
    // The renderer of the rim shown, or nullptr.
    Renderer* GetCurrentWheelBody() const;
};
