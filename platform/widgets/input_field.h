#pragma once

#include <string>

#include "platform/widgets/selectable.h"
#include "platform/widgets/ui_event.h"

class InputField : public Selectable {
public:
    std::string text;

    // Sets the text as typing would: onValueChanged when it differs.
    void SetTextAndNotify(std::string value);
    // The player finished editing (Enter or focus lost): onEndEdit with the current text.
    void EndEdit();

    UIEvent1<std::string> onEndEdit;
    UIEvent1<std::string> onValueChanged;
};
