#pragma once
// A named group of actions ("Player", "Car"...) that is switched on and off together.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_action.h"

class InputActionMap {
public:
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    InputActionAsset* asset() const { return asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    InputAction* FindAction(std::string_view name) const;  // exact name, or nullptr

    void Enable();   // every action of the map
    void Disable();
    bool enabled() const;  // any of its actions is enabled

private:
    friend class InputActionAsset;
    InputActionMap(InputActionAsset* asset, std::string name) : asset_(asset), name_(std::move(name)) {}

    InputActionAsset* asset_;
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};
