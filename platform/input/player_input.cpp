/*
 * Keeps the asset's enabled maps in step with the current map and the component's own state. Every
 * change goes through apply, which does nothing while the component is inactive; the choice is
 * kept in current_ and OnEnable applies it later.
 */
#include "platform/input/player_input.h"

#include "platform/core/log.h"

void PlayerInput::SetActions(InputActionAsset* asset, const std::string& defaultActionMap) {
    // apply only reaches the maps of actions_, so the old asset must be disabled before the
    // pointer is replaced.
    if (actions_ && isActiveAndEnabled()) actions_->Disable();
    actions_ = asset;
    // The old map belongs to the old asset. If the default name is unknown, this stays null and
    // apply disables every map.
    current_ = nullptr;
    if (asset && !defaultActionMap.empty()) SwitchCurrentActionMap(defaultActionMap);
    else if (asset && !asset->actionMaps().empty()) current_ = asset->actionMaps().front().get();
    apply();
}

bool PlayerInput::SwitchCurrentActionMap(const std::string& mapName) {
    InputActionMap* map = actions_ ? actions_->FindActionMap(mapName) : nullptr;
    if (!map) {
        Log::Warning("PlayerInput: no action map named '" + mapName + "'");
        return false;
    }
    current_ = map;
    apply();
    return true;
}

void PlayerInput::apply() {
    if (!actions_ || !isActiveAndEnabled()) return;
    // Others first, so their cancellations come before the new map's actions start.
    for (const auto& m : actions_->actionMaps())
        if (m.get() != current_) m->Disable();
    if (current_) current_->Enable();
}

void PlayerInput::OnEnable() { apply(); }

void PlayerInput::OnDisable() {
    if (actions_) actions_->Disable();
}
