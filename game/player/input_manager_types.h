#pragma once
// The control modes and device kinds of the input manager, apart from it so that panels and the
// input reader can name them without the manager itself.

#include <string_view>

// The control mode; the action map of the same name is the current one.
enum class InputManager_InputType : int { Player = 0, Car = 1, GameUI = 2, Tablet = 3, Computer = 4, Sleep = 5 };

// Detection only ever yields Keyboard or GamePad; DualShock and Logitech (a wheel) are set on
// rebinding buttons at design time.
enum class InputManager_Device : int { Keyboard = 0, GamePad = 1, DualShock = 2, Logitech = 3 };

// The member's name: also the name of the action map of that mode. "" for a value out of range.
constexpr std::string_view InputTypeName(InputManager_InputType type) {
    switch (type) {
        case InputManager_InputType::Player: return "Player";
        case InputManager_InputType::Car: return "Car";
        case InputManager_InputType::GameUI: return "GameUI";
        case InputManager_InputType::Tablet: return "Tablet";
        case InputManager_InputType::Computer: return "Computer";
        case InputManager_InputType::Sleep: return "Sleep";
    }
    return "";
}

constexpr std::string_view DeviceName(InputManager_Device device) {
    switch (device) {
        case InputManager_Device::Keyboard: return "Keyboard";
        case InputManager_Device::GamePad: return "GamePad";
        case InputManager_Device::DualShock: return "DualShock";
        case InputManager_Device::Logitech: return "Logitech";
    }
    return "";
}
