/*
 * On mobile devices, creates two full-screen sets of touch controls, one for walking and one for
 * driving, each with a move and a look stick. The walking set also carries the tool buttons.
 * Everything is then handed to UI_Manager, whose instance must already exist at that moment to
 * receive the pointers.
 */
#include "game/scenes/town_touch_controls.h"

#include "game/scenes/scene_widgets.h"
#include "game/ui/ui_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/virtual_joystick.h"

namespace {

// A finger's reach: the base is about 2.5 cm across on a phone held in landscape.
constexpr float kStickSize = 300;
constexpr float kKnobSize = 120;
constexpr float kMargin = 60;

// The stick sits in a lower corner, its centre 300 / 2 + 60 = 210 units from both edges. On the
// right the x offset is negative, as it is measured from the right edge.
VirtualJoystick* MakeStick(Transform* parent, const std::string& name, VirtualJoystick::Mode mode, bool right) {
    GameObject* go = GameObject::Create(name, parent);
    Image* base = go->AddComponent<Image>();
    base->color = Color(1, 1, 1, 0.18f);
    base->anchorMin = base->anchorMax = glm::vec2(right ? 1.0f : 0.0f, 0.0f);
    base->pivot = glm::vec2(0.5f);
    const float half = kStickSize / 2 + kMargin;
    base->anchoredPosition = glm::vec2(right ? -half : half, half);
    base->sizeDelta = glm::vec2(kStickSize);
    VirtualJoystick* stick = go->AddComponent<VirtualJoystick>();
    // The image and the joystick are two widgets with separate rectangles on one object; copying
    // the values keeps the touch area on the visible base.
    stick->anchorMin = base->anchorMin;
    stick->anchorMax = base->anchorMax;
    stick->anchoredPosition = base->anchoredPosition;
    stick->sizeDelta = base->sizeDelta;
    stick->mode = mode;

    GameObject* knobObject = GameObject::Create(name + "Knob", &go->transform());
    Image* knob = knobObject->AddComponent<Image>();
    knob->color = Color(1, 1, 1, 0.45f);
    knob->sizeDelta = glm::vec2(kKnobSize);
    // Touches must reach the base under the knob, not stop at the knob.
    knob->raycastTarget = false;
    stick->knob = knob;
    return stick;
}

GameObject* MakeSet(Transform* canvas, const std::string& name) {
    GameObject* root = GameObject::Create(name, canvas);
    Widget* rect = root->AddComponent<Widget>();
    // Stretched over the whole canvas, so the sticks' corner anchors mean the canvas corners.
    rect->anchorMin = glm::vec2(0);
    rect->anchorMax = glm::vec2(1);
    rect->sizeDelta = glm::vec2(0);
    // Without this the full-screen rectangle could swallow touches meant for what lies beneath.
    rect->raycastTarget = false;
    MakeStick(&root->transform(), name + "MoveJoystick", VirtualJoystick::Mode::Move, false);
    MakeStick(&root->transform(), name + "LookJoystick", VirtualJoystick::Mode::Look, true);
    return root;
}

// One place for the three: only one tool is held at a time.
constexpr glm::vec2 kToolButtonAt{1920.0f / 2 - kStickSize / 2 - kMargin, -1080.0f / 2 + kStickSize + 2 * kMargin + 60};
constexpr glm::vec2 kToolButtonSize{240, 120};

// Starts hidden and without a click action; being a child of the walking set, it also disappears
// with it.
Button* MakeToolButton(Transform* parent, const std::string& name, const std::string& label) {
    Button* b = SceneWidgets::MakeButton(parent, name, label, kToolButtonAt, kToolButtonSize, nullptr);
    b->gameObject()->SetActive(false);
    return b;
}

}  // namespace

void BuildTownTouchControls() {
    if (!Application::isMobile()) return;
    Transform* canvas = &SceneWidgets::MakeCanvas("TouchControls", 5)->transform();
    GameObject* walking = MakeSet(canvas, "PlayerMobileInputs");
    GameObject* driving = MakeSet(canvas, "CarMobileInputs");
    // The two sets overlap exactly, so only one may be active; walking comes first.
    driving->SetActive(false);
    Transform* hands = &walking->transform();
    Button* sponge = MakeToolButton(hands, "_SpongeButton", "Scrub");
    Button* gun = MakeToolButton(hands, "_GunButton", "Spray");
    Button* hammer = MakeToolButton(hands, "_HammerButton", "Swing");
    if (UI_Manager* ui = UI_Manager::instance) {
        ui->PlayerMobileInputs = walking;
        ui->CarMobileInputs = driving;
        ui->_SpongeButton = sponge;
        ui->_GunButton = gun;
        ui->_HammerButton = hammer;
    }
}
