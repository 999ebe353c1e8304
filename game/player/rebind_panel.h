#pragma once
// The controls page of the settings, with one tab per device: keyboard (0), gamepad (1) and
// steering wheel (2).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class RebindPanel : public Component {
public:
    // Set by the scene builder: the key buttons of each device.
    std::vector<Ref<GameObject>> keyboard, gamePad, g29;
    std::vector<Ref<GameObject>> all;  // built once: keyboard, then gamepad, then wheel
    bool isSetup = false;

    // Hides everything, then shows the objects of tab `id`; an unknown id leaves all hidden.
    void SelectPanel(int id);

protected:
    void OnEnable() override;
};
