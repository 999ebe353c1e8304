#pragma once
// Prompts that show which key does something: the bound key's name on a key cap, or the pad
// button's picture, for the device the player uses now.
//   InputDisplayer     refreshes each time its object is enabled (the interaction prompt)
//   InputKeyDisplayer  shown with a description by Init, for scene use

#include <string>

#include "game/player/input_manager_types.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/input/input_action.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class InputManager;

// The first binding of the action for a device class (0 keyboard and mouse, 1 pad); a composite
// counts by its parts. -1 when none.
int FirstBindingForDeviceClass(const InputAction& action, int deviceClass);

class InputDisplayer : public Component {
public:
    // Set by the scene builder; each may be empty.
    Ref<GameObject> keyboardKeyPanel;
    Ref<Text> keyText;
    Ref<Image> gamePadPanel;
    Ref<Image> gamePadIcon;
    InputAction* m_Action = nullptr;  // the referenced action
    InputAction* action = nullptr;    // the action in use
    Ref<InputManager> inputManager;
    std::string sprite;
    GamepadStyle displaySettings = GamepadStyle::Generic;

    void Refresh();

protected:
    void OnEnable() override;
};

class InputKeyDisplayer : public Component {
public:
    Ref<GameObject> keyboardKeyPanel;
    Ref<Text> bindingText;
    Ref<Image> bindingIcon;
    InputAction* m_Action = nullptr;
    InputAction* action = nullptr;
    Ref<InputManager> inputManager;
    std::string sprite;
    Ref<Text> descText;

    // Shows itself with the description and the key.
    void Init(const std::string& description);
};
