/*
 * Holds an on/off state that setIsOn changes, raising onValueChanged unless the caller turns
 * notification off.
 */
#pragma once

#include "platform/widgets/selectable.h"
#include "platform/widgets/ui_event.h"

class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    // Notifies only when the value changes.
    void setIsOn(bool value, bool notify = true);

    UIEvent1<bool> onValueChanged;

private:
    bool isOn_ = false;
};
