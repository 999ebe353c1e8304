#pragma once

#include "platform/widgets/selectable.h"
#include "platform/widgets/ui_event.h"

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    // Always within the current bounds (they may have changed since the last setValue).
    float value() const { return constrain(value_); }
    // Clamped to the bounds and rounded when wholeNumbers; notifies only on a change. NaN is ignored.
    void setValue(float v, bool notify = true);
    // Where the value sits between the bounds, 0..1.
    float normalizedValue() const;

    UIEvent1<float> onValueChanged;

private:
    float constrain(float v) const;
    float value_ = 0;
};
