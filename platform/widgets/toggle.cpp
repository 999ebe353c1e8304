/*
 * Stores the new state before notifying, so listeners read the updated value.
 */
#include "platform/widgets/toggle.h"

void Toggle::setIsOn(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    if (notify) onValueChanged.Invoke(isOn_);
}
