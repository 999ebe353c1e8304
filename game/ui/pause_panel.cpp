#include "game/ui/pause_panel.h"

#include "game/frame/event_manager.h"
#include "game/player/input_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/audio/audio_listener.h"

void PausePanel::Open() {
    UI_PanelBase::Open();
    EventManager::UIEvents.OpenCursor.Invoke(true);
    if (InputManager* manager = InputManager::Instance) manager->EnableInput(inputType);
}

void PausePanel::Back() {
    for (GameObject* page : {settingsPanel.get(), bugsPanel.get()})
        if (page && page->activeSelf()) {
            page->SetActive(false);
            if (GameObject* main = mainPanel.get()) main->SetActive(true);
            return;
        }
    Close();
}

void PausePanel::Close() {
    if (UI_Manager* manager = EventManager::UIEvents.UIManager.Invoke()) manager->OpenPausePanel(false);
}

// Saving the settings page applies the main volume; the pause keeps the game silent regardless.
void PausePanel::Update() { AudioListener::volume = 0; }
