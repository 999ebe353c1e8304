/*
 * Forwards the interface manager's calls to the SkillPanel, with a fallback for each when there is
 * none. Opening then uses the base panel, while Back and Close raise ToGame so the player can
 * still leave.
 */
#include "game/ui/skill_panel_screen.h"

#include "game/frame/event_manager.h"
#include "game/frame/skill_manager.h"
#include "game/frame/skill_panel.h"
#include "platform/core/log.h"

SkillPanel* SkillPanelScreen::panel() {
    // Looked up on first use and kept; an empty Ref triggers a new search.
    if (!skillPanel) skillPanel = GetComponent<SkillPanel>();
    return skillPanel.get();
}

void SkillPanelScreen::Init(const std::any& argument) {
    SkillPanel* p = panel();
    if (!p) {
        Log::Warning("SkillPanelScreen: no skill panel beside it");
        UI_PanelBase::Open();
        return;
    }
    const auto* manager = std::any_cast<SkillManager*>(&argument);
    // An argument of another type is passed on as a null manager.
    p->Init(manager ? *manager : nullptr);
}

void SkillPanelScreen::Open() {
    if (SkillPanel* p = panel())
        p->Open();
    else
        UI_PanelBase::Open();
}

void SkillPanelScreen::Back() {
    if (SkillPanel* p = panel())
        p->Back();
    else
        EventManager::UIEvents.ToGame.Invoke();
}

void SkillPanelScreen::Close() {
    if (SkillPanel* p = panel())
        p->Close();
    else
        EventManager::UIEvents.ToGame.Invoke();
}
