/*
 * Supplies a panel's default behaviour: it registers with UI_Manager on waking, sends out its
 * cursor and control settings, and opens by activating its object.
 */
#include "game/ui/ui_panel_base.h"

#include "game/frame/event_manager.h"
#include "game/player/input_manager.h"
#include "game/ui/ui_manager.h"

void UI_PanelBase::Awake() { UI_Manager::RegisterPanel(this); }

void UI_PanelBase::UpdatePanel() {
    EventManager::UIEvents.OpenCursor.Invoke(showCursor);
    if (InputManager* manager = InputManager::Instance) manager->EnableInput(inputType);
}

void UI_PanelBase::Open() { gameObject()->SetActive(true); }

void UI_PanelBase::Init(const std::any&) { Open(); }
