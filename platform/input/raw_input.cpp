/*
 * Folds input events into one file-level state that the static queries read. Feed updates levels
 * (held, axes, mouse position, device) and adds to the per-frame sets and sums; EndFrame clears
 * only the latter. Queries therefore have to run between the frame's events and EndFrame to see
 * its presses and motion. Control names are plain strings shared by keys, mouse buttons and
 * gamepad buttons, and the name tests tell which group a name belongs to.
 */
#include "platform/input/raw_input.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <map>

namespace {
constexpr float kDeviceSwitchDeadZone = 0.2f;

struct State {
    // A control pressed and let go between two EndFrame calls is in pressed and released but not
    // in held, so a quick tap is not lost.
    std::set<std::string, std::less<>> held, pressed, released;
    std::map<std::string, float, std::less<>> axes;
    glm::vec2 screen{1920, 1080};  // the headless Screen's size, so both agree
    glm::vec2 mouse{960, 540};
    glm::vec2 delta{0}, scroll{0}, touchLook{0};
    std::string device = "Keyboard";
};
State s;

// Keyboard control names in the form the bindings use ("<Keyboard>/leftShift" -> "leftShift").
const std::set<std::string, std::less<>>& keyNames() {
    // Built on the first call and shared afterwards. Names are case-sensitive: "a" to "z", "0" to
    // "9", "f1" to "f12" and the list below.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> n;
        for (char c = 'a'; c <= 'z'; ++c) n.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) n.insert(std::string(1, c));
        for (int i = 1; i <= 12; ++i) n.insert("f" + std::to_string(i));
        for (const char* k : {"space", "enter", "escape", "tab", "backspace", "delete", "insert", "home", "end",
                              "pageUp", "pageDown", "leftArrow", "rightArrow", "upArrow", "downArrow",
                              "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
                              "capsLock", "backquote", "minus", "equals", "leftBracket", "rightBracket",
                              "semicolon", "quote", "comma", "period", "slash", "backslash",
                              "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6",
                              "numpad7", "numpad8", "numpad9", "numpadEnter", "numpadPlus", "numpadMinus"})
            n.insert(k);
        return n;
    }();
    return names;
}
}  // namespace

bool RawInput::IsKeyName(std::string_view name) { return keyNames().count(name) != 0; }

bool RawInput::IsMouseButtonName(std::string_view name) {
    return name == "leftButton" || name == "rightButton" || name == "middleButton";
}

bool RawInput::IsGamepadButtonName(std::string_view name) {
    // The d-pad directions are buttons whose names contain a slash, so a slash alone does not mark
    // an axis.
    static constexpr std::array<std::string_view, 14> kButtons = {
        "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder", "start",
        "select", "leftStickPress", "rightStickPress", "dpad/up", "dpad/down", "dpad/left", "dpad/right"};
    return std::find(kButtons.begin(), kButtons.end(), name) != kButtons.end();
}

bool RawInput::IsGamepadAxisName(std::string_view name) {
    static constexpr std::array<std::string_view, 6> kAxes = {"leftStick/x", "leftStick/y", "rightStick/x",
                                                              "rightStick/y", "leftTrigger", "rightTrigger"};
    return std::find(kAxes.begin(), kAxes.end(), name) != kAxes.end();
}

void RawInput::press(const std::string& control) {
    // A repeated down event for a control already held adds no second press, so key repeat does
    // not look like new presses.
    if (s.held.insert(control).second) s.pressed.insert(control);
}

void RawInput::release(const std::string& control) {
    // An up event for a control that is not held, such as a key held across Reset, gives no
    // release.
    if (s.held.erase(control)) s.released.insert(control);
}

void RawInput::Feed(const InputEvent& e) {
    // Key, button and stick use sets the last device; releases and the wheel leave it alone.
    switch (e.kind) {
        case InputEvent::Kind::KeyDown: press(e.control); s.device = "Keyboard"; break;
        case InputEvent::Kind::KeyUp: release(e.control); break;
        case InputEvent::Kind::MouseMove:
            s.delta += glm::vec2(e.x, e.y);
            // Only the position is clamped. With the pointer at x 1900 on a 1920 wide screen, a
            // move of 50 stops it at 1920 while delta still grows by the full 50, so looking
            // around keeps working at the screen edge.
            s.mouse = glm::clamp(s.mouse + glm::vec2(e.x, e.y), glm::vec2(0), s.screen);
            s.device = "Mouse";
            break;
        case InputEvent::Kind::MouseButtonDown: press(e.control); s.device = "Mouse"; break;
        case InputEvent::Kind::MouseButtonUp: release(e.control); break;
        case InputEvent::Kind::MouseScroll: s.scroll += glm::vec2(e.x, e.y); break;
        case InputEvent::Kind::GamepadButtonDown: press(e.control); s.device = "Gamepad"; break;
        case InputEvent::Kind::GamepadButtonUp: release(e.control); break;
        case InputEvent::Kind::GamepadAxis:
            // The value is stored even inside the dead zone: 0.15 can be read through axis but
            // does not make the gamepad the last device, while -0.5 does, since the size is
            // compared without its sign.
            s.axes[e.control] = e.x;
            if (std::abs(e.x) > kDeviceSwitchDeadZone) s.device = "Gamepad";  // stick noise is not use
            break;
        case InputEvent::Kind::DeviceChanged: s.device = e.control; break;
    }
}

// Held controls, axes, the pointer and the device carry over, because events report only changes
// to them.
void RawInput::EndFrame() {
    s.pressed.clear();
    s.released.clear();
    s.delta = glm::vec2(0);
    s.scroll = glm::vec2(0);
    s.touchLook = glm::vec2(0);
}

// Also returns the screen size to 1920 by 1080 and the pointer to its centre, so a different size
// has to be set again.
void RawInput::Reset() { s = State{}; }

bool RawInput::Held(std::string_view c) { return s.held.count(c) != 0; }
bool RawInput::PressedThisFrame(std::string_view c) { return s.pressed.count(c) != 0; }
bool RawInput::ReleasedThisFrame(std::string_view c) { return s.released.count(c) != 0; }
// The set keeps names in order, which gives the sorted result and makes rebinding see simultaneous
// presses in a fixed order.
std::vector<std::string> RawInput::HeldControls() { return {s.held.begin(), s.held.end()}; }
std::vector<std::string> RawInput::PressedControls() { return {s.pressed.begin(), s.pressed.end()}; }
glm::vec2 RawInput::mousePosition() { return s.mouse; }
void RawInput::SetMousePosition(glm::vec2 p) { s.mouse = glm::clamp(p, glm::vec2(0), s.screen); }
glm::vec2 RawInput::mouseDelta() { return s.delta; }
glm::vec2 RawInput::scrollDelta() { return s.scroll; }
void RawInput::AddTouchLook(glm::vec2 axes) { s.touchLook += axes; }
glm::vec2 RawInput::touchLook() { return s.touchLook; }
void RawInput::SetScreenSize(glm::vec2 size) { s.screen = size; }
glm::vec2 RawInput::screenSize() { return s.screen; }
float RawInput::axis(std::string_view c) {
    // An axis that has not reported yet reads as centred, and looking it up adds no entry.
    auto it = s.axes.find(c);
    return it == s.axes.end() ? 0.0f : it->second;
}
std::string RawInput::lastDevice() { return s.device; }
