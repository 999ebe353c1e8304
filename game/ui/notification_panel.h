#pragma once
// Short texts that appear at the side of the screen and go by themselves, raised from anywhere
// through EventManager.NewNotification (text, seconds shown) while the panel is enabled.
//
// Each notice is a copy of the template `notificationSlot` (a registered object template whose
// first text child takes the text) placed under `parent`, a list that stacks them in creation
// order. A copy grows to its full height (30) in half a second and is removed after its own
// seconds, in game time.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class NotificationPanel : public Component {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kSlotHeight = 30;

    std::string notificationSlot;  // template name
    Ref<GameObject> parent;        // the list container

    // The notice shown now, or nullptr when the template cannot be made.
    GameObject* CreateNotification(const std::string& text, float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
