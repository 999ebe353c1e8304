/*
 * Owns the control mode and hands the escape key to whoever should take it. Awake claims Instance,
 * makes sure a PlayerInput with actions exists, registers the rebinding service and the time seam,
 * and enters walking mode through EnableInput. OnEnable and OnDisable pair the Escape subscription
 * on the reader. OnDestroy withdraws what Awake registered.
 */
#include "game/player/input_manager.h"

#include <string>

#include "game/frame/event_manager.h"
#include "game/frame/time_seams.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_action_asset.h"

InputManager::InputManager() : rebindService_(this) {}

void InputManager::Awake() {
    if (Instance && Instance != this) {
        // OnEnable and Start may still be called on this object before it is gone; the flag makes
        // them do nothing.
        duplicate_ = true;
        Destroy(gameObject());
        return;
    }
    Instance = this;
    playerInput = GetComponent<PlayerInput>();
    if (!playerInput) {
        // Without it no action reaches the game; the scene may simply have left it out.
        playerInput = gameObject()->AddComponent<PlayerInput>();
    }
    if (!playerInput->actions()) {
        if (InputActionAsset* asset = InputReader::Actions())
            playerInput->SetActions(asset, std::string(InputTypeName(InputType::Player)));
    }
    IRebindService::Set(&rebindService_);
    // Looks Instance up at each call instead of capturing this, so a call after the manager is
    // gone does nothing.
    TimeSeams::EnableInput = [](int type) {
        if (Instance) Instance->EnableInput(static_cast<InputType>(type));
    };
    EnableInput(InputType::Player);
}

void InputManager::OnEnable() {
    if (duplicate_ || !inputReader) return;
    inputReader->Escape.Add(this, [this] { OnEscape(); });
}

void InputManager::OnDisable() {
    // The reader can be the shared one, which outlives the scene; a subscription left behind would
    // call into a destroyed manager.
    if (inputReader) inputReader->Escape.Remove(this);
}

void InputManager::Start() {
    if (duplicate_) return;
    ui_Manager = EventManager::UIEvents.UIManager.Invoke();
}

void InputManager::OnDestroy() {
    // A duplicate stops here, so its removal does not take away the registrations of the manager
    // that stays.
    if (Instance != this) return;
    Instance = nullptr;
    rebindService_.CancelRunning();
    if (IRebindService::Get() == &rebindService_) IRebindService::Set(nullptr);
    TimeSeams::EnableInput = nullptr;
}

void InputManager::EnableInput(InputType type) {
    currentInput = type;
    if (inputReader) inputReader->currentInput = type;
    if (PlayerInput* input = playerInput.get()) input->SwitchCurrentActionMap(std::string(InputTypeName(type)));

    // Awake calls this before Start has filled ui_Manager, hence the fallback to the static
    // instance. If that is null too, the mode has changed but the touch controls are left as they
    // are.
    UI_Manager* ui = ui_Manager ? ui_Manager.get() : UI_Manager::instance;
    if (!ui) return;
    const bool walking = type == InputType::Player;
    const bool driving = type == InputType::Car;
    // Both are set on each switch, so a mode other than walking or driving, such as Tablet, hides
    // the two of them.
    if (GameObject* touch = ui->PlayerMobileInputs.get()) touch->SetActive(walking);
    if (GameObject* touch = ui->CarMobileInputs.get()) touch->SetActive(driving);
}

// The first taker ends the call: one press goes back in the tablet or the computer, or reaches the
// interface manager, but not two of them.
void InputManager::OnEscape() {
    // Asked each time: the tablet's owner and the computer may come and go during the scene.
    if (PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke()) {
        if (InputSeams::HoldsTablet(inventory)) {
            InputSeams::TabletBack(inventory);
            return;
        }
    }
    if (Computer* computer = EventManager::Computer.Invoke()) {
        if (InputSeams::ComputerIsWorking(computer)) {
            InputSeams::ComputerClickEscape(computer);
            return;
        }
    }
    UI_Manager* ui = ui_Manager ? ui_Manager.get() : EventManager::UIEvents.UIManager.Invoke();
    if (ui) ui->ClickEscape();
}

void InputManager::ChangeStateInput(bool enabled) {
    if (PlayerInput* input = playerInput.get()) input->setEnabled(enabled);
}
