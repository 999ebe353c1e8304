#pragma once
// One key of the controls page: shows the key (or the pad button's picture) bound to an action
// for one device, and starts rebinding it through the settings panel when clicked. Rebound keys
// are not stored; they last until the game ends.

#include <string>

#include "game/player/gamepad_icons.h"
#include "game/player/input_manager_types.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/input/input_action.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class InputManager;
class SettingsPanel;

class RebindButton : public Component {
public:
    using Device = InputManager_Device;

    // Design-time settings; each reference may be empty.
    Device device = Device::Keyboard;
    InputAction* action = nullptr;  // an action of the game's asset, which outlives every scene
    Ref<GameObject> keyboardKeyPanel;
    Ref<Text> bindingText;
    Ref<Image> bindingIcon;
    const GamePadIcons* gamepadIcons = nullptr;  // used when there is no input manager
    Ref<InputManager> inputManager;  // InputManager.Instance when the button starts
    Ref<SettingsPanel> settingsPanel;
    GamepadStyle displayStringOptions = GamepadStyle::Generic;
    bool rebind = true;  // whether a click starts rebinding
    Ref<Button> button;  // the button whose click is Click; else the Button of this object
    // Filled for gamepad buttons: the binding's override path, path and effective path.
    std::string overridePath, overridePath2, overridePath3;

    // Shows the key of the first binding of the action that belongs to `device`.
    void UpdateUI();
    void UpdateUI(const std::string& displayString, const std::string& controlPath);
    void Click();

    // The binding UpdateUI shows (composite parts included, composite heads never), or -1.
    int BindingIndex() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> wired_;
    int clickListener_ = 0;
};
