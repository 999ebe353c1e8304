#pragma once
// A text that shows the player's money; it follows the money while it is enabled.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/text.h"

class CashDisplayer : public Component {
public:
    Ref<Text> text;  // set by the scene builder; may be empty

    void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
