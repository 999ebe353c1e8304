#pragma once
// A tab button: clicking it shows page `id` of its PanelOpener.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Button;
class PanelOpener;

class PanelOpenerButton : public Component {
public:
    Ref<PanelOpener> panel;
    int id = 0;

    void Click();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> button_;
    int listener_ = 0;
};
