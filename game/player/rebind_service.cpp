/*
 * Runs at most one interactive rebinding at a time and reports its end to the settings panel
 * through two callbacks. StartRebind cancels what is running, narrows the accepted controls to the
 * button's device, attaches the handlers and only then starts the operation. The complete and
 * cancel handlers share one cleanup step, while the conflict handler just records and announces
 * the refusal.
 */
#include "game/player/rebind_service.h"

#include "game/frame/event_manager.h"
#include "game/player/input_manager.h"
#include "game/player/rebind_button.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/input/input_action_map.h"
#include "platform/input/input_control.h"
#include "platform/input/rebinding_operation.h"

namespace {
std::string fill(std::string pattern, const std::string& a, const std::string& b) {
    // The search resumes behind the inserted text, so a value holding its own mark cannot loop
    // forever. The 3 in the replacement is the length of a mark such as "{0}".
    for (const auto& [mark, value] : {std::pair<const char*, const std::string&>{"{0}", a}, {"{1}", b}})
        for (size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + value.size()))
            pattern.replace(at, 3, value);
    return pattern;
}

std::string keyName(const std::string& path) {
    const std::optional<InputControl> c = InputControl::Parse(path);
    return c ? c->DisplayName() : path;
}
}  // namespace

RebindService::~RebindService() {
    if (running_) running_->Dispose();
    if (IRebindService::Get() == this) IRebindService::Set(nullptr);
}

void RebindService::SetInputEnabled(bool enabled) {
    if (manager_) manager_->ChangeStateInput(enabled);
}

void RebindService::CancelRunning() {
    if (!running_) return;
    // Moving the pointer out empties running_ before Dispose runs, and the local copy keeps the
    // operation alive until Dispose returns.
    const std::shared_ptr<RebindingOperation> op = std::move(running_);
    op->Dispose();
}

void RebindService::StartRebind(RebindButton& button, std::string_view excludedControls, float matchWaitSeconds,
                                std::function<void()> completed, std::function<void()> canceled) {
    CancelRunning();
    lastRefusal_.reset();
    button_ = &button;
    const int index = button.BindingIndex();
    if (!button.action || index < 0) {
        Log::Warning("RebindService: the key button has no binding to change");
        // Nothing was started, yet the caller still hears an ending, so it is not left waiting.
        if (canceled) canceled();
        return;
    }
    InputAction* action = button.action;
    std::shared_ptr<RebindingOperation> op = action->PerformInteractiveRebinding(index);
    if (!excludedControls.empty()) op->WithControlsExcluding(std::string(excludedControls));
    switch (button.device) {
        case InputManager_Device::Keyboard: op->WithControlsHavingToMatchPath("<Keyboard>"); break;
        case InputManager_Device::GamePad:
        case InputManager_Device::DualShock: op->WithControlsHavingToMatchPath("<Gamepad>"); break;
        case InputManager_Device::Logitech: break;  // a wheel: whatever it reports
    }
    op->OnMatchWaitForAnother(matchWaitSeconds);
    // Each ending lets go of the operation before the settings panel hears of it.
    auto finish = [this](RebindingOperation& o) {
        // The comparison protects a newer rebinding: an older operation that ends late must not
        // clear its successor.
        if (running_.get() == &o) running_.reset();
        o.Dispose();
    };
    op->OnComplete([finish, completed](RebindingOperation& o) {
        finish(o);
        if (completed) completed();
    });
    op->OnConflict([this, action](RebindingOperation&, const RebindingConflict& conflict) {
        const std::string usedBy = conflict.action ? conflict.action->fullName() : std::string();
        const std::string actionText =
            conflict.action ? Localization::Get("input_" + conflict.action->name()) : std::string();
        const std::string message = fill(Localization::Get("rebind_keyInUse"), keyName(conflict.path), actionText);
        lastRefusal_ = Refusal{conflict.path, usedBy, message};
        Log::Warning("RebindService: " + conflict.path + " is already used by " + usedBy + "; " + action->fullName() +
                     " keeps its key");
        EventManager::NewNotification.Invoke(message, kRefusalNoticeSeconds);
    });
    op->OnCancel([finish, canceled](RebindingOperation& o) {
        finish(o);
        if (canceled) canceled();
    });
    // Stored before Start, so that a handler firing during Start finds the operation here and can
    // clear it; stored afterwards, a finished operation would count as running.
    running_ = op;
    op->Start();
}

void RebindService::RefreshKeyText(RebindButton& button) {
    // The button may have gone while the key was being chosen.
    if (button_.get() != &button) {
        Log::Warning("RebindService: the key button is gone; nothing to refresh");
        return;
    }
    button.UpdateUI();
}
