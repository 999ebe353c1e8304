#pragma once
// The input layer's side of key rebinding, as the settings panel asks for it: turning the player's
// input off and on, and one interactive rebinding at a time of the binding a RebindButton shows.
//
// The new control must come from the button's own device (keys for a keyboard button, pad
// controls for a gamepad button), so a key never lands in a gamepad slot. A control that another
// action of the same map already uses is refused: the binding keeps its key, the player is told
// which action holds it (a notification and the log), and the settings panel hears a cancel.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/frame/settings_panel.h"
#include "platform/core/ref.h"

class InputManager;
class RebindingOperation;

class RebindService : public IRebindService {
public:
    // The refusal of the last rebinding, if it was refused.
    struct Refusal {
        std::string control;     // "<Keyboard>/e"
        std::string usedBy;      // "Player/Interact"
        std::string message;     // what the player was told
    };

    explicit RebindService(InputManager* manager) : manager_(manager) {}
    ~RebindService() override;
    RebindService(const RebindService&) = delete;
    RebindService& operator=(const RebindService&) = delete;

    void SetInputEnabled(bool enabled) override;
    void CancelRunning() override;
    void StartRebind(RebindButton& button, std::string_view excludedControls, float matchWaitSeconds,
                     std::function<void()> completed, std::function<void()> canceled) override;
    void RefreshKeyText(RebindButton& button) override;

    bool running() const { return static_cast<bool>(running_); }
    const std::optional<Refusal>& lastRefusal() const { return lastRefusal_; }

    static constexpr float kRefusalNoticeSeconds = 3;

private:
    InputManager* manager_;
    std::shared_ptr<RebindingOperation> running_;
    Ref<RebindButton> button_;
    std::optional<Refusal> lastRefusal_;
};
