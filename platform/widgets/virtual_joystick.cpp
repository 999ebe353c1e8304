/*
 * Turns a press on the widget into a clamped offset and feeds it to RawInput on each frame the
 * press lasts. Update fixes centre and radius when it takes the press. Release, reached by letting
 * go or by disabling, zeroes value and knob and feeds that zero once.
 */
#include "platform/widgets/virtual_joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/rect_layout.h"

void VirtualJoystick::Update() {
    if (!held_ && RawInput::PressedThisFrame("leftButton")) {
        // Laid out only when a press may be ours, not every frame.
        const std::vector<LaidOutWidget> layout = RectLayout::Layout(RawInput::screenSize());
        const LaidOutWidget* me = RectLayout::Find(layout, gameObject());
        if (me && me->rect.Contains(RawInput::mousePosition())) {
            held_ = true;
            centre_ = me->rect.center();
            // At least 1, as the value is a division by it.
            radius_ = std::max(1.0f, std::min(me->rect.size().x, me->rect.size().y) * 0.5f);
            canvasScale_ = me->scale > 0 ? me->scale : 1.0f;
        }
    }
    if (!held_) return;
    if (!RawInput::Held("leftButton")) {
        Release();
        return;
    }
    glm::vec2 offset = RawInput::mousePosition() - centre_;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // With radius 50, offset (60, 80) has length 100, becomes (30, 40) and gives value (0.6, 0.8).
    if (length > radius_) offset *= radius_ / length;
    value_ = offset / radius_;
    // Screen pixels back to canvas units.
    if (Widget* k = knob.get()) k->anchoredPosition = offset / canvasScale_;
    Feed(value_);
}

void VirtualJoystick::OnDisable() { Release(); }

void VirtualJoystick::Release() {
    // Without a hold no zero is fed, which would overwrite an axis set elsewhere.
    if (!held_) return;
    held_ = false;
    value_ = glm::vec2(0);
    if (Widget* k = knob.get()) k->anchoredPosition = glm::vec2(0);
    Feed(value_);
}

void VirtualJoystick::Feed(glm::vec2 v) {
    if (mode == Mode::Look) {
        RawInput::AddTouchLook(v * lookSpeed);
        return;
    }
    RawInput::Feed(InputEvent{InputEvent::Kind::GamepadAxis, "leftStick/x", v.x, 0});
    RawInput::Feed(InputEvent{InputEvent::Kind::GamepadAxis, "leftStick/y", v.y, 0});
}
