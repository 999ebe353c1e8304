#pragma once
// The scene's input manager: switches the control mode (the action map of the same name becomes
// current and the matching touch controls show), routes the escape key (the tablet in hand, then
// the computer in use, then the interface manager), and turns the player's input off and on for
// key rebinding, which it also serves to the settings panel.
//
// One per scene: a second one removes itself when it wakes. The player starts each scene walking.

#include <memory>

#include "game/player/gamepad_icons.h"
#include "game/player/input_manager_types.h"
#include "game/player/input_reader.h"
#include "game/player/rebind_service.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/seam.h"
#include "platform/input/player_input.h"

class Computer;
class PlayerInventory;
class UI_Manager;

// Calls into the inventory's tablet and the office computer, which fill them; unset, the escape
// key goes straight to the interface manager.
struct InputSeams {
    // The inventory holds the tablet (its current item is the tablet).
    static inline Seam<bool(::PlayerInventory*)> HoldsTablet{"InputSeams::HoldsTablet"};
    // Tablet.Back of the tablet in hand.
    static inline Seam<void(::PlayerInventory*)> TabletBack{"InputSeams::TabletBack"};
    // The computer is in use (isWorking).
    static inline Seam<bool(::Computer*)> ComputerIsWorking{"InputSeams::ComputerIsWorking"};
    // Computer.ClickEscape.
    static inline Seam<void(::Computer*)> ComputerClickEscape{"InputSeams::ComputerClickEscape"};

    static void Reset() {
        HoldsTablet.Reset();
        TabletBack.Reset();
        ComputerIsWorking.Reset();
        ComputerClickEscape.Reset();
    }
};

class InputManager : public Component {
public:
    using InputType = InputManager_InputType;
    using Device = InputManager_Device;

    static inline InputManager* Instance = nullptr;

    InputManager();

    InputReader* inputReader = &InputReader::Shared();
    const GamePadIcons* gamePadIcons = &GamePadIcons::Shipped();
    Ref<PlayerInput> playerInput;  // the player-input component of this object
    InputType currentInput = InputType::Player;
    Ref<UI_Manager> ui_Manager;  // taken from the hub when the scene starts

    void EnableInput(InputType type);
    void OnEscape();
    // Enables or disables the player-input component (off while a key is being rebound).
    void ChangeStateInput(bool enabled);

    RebindService& rebindService() { return rebindService_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool duplicate_ = false;
    RebindService rebindService_;
};
