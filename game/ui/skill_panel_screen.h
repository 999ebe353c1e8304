#pragma once
// The skill tree as one of the interface manager's panels: sits beside the SkillPanel (on its
// object) and hands it the opening, escape and closing. Until SkillPanel is itself a panel.

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class SkillPanel;

class SkillPanelScreen : public UI_PanelBase {
public:
    SkillPanelScreen() { id = State::Skill; }

    Ref<SkillPanel> skillPanel;  // else the SkillPanel of this object

    void Init(const std::any& argument) override;  // a SkillManager*
    void Open() override;
    void Back() override;
    void Close() override;

private:
    SkillPanel* panel();
};
