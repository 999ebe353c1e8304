#pragma once
// Gives the button beside it the interface's click sound.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"

class UIButton : public Component {
public:
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> button_;
    int listener_ = 0;
};
