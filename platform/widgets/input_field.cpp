/*
 * Stores edited text before raising its change event, so listeners can read it.
 */
#include "platform/widgets/input_field.h"

void InputField::SetTextAndNotify(std::string value) {
    if (value == text) return;
    text = std::move(value);
    onValueChanged.Invoke(text);
}

void InputField::EndEdit() { onEndEdit.Invoke(text); }
