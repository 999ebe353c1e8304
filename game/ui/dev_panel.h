#pragma once
// The developer panel: grants experience, skill points and money typed into its fields, and skips
// to the next day. Text that is not a number changes nothing.

#include <optional>
#include <vector>
#include <string>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"

class DevPanel : public UI_PanelBase {
public:
    DevPanel() { id = State::Dev; }

    // Set by the scene builder; each may be empty. The buttons, when given, call their operation.
    Ref<InputField> expField, skillField, cashField;
    Ref<Toggle> timeLockToggle;
    Ref<Button> addExpBttn, addSkillBttn, addCashBttn, nextDayBttn, closeBttn;

    void AddExp();
    void AddSkill();
    void AddCash();
    // Back to play, then the night's sleep as if the player went to bed: the day's summary, then
    // the next morning.
    void NextDay();
    void LockTime(bool) {}
    void Back() override;
    void Close() override;

    // A whole number or a decimal number as typed ("12", " -3 ", "1.5"); nothing for anything else.
    static std::optional<int> ParseWhole(const std::string& text);
    static std::optional<float> ParseDecimal(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Wired {
        Ref<Button> button;
        int id = 0;
    };
    std::vector<Wired> wired_;
};
