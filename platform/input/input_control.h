#pragma once
// One control as a binding names it: "<Device>/control".
//   <Keyboard>/e, <Keyboard>/space, <Keyboard>/leftShift ...   (RawInput's key names)
//   <Mouse>/leftButton, rightButton, middleButton; <Mouse>/delta, delta/x, delta/y (pixels this
//     frame, y up); <Mouse>/scroll, scroll/x, scroll/y (notches this frame)
//   <Gamepad>/buttonSouth, buttonEast, buttonWest, buttonNorth, leftShoulder, rightShoulder, start,
//     select, leftStickPress, rightStickPress, dpad/up, dpad/down, dpad/left, dpad/right, dpad;
//     leftTrigger, rightTrigger (0..1); leftStick, rightStick (2-D) and their x, y, up, down, left,
//     right parts
// The raw names the window and the script driver feed (InputEvent::control) are the same names
// without the device: gamepad buttons as above, stick axes "leftStick/x" and "leftStick/y" (-1..1,
// y up), triggers as axes "leftTrigger" and "rightTrigger" (0..1; a trigger fed as a button counts
// as fully pressed).

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

enum class InputDevice { Keyboard, Mouse, Gamepad };

// How gamepad buttons are named in display texts.
enum class GamepadStyle { Generic, Xbox, PlayStation };

class InputControl {
public:
    enum class Kind { Button, Trigger, Stick, StickAxis, StickHalf, Dpad, Delta, DeltaAxis };

    // Press point of button-like use, the point below which a press ends, and the stick dead zone.
    static constexpr float kPressPoint = 0.5f;
    static constexpr float kReleasePoint = 0.375f;
    static constexpr float kStickDeadZone = 0.125f;

    // Nothing for a path that names no control we know. Paths are case-sensitive.
    static std::optional<InputControl> Parse(std::string_view path);
    // The control a raw button name belongs to ("e" -> <Keyboard>/e, "buttonSouth" -> <Gamepad>/...).
    static std::optional<InputControl> FromRawButton(std::string_view rawName);

    static const char* DeviceName(InputDevice device);  // "Keyboard", "Mouse", "Gamepad"

    const std::string& path() const { return path_; }
    InputDevice device() const { return device_; }
    const char* deviceName() const { return DeviceName(device_); }
    Kind kind() const { return kind_; }
    bool twoDimensional() const { return kind_ == Kind::Stick || kind_ == Kind::Dpad || kind_ == Kind::Delta; }
    bool isMotion() const { return kind_ == Kind::Delta || kind_ == Kind::DeltaAxis; }  // per-frame amounts
    bool buttonLike() const { return kind_ == Kind::Button || kind_ == Kind::Trigger; }

    // The current value from RawInput (x only for one-dimensional controls), dead zones applied.
    glm::vec2 Read() const;
    float Magnitude() const;
    // The raw source this control reads ("<Gamepad>/leftStick" for every part of that stick).
    const std::string& sourceKey() const { return sourceKey_; }
    // The raw button name when the control is a plain button ("e", "leftButton", "dpad/up").
    const std::string& rawName() const { return source_; }

    // "E", "Space", "Left Shift", "Left Button", "Button South" / "A" / "Cross", "Left Stick".
    std::string DisplayName(GamepadStyle style = GamepadStyle::Generic) const;

private:
    InputDevice device_ = InputDevice::Keyboard;
    Kind kind_ = Kind::Button;
    std::string path_;    // canonical, as parsed
    std::string source_;  // "e", "leftStick", "leftTrigger", "delta", "scroll"
    int axis_ = 0;        // 0 x, 1 y (axis and half kinds)
    float sign_ = 1;      // half kinds: +1 up/right, -1 down/left
    std::string sourceKey_;
    std::string axisNames_[2];  // stick kinds: "leftStick/x", "leftStick/y"

    static std::optional<InputControl> parse(std::string_view path);
};
