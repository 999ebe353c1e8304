#pragma once
// Base of every full-screen panel. The interface manager keeps one panel current and applies the
// panel's settings (cursor, control mode, whether the head-up display stays) when it becomes so.
//
// A panel is found by its `id`: it enters the interface manager's table when it wakes, and the
// manager also takes every panel below its own object when it wakes (panels usually start
// hidden, and a hidden object does not wake). So a panel of a new kind only sets its id.

#include <any>

#include "game/player/input_manager_types.h"
#include "game/ui/ui_manager_state.h"
#include "platform/core/component.h"

class UI_PanelBase : public Component {
public:
    using State = UI_Manager_State;
    using InputType = InputManager_InputType;

    // Design-time settings.
    State id = State::None;
    bool showCursor = true;  // cursor shown and free while the panel is current
    InputType inputType = InputType::GameUI;  // control mode while the panel is current
    bool showMiniMap = false;  // for the scene
    bool useBlur = false;      // for the scene
    bool useGamePanel = false;  // the head-up display stays visible under this panel

    // Cursor (through the hub's OpenCursor) and control mode of this panel.
    virtual void UpdatePanel();
    // Shows the panel's object.
    virtual void Open();
    // What the escape key does while the panel is current.
    virtual void Back() = 0;
    // Leaves the panel; panels close by raising UIEvents.ToGame.
    virtual void Close() = 0;
    // Called by the interface manager when it opens the panel for its state, with what that
    // state's opening hook carries (a Car*, an area, the radial menu's slots...; a pointer to a
    // record is valid only during the call). The default just opens.
    virtual void Init(const std::any& argument);

protected:
    // Derived panels that have their own Awake call this one.
    void Awake() override;
};
