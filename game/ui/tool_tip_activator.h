#pragma once
// Sits on an interface element: while the pointer is over it, the interface manager's tooltip
// shows the text of the localisation key `id` (or `value` as it stands when there is no id);
// leaving the element hides the tooltip. Hears the pointer through the element's
// PointerEventTrigger (added when missing).

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class PointerEventTrigger;

class ToolTipActivator : public Component {
public:
    std::string value;
    std::string id;

    void OnPointerEnter();
    void OnPointerExit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PointerEventTrigger> trigger_;
    int enterId_ = 0, exitId_ = 0;
};
