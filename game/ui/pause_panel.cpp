/*
 * Runs the pause menu: which buttons it offers, which page is visible and how it ends. Enabling
 * the panel applies RulesFor to the buttons, using the scene's mode and whether the player is on
 * foot. ShowPage and Back move between the main page and its sub-pages. Ending the pause is left
 * to the interface manager, since Close only sends it the request.
 */
#include "game/ui/pause_panel.h"

#include "game/frame/event_manager.h"
#include "game/frame/settings_panel.h"
#include "game/frame/time_seams.h"
#include "game/player/input_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"

// Depends on its arguments alone. DragRace, for example, gives back-to-town and the drag info,
// with saving, main menu and respawn hidden and the automatic gear toggle locked.
PausePanel::Rules PausePanel::RulesFor(GameMode mode, bool playerOnFoot) {
    Rules r;
    r.saveShown = mode == GameMode::Normal;
    r.saveUsable = mode == GameMode::Normal && playerOnFoot;
    r.mainMenuShown = mode == GameMode::Normal;
    r.turnCityShown = mode == GameMode::DragRace || mode == GameMode::TopSpeed;
    r.respawnShown = mode == GameMode::Normal || mode == GameMode::TopSpeed;
    r.dragInfoShown = mode == GameMode::DragRace;
    r.autoGearUsable = mode != GameMode::DragRace;
    return r;
}

// Inactive objects are searched too, so the toggle can be set while the settings page is hidden.
SettingsPanel* PausePanel::settings() const {
    GameObject* page = settingsPanel.get();
    return page ? page->GetComponentInChildren<SettingsPanel>(/*includeInactive=*/true) : nullptr;
}

void PausePanel::OnEnable() {
    TimeSeams::AnalyticsEvent("Pause_clk");
    ApplyRules();
}

void PausePanel::ApplyRules() {
    GameObject* body = player ? player.get() : EventManager::PlayerEvents.Player.get();
    // A body that exists but is inactive, or is being destroyed, counts as not on foot.
    const bool onFoot = body && !body->isDestroying() && body->activeInHierarchy();
    const Rules r = RulesFor(gameMode, onFoot);
    auto show = [](GameObject* go, bool shown) {
        if (go) go->SetActive(shown);
    };
    // The separate save object wins; without it the button's own object is shown or hidden.
    GameObject* saveObject = saveButton ? saveButton.get() : (saveBttn ? saveBttn->gameObject() : nullptr);
    show(saveObject, r.saveShown);
    // Other modes leave interactable untouched, as the button is hidden there.
    if (Button* b = saveBttn.get(); b && gameMode == GameMode::Normal) b->interactable = r.saveUsable;
    show(mainMenuBttn.get(), r.mainMenuShown);
    show(turnCityBttn.get(), r.turnCityShown);
    show(respawn.get(), r.respawnShown);
    show(dragInfoText ? dragInfoText->gameObject() : nullptr, r.dragInfoShown);
    if (SettingsPanel* page = settings())
        if (Toggle* autoGear = page->autoGearToggle.get()) autoGear->interactable = r.autoGearUsable;
}

void PausePanel::Open() {
    UI_PanelBase::Open();
    EventManager::UIEvents.OpenCursor.Invoke(true);
    if (InputManager* manager = InputManager::Instance) manager->EnableInput(inputType);
}

void PausePanel::ShowPage(GameObject* page) {
    // Without this return a missing page would match none of the three, and the loop would hide
    // them all.
    if (!page) return;
    for (GameObject* p : {mainPanel.get(), settingsPanel.get(), bugsPanel.get()})
        if (p) p->SetActive(p == page);
}

void PausePanel::OpenSettings() { ShowPage(settingsPanel.get()); }

void PausePanel::OpenBugs() { ShowPage(bugsPanel.get()); }

void PausePanel::Back() {
    // One call undoes one step: an open sub-page gives way to the main page, and only with none
    // open does the pause end.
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
