/*
 * Holds the live assets, rebinding operations, device listeners and suppressed controls in one
 * process-wide state, and works through them once a frame in Update. Register, Track and
 * AddDeviceChangedListener call Install first, so the engine hooks are in place before there is
 * anything to run. Callbacks raised by the pass may change the lists it walks, so it goes over
 * copies, or by index for assets.
 */
#include "platform/input/input_system.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_control.h"
#include "platform/input/raw_input.h"
#include "platform/input/rebinding_operation.h"

namespace {
struct DeviceListener {
    const void* owner;
    InputSystem::DeviceChangedCallback callback;
    bool alive = true;
};

struct SystemState {
    // OnReset leaves this set, along with the assets and listeners, so the engine hooks are added
    // only once.
    bool installed = false;
    std::vector<InputActionAsset*> assets;
    std::vector<std::shared_ptr<RebindingOperation>> operations;
    // Source keys; std::less<> lets IsSuppressed look up a string_view without building a string.
    std::set<std::string, std::less<>> suppressed;
    std::vector<std::shared_ptr<DeviceListener>> deviceListeners;
    std::string device = "Keyboard";
    bool gamepad = false;
};

// Never destroyed: assets held by statics may unregister during exit.
SystemState& S() {
    static SystemState* state = new SystemState;
    return *state;
}
}  // namespace

void InputSystem::Install() {
    SystemState& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::Get().AddFrameStartHook([] { Update(); }, true);
    Engine::Get().AddResetHook([] { OnReset(); });
}

void InputSystem::Register(InputActionAsset* asset) {
    Install();
    S().assets.push_back(asset);
}

void InputSystem::Unregister(InputActionAsset* asset) {
    SystemState& s = S();
    std::erase(s.assets, asset);
    // An operation holds a plain pointer to its action, so it has to end along with the asset that
    // owns the action.
    std::erase_if(s.operations, [asset](const std::shared_ptr<RebindingOperation>& op) {
        if (op->action()->actionMap()->asset() != asset) return false;
        op->drop();
        return true;
    });
}

void InputSystem::Track(std::shared_ptr<RebindingOperation> operation) {
    Install();
    S().operations.push_back(std::move(operation));
}

void InputSystem::Untrack(const RebindingOperation* operation) {
    std::erase_if(S().operations, [operation](const auto& op) { return op.get() == operation; });
}

void InputSystem::OnReset() {
    SystemState& s = S();
    for (InputActionAsset* a : s.assets) a->resetStates();
    // The list is emptied before drop runs, because drop destroys the stored callbacks and
    // whatever they captured.
    const auto operations = std::move(s.operations);
    s.operations.clear();
    for (const auto& op : operations) op->drop();
    s.suppressed.clear();
    s.device = "Keyboard";
    s.gamepad = false;
}

const std::string& InputSystem::lastDevice() { return S().device; }

bool InputSystem::gamepadInUse() { return S().gamepad; }

void InputSystem::AddDeviceChangedListener(const void* owner, DeviceChangedCallback callback) {
    Install();
    S().deviceListeners.push_back(std::make_shared<DeviceListener>(DeviceListener{owner, std::move(callback)}));
}

void InputSystem::RemoveDeviceChangedListeners(const void* owner) {
    std::erase_if(S().deviceListeners, [owner](const std::shared_ptr<DeviceListener>& l) {
        if (l->owner != owner) return false;
        l->alive = false;
        return true;
    });
}

void InputSystem::SuppressUntilReleased(const std::string& sourceKey) { S().suppressed.insert(sourceKey); }

bool InputSystem::IsSuppressed(std::string_view sourceKey) {
    const SystemState& s = S();
    return !s.suppressed.empty() && s.suppressed.count(sourceKey) != 0;
}

void InputSystem::Update() {
    SystemState& s = S();
    ++pass_;
    inPass_ = true;

    // Runs before the assets are evaluated, so a control let go by this pass counts again at once.
    // A key that does not parse is removed too, as it could never read as released.
    std::erase_if(s.suppressed, [](const std::string& key) {
        const std::optional<InputControl> c = InputControl::Parse(key);
        return !c || c->Magnitude() < InputControl::kReleasePoint;
    });

    s.device = RawInput::lastDevice();
    // Going from Keyboard to Mouse leaves pad false both times: lastDevice changes but no notice
    // is raised.
    if (const bool pad = s.device == "Gamepad"; pad != s.gamepad) {
        s.gamepad = pad;
        // Listeners added by a callback wait for the next change. One removed by an earlier
        // callback is still in this copy, and its alive flag keeps it from being called.
        const auto listeners = s.deviceListeners;
        const std::string device = s.device;
        for (const auto& l : listeners)
            if (l->alive) l->callback(device);
    }

    // The copy keeps each operation alive while process untracks it. An operation started by a
    // callback is first processed in the next pass.
    const auto operations = s.operations;
    for (const auto& op : operations) op->process();

    // By index: a callback may create another asset.
    for (size_t i = 0; i < s.assets.size(); ++i) s.assets[i]->evaluate(pass_);
    inPass_ = false;
}
