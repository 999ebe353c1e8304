#pragma once

#include "platform/widgets/widget.h"

// A widget the player can act on. A disabled Selectable component is not interactable either.
class Selectable : public Widget {
public:
    bool interactable = true;

    bool IsInteractable() const { return interactable && enabled(); }
};
