#pragma once
// Shows the application's version in the text on its object.

#include "platform/core/component.h"

class GameVersionText : public Component {
protected:
    void Awake() override;
};
