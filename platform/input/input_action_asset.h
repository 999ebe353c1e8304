#pragma once
// A set of action maps read from JSON (the game's is data/input/actions.json):
//
//   { "maps": [ { "name": "Player", "actions": [
//       { "name": "Jump", "type": "Button",
//         "bindings": [ { "path": "<Keyboard>/space" }, { "path": "<Gamepad>/buttonSouth" } ] },
//       { "name": "Move", "type": "Value", "valueType": "Vector2",
//         "bindings": [ { "composite": "2DVector", "name": "WASD",
//                         "parts": { "up": "<Keyboard>/w", "down": "<Keyboard>/s",
//                                    "left": "<Keyboard>/a", "right": "<Keyboard>/d" } },
//                       { "path": "<Gamepad>/leftStick" } ] } ] } ] }
//
// "type" is "Button" or "Value"; a value action's "valueType" is "Axis" (one float, the default) or
// "Vector2". Composites: "2DVector" (up, down, left, right) and "1DAxis" (negative, positive); the
// parts follow their composite in the binding list in that order, each its own binding index.
// Every map, action and control is checked when the file is read; any fault rejects the whole file
// with a message saying where.
//
// Assets start with every action disabled. An asset must outlive the listeners and PlayerInput
// components that use it, and must not be destroyed from inside one of its own callbacks.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_action_map.h"

class InputActionAsset {
public:
    static std::unique_ptr<InputActionAsset> FromJsonText(std::string_view text, std::string* error = nullptr);
    static std::unique_ptr<InputActionAsset> Load(const std::filesystem::path& file, std::string* error = nullptr);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Car/NOS", or a bare action name (the first map that has it).
    InputAction* FindAction(std::string_view nameOrPath) const;

    void Enable();
    void Disable();

    // The overrides as JSON the game can store:
    //   {"bindings":[{"action":"Player/Jump","index":0,"path":"<Keyboard>/space",
    //                 "overridePath":"<Keyboard>/j"}]}
    // "path" is the binding's own path: an entry whose index no longer holds that path (the asset
    // changed) goes to the first binding of the action that does.
    std::string SaveBindingOverridesAsJson() const;
    // Replaces the current overrides. Text that is not such a document changes nothing and gives
    // false with `error`; entries naming an unknown action, binding or control are skipped with a
    // warning, the others applied.
    bool LoadBindingOverridesFromJson(std::string_view json, std::string* error = nullptr);
    void RemoveAllBindingOverrides();

private:
    friend class InputSystem;
    InputActionAsset();
    void evaluate(std::uint64_t pass);
    void resetStates();  // after Engine::Reset, no callbacks

    std::vector<std::unique_ptr<InputActionMap>> maps_;
};
