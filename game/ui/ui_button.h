#pragma once
// Gives the button beside it the interface's click sound.
//
// The listener stays on the button from the first enabling until the component goes, and sounds
// while the component itself is enabled: a button whose own click hides its page (and so
// disables this component halfway through the click) still clicks. A hidden button cannot be
// pressed, so nothing else changes.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"

class UIButton : public Component {
public:
    void OnClick();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<Button> button_;
    int listener_ = 0;
};
