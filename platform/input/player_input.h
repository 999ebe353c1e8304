#pragma once
// The component through which a scene uses an action asset: one map at a time is current and
// enabled; disabling the component disables every map (rebinding turns input off this way).

#include <string>

#include "platform/core/component.h"
#include "platform/input/input_action_asset.h"

class PlayerInput : public Component {
public:
    // The asset must outlive this component. The default map becomes current.
    void SetActions(InputActionAsset* asset, const std::string& defaultActionMap = "");
    InputActionAsset* actions() const { return actions_; }

    // Makes the named map current: while the component is enabled, every other map of the asset is
    // disabled (their held actions cancel) and this one enabled. An unknown name is logged and
    // changes nothing.
    bool SwitchCurrentActionMap(const std::string& mapName);
    InputActionMap* currentActionMap() const { return current_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void apply();
    InputActionAsset* actions_ = nullptr;
    InputActionMap* current_ = nullptr;
};
