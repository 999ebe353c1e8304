#pragma once
// The input layer's once-per-frame pass, run by an engine frame-start hook (so callbacks come
// before the frame's Update). In order: the device-changed notice, running rebinding operations,
// then every live action asset in creation order (its maps and actions in file order).
//
// Engine::Reset puts every action back to its enabled/disabled state with no press in progress and
// drops running rebinding operations, all without callbacks (their listeners may be gone).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class InputActionAsset;
class RebindingOperation;

class InputSystem {
public:
    static std::uint64_t passCount() { return pass_; }  // number of the latest pass
    static bool inPass() { return inPass_; }

    // The device used last ("Keyboard", "Mouse", "Gamepad") as of the latest pass. The notice is
    // raised when it changes between keyboard-and-mouse and gamepad; its argument is the new device.
    static const std::string& lastDevice();
    static bool gamepadInUse();
    using DeviceChangedCallback = std::function<void(const std::string& device)>;
    static void AddDeviceChangedListener(const void* owner, DeviceChangedCallback callback);
    static void RemoveDeviceChangedListeners(const void* owner);

    // A control taken by a rebinding (chosen, or the cancel key) reads as released to every action
    // until it is let go, so the key press that ends a rebinding does not act in the game too.
    static void SuppressUntilReleased(const std::string& sourceKey);
    static bool IsSuppressed(std::string_view sourceKey);

private:
    friend class InputActionAsset;
    static void Update();  // the pass, from the engine's frame-start hook
    friend class RebindingOperation;
    static void Install();
    static void Register(InputActionAsset* asset);
    static void Unregister(InputActionAsset* asset);
    static void Track(std::shared_ptr<RebindingOperation> operation);
    static void Untrack(const RebindingOperation* operation);
    static void OnReset();

    static inline std::uint64_t pass_ = 0;
    static inline bool inPass_ = false;
};
