/*
 * Finds the binding that fits the device in use and shows it as a picture or as key text. Both
 * displayers take the action from m_Action, pass it to Resolve and switch their panels by whether
 * a sprite came back. Resolve relies on FirstBindingForDeviceClass to choose the binding. When
 * nothing is found the panels stay as they were.
 */
#include "game/player/input_displayer.h"

#include <cctype>

#include "game/player/input_manager.h"
#include "platform/core/game_object.h"

namespace {

bool keyboardClass(const std::string& path) {
    return path.find("Keyboard") != std::string::npos || path.find("Mouse") != std::string::npos;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void setActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// What both displayers show: the binding of the reader's device, as a picture or as key text.
struct Shown {
    bool found = false;
    std::string displayString;
    std::string sprite;
};

Shown Resolve(const InputAction* action, InputManager* manager, GamepadStyle style) {
    Shown out;
    if (!action) return out;
    // Without a manager, or with its pointer unset, the shared reader and the shipped icons serve
    // instead, so a prompt works in a scene that has no manager.
    const InputReader& reader = manager && manager->inputReader ? *manager->inputReader : InputReader::Shared();
    // The enum's numbers double as device classes here: Keyboard is 0 and GamePad is 1.
    const int index = FirstBindingForDeviceClass(*action, static_cast<int>(reader.device));
    if (index < 0) return out;
    std::string path;
    out.displayString = action->GetBindingDisplayString(index, style, nullptr, &path);
    const GamePadIcons& icons = manager && manager->gamePadIcons ? *manager->gamePadIcons : GamePadIcons::Shipped();
    if (reader.device == InputManager_Device::GamePad)
        out.sprite = icons.xbox.GetSprite(path);
    else if (reader.device == InputManager_Device::DualShock)
        out.sprite = icons.ps.GetSprite(path);
    out.found = true;
    return out;
}

}  // namespace

// Returns the index of the first match in the order of the bindings. For a composite that is the
// index of its head, not of a part: with a "2DVector" head at 0 and a keyboard part at 1, class 0
// gives 0. The head is judged by its first part alone. A path that names neither keyboard nor
// mouse counts as class 1, even an empty one.
int FirstBindingForDeviceClass(const InputAction& action, int deviceClass) {
    const std::vector<InputBinding>& bindings = action.bindings();
    for (size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& b = bindings[i];
        if (b.isPartOfComposite) continue;  // counted with their head
        // A composite's own path is its kind ("2DVector"); its parts say the device.
        const std::string& path =
            b.isComposite && i + 1 < bindings.size() ? bindings[i + 1].effectivePath() : b.effectivePath();
        if ((keyboardClass(path) ? 0 : 1) == deviceClass) return static_cast<int>(i);
    }
    return -1;
}

void InputDisplayer::OnEnable() { Refresh(); }

void InputDisplayer::Refresh() {
    // Looked up on first use and kept; Instance may still be null then, in which case the next
    // refresh tries again.
    if (!inputManager) inputManager = InputManager::Instance;
    action = m_Action;
    const Shown shown = Resolve(action, inputManager.get(), displaySettings);
    if (!shown.found) return;
    sprite = shown.sprite;
    // An empty sprite covers the keyboard and also a pad control without a picture, which then
    // shows its name as text on the key cap.
    if (!sprite.empty()) {
        setActive(keyboardKeyPanel.get(), false);
        if (Image* icon = gamePadIcon.get()) icon->sprite = sprite;
        if (Image* panel = gamePadPanel.get()) panel->gameObject()->SetActive(true);
    } else {
        setActive(keyboardKeyPanel.get(), true);
        if (Text* t = keyText.get()) t->text = upper(shown.displayString);
        if (Image* panel = gamePadPanel.get()) panel->gameObject()->SetActive(false);
    }
}

void InputKeyDisplayer::Init(const std::string& description) {
    // Activated before the binding is resolved, so the description shows even when no binding fits
    // the device.
    gameObject()->SetActive(true);
    if (Text* t = descText.get()) t->text = description;
    if (!inputManager) inputManager = InputManager::Instance;
    action = m_Action;
    const Shown shown = Resolve(action, inputManager.get(), GamepadStyle::Generic);
    if (!shown.found) return;
    sprite = shown.sprite;
    if (!sprite.empty()) {
        setActive(keyboardKeyPanel.get(), false);
        if (Image* icon = bindingIcon.get()) {
            icon->sprite = sprite;
            icon->gameObject()->SetActive(true);
        }
    } else {
        setActive(keyboardKeyPanel.get(), true);
        if (Text* t = bindingText.get()) t->text = shown.displayString;
        if (Image* icon = bindingIcon.get()) icon->gameObject()->SetActive(false);
    }
}
