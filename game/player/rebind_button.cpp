/*
 * Shows which control an action is bound to on one device, and passes clicks on to the settings
 * panel. The parameterless UpdateUI finds the binding and its display string, then hands both to
 * the overload that decides between a picture and text. Start draws the button for the first time,
 * while enabling and disabling attach and detach the click listener.
 */
#include "game/player/rebind_button.h"

#include <cctype>

#include "game/frame/settings_panel.h"
#include "game/player/input_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void RebindButton::Start() {
    inputManager = InputManager::Instance;
    UpdateUI();
}

void RebindButton::OnEnable() {
    Button* target = button ? button.get() : GetComponent<Button>();
    if (!target) return;
    // The button actually listened to is remembered, so OnDisable detaches from that one even if
    // the button field has changed since.
    wired_ = target;
    clickListener_ = target->onClick.AddListener([this] { Click(); });
}

void RebindButton::OnDisable() {
    if (Button* b = wired_.get()) b->onClick.RemoveListener(clickListener_);
    wired_.reset();
    clickListener_ = 0;
}

int RebindButton::BindingIndex() const {
    if (!action) return -1;
    const std::vector<InputBinding>& bindings = action->bindings();
    for (size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& b = bindings[i];
        // A composite's own entry names its kind, not a control: only its parts can be rebound.
        if (b.isComposite) continue;
        // Matching uses the path in effect, so a rebound control is judged by its new path.
        const std::string& path = b.effectivePath();
        if (path.empty()) continue;
        // The tests run in order: keyboard and mouse paths first, then Logitech, and what remains
        // counts as a pad. A path containing "Gamepad" therefore matches both GamePad and
        // DualShock, while any other remaining path matches DualShock alone.
        bool match;
        if (contains(path, "Keyboard") || contains(path, "Mouse"))
            match = device == Device::Keyboard;
        else if (contains(path, "Logitech"))
            match = device == Device::Logitech;
        else
            match = (device == Device::GamePad && contains(path, "Gamepad")) || device == Device::DualShock;
        if (match) return static_cast<int>(i);
    }
    return -1;
}

void RebindButton::UpdateUI() {
    // Fetched here too, since UpdateUI is public and may be called before Start.
    if (!inputManager) inputManager = InputManager::Instance;
    const int index = BindingIndex();
    // Without a match the display stays as it was. This return also covers a null action, for
    // which BindingIndex gives -1, so action can be used freely below.
    if (index < 0) return;
    const InputBinding& b = action->bindings()[static_cast<size_t>(index)];
    if (device == Device::GamePad || device == Device::DualShock) {
        overridePath = b.overridePath;
        overridePath2 = b.path;
        overridePath3 = b.effectivePath();
    }
    std::string path;
    const std::string display = action->GetBindingDisplayString(index, displayStringOptions, nullptr, &path);
    UpdateUI(display, path);
}

void RebindButton::UpdateUI(const std::string& displayString, const std::string& controlPath) {
    // An existing manager decides the icon set even if its own is null; gamepadIcons is used only
    // when there is no manager.
    const GamePadIcons* icons = nullptr;
    if (InputManager* manager = inputManager.get())
        icons = manager->gamePadIcons;
    else
        icons = gamepadIcons;
    std::string sprite;
    if (icons && device == Device::GamePad)
        sprite = icons->xbox.GetSprite(controlPath);
    else if (icons && device == Device::DualShock)
        sprite = icons->ps.GetSprite(controlPath);

    // An empty sprite name means text: that is the case for keyboard and Logitech buttons, and for
    // pads without an icon set or a picture for this control. The icon and the key panel are
    // switched in opposite directions, so they don't overlap.
    if (!sprite.empty()) {
        if (Image* icon = bindingIcon.get()) {
            icon->sprite = sprite;
            icon->gameObject()->SetActive(true);
        }
        if (GameObject* panel = keyboardKeyPanel.get()) panel->SetActive(false);
    } else {
        if (GameObject* panel = keyboardKeyPanel.get()) panel->SetActive(true);
        if (Text* t = bindingText.get()) t->text = upper(displayString);
        if (Image* icon = bindingIcon.get()) icon->gameObject()->SetActive(false);
    }
}

void RebindButton::Click() {
    if (!rebind) return;
    if (SettingsPanel* panel = settingsPanel.get())
        panel->ClickRebindButton(this);
    else
        Log::Warning("RebindButton: no settings panel to rebind " + (action ? action->fullName() : std::string("?")));
}
