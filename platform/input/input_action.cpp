/*
 * Turns bound controls into one value and a phase per action, and tells listeners when these
 * change. Binding paths are parsed into controls_, kept index for index beside bindings_, and
 * parsed again when an override changes. In each pass evaluate takes a sample of the strongest
 * binding, then evaluateButton or evaluateValue updates the stored state and calls fire. State is
 * written before listeners run, so one that polls the action sees the new values. Enable and
 * Disable bump epoch_, which tells a running evaluation that a listener switched the action.
 */
#include "platform/input/input_action.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_action_map.h"
#include "platform/input/input_system.h"
#include "platform/input/raw_input.h"
#include "platform/input/rebinding_operation.h"

namespace {
bool suppressed(const InputControl& control) { return InputSystem::IsSuppressed(control.sourceKey()); }

// Parts in reading order, for display ("W/A/S/D").
std::vector<std::string> displayOrder(const std::string& composite) {
    if (composite == "1DAxis") return {"negative", "positive"};
    // Every kind other than "1DAxis" is treated as two-dimensional, as in sampleComposite.
    return {"up", "left", "down", "right"};
}
}  // namespace

// ---- context ----

template <>
float InputActionCallbackContext::ReadValue<float>() const {
    return vector_ ? magnitude_ : value_.x;
}

template <>
glm::vec2 InputActionCallbackContext::ReadValue<glm::vec2>() const {
    return value_;
}

// ---- listeners ----

int InputActionEvent::Add(const void* owner, Callback callback) {
    const int id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, owner, std::move(callback)}));
    return id;
}

void InputActionEvent::Remove(const void* owner) {
    std::erase_if(entries_, [owner](const std::shared_ptr<Entry>& e) {
        if (e->owner != owner) return false;
        // Erasing alone is not enough: a running Invoke may still hold this entry in its snapshot
        // and checks the flag before calling.
        e->alive = false;
        return true;
    });
}

void InputActionEvent::RemoveById(int id) {
    std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
        if (e->id != id) return false;
        e->alive = false;
        return true;
    });
}

void InputActionEvent::Clear() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
}

void InputActionEvent::Invoke(const InputActionCallbackContext& context) {
    // The copy lets callbacks add or remove listeners without breaking the loop, and keeps a
    // callback alive while it removes itself. Listeners added now are first called at the next
    // event.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& e : snapshot)
        if (e->alive) e->callback(context);
}

// ---- action ----

InputAction::InputAction(InputActionMap* map, std::string name, InputActionType type, InputValueType valueType)
    : map_(map), name_(std::move(name)), type_(type), valueType_(valueType) {}

std::string InputAction::fullName() const { return map_->name() + "/" + name_; }

void InputAction::addBinding(InputBinding binding) {
    bindings_.push_back(std::move(binding));
    // Adds the matching slot first, because resolve writes to controls_ at the same index.
    controls_.emplace_back();
    resolve(bindings_.size() - 1);
}

void InputAction::resolve(size_t index) {
    const InputBinding& b = bindings_[index];
    // Composite heads have no control, as their path names a kind. An unparsable path also leaves
    // the slot empty, and sampling passes over it.
    controls_[index] = b.isComposite ? std::nullopt : InputControl::Parse(b.effectivePath());
}

void InputAction::resetState() {
    pressed_ = false;
    waitForRelease_ = false;
    initialCheck_ = false;
    value_ = glm::vec2(0);
    magnitude_ = 0;
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    // The bump also covers a listener that disables and re-enables the action: enabled_ looks
    // unchanged afterwards, but the epoch does not.
    ++epoch_;
    resetState();
    phase_ = InputActionPhase::Waiting;
    initialCheck_ = true;
    skipPass_ = InputSystem::inPass() ? InputSystem::passCount() : 0;
}

void InputAction::Disable() {
    if (!enabled_) return;
    // Read before the reset below, which is followed by overwriting the phase.
    const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    enabled_ = false;
    ++epoch_;
    resetState();
    phase_ = InputActionPhase::Disabled;
    if (!inProgress) return;
    const std::uint64_t epoch = epoch_;
    // The state is already cleared, so listeners get a zero value. fire leaves the phase at
    // Canceled, so it is set back to Disabled unless a listener has enabled the action again.
    fire(InputActionPhase::Canceled, canceled);
    if (epoch_ == epoch) phase_ = InputActionPhase::Disabled;
}

bool InputAction::WasPressedThisFrame() const {
    // Zero means never pressed and must not match a pass count that is itself still zero.
    return enabled_ && pressedPass_ != 0 && pressedPass_ == InputSystem::passCount();
}

bool InputAction::WasReleasedThisFrame() const {
    return enabled_ && releasedPass_ != 0 && releasedPass_ == InputSystem::passCount();
}

bool InputAction::WasPerformedThisFrame() const {
    return enabled_ && performedPass_ != 0 && performedPass_ == InputSystem::passCount();
}

template <>
float InputAction::ReadValue<float>() const {
    if (!enabled_) return 0;
    return valueType_ == InputValueType::Vector2 ? magnitude_ : value_.x;
}

template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const {
    return enabled_ ? value_ : glm::vec2(0);
}

void InputAction::Subscribe(const void* owner, const InputActionEvent::Callback& callback) {
    started.Add(owner, callback);
    performed.Add(owner, callback);
    canceled.Add(owner, callback);
}

void InputAction::Unsubscribe(const void* owner) {
    started.Remove(owner);
    performed.Remove(owner);
    canceled.Remove(owner);
}

// ---- overrides and display ----

bool InputAction::ApplyBindingOverride(int bindingIndex, const std::string& path) {
    const std::string where = "binding " + std::to_string(bindingIndex) + " of " + fullName();
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) {
        Log::Warning("Input: cannot override " + where + ": there is no such binding");
        return false;
    }
    InputBinding& b = bindings_[static_cast<size_t>(bindingIndex)];
    if (b.isComposite) {
        Log::Warning("Input: cannot override " + where + ": it is a composite; override its parts");
        return false;
    }
    // An empty path means "no override", so it removes the present one and counts as success.
    if (path.empty()) {
        RemoveBindingOverride(bindingIndex);
        return true;
    }
    // Checked before anything is written, so a bad path leaves the old override working.
    if (!InputControl::Parse(path)) {
        Log::Warning("Input: cannot override " + where + ": no control '" + path + "'");
        return false;
    }
    // Choosing the default path clears the override instead of storing a copy of the default.
    b.overridePath = path == b.path ? "" : path;
    // Sampling reads controls_, not the paths, so the change has no effect until this runs.
    resolve(static_cast<size_t>(bindingIndex));
    return true;
}

void InputAction::RemoveBindingOverride(int bindingIndex) {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return;
    bindings_[static_cast<size_t>(bindingIndex)].overridePath.clear();
    resolve(static_cast<size_t>(bindingIndex));
}

void InputAction::RemoveAllBindingOverrides() {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        bindings_[i].overridePath.clear();
        resolve(i);
    }
}

int InputAction::FindBinding(const std::string& path) const {
    // Composite heads are skipped since their path is a kind, not a control. The comparison is by
    // exact text.
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (!bindings_[i].isComposite && bindings_[i].effectivePath() == path) return static_cast<int>(i);
    return -1;
}

std::string InputAction::GetBindingDisplayString(int bindingIndex, GamepadStyle style, std::string* deviceLayout,
                                                 std::string* controlPath) const {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return "";
    const size_t index = static_cast<size_t>(bindingIndex);
    const InputBinding& b = bindings_[index];
    if (!b.isComposite) {
        const std::optional<InputControl>& c = controls_[index];
        if (deviceLayout) *deviceLayout = c ? c->deviceName() : "";
        if (controlPath) *controlPath = b.effectivePath();
        return c ? c->DisplayName(style) : b.effectivePath();
    }
    std::string text, layout;
    for (const std::string& part : displayOrder(b.path)) {
        // Scans all the parts for each direction, so two "up" parts appear side by side wherever
        // they stand in the list. The first binding that is not a part ends the composite.
        for (size_t j = index + 1; j < bindings_.size() && bindings_[j].isPartOfComposite; ++j) {
            if (bindings_[j].name != part) continue;
            const std::optional<InputControl>& c = controls_[j];
            if (!text.empty()) text += "/";
            text += c ? c->DisplayName(style) : bindings_[j].effectivePath();
            if (layout.empty() && c) layout = c->deviceName();
        }
    }
    if (deviceLayout) *deviceLayout = layout;
    if (controlPath) *controlPath = b.path;
    return text;
}

std::shared_ptr<RebindingOperation> InputAction::PerformInteractiveRebinding(int bindingIndex) {
    return std::shared_ptr<RebindingOperation>(new RebindingOperation(this, bindingIndex));
}

// ---- evaluation ----

InputAction::Sample InputAction::sampleComposite(size_t head, size_t& next) const {
    float up = 0, down = 0, left = 0, right = 0, negative = 0, positive = 0, strongest = 0;
    Sample s;
    // On return next is the index just past the last part, where sample goes on.
    for (next = head + 1; next < bindings_.size() && bindings_[next].isPartOfComposite; ++next) {
        const std::optional<InputControl>& c = controls_[next];
        if (!c || suppressed(*c)) continue;
        const float m = c->Magnitude();
        const std::string& part = bindings_[next].name;
        float* slot = part == "up"         ? &up
                      : part == "down"     ? &down
                      : part == "left"     ? &left
                      : part == "right"    ? &right
                      : part == "negative" ? &negative
                                           : &positive;
        *slot = std::max(*slot, m);
        if (m > strongest) {
            strongest = m;
            s.control = &*c;
        }
    }
    if (bindings_[head].path == "1DAxis") {
        s.value = {positive - negative, 0};
        s.magnitude = std::fabs(s.value.x);
    } else {
        // Opposite directions cancel. Up and right at 1 give (1, 1), length 1.41, scaled to about
        // (0.71, 0.71) with magnitude 1; 0.5 and 0.5 stay as they are, with length 0.71.
        s.value = {right - left, up - down};
        const float len = glm::length(s.value);
        if (len > 1) s.value /= len;  // diagonals of digital keys move no faster than straight
        s.magnitude = std::min(len, 1.0f);
        s.twoDimensional = true;
    }
    // Opposite keys held together can cancel to zero, and then no control drives the action.
    if (s.magnitude == 0) s.control = nullptr;
    return s;
}

InputAction::Sample InputAction::sample() const {
    Sample best;
    for (size_t i = 0; i < bindings_.size();) {
        Sample s;
        if (bindings_[i].isComposite) {
            // head is passed by value and next by reference, so i can serve as both: it moves on
            // while head stays put.
            s = sampleComposite(i, i);
        } else {
            const std::optional<InputControl>& c = controls_[i];
            if (!bindings_[i].isPartOfComposite && c && !suppressed(*c)) {
                s.value = c->Read();
                s.twoDimensional = c->twoDimensional();
                s.magnitude = s.twoDimensional ? glm::length(s.value) : std::fabs(s.value.x);
                if (s.magnitude > 0) s.control = &*c;
            }
            ++i;
        }
        if (s.magnitude > best.magnitude) best = s;
    }
    // An action that is not 2-D takes the length of a 2-D control: a stick at (0.6, 0.8) reads 1.
    if (valueType_ != InputValueType::Vector2) best.value = {best.twoDimensional ? best.magnitude : best.value.x, 0};
    return best;
}

void InputAction::setActive(const InputControl& control) {
    // Copies what is needed, because the sample's pointer leads into controls_, which a listener
    // can change through an override.
    activePath_ = control.path();
    activeDevice_ = control.deviceName();
    activeMotion_ = control.isMotion();
}

bool InputAction::fire(InputActionPhase phase, InputActionEvent& event) {
    phase_ = phase;
    // Taken before the listeners run and compared afterwards; on false the caller must leave the
    // state alone, as Enable or Disable has already set it.
    const std::uint64_t epoch = epoch_;
    InputActionCallbackContext c;
    c.action_ = this;
    c.phase_ = phase;
    c.value_ = value_;
    c.magnitude_ = magnitude_;
    c.vector_ = valueType_ == InputValueType::Vector2;
    c.controlPath_ = activePath_;
    c.deviceName_ = activeDevice_;
    c.time_ = Time::realtimeAsDouble();
    event.Invoke(c);
    return epoch_ == epoch;
}

void InputAction::evaluate(std::uint64_t pass) {
    if (!enabled_ || skipPass_ == pass) return;
    const bool initial = initialCheck_;
    // Cleared before sampling, so only the first evaluation after enabling counts as initial. Only
    // button actions use it; a value action starts at once from a control already held.
    initialCheck_ = false;
    const Sample s = sample();
    if (type_ == InputActionType::Button)
        evaluateButton(s, initial, pass);
    else
        evaluateValue(s, pass);
}

void InputAction::evaluateButton(const Sample& s, bool initial, std::uint64_t pass) {
    if (waitForRelease_) {
        // The action stays silent until the level falls below the release point, and that pass
        // only ends the wait. A new press can act from the next pass on.
        if (s.magnitude < InputControl::kReleasePoint) waitForRelease_ = false;
        return;
    }
    if (!pressed_) {
        if (s.magnitude < InputControl::kPressPoint) return;
        // A control held since before the action was enabled is the press that switched the map.
        const bool heldBefore = !s.control->buttonLike() || !RawInput::PressedThisFrame(s.control->rawName());
        // Controls that are not button-like have no press to look up, so they count as held
        // before. A key pressed in this very frame does not, and acts normally.
        if (initial && heldBefore) {
            waitForRelease_ = true;
            return;
        }
        value_ = s.value;
        magnitude_ = s.magnitude;
        setActive(*s.control);
        pressed_ = true;
        pressedPass_ = pass;
        // If a started listener disables the action, performed must not follow.
        if (!fire(InputActionPhase::Started, started)) return;
        performedPass_ = pass;
        fire(InputActionPhase::Performed, performed);
        return;
    }
    value_ = s.value;
    magnitude_ = s.magnitude;
    // At full release there may be no driving control; the last one is then kept, so canceled
    // still names it.
    if (s.control) setActive(*s.control);
    // Holding gives no further events, though the value stays current for polling. The release is
    // judged on the strongest binding, so letting go of one of two held keys does not end the
    // press.
    if (s.magnitude >= InputControl::kReleasePoint) return;
    pressed_ = false;
    releasedPass_ = pass;
    if (!fire(InputActionPhase::Canceled, canceled)) return;
    // Waiting allows the next press to start again; it is skipped if a listener has changed the
    // phase itself.
    phase_ = InputActionPhase::Waiting;
}

void InputAction::evaluateValue(const Sample& s, std::uint64_t pass) {
    // Pressed state is tracked for polling apart from the phases: a value above zero but below the
    // press point starts the action without counting as a press.
    if (!pressed_ && s.magnitude >= InputControl::kPressPoint) {
        pressed_ = true;
        pressedPass_ = pass;
    } else if (pressed_ && s.magnitude < InputControl::kReleasePoint) {
        pressed_ = false;
        releasedPass_ = pass;
    }
    const glm::vec2 previous = value_;
    // Must be compared before setActive overwrites the path. A switch to another control with an
    // equal value still gives performed.
    const bool pathChanged = s.control && s.control->path() != activePath_;
    value_ = s.value;
    magnitude_ = s.magnitude;
    if (s.control) setActive(*s.control);
    const bool actuated = s.magnitude > 0;
    if (phase_ == InputActionPhase::Waiting) {
        if (!actuated) return;
        if (!fire(InputActionPhase::Started, started)) return;
        performedPass_ = pass;
        fire(InputActionPhase::Performed, performed);
        return;
    }
    if (!actuated) {
        // With magnitude zero the stored value is zero too, so listeners receive the zero that
        // ends the motion.
        if (!fire(InputActionPhase::Canceled, canceled)) return;
        phase_ = InputActionPhase::Waiting;
        return;
    }
    // Motion is reported even when the value repeats: 3 pixels in each of two frames is 6 pixels
    // of travel, and the second frame would otherwise be lost.
    if (value_ != previous || pathChanged || activeMotion_) {
        performedPass_ = pass;
        fire(InputActionPhase::Performed, performed);
    }
}
