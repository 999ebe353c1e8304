#pragma once
// The pause menu, as far as pausing needs it: it shows itself with a free cursor and its own
// control mode, holds the sound at 0 while shown, steps back from its settings or bug-report page
// and otherwise asks the interface manager to end the pause. Its buttons (save, main menu, back
// to town, respawn) and their rules by game mode come with the menus.

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class PausePanel : public UI_PanelBase {
public:
    PausePanel() { id = State::Pause; }

    // Set by the scene builder; each may be empty.
    Ref<GameObject> mainPanel;      // the main pause page
    Ref<GameObject> settingsPanel;  // the settings page
    Ref<GameObject> bugsPanel;      // the bug-report page

    void Open() override;
    void Back() override;
    void Close() override;

protected:
    void Update() override;
};
