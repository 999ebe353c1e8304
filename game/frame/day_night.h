#pragma once
// Developer toggle: "t" swaps the day and night objects, "r" switches the rain.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class DayNight : public Component {
public:
    Ref<GameObject> Day;
    Ref<GameObject> Night;
    Ref<GameObject> Rain;

protected:
    void Update() override;
};
