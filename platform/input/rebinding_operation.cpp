/*
 * Runs a rebinding as a small state machine driven by the input pass. Start checks the target,
 * records where the analog controls stand and hands the operation to InputSystem, which then calls
 * process each pass. process gathers candidates, waits out the deadline from the first one and
 * passes the best to complete, which either refuses it as a conflict or writes the override. On
 * each ending with callbacks, the operation is untracked and its final state set before they run,
 * so they may dispose it or start another.
 */
#include "platform/input/rebinding_operation.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_action.h"
#include "platform/input/input_action_map.h"
#include "platform/input/input_control.h"
#include "platform/input/input_system.h"
#include "platform/input/raw_input.h"

namespace {
// For example, 0.1f widens to about 0.1000000015, so a pass exactly 0.1 s after the match would
// otherwise just miss the deadline.
constexpr double kTimeSlack = 1e-6;  // the wait is given as a float

// Analog controls that can be chosen by pushing them past the press point.
const std::vector<std::string>& analogButtons() {
    static const std::vector<std::string> paths{
        "<Gamepad>/leftTrigger",     "<Gamepad>/rightTrigger",   "<Gamepad>/leftStick/up",
        "<Gamepad>/leftStick/down",  "<Gamepad>/leftStick/left", "<Gamepad>/leftStick/right",
        "<Gamepad>/rightStick/up",   "<Gamepad>/rightStick/down", "<Gamepad>/rightStick/left",
        "<Gamepad>/rightStick/right"};
    return paths;
}

const std::vector<std::string>& analogVectors() {
    // For bindings that want a whole stick; the d-pad is added by collect, since it arrives as
    // button presses.
    static const std::vector<std::string> paths{"<Gamepad>/leftStick", "<Gamepad>/rightStick"};
    return paths;
}

bool isGamepad(const std::string& path) { return path.rfind("<Gamepad>", 0) == 0; }

bool under(const std::string& path, const std::string& prefix) {
    if (path.rfind(prefix, 0) != 0) return false;
    // The match must end at a path boundary: "<Gamepad>/leftStick" covers "<Gamepad>/leftStick/up"
    // but not "<Gamepad>/leftStickPress".
    return path.size() == prefix.size() || prefix.back() == '/' || path[prefix.size()] == '/';
}

std::string devicePrefix(std::string prefix) {
    // Brings both spellings to one form: "Mouse" becomes "<Mouse>" and "Gamepad/leftStick" becomes
    // "<Gamepad>/leftStick".
    if (!prefix.empty() && prefix.front() != '<') {
        const size_t slash = prefix.find('/');
        prefix = "<" + prefix.substr(0, slash) + ">" + (slash == std::string::npos ? "" : prefix.substr(slash));
    }
    return prefix;
}
}  // namespace

RebindingOperation::RebindingOperation(InputAction* action, int bindingIndex)
    : action_(action), bindingIndex_(bindingIndex) {}

RebindingOperation::~RebindingOperation() = default;

RebindingOperation& RebindingOperation::WithControlsExcluding(std::string pathPrefix) {
    excluded_.push_back(devicePrefix(std::move(pathPrefix)));
    return *this;
}

RebindingOperation& RebindingOperation::WithControlsHavingToMatchPath(std::string pathPrefix) {
    required_.push_back(devicePrefix(std::move(pathPrefix)));
    return *this;
}

RebindingOperation& RebindingOperation::WithCancelingThrough(std::string path) {
    cancelPath_ = std::move(path);
    return *this;
}

RebindingOperation& RebindingOperation::OnMatchWaitForAnother(float seconds) {
    // With a wait of 0, the operation completes in the same pass as its first match.
    wait_ = seconds < 0 ? 0 : seconds;
    return *this;
}

RebindingOperation& RebindingOperation::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

RebindingOperation& RebindingOperation::OnCancel(Callback callback) {
    onCancel_ = std::move(callback);
    return *this;
}

RebindingOperation& RebindingOperation::OnConflict(ConflictCallback callback) {
    onConflict_ = std::move(callback);
    return *this;
}

RebindingOperation& RebindingOperation::Start() {
    if (state_ != State::Ready) {
        Log::Warning("Input: a rebinding operation can only be started once");
        return *this;
    }
    const std::vector<InputBinding>& bindings = action_->bindings();
    const int count = static_cast<int>(bindings.size());
    std::string problem;
    // An index of -1 means the binding is picked by targetFor once the control is known, so it
    // passes here as long as the action has a binding that is not a composite head.
    if (bindingIndex_ >= count || bindingIndex_ < -1)
        problem = "it has no binding " + std::to_string(bindingIndex_);
    else if (bindingIndex_ >= 0 && bindings[static_cast<size_t>(bindingIndex_)].isComposite)
        problem = "binding " + std::to_string(bindingIndex_) + " is a composite; rebind one of its parts";
    else if (bindingIndex_ == -1 &&
             std::none_of(bindings.begin(), bindings.end(), [](const InputBinding& b) { return !b.isComposite; }))
        problem = "it has no binding to change";
    if (!problem.empty()) {
        Log::Warning("Input: cannot rebind " + action_->fullName() + ": " + problem);
        // Nothing is tracked yet, so this only sets the state and calls OnCancel, before Start
        // returns.
        finishCanceled();
        return *this;
    }
    // A 2-D binding that is no composite part takes a stick; every other binding takes a button.
    if (action_->valueType() == InputValueType::Vector2) {
        if (bindingIndex_ >= 0)
            wantsVector_ = !bindings[static_cast<size_t>(bindingIndex_)].isPartOfComposite;
        else
            wantsVector_ = std::none_of(bindings.begin(), bindings.end(),
                                        [](const InputBinding& b) { return b.isPartOfComposite; });
    }
    // The starting magnitudes matter: a trigger already held down at Start has to drop below the
    // press point and be pushed again before it counts.
    for (const std::string& path : wantsVector_ ? analogVectors() : analogButtons())
        analog_.emplace_back(path, InputControl::Parse(path)->Magnitude());
    state_ = State::Listening;
    // Needs the operation to be owned by a shared_ptr. The tracked copy keeps it alive while it
    // listens, even if the caller lets go of its own.
    InputSystem::Track(shared_from_this());
    return *this;
}

void RebindingOperation::Cancel() {
    if (started()) finishCanceled();
}

void RebindingOperation::Dispose() {
    // Must come before the state changes, since started() would be false afterwards and the
    // operation would stay in the list.
    if (started()) InputSystem::Untrack(this);
    state_ = State::Disposed;
    onComplete_ = nullptr;
    onCancel_ = nullptr;
    onConflict_ = nullptr;
}

// Does not untrack: Unregister and OnReset take the operation out of the list themselves, and
// Unregister is in the middle of erasing from it.
void RebindingOperation::drop() {
    state_ = State::Canceled;
    onComplete_ = nullptr;
    onCancel_ = nullptr;
    onConflict_ = nullptr;
}

void RebindingOperation::finishCanceled() {
    if (started()) InputSystem::Untrack(this);
    state_ = State::Canceled;
    if (Callback cb = onCancel_) cb(*this);  // a copy: the callback may Dispose us
}

// Exclusions win over required paths, and the cancel control can never be chosen, even when a
// required path covers it.
bool RebindingOperation::accepts(const std::string& path) const {
    if (path == cancelPath_) return false;
    for (const std::string& prefix : excluded_)
        if (under(path, prefix)) return false;
    if (required_.empty()) return true;
    return std::any_of(required_.begin(), required_.end(), [&](const std::string& p) { return under(path, p); });
}

// Finds what was newly pressed in this pass. Buttons score a full 1, analog controls their
// magnitude at the moment they cross the press point, so a button beats a stick that is only
// partly pushed.
void RebindingOperation::collect(std::vector<Candidate>& found) {
    auto add = [&found](std::string path, float score) {
        if (std::none_of(found.begin(), found.end(), [&](const Candidate& c) { return c.path == path; }))
            found.push_back({std::move(path), score});
    };
    for (const std::string& raw : RawInput::PressedControls()) {
        const std::optional<InputControl> c = InputControl::FromRawButton(raw);
        if (!c) continue;
        if (!wantsVector_)
            add(c->path(), 1.0f);
        else if (raw.rfind("dpad/", 0) == 0)
            add("<Gamepad>/dpad", 1.0f);
    }
    for (auto& [path, last] : analog_) {
        const float now = InputControl::Parse(path)->Magnitude();
        // Only the upward crossing counts, so a stick held over does not match again each pass.
        // last is updated every time, which lets a release and a new push count.
        if (last < InputControl::kPressPoint && now >= InputControl::kPressPoint) add(path, now);
        last = now;
    }
}

void RebindingOperation::process() {
    if (!started()) return;
    // Checked before anything is collected, so cancel wins over a control pressed in the same
    // pass, and also while waiting for a stronger match.
    if (!cancelPath_.empty()) {
        const std::optional<InputControl> cancel = InputControl::Parse(cancelPath_);
        if (cancel && cancel->buttonLike() && RawInput::PressedThisFrame(cancel->rawName())) {
            // Comes before the callback, which may turn input back on; otherwise the key still
            // held could trigger an action in this same pass.
            InputSystem::SuppressUntilReleased(cancel->sourceKey());
            finishCanceled();
            return;
        }
    }
    std::vector<Candidate> found;
    collect(found);
    for (Candidate& c : found) {
        if (!accepts(c.path)) continue;
        // Matches from earlier passes stay in the list, in the order found, and each path is kept
        // once.
        if (std::none_of(candidates_.begin(), candidates_.end(), [&](const Candidate& k) { return k.path == c.path; }))
            candidates_.push_back(std::move(c));
    }
    if (candidates_.empty()) return;
    const double now = Time::realtimeAsDouble();
    // Only the first match sets the deadline; later ones do not extend it. With a wait of 0.1 and
    // a match at 10.0, a pass at 10.05 may still add candidates, and one at 10.11 takes the best.
    if (state_ == State::Listening) {
        state_ = State::Waiting;
        deadline_ = now + wait_;
    }
    if (now + kTimeSlack < deadline_) return;
    const Candidate* best = &candidates_.front();
    for (const Candidate& c : candidates_)
        if (c.score > best->score) best = &c;
    const std::string chosen = best->path;
    complete(chosen);
}

// Without a fixed index, picks the first binding on the same side as the control, gamepad or not.
// With bindings "<Keyboard>/e" and "<Gamepad>/buttonSouth", "<Gamepad>/buttonWest" gives 1 and
// "<Mouse>/leftButton" gives 0. If no binding is on that side, the first one that is not a
// composite head is used.
int RebindingOperation::targetFor(const std::string& path) const {
    if (bindingIndex_ >= 0) return bindingIndex_;
    const std::vector<InputBinding>& bindings = action_->bindings();
    int fallback = -1;
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].isComposite) continue;
        if (fallback < 0) fallback = static_cast<int>(i);
        if (isGamepad(bindings[i].effectivePath()) == isGamepad(path)) return static_cast<int>(i);
    }
    return fallback;
}

void RebindingOperation::complete(const std::string& path) {
    // Set before the conflict check, so the callbacks can name a refused control as well.
    selected_ = path;
    if (const std::optional<InputControl> c = InputControl::Parse(path))
        InputSystem::SuppressUntilReleased(c->sourceKey());
    const int target = targetFor(path);
    bindingIndex_ = target;
    std::optional<RebindingConflict> conflict;
    for (const auto& other : action_->actionMap()->actions()) {
        const std::vector<InputBinding>& bindings = other->bindings();
        for (size_t j = 0; j < bindings.size() && !conflict; ++j) {
            if (bindings[j].isComposite) continue;
            // Choosing the control the binding already has is no conflict, but one held by another
            // binding of the same action is.
            if (other.get() == action_ && static_cast<int>(j) == target) continue;
            if (bindings[j].effectivePath() == path) conflict = RebindingConflict{other.get(), static_cast<int>(j), path};
        }
        if (conflict) break;
    }
    if (conflict) {
        InputSystem::Untrack(this);
        state_ = State::Canceled;
        Log::Info("Input: " + path + " is already used by " + conflict->action->fullName() + "; " +
                  action_->fullName() + " keeps its binding");
        if (ConflictCallback cb = onConflict_) cb(*this, *conflict);
        // Read only after OnConflict has returned: if that callback disposes the operation,
        // onCancel_ is empty and OnCancel is not called.
        if (Callback cb = onCancel_) cb(*this);
        return;
    }
    // Applied before OnComplete, so the callback already sees the new path, for saving it or
    // refreshing a label.
    action_->ApplyBindingOverride(target, path);
    InputSystem::Untrack(this);
    state_ = State::Completed;
    if (Callback cb = onComplete_) cb(*this);
}
