#pragma once
// The one input reader of the game: every action of the game's action asset calls one of its
// handlers, which turn the action into the game's own hooks and values and tell which device the
// player uses. Driving reads carInput every frame; walking, looking, interaction, the inventory
// and the skill key subscribe to the hooks of playerInput; the input manager to Escape.
//
// It lives for the whole run, like the action asset it reads (data/input/actions.json), so the
// device, the control mode and the last axis values carry over from scene to scene. Subscribers
// add their handlers under their own address when enabled and remove them when disabled.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "game/frame/hooks.h"
#include "game/player/input_manager_types.h"
#include "platform/input/input_action.h"

class InputActionAsset;

class InputReader {
public:
    using Device = InputManager_Device;
    using InputType = InputManager_InputType;
    using Context = InputActionCallbackContext;

    // Read by the driving code every frame: the last value of each axis, and the car's keys.
    struct CarInput {
        float gas = 0, brake = 0, steering = 0, nos = 0, handBrake = 0;
        Action<> leftIndicator, rightIndicator, allIndicator, startStopEngine, lowLight, highLight, exitCar,
            changeCam, horn, gearUp, gearDown;
        Action<bool> gearN;
    };

    struct PlayerInputs {
        Action<> playerSkillPanel;
        glm::vec2 lookInput{0};  // the last look value
        Action<const Context&> playerMove, playerLook;
        Action<> playerInteract, playerInventory;
        Action<const Context&> playerJump, playerRun;
    };

    Device device = Device::Keyboard;
    InputType currentInput = InputType::Player;
    CarInput carInput;
    PlayerInputs playerInput;
    Action<> Escape;
    Action<> PlayerHideItem;
    Action<const Context&> Fire;

    // Handlers, one per action (see BindActions for which action calls which).
    void PlayerMove(const Context& c);
    void PlayerRun(const Context& c);
    void PlayerLook(const Context& c);
    void PlayerInteract(const Context& c);
    void PlayerInventory(const Context& c);
    void PlayerSkillPanel(const Context& c);
    void PlayerJump(const Context& c);
    void PlayerDropItem(const Context& c);
    void OnEscape(const Context& c);
    void PlayerFire(const Context& c);
    void CarGas(const Context& c);
    void CarBrake(const Context& c);
    void CarSteering(const Context& c);
    void CarHandBrake(const Context& c);
    void CarNos(const Context& c);
    void CarHorn(const Context& c);
    void CarLowLight(const Context& c);
    void CarHighLight(const Context& c);
    void CarLeftIndicator(const Context& c);
    void CarRightIndicator(const Context& c);
    void CarAllIndicator(const Context& c);
    void CarStartStop(const Context& c);
    void CarExit(const Context& c);
    void CarChangeCamera(const Context& c);
    void CarGearUp(const Context& c);
    void CarGearDown(const Context& c);
    void CarGearN(const Context& c);

    // The device of the action's control: a change of class is taken and logged.
    void FindDevice(const Context& c);
    // "Keyboard" and "Mouse" are the keyboard class; any other device name is a gamepad.
    static Device GetDeviceType(std::string_view deviceDisplayName);
    // The device by its display name, as FindDevice takes it (also used for the input layer's
    // own device notice, so moving the mouse switches back without any action).
    void SetDevice(std::string_view deviceDisplayName);

    // Every action of the asset calls its handler by the action's name ("Interact" ->
    // PlayerInteract, "Gas" -> CarGas, "Escape" -> OnEscape, in every map). Binding another asset
    // first lets go of the one before.
    void BindActions(InputActionAsset* asset);
    InputActionAsset* boundActions() const { return bound_; }

    // The reader of the game, bound to the game's actions once they are loaded.
    static InputReader& Shared();
    // The game's action asset, read from data/input/actions.json at first use and kept for the
    // run; nullptr (the fault logged once) when the file cannot be used.
    static InputActionAsset* Actions();
    // Reads the asset now; the problem when it cannot be used. For start-up, which should stop
    // on a broken file rather than run without controls.
    static std::optional<std::string> LoadShipped();
    // Tests: an asset from another file (or back to the shipped one with an empty path).
    static std::optional<std::string> LoadActionsFrom(const std::filesystem::path& file);

    // Tests: device, mode and values back to a new reader's; subscriptions stay with their owners.
    void ResetState();

private:
    void Unbind();
    InputActionAsset* bound_ = nullptr;
};
