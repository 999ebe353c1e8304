#pragma once
// The one kind of raw input event. The window backend and the --script driver both produce these;
// the input layer reads only these.

#include <string>

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, MouseMove, MouseButtonDown, MouseButtonUp, MouseScroll,
                      GamepadButtonDown, GamepadButtonUp, GamepadAxis, DeviceChanged };
    Kind kind = Kind::KeyDown;
    std::string control;  // "e", "escape", "leftButton", "buttonSouth", "leftStick/x", a device name
    float x = 0;          // mouse delta or scroll x, axis value
    float y = 0;          // mouse delta or scroll y
};
