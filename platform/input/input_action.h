#pragma once
// An input action: a named thing the player does ("Jump", "Move"), fed by one or more bindings to
// controls. Actions are evaluated once per frame at frame start (before Update), from RawInput.
//
// Phases and callbacks:
//   Button action: a press (a bound control reaching the press point) gives started, then
//     performed; the release of the last held control gives canceled.
//   Value action (float or 2-D): the value leaving zero gives started, then performed; each later
//     change of the value (and every frame of mouse motion) gives performed; back to zero gives
//     canceled, with a zero value.
// Disabling an action that is started or performed gives canceled at once, so listeners holding a
// value (a move vector) drop it. A button action enabled while one of its controls is already held
// waits for that control's release: the press that switched the map does not act again in the new
// one. An action enabled during the frame's evaluation is first evaluated in the next frame.
//
// With several bindings the most actuated one drives the action (the earlier one on a tie).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/input_control.h"

class InputAction;
class InputActionMap;
class InputActionAsset;
class RebindingOperation;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
enum class InputActionType { Button, Value };
enum class InputValueType { Button, Axis, Vector2 };  // what ReadValue naturally gives

// One entry of an action's binding list. A composite ("2DVector" with up/down/left/right parts,
// "1DAxis" with negative/positive parts) is a head entry followed by one entry per part.
struct InputBinding {
    std::string name;          // composite name ("WASD") or the part ("up"); may be empty
    std::string path;          // control path; on a composite head, the composite kind
    std::string overridePath;  // set by rebinding or loaded overrides; empty = none
    bool isComposite = false;
    bool isPartOfComposite = false;

    const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
};

class InputActionCallbackContext {
public:
    InputAction* action() const { return action_; }
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }

    // float: the value (the length for a 2-D action); glm::vec2: the value ((v, 0) for a float one).
    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const { return magnitude_ >= InputControl::kPressPoint; }

    // The control that drove the action ("<Keyboard>/w" for a W of a composite) and its device's
    // display name ("Keyboard", "Mouse", "Gamepad").
    const std::string& controlPath() const { return controlPath_; }
    const std::string& deviceDisplayName() const { return deviceName_; }
    double time() const { return time_; }  // real time of the evaluation

private:
    friend class InputAction;
    InputAction* action_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Waiting;
    glm::vec2 value_{0};
    float magnitude_ = 0;
    bool vector_ = false;
    std::string controlPath_;
    std::string deviceName_;
    double time_ = 0;
};

template <>
float InputActionCallbackContext::ReadValue<float>() const;
template <>
glm::vec2 InputActionCallbackContext::ReadValue<glm::vec2>() const;

// The listeners of one phase. Owners are keys chosen by the caller (usually `this`); a callback may
// add or remove listeners, and one removed while the event runs is not called any more.
class InputActionEvent {
public:
    using Callback = std::function<void(const InputActionCallbackContext&)>;
    int Add(const void* owner, Callback callback);
    void Remove(const void* owner);  // every callback of that owner
    void RemoveById(int id);
    int count() const { return static_cast<int>(entries_.size()); }

private:
    friend class InputAction;
    struct Entry {
        int id;
        const void* owner;
        Callback callback;
        bool alive = true;
    };
    void Invoke(const InputActionCallbackContext& context);
    void Clear();
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

class InputAction {
public:
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    std::string fullName() const;  // "Player/Jump"
    InputActionMap* actionMap() const { return map_; }
    InputActionType type() const { return type_; }
    InputValueType valueType() const { return valueType_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const { return phase_; }

    // Polling, as of this frame's evaluation. Disabled actions read zero and never pressed.
    template <class T>
    T ReadValue() const;
    bool IsPressed() const { return enabled_ && pressed_; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    const std::string& activeControlPath() const { return activePath_; }  // last control that drove it

    InputActionEvent started, performed, canceled;
    // The same callback on all three phases, and removal of an owner from all three.
    void Subscribe(const void* owner, const InputActionEvent::Callback& callback);
    void Unsubscribe(const void* owner);

    // Overrides replace a binding's path until removed. False (and a warning) for an index out of
    // range, a composite head or a path naming no control; the binding is then unchanged.
    bool ApplyBindingOverride(int bindingIndex, const std::string& path);
    void RemoveBindingOverride(int bindingIndex);
    void RemoveAllBindingOverrides();
    // The index of the first binding whose effective path is `path`, or -1.
    int FindBinding(const std::string& path) const;

    // "E", "Left Button", "Button South"; a composite head gives its parts ("W/A/S/D"). The device
    // layout ("Keyboard") and the effective control path go to the optional outputs. Empty for an
    // index out of range.
    std::string GetBindingDisplayString(int bindingIndex, GamepadStyle style = GamepadStyle::Generic,
                                        std::string* deviceLayout = nullptr,
                                        std::string* controlPath = nullptr) const;

    // Interactive rebinding of one binding (-1: the first binding of the device the chosen control
    // belongs to). Configure the operation, then Start it; see rebinding_operation.h.
    std::shared_ptr<RebindingOperation> PerformInteractiveRebinding(int bindingIndex = -1);

private:
    friend class InputActionAsset;
    friend class InputActionMap;
    friend class InputSystem;
    InputAction(InputActionMap* map, std::string name, InputActionType type, InputValueType valueType);

    struct Sample {
        glm::vec2 value{0};
        float magnitude = 0;
        bool twoDimensional = false;
        const InputControl* control = nullptr;
    };
    void addBinding(InputBinding binding);  // for the loader
    void resolve(size_t index);
    Sample sample() const;
    Sample sampleComposite(size_t head, size_t& next) const;
    void setActive(const InputControl& control);
    void evaluate(std::uint64_t pass);
    void evaluateButton(const Sample& s, bool initial, std::uint64_t pass);
    void evaluateValue(const Sample& s, std::uint64_t pass);
    // Sets the phase and runs its listeners; false when a listener disabled or re-enabled this
    // action (the evaluation then stops).
    bool fire(InputActionPhase phase, InputActionEvent& event);
    void resetState();

    InputActionMap* map_;
    std::string name_;
    InputActionType type_;
    InputValueType valueType_;
    std::vector<InputBinding> bindings_;
    std::vector<std::optional<InputControl>> controls_;  // effective control of each binding

    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    std::uint64_t epoch_ = 0;        // bumped by Enable/Disable, so a pass notices them
    std::uint64_t skipPass_ = 0;     // enabled during this pass: evaluated from the next
    bool initialCheck_ = false;      // first evaluation since enabling
    bool waitForRelease_ = false;
    bool pressed_ = false;
    glm::vec2 value_{0};
    float magnitude_ = 0;
    std::string activePath_;
    std::string activeDevice_;
    bool activeMotion_ = false;
    std::uint64_t pressedPass_ = 0, releasedPass_ = 0, performedPass_ = 0;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const;
