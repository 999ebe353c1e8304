/*
 * Translates control paths such as "<Gamepad>/leftStick/x" into a device, kind, source and axis,
 * then uses these to read values from RawInput and to build display names. Parse does the text
 * work once, and Read chooses by kind how to fetch and shape the value. One-dimensional controls
 * put their value in x and leave y at 0. The button tables serve both parsing and display, so a
 * name added there affects both.
 */
#include "platform/input/input_control.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/input/raw_input.h"

namespace {
// `name` is both the path text after the device and the name handed to RawInput; the other three
// are labels for display.
struct PadButton {
    const char* name;
    const char* generic;
    const char* xbox;
    const char* playStation;
};

constexpr std::array<PadButton, 14> kPadButtons{{
    {"buttonSouth", "Button South", "A", "Cross"},
    {"buttonEast", "Button East", "B", "Circle"},
    {"buttonWest", "Button West", "X", "Square"},
    {"buttonNorth", "Button North", "Y", "Triangle"},
    {"leftShoulder", "Left Shoulder", "LB", "L1"},
    {"rightShoulder", "Right Shoulder", "RB", "R1"},
    {"start", "Start", "Menu", "Options"},
    {"select", "Select", "View", "Share"},
    {"leftStickPress", "Left Stick Press", "LS", "L3"},
    {"rightStickPress", "Right Stick Press", "RS", "R3"},
    {"dpad/up", "D-Pad Up", "D-Pad Up", "D-Pad Up"},
    {"dpad/down", "D-Pad Down", "D-Pad Down", "D-Pad Down"},
    {"dpad/left", "D-Pad Left", "D-Pad Left", "D-Pad Left"},
    {"dpad/right", "D-Pad Right", "D-Pad Right", "D-Pad Right"},
}};

// Kept apart from the buttons because a trigger also has an analog axis, so parsing must give it a
// kind of its own.
constexpr std::array<PadButton, 2> kTriggers{{
    {"leftTrigger", "Left Trigger", "LT", "L2"},
    {"rightTrigger", "Right Trigger", "RT", "R2"},
}};

const PadButton* findPad(std::string_view name) {
    for (const PadButton& b : kPadButtons)
        if (name == b.name) return &b;
    return nullptr;
}

const PadButton* findTrigger(std::string_view name) {
    for (const PadButton& b : kTriggers)
        if (name == b.name) return &b;
    return nullptr;
}

const char* styled(const PadButton& b, GamepadStyle style) {
    switch (style) {
        case GamepadStyle::Xbox: return b.xbox;
        case GamepadStyle::PlayStation: return b.playStation;
        case GamepadStyle::Generic: break;
    }
    return b.generic;
}

// "leftShift" -> "Left Shift", "pageUp" -> "Page Up".
std::string words(std::string_view camel) {
    std::string out;
    for (size_t i = 0; i < camel.size(); ++i) {
        const char c = camel[i];
        if (i == 0) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (std::isupper(static_cast<unsigned char>(c))) {
            // A capital starts a new word, so each gets a space before it; digits and lower-case
            // letters are copied as they are.
            out += ' ';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// The order of the tests matters. The table comes first for keys the general rules would spell
// differently, such as "leftCtrl". Single characters come next, so "f" becomes "F" before the
// function-key test looks at a second character. Then "f12" gives "F12", "numpad7" gives "Numpad
// 7", and the rest are split into words.
std::string keyDisplayName(const std::string& key) {
    static const std::array<std::pair<const char*, const char*>, 16> special{{
        {"backquote", "`"}, {"minus", "-"}, {"equals", "="}, {"leftBracket", "["}, {"rightBracket", "]"},
        {"semicolon", ";"}, {"quote", "'"}, {"comma", ","}, {"period", "."}, {"slash", "/"},
        {"backslash", "\\"}, {"numpadPlus", "Numpad +"}, {"numpadMinus", "Numpad -"},
        {"numpadEnter", "Numpad Enter"}, {"leftCtrl", "Left Control"}, {"rightCtrl", "Right Control"},
    }};
    for (const auto& [name, text] : special)
        if (key == name) return text;
    if (key.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
    if (key.size() <= 3 && key[0] == 'f' && std::isdigit(static_cast<unsigned char>(key[1]))) return "F" + key.substr(1);
    if (key.rfind("numpad", 0) == 0 && key.size() == 7) return "Numpad " + key.substr(6);
    return words(key);
}

const char* halfName(int axis, float sign) {
    if (axis == 0) return sign > 0 ? "right" : "left";
    return sign > 0 ? "up" : "down";
}

// Values past the threshold are not rescaled: 0.12 gives 0, while 0.125 stays 0.125, so the output
// steps up at the edge instead of growing from 0.
float deadZone(float v) { return std::fabs(v) < InputControl::kStickDeadZone ? 0.0f : v; }
}  // namespace

const char* InputControl::DeviceName(InputDevice device) {
    switch (device) {
        case InputDevice::Mouse: return "Mouse";
        case InputDevice::Gamepad: return "Gamepad";
        case InputDevice::Keyboard: break;
    }
    return "Keyboard";
}

// Fills everything except the derived names that Parse adds. The kind starts as Button, so the
// branches for keys, mouse buttons and pad buttons set only the source. The substr offsets are the
// lengths of the device prefixes and must change with them.
std::optional<InputControl> InputControl::parse(std::string_view path) {
    InputControl c;
    c.path_ = std::string(path);
    std::string_view rest;
    if (path.rfind("<Keyboard>/", 0) == 0) {
        c.device_ = InputDevice::Keyboard;
        rest = path.substr(11);
        if (!RawInput::IsKeyName(rest)) return std::nullopt;
        c.source_ = std::string(rest);
        return c;
    }
    if (path.rfind("<Mouse>/", 0) == 0) {
        c.device_ = InputDevice::Mouse;
        rest = path.substr(8);
        if (RawInput::IsMouseButtonName(rest)) {
            c.source_ = std::string(rest);
            return c;
        }
        for (const char* motion : {"delta", "scroll"}) {
            const std::string m = motion;
            if (rest == m) {
                c.kind_ = Kind::Delta;
                c.source_ = m;
                return c;
            }
            // The source stays "delta" or "scroll" without the suffix; the axis alone tells x from
            // y.
            if (rest == m + "/x" || rest == m + "/y") {
                c.kind_ = Kind::DeltaAxis;
                c.source_ = m;
                c.axis_ = rest.back() == 'x' ? 0 : 1;
                return c;
            }
        }
        return std::nullopt;
    }
    if (path.rfind("<Gamepad>/", 0) == 0) {
        c.device_ = InputDevice::Gamepad;
        rest = path.substr(10);
        // Must run before the stick loop: "leftStickPress" also begins with "leftStick", and there
        // the leftover "Press" would match no part and be rejected. "dpad/up" is found here as a
        // plain button, while "dpad" alone is the two-dimensional control below.
        if (findPad(rest)) {
            c.source_ = std::string(rest);
            return c;
        }
        if (findTrigger(rest)) {
            c.kind_ = Kind::Trigger;
            c.source_ = std::string(rest);
            return c;
        }
        if (rest == "dpad") {
            c.kind_ = Kind::Dpad;
            c.source_ = "dpad";
            return c;
        }
        for (const char* stick : {"leftStick", "rightStick"}) {
            const std::string s = stick;
            if (rest.rfind(s, 0) != 0) continue;
            const std::string_view part = rest.substr(s.size());
            c.source_ = s;
            if (part.empty()) {
                c.kind_ = Kind::Stick;
                return c;
            }
            if (part == "/x" || part == "/y") {
                c.kind_ = Kind::StickAxis;
                c.axis_ = part == "/x" ? 0 : 1;
                return c;
            }
            // "leftStick/left" becomes axis 0 with sign -1. An unknown suffix returns nothing, so
            // the kind set here is discarded with `c`.
            c.kind_ = Kind::StickHalf;
            if (part == "/right") { c.axis_ = 0; c.sign_ = 1; return c; }
            if (part == "/left") { c.axis_ = 0; c.sign_ = -1; return c; }
            if (part == "/up") { c.axis_ = 1; c.sign_ = 1; return c; }
            if (part == "/down") { c.axis_ = 1; c.sign_ = -1; return c; }
            return std::nullopt;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Stick controls must be made through here, since Read looks up their axes by axisNames_, which
// parse leaves empty.
std::optional<InputControl> InputControl::Parse(std::string_view path) {
    std::optional<InputControl> c = parse(path);
    if (!c) return c;
    // The names read every frame are made once here, so reading allocates nothing.
    c->sourceKey_ = "<" + std::string(c->deviceName()) + ">/" + c->source_;
    if (c->kind_ == Kind::Stick || c->kind_ == Kind::StickAxis || c->kind_ == Kind::StickHalf) {
        c->axisNames_[0] = c->source_ + "/x";
        c->axisNames_[1] = c->source_ + "/y";
    }
    return c;
}

// Keyboard names are tried first, then mouse buttons, then the pad tables, so a name known to more
// than one goes to the earliest. Of the gamepad, only buttons and triggers are covered.
std::optional<InputControl> InputControl::FromRawButton(std::string_view rawName) {
    if (RawInput::IsKeyName(rawName)) return Parse("<Keyboard>/" + std::string(rawName));
    if (RawInput::IsMouseButtonName(rawName)) return Parse("<Mouse>/" + std::string(rawName));
    if (findPad(rawName) || findTrigger(rawName)) return Parse("<Gamepad>/" + std::string(rawName));
    return std::nullopt;
}

glm::vec2 InputControl::Read() const {
    switch (kind_) {
        case Kind::Button: return {RawInput::Held(source_) ? 1.0f : 0.0f, 0.0f};
        case Kind::Trigger: {
            const float held = RawInput::Held(source_) ? 1.0f : 0.0f;
            // The larger of button and axis wins: a trigger held as a button gives 1 even if its
            // axis says 0.3.
            return {std::max(held, std::clamp(RawInput::axis(source_), 0.0f, 1.0f)), 0.0f};
        }
        case Kind::Stick: {
            // The dead zone applies to the length, not to each axis: (0.1, 0.1) has length about
            // 0.14 and passes, though either value alone would not. Lengths above 1 are scaled
            // back to 1, so (1, 1) becomes about (0.71, 0.71).
            glm::vec2 v(RawInput::axis(axisNames_[0]), RawInput::axis(axisNames_[1]));
            const float len = glm::length(v);
            if (len < kStickDeadZone) return glm::vec2(0);
            return len > 1 ? v / len : v;
        }
        case Kind::StickAxis:
            return {deadZone(std::clamp(RawInput::axis(axisNames_[axis_]), -1.0f, 1.0f)), 0.0f};
        case Kind::StickHalf: {
            // The sign turns the wanted direction positive and the clamp removes the other one.
            // For "left", x = -0.8 reads as 0.8 and x = 0.6 reads as 0.
            const float v = RawInput::axis(axisNames_[axis_]) * sign_;
            return {deadZone(std::clamp(v, 0.0f, 1.0f)), 0.0f};
        }
        case Kind::Dpad: {
            auto held = [](const char* b) { return RawInput::Held(b) ? 1.0f : 0.0f; };
            // Opposite directions held together cancel to 0, and a diagonal is shortened to length
            // 1 like a stick's.
            glm::vec2 v(held("dpad/right") - held("dpad/left"), held("dpad/up") - held("dpad/down"));
            const float len = glm::length(v);
            return len > 1 ? v / len : v;
        }
        // Motion is passed on as it comes, with neither dead zone nor clamp, so values may exceed
        // 1.
        case Kind::Delta: return source_ == "delta" ? RawInput::mouseDelta() : RawInput::scrollDelta();
        case Kind::DeltaAxis: {
            const glm::vec2 v = source_ == "delta" ? RawInput::mouseDelta() : RawInput::scrollDelta();
            return {v[axis_], 0.0f};
        }
    }
    return glm::vec2(0);
}

// The direction is lost: a stick axis at -0.8 gives 0.8.
float InputControl::Magnitude() const {
    const glm::vec2 v = Read();
    return twoDimensional() ? glm::length(v) : std::fabs(v.x);
}

// The style affects only gamepad buttons and triggers, whose labels come from the tables. Sticks
// and the whole d-pad read the same in every style; "leftStick/up" becomes "Left Stick Up".
std::string InputControl::DisplayName(GamepadStyle style) const {
    switch (device_) {
        case InputDevice::Keyboard: return keyDisplayName(source_);
        case InputDevice::Mouse:
            if (kind_ == Kind::Button) return words(source_);
            if (kind_ == Kind::Delta) return words(source_);
            return words(source_) + (axis_ == 0 ? " X" : " Y");
        case InputDevice::Gamepad: break;
    }
    if (const PadButton* b = findPad(source_)) return styled(*b, style);
    if (const PadButton* b = findTrigger(source_)) return styled(*b, style);
    if (kind_ == Kind::Dpad) return "D-Pad";
    std::string stick = words(source_);
    if (kind_ == Kind::StickAxis) return stick + (axis_ == 0 ? " X" : " Y");
    if (kind_ == Kind::StickHalf) return stick + " " + words(halfName(axis_, sign_));
    return stick;
}
