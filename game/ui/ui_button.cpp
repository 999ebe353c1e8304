#include "game/ui/ui_button.h"

#include "game/frame/event_manager.h"

void UIButton::OnEnable() {
    if (button_) return;
    Button* button = GetComponent<Button>();
    if (!button) return;
    button_ = button;
    listener_ = button->onClick.AddListener([this] { OnClick(); });
}

// Only our own listener goes: the button's other listeners belong to its panel.
void UIButton::OnDestroy() {
    if (Button* button = button_.get()) button->onClick.RemoveListener(listener_);
    button_.reset();
    listener_ = 0;
}

void UIButton::OnClick() {
    if (enabled()) EventManager::AudioEvents.PlayUIClick.Invoke();
}
