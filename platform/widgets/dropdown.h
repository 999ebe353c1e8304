#pragma once

#include <string>
#include <vector>

#include "platform/widgets/selectable.h"
#include "platform/widgets/ui_event.h"

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;

    // Always a valid index into options (0 when there are none).
    int value() const;
    // Clamped to the options; notifies only on a change.
    void setValue(int v, bool notify = true);
    // The selected option's text ("" when there are none).
    std::string captionText() const;
    void ClearOptions();  // the value goes back to 0 without notifying
    void AddOptions(std::vector<std::string> more);

    UIEvent1<int> onValueChanged;

private:
    int clampIndex(int v) const;
    int value_ = 0;
};
