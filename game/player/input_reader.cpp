/*
 * Turns the callbacks of the input actions into events and stored values that the game listens to
 * or polls. load reads an action file and gives it to the shared reader, whose BindActions
 * subscribes a handler to each action with a known name. Walking handlers mostly raise events in
 * playerInput, while driving axes are stored in carInput and driving buttons raise events there.
 * The device in use is tracked along the way, both by the input layer's notice and by FindDevice
 * in several handlers.
 */
#include "game/player/input_reader.h"

#include <map>

#include "game/frame/tq_helper.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_system.h"

namespace {

using Handler = void (InputReader::*)(const InputActionCallbackContext&);

// Which handler each action of the asset calls, by the action's name in any map.
const std::map<std::string, Handler, std::less<>>& handlers() {
    // The names are matched exactly and without regard to the map, so an "Escape" action in
    // several maps reaches the same handler. A new action in the file does nothing until it has an
    // entry here.
    static const std::map<std::string, Handler, std::less<>> table{
        {"Move", &InputReader::PlayerMove},
        {"Run", &InputReader::PlayerRun},
        {"Look", &InputReader::PlayerLook},
        {"Interact", &InputReader::PlayerInteract},
        {"Inventory", &InputReader::PlayerInventory},
        {"SkillPanel", &InputReader::PlayerSkillPanel},
        {"Jump", &InputReader::PlayerJump},
        {"DropItem", &InputReader::PlayerDropItem},
        {"Escape", &InputReader::OnEscape},
        {"Fire", &InputReader::PlayerFire},
        {"Gas", &InputReader::CarGas},
        {"Brake", &InputReader::CarBrake},
        {"Steering", &InputReader::CarSteering},
        {"HandBrake", &InputReader::CarHandBrake},
        {"NOS", &InputReader::CarNos},
        {"Horn", &InputReader::CarHorn},
        {"LowLight", &InputReader::CarLowLight},
        {"HighLight", &InputReader::CarHighLight},
        {"LeftIndicator", &InputReader::CarLeftIndicator},
        {"RightIndicator", &InputReader::CarRightIndicator},
        {"AllIndicator", &InputReader::CarAllIndicator},
        {"StartStop", &InputReader::CarStartStop},
        {"Exit", &InputReader::CarExit},
        {"ChangeCamera", &InputReader::CarChangeCamera},
        {"GearUp", &InputReader::CarGearUp},
        {"GearDown", &InputReader::CarGearDown},
        {"GearN", &InputReader::CarGearN},
    };
    return table;
}

// The one loaded asset and how its loading went. `tried` is set after a failure too, which tells
// "not loaded yet" from "could not be loaded".
struct ActionsState {
    std::unique_ptr<InputActionAsset> asset;
    bool tried = false;
    std::string problem;
};

// Never destroyed: the asset and the reader hold each other's callbacks, and statics of other
// files may still unsubscribe while the program exits.
ActionsState& actionsState() {
    static ActionsState* state = new ActionsState;
    return *state;
}

std::filesystem::path shippedFile() { return Application::contentPath() / "input" / "actions.json"; }

// Replaces the current asset and returns nothing on success, or the problem as text. A failure
// also drops the asset that was in use, so the earlier controls do not stay behind.
std::optional<std::string> load(const std::filesystem::path& file) {
    ActionsState& s = actionsState();
    std::string error;
    std::unique_ptr<InputActionAsset> asset = InputActionAsset::Load(file, &error);
    s.tried = true;
    if (!asset) {
        s.problem = error.empty() ? "cannot read " + file.string() : error;
        Log::Error("InputReader: " + s.problem + "; the game has no controls");
        // Unbinding walks the old asset's actions, so it has to come before the reset that
        // destroys them.
        InputReader::Shared().BindActions(nullptr);
        s.asset.reset();
        return s.problem;
    }
    s.problem.clear();
    InputReader::Shared().BindActions(asset.get());
    s.asset = std::move(asset);  // the old asset goes only after the reader let go of it
    return std::nullopt;
}

}  // namespace

// Created on first call and never deleted, which lets the device listener keep a plain pointer to
// it.
InputReader& InputReader::Shared() {
    static InputReader* reader = [] {
        auto* r = new InputReader;
        // The input layer's own notice also sees mouse motion, which no handler detects.
        InputSystem::AddDeviceChangedListener(r, [r](const std::string& device) { r->SetDevice(device); });
        return r;
    }();
    return *reader;
}

// Loads the shipped file on first use. After a failed try it returns nullptr without reading the
// disk again; LoadShipped is the way to retry.
InputActionAsset* InputReader::Actions() {
    ActionsState& s = actionsState();
    if (!s.tried) load(shippedFile());
    return s.asset.get();
}

std::optional<std::string> InputReader::LoadShipped() {
    ActionsState& s = actionsState();
    // Any asset that loaded well is kept, including one from LoadActionsFrom; the shipped file is
    // read only when there is none or the last load failed.
    if (s.tried && s.asset && s.problem.empty()) return std::nullopt;
    return load(shippedFile());
}

std::optional<std::string> InputReader::LoadActionsFrom(const std::filesystem::path& file) {
    // An empty path means the shipped file, which is then read again even if it is already loaded.
    return load(file.empty() ? shippedFile() : file);
}

// Lets go of the former asset first, so binding the same asset twice does not make its handlers
// run twice. nullptr just unbinds. The asset is not owned here and must live until the next
// BindActions or Unbind.
void InputReader::BindActions(InputActionAsset* asset) {
    Unbind();
    bound_ = asset;
    if (!asset) return;
    for (const auto& map : asset->actionMaps())
        for (const auto& action : map->actions()) {
            auto it = handlers().find(action->name());
            // Actions without a handler are skipped, not treated as an error.
            if (it == handlers().end()) continue;
            const Handler handler = it->second;
            action->Subscribe(this, [this, handler](const Context& c) { (this->*handler)(c); });
        }
}

void InputReader::Unbind() {
    if (!bound_) return;
    // Goes over all actions, also those BindActions skipped, so the handler table need not be
    // consulted again.
    for (const auto& map : bound_->actionMaps())
        for (const auto& action : map->actions()) action->Unsubscribe(this);
    bound_ = nullptr;
}

// Clears the device, the mode and the held values, so a pedal or look value from before does not
// linger. Subscribers to the events and the bound asset are kept.
void InputReader::ResetState() {
    device = Device::Keyboard;
    currentInput = InputType::Player;
    carInput.gas = carInput.brake = carInput.steering = carInput.nos = carInput.handBrake = 0;
    playerInput.lookInput = glm::vec2(0);
}

// ---- device ----

InputReader::Device InputReader::GetDeviceType(std::string_view name) {
    // Whatever is not exactly "Keyboard" or "Mouse" counts as a pad, an empty name included;
    // FindDevice therefore filters empty names out.
    return name == "Keyboard" || name == "Mouse" ? Device::Keyboard : Device::GamePad;
}

void InputReader::SetDevice(std::string_view deviceDisplayName) {
    const Device kind = GetDeviceType(deviceDisplayName);
    // Mouse and keyboard are one kind, so moving between them changes nothing and logs nothing.
    if (kind == device) return;
    device = kind;
    Log::Info("device değişti! yeni device : " + TQHelper::Bold(DeviceName(kind)));
}

void InputReader::FindDevice(const Context& c) {
    if (!c.deviceDisplayName().empty()) SetDevice(c.deviceDisplayName());
}

// ---- walking ----

void InputReader::PlayerMove(const Context& c) { playerInput.playerMove.Invoke(c); }

// Passed on in whatever phase it arrives, not just when performed, so that a listener can also see
// the key let go.
void InputReader::PlayerRun(const Context& c) { playerInput.playerRun.Invoke(c); }

void InputReader::PlayerLook(const Context& c) {
    // Stored before the event is raised, so a listener that reads lookInput sees the new value.
    playerInput.lookInput = c.ReadValue<glm::vec2>();
    playerInput.playerLook.Invoke(c);
}

void InputReader::PlayerInteract(const Context& c) {
    // The device is settled before the event, so what a listener opens in response already sees
    // the device that was pressed. The other handlers that call FindDevice keep this order.
    FindDevice(c);
    if (c.performed()) playerInput.playerInteract.Invoke();
}

void InputReader::PlayerInventory(const Context& c) {
    FindDevice(c);
    if (c.performed()) playerInput.playerInventory.Invoke();
}

void InputReader::PlayerSkillPanel(const Context& c) {
    FindDevice(c);
    if (c.performed()) playerInput.playerSkillPanel.Invoke();
}

void InputReader::PlayerJump(const Context& c) {
    FindDevice(c);
    // Unlike the other walking buttons limited to performed, this one hands its context on to the
    // listeners.
    if (c.performed()) playerInput.playerJump.Invoke(c);
}

void InputReader::PlayerDropItem(const Context& c) {
    FindDevice(c);
    if (c.performed()) PlayerHideItem.Invoke();
}

void InputReader::OnEscape(const Context& c) {
    FindDevice(c);
    if (c.performed()) Escape.Invoke();
}

void InputReader::PlayerFire(const Context& c) {
    FindDevice(c);
    // No check for performed: a tool that works while held needs the release as well as the press.
    Fire.Invoke(c);
}

// ---- driving ----

void InputReader::CarGas(const Context& c) { carInput.gas = c.ReadValue<float>(); }
// The axes are only stored, with no event: the last value stands until the next callback or
// ResetState.
void InputReader::CarBrake(const Context& c) { carInput.brake = c.ReadValue<float>(); }
void InputReader::CarSteering(const Context& c) { carInput.steering = c.ReadValue<float>(); }
void InputReader::CarHandBrake(const Context& c) { carInput.handBrake = c.ReadValue<float>(); }
void InputReader::CarNos(const Context& c) { carInput.nos = c.ReadValue<float>(); }

void InputReader::CarHorn(const Context& c) {
    // The driving buttons raise their event only in the performed phase, so the start and the
    // release of one press do not count as further presses.
    if (c.performed()) carInput.horn.Invoke();
}
void InputReader::CarLowLight(const Context& c) {
    if (c.performed()) carInput.lowLight.Invoke();
}
void InputReader::CarHighLight(const Context& c) {
    if (c.performed()) carInput.highLight.Invoke();
}
void InputReader::CarLeftIndicator(const Context& c) {
    if (c.performed()) carInput.leftIndicator.Invoke();
}
void InputReader::CarRightIndicator(const Context& c) {
    if (c.performed()) carInput.rightIndicator.Invoke();
}
void InputReader::CarAllIndicator(const Context& c) {
    if (c.performed()) carInput.allIndicator.Invoke();
}
void InputReader::CarStartStop(const Context& c) {
    if (c.performed()) carInput.startStopEngine.Invoke();
}
void InputReader::CarExit(const Context& c) {
    if (c.performed()) carInput.exitCar.Invoke();
}
void InputReader::CarChangeCamera(const Context& c) {
    if (c.performed()) carInput.changeCam.Invoke();
}
void InputReader::CarGearUp(const Context& c) {
    if (c.performed()) carInput.gearUp.Invoke();
}
void InputReader::CarGearDown(const Context& c) {
    if (c.performed()) carInput.gearDown.Invoke();
}
void InputReader::CarGearN(const Context& c) {
    // Passes a fixed true, since this handler reports the press alone and has no matching false
    // for the release.
    if (c.performed()) carInput.gearN.Invoke(true);
}
