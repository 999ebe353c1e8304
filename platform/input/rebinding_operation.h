#pragma once
// Interactive rebinding: listen for the next control the player presses and make it the path of
// one binding (as an override).
//
//   auto op = action->PerformInteractiveRebinding(index);
//   op->WithControlsExcluding("<Mouse>").OnMatchWaitForAnother(0.1f)
//     .OnComplete([](RebindingOperation& o) { ... }).OnCancel([](RebindingOperation& o) { ... })
//     .Start();
//
// Listening happens in the input pass at frame start. Only presses made after Start count; mouse
// motion and the wheel never do. Escape (see WithCancelingThrough) cancels. After the first match
// the operation waits the given real time for a stronger one (a trigger pressed fully rather than a
// stick brushed) and takes the strongest, the earliest on a tie. The chosen control and the cancel
// key are then ignored by every action until released.
//
// A control that another binding of the same map already uses is refused: OnConflict names the
// action and binding that hold it, the binding keeps its path, and the operation ends as canceled
// (OnCancel follows), so a caller that turned input off for the rebinding always turns it back on.
// Refusing rather than swapping keeps every action reachable without a second, surprising change.
//
// Callbacks may Dispose the operation or start another one. Engine::Reset drops running
// operations without callbacks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class InputAction;

struct RebindingConflict {
    InputAction* action = nullptr;  // the action that already uses the control
    int bindingIndex = -1;
    std::string path;
};

class RebindingOperation : public std::enable_shared_from_this<RebindingOperation> {
public:
    using Callback = std::function<void(RebindingOperation&)>;
    using ConflictCallback = std::function<void(RebindingOperation&, const RebindingConflict&)>;

    ~RebindingOperation();
    RebindingOperation(const RebindingOperation&) = delete;
    RebindingOperation& operator=(const RebindingOperation&) = delete;

    // "<Mouse>" (or "Mouse"): controls under that path are never taken. May be given several times.
    RebindingOperation& WithControlsExcluding(std::string pathPrefix);
    // Only controls under one of these paths are taken ("<Keyboard>", "<Gamepad>").
    RebindingOperation& WithControlsHavingToMatchPath(std::string pathPrefix);
    // Default "<Keyboard>/escape"; empty for none.
    RebindingOperation& WithCancelingThrough(std::string path);
    RebindingOperation& OnMatchWaitForAnother(float seconds);
    RebindingOperation& OnComplete(Callback callback);
    RebindingOperation& OnCancel(Callback callback);
    RebindingOperation& OnConflict(ConflictCallback callback);

    // Starts listening. A target that cannot be rebound (no such binding, a composite head) is
    // logged and canceled at once.
    RebindingOperation& Start();
    void Cancel();   // OnCancel, if still listening
    void Dispose();  // stops without callbacks and lets go of them

    bool started() const { return state_ == State::Listening || state_ == State::Waiting; }
    bool completed() const { return state_ == State::Completed; }
    bool canceled() const { return state_ == State::Canceled; }
    InputAction* action() const { return action_; }
    int bindingIndex() const { return bindingIndex_; }  // the binding changed (resolved on completion)
    const std::string& selectedControl() const { return selected_; }  // the control taken or refused

private:
    friend class InputAction;
    friend class InputSystem;
    RebindingOperation(InputAction* action, int bindingIndex);

    enum class State { Ready, Listening, Waiting, Completed, Canceled, Disposed };
    struct Candidate {
        std::string path;
        float score;
    };
    void process();  // one input pass
    void collect(std::vector<Candidate>& found);
    bool accepts(const std::string& path) const;
    int targetFor(const std::string& path) const;
    void complete(const std::string& path);
    void finishCanceled();
    void drop();  // Engine::Reset / asset gone: stop silently

    InputAction* action_;
    int bindingIndex_;
    bool wantsVector_ = false;
    std::vector<std::string> excluded_, required_;
    std::string cancelPath_ = "<Keyboard>/escape";
    double wait_ = 0;
    double deadline_ = 0;
    Callback onComplete_, onCancel_;
    ConflictCallback onConflict_;
    State state_ = State::Ready;
    std::vector<Candidate> candidates_;
    std::vector<std::pair<std::string, float>> analog_;  // last magnitude of each analog control
    std::string selected_;
};
