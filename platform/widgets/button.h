#pragma once
// Buttons and the other value widgets (this header brings in the whole family).

#include "platform/widgets/dropdown.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/ui_event.h"

class Button : public Selectable {
public:
    UIEvent0 onClick;
};
