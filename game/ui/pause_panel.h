#pragma once
// The pause menu. It shows itself with a free cursor and its own control mode, holds the sound at
// 0 while shown, steps back from its settings or bug-report page and otherwise asks the interface
// manager to end the pause.
//
// Which of its buttons show depends on the kind of scene it belongs to (gameMode): saving and the
// main menu only in the town, back-to-town only from the activity scenes, respawn everywhere but
// the drag race. In the town, saving is offered only while the player is on foot.

#include "game/frame/game_mode.h"
#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

class SettingsPanel;

class PausePanel : public UI_PanelBase {
public:
    PausePanel() { id = State::Pause; }

    // Set by the scene builder; each may be empty.
    Ref<GameObject> mainPanel;      // the main pause page
    Ref<GameObject> settingsPanel;  // the settings page (its SettingsPanel sits on it or below)
    Ref<GameObject> bugsPanel;      // the bug-report page
    Ref<Button> saveBttn;           // usable only while the player is on foot
    Ref<GameObject> saveButton;     // the save button's object, shown or hidden by mode
    Ref<GameObject> mainMenuBttn;
    Ref<GameObject> turnCityBttn;   // back to the town from an activity scene
    Ref<GameObject> respawn;
    Ref<GameObject> player;         // the walking body; empty: the hub's current player
    GameMode gameMode = GameMode::Normal;
    Ref<Text> dragInfoText;

    // What the menu offers in a mode, given whether the walking body exists and is active.
    struct Rules {
        bool saveShown = false;
        bool saveUsable = false;
        bool mainMenuShown = false;
        bool turnCityShown = false;
        bool respawnShown = false;
        bool dragInfoShown = false;
        bool autoGearUsable = true;
        bool operator==(const Rules&) const = default;
    };
    static Rules RulesFor(GameMode mode, bool playerOnFoot);

    void Open() override;
    void Back() override;
    void Close() override;
    // The main page's buttons to its two sub-pages.
    void OpenSettings();
    void OpenBugs();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ApplyRules();
    void ShowPage(GameObject* page);
    SettingsPanel* settings() const;
};
