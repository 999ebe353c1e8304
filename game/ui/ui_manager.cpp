/*
 * Decides which full-screen panel is current and applies its cursor, controls and head-up display.
 * Hub events registered in Subscribe lead to the opening hooks; OpenTablePanel then makes a panel
 * current and runs SetMainState and UpdatePanel, and ToGame leads back through ClosePanel. state
 * says which panel is up, mainState whether the game is paused, and currentBasePanel whose
 * settings apply. OpenPausePanel itself changes only mainState of the three, so resuming finds the
 * earlier panel still current. Panels must be registered before they can open, which Awake does
 * for those below the manager.
 */
#include "game/ui/ui_manager.h"

#include "game/frame/game_saver.h"
#include "game/frame/scene_loader.h"
#include "game/frame/settings_manager.h"
#include "game/frame/skill_manager.h"
#include "game/frame/time_seams.h"
#include "game/frame/volume_manager.h"
#include "game/player/input_manager.h"
#include "game/ui/game_panel.h"
#include "game/ui/pause_panel.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/cursor.h"

namespace {
void sendAnalytics(const std::string& eventName) { TimeSeams::AnalyticsEvent(eventName); }

float settingsMainVolume() {
    return SettingsManager::instance ? SettingsManager::instance->settings.mainVolume
                                     : SettingsManager::Settings{}.mainVolume;
}

void loadScene(TQScenes scene) {
    // A scene left from the pause menu must not start frozen or silent.
    Time::setTimeScale(1);
    AudioListener::volume = settingsMainVolume();
    if (SceneLoader* loader = SceneLoader::Instance)
        loader->LoadScene(scene);
    else
        SceneManager::LoadScene(static_cast<int>(scene));
}
}  // namespace

// ---- the panel table ----

std::map<UI_Manager::State, Ref<UI_PanelBase>>& UI_Manager::table() {
    // One table for all managers, built on first use, so panels can register before any manager
    // wakes. No method erases an entry; RegisterPanel only overwrites the slot of the same state.
    static std::map<State, Ref<UI_PanelBase>> panels;
    return panels;
}

void UI_Manager::RegisterPanel(UI_PanelBase* panel) {
    if (!panel || panel->id == State::None) return;
    Ref<UI_PanelBase>& slot = table()[panel->id];
    if (slot && slot.get() != panel)
        Log::Warning("UI_Manager: two panels for state " + std::to_string(static_cast<int>(panel->id)) + " (" +
                     slot->name() + ", " + panel->name() + "); " + panel->name() + " is used");
    slot = panel;
}

UI_PanelBase* UI_Manager::GetPanel(State s) {
    // find, unlike the operator[] used in RegisterPanel, adds no empty slot when the state is
    // unknown.
    auto it = table().find(s);
    return it == table().end() ? nullptr : it->second.get();
}

// The reference set on the manager goes first. Failing that, the cast turns a missing table entry,
// or one of another class, into null, so callers must test the result.
PausePanel* UI_Manager::GetPausePanel() const {
    return pausePanel ? pausePanel.get() : dynamic_cast<PausePanel*>(GetPanel(State::Pause));
}

GamePanel* UI_Manager::GetGamePanel() const {
    return gamePanel ? gamePanel.get() : dynamic_cast<GamePanel*>(GetPanel(State::Game));
}

Transform* UI_Manager::player() const {
    GameObject* go = player_.get();
    return go ? &go->transform() : nullptr;
}

// ---- lifecycle ----

void UI_Manager::Awake() {
    instance = this;
    // Panels usually start hidden and so never wake themselves: take every one below us.
    for (UI_PanelBase* panel : gameObject()->GetComponentsInChildren<UI_PanelBase>(/*includeInactive=*/true))
        RegisterPanel(panel);
}

void UI_Manager::OnEnable() { Subscribe(); }

void UI_Manager::OnDisable() { Unsubscribe(); }

void UI_Manager::Start() {
    skillManager = EventManager::SkillEvents.SkillManager.Invoke();
    // Outside Normal mode both states are left alone here, and the skill and developer toggles do
    // nothing until mainState becomes Game.
    if (gameMode == GameMode::Normal) {
        SetMainState(State::Game);
        mainState = MainState::Game;
    }
}

void UI_Manager::OnDestroy() {
    // A newer manager may have taken over instance in its Awake; its pointer must survive the end
    // of this one.
    if (instance == this) instance = nullptr;
}

void UI_Manager::Update() {
    GameObject* box = tooltip.get();
    if (!box || !box->activeSelf()) return;
    // OpenTooltip does not look at the state, so a box left over from a closed panel is put away
    // here, on the next frame of play.
    if (state == State::Game) box->SetActive(false);
    // The widget layout places the box by its rect, not its transform: anchor its bottom-left
    // corner to the canvas's and put its top-left corner just below and right of the pointer.
    Widget* rect = box->GetComponent<Widget>();
    if (!rect) return;
    const glm::vec2 screen(Screen::width(), Screen::height());
    const glm::vec3 mouse = Input::mousePosition();
    rect->anchorMin = rect->anchorMax = glm::vec2(0);
    rect->pivot = {0, 1};
    // The pointer is in screen pixels and the box in canvas units, hence the division. With a
    // scale of 2, a pointer at (800, 600) gives (400, 300), and the offset puts the corner at
    // (416, 284).
    rect->anchoredPosition = glm::vec2(mouse.x, mouse.y) / RectLayout::CanvasScale(screen) + glm::vec2(16, -16);
}

// Each Add is keyed by this and needs its Remove in Unsubscribe: the lambdas hold a bare this
// pointer, and a listener left behind would call into a manager that is disabled or gone.
void UI_Manager::Subscribe() {
    UIEvents& ui = EventManager::UIEvents;
    ui.UIManager.Add(this, [this] { return this; });
    ui.OpenCarBuyPanel.Add(this, [this](::Car* c) { OpenCarBuyPanel(c); });
    ui.OpenCarSellPanel.Add(this, [this](::Customer* c) { OpenCarSellPanel(c); });
    ui.OpenSleepPanel.Add(this, [this](bool v) { OpenSleepPanel(v); });
    ui.OpenTravelPanel.Add(this, [this](::FastTravelObj* p) { OpenTravelPanel(p); });
    ui.OpenDriveCarPanel.Add(this, [this](::Car* c) { OpenCarDrivePanel(c); });
    ui.OpenTabletPanel.Add(this, [this](::Tablet* t) { OpenTabletPanel(t); });
    ui.OpenRepairPanel.Add(this, [this](::RepairArea* a) { OpenRepairPanel(a); });
    ui.OpenWashPanel.Add(this, [this](::WashArea* a) { OpenWashPanel(a); });
    ui.OpenTuningPanel.Add(this, [this](::TuningArea* a) { OpenTuningPanel(a); });
    ui.OpenGasStationPanel.Add(this, [this](::GasStationArea* a) { OpenGasStationPanel(a); });
    ui.OpenPaintPanel.Add(this, [this](::PaintArea* a) { OpenPaintPanel(a); });
    ui.OpenDecarationPanel.Add(this, [this](::DecorationManager* m) { OpenDecarationPanel(m); });
    ui.OpenBuyHousePanel.Add(this, [this](::MyHouse* h) { OpenBuyHousePanel(h); });
    ui.OpenBlackMarketPanel.Add(this, [this](::BlackMarketMan* m) { OpenBlackMarketPanel(m); });
    ui.OpenAuctionPanel.Add(this, [this](::CarAuctionManager* m) { OpenAuctionPanel(m); });
    // Two hub events end in functions of one name; the argument type picks the overload, and with
    // it the state: DragRaceData here, DragRacePanel for the next.
    ui.OpenDragRaceEntryPanel.Add(this, [this](::DragRaceStreetRacerController* r) { OpenDragRacePanel(r); });
    ui.OpenDragRacePanel.Add(this, [this](::DragRaceManager* m) { OpenDragRacePanel(m); });
    ui.OpenTopSpeedPanel.Add(this, [this](::TopSpeedPistEntryer* g) { OpenTopSpeedPanel(g); });
    ui.OpenHomelessPanel.Add(this, [this] { OpenHomelessPanel(); });
    ui.OpenSkillPanel.Add(this, [this](bool v) { OpenSkillPanel(v); });
    ui.OpenInfoPanel.Add(this, [this](const ::InfoPanel_Info& i) { OpenInfoPanel(i); });
    ui.OpenCarInfoPanel.Add(this, [this](::Car* c) { OpenCarInfoPanel(c); });
    ui.OpenGamblingPanel.Add(this, [this](::BlackjackGame* g) { OpenGamblingPanel(g); });
    ui.OpenCirclePanel.Add(this, [this](const ::CircleMenu_CircleMenuSlots& m) { OpenCirclePanel(m); });
    ui.OpenCursor.Add(this, [this](bool v) { OpenCursor(v); });
    ui.OpenWaypointPanel.Add(this, [this](::Transform* t, ::WaypointPanel_WaypointID id) { OpenWaypoint(t, id); });
    ui.OpenToolTip.Add(this, [this](const std::string& s) { OpenTooltip(s); });
    ui.ToGame.Add(this, [this] { ClosePanel(); });
    EventManager::PlayerEvents.MyTransform.Add(this, [this](::Transform* t) { SetPlayer(t); });
    if (gameMode == GameMode::Normal && input) input->playerInput.playerSkillPanel.Add(this, [this] { ClickSkillPanel(); });
}

void UI_Manager::Unsubscribe() {
    UIEvents& ui = EventManager::UIEvents;
    ui.UIManager.Remove(this);
    ui.OpenCarBuyPanel.Remove(this);
    ui.OpenCarSellPanel.Remove(this);
    ui.OpenSleepPanel.Remove(this);
    ui.OpenTravelPanel.Remove(this);
    ui.OpenDriveCarPanel.Remove(this);
    ui.OpenTabletPanel.Remove(this);
    ui.OpenRepairPanel.Remove(this);
    ui.OpenWashPanel.Remove(this);
    ui.OpenTuningPanel.Remove(this);
    ui.OpenGasStationPanel.Remove(this);
    ui.OpenPaintPanel.Remove(this);
    ui.OpenDecarationPanel.Remove(this);
    ui.OpenBuyHousePanel.Remove(this);
    ui.OpenBlackMarketPanel.Remove(this);
    ui.OpenAuctionPanel.Remove(this);
    ui.OpenDragRaceEntryPanel.Remove(this);
    ui.OpenDragRacePanel.Remove(this);
    ui.OpenTopSpeedPanel.Remove(this);
    ui.OpenHomelessPanel.Remove(this);
    ui.OpenSkillPanel.Remove(this);
    ui.OpenInfoPanel.Remove(this);
    ui.OpenCarInfoPanel.Remove(this);
    ui.OpenGamblingPanel.Remove(this);
    ui.OpenCirclePanel.Remove(this);
    ui.OpenCursor.Remove(this);
    ui.OpenWaypointPanel.Remove(this);
    ui.OpenToolTip.Remove(this);
    ui.ToGame.Remove(this);
    EventManager::PlayerEvents.MyTransform.Remove(this);
    if (input) input->playerInput.playerSkillPanel.Remove(this);
}

// ---- states ----

void UI_Manager::SetMainState(State s) {
    // Setting the same state again skips UpdatePanel too. ClosePanel has to restore the game panel
    // itself for that reason.
    if (s == state) return;
    state = s;
    switch (s) {
        case State::Game: {
            GamePanel* game = GetGamePanel();
            // Set before UpdatePanel below, which reads its settings from currentBasePanel.
            currentBasePanel = game;
            ShowCrossHair(true);
            if (game) game->Open();
            break;
        }
        // States other than these two and Game leave the crosshair as it was.
        case State::DriveCar:
        case State::Tablet: ShowCrossHair(false); break;
        case State::Pause: OpenCursor(true); break;
        default: break;
    }
    UpdatePanel();
}

void UI_Manager::UpdatePanel() {
    // The pause menu owns the cursor and the controls until the pause ends; resuming applies
    // the current panel's again.
    if (mainState == MainState::Pause) return;
    UI_PanelBase* current = currentBasePanel.get();
    if (!current) return;
    OpenCursor(current->showCursor);
    EnableInput(current->inputType);
    if (GamePanel* game = GetGamePanel()) game->gameObject()->SetActive(current->useGamePanel);
    if (GameObject* map = miniMap.get()) map->SetActive(current->showMiniMap);
    if (VolumeManager* volume = VolumeManager::Instance) volume->OpenUIBlur(current->useBlur);
}

// From the travel panel, for example: it is hidden, currentBasePanel is cleared, and
// SetMainState(State::Game) opens the game panel, makes it current and applies its settings.
// Panels reach this through the hub's ToGame.
void UI_Manager::ClosePanel() {
    GamePanel* game = GetGamePanel();
    if (UI_PanelBase* current = currentBasePanel.get()) {
        // The head-up display is the game panel itself: closing "to the game" never hides it.
        if (current != game) current->gameObject()->SetActive(false);
        currentBasePanel.reset();
    }
    // Closing a panel does not end a pause: UpdatePanel returns early then, and resuming applies
    // the game panel's settings.
    if (mainState != MainState::Pause) mainState = MainState::Game;
    if (state == State::Game) {
        // Already in play: the game panel stays current, so the next resume locks the cursor.
        currentBasePanel = game;
        return;
    }
    SetMainState(State::Game);
}

bool UI_Manager::OpenTablePanel(State s, const std::any& argument, const char* what) {
    UI_PanelBase* panel = GetPanel(s);
    // Nothing has changed yet at this point, so a missing panel leaves the current one open and
    // the state as it was.
    if (!panel) {
        Log::Warning(std::string("UI_Manager: there is no ") + what + " panel; nothing opens");
        return false;
    }
    UI_PanelBase* previous = currentBasePanel.get();
    // Opening the same panel again must not hide it, and the game panel's visibility is left to
    // UpdatePanel.
    if (previous && previous != panel && previous != GetGamePanel()) previous->gameObject()->SetActive(false);
    // Must precede SetMainState, whose UpdatePanel would otherwise apply the previous panel's
    // cursor and controls.
    currentBasePanel = panel;
    SetMainState(s);
    // Runs last, so the state is already set when the panel starts, and runs even when
    // SetMainState returned early for an unchanged state. That is how an open panel gets a new
    // argument.
    panel->Init(argument);
    return true;
}

void UI_Manager::ShowCrossHair(bool show) {
    if (GameObject* crossHair = miniPanels.crossHair.get()) crossHair->SetActive(show);
}

void UI_Manager::EnableInput(InputManager_InputType type) const {
    if (InputManager* manager = InputManager::Instance) manager->EnableInput(type);
}

void UI_Manager::OpenCursor(bool show) {
    Cursor::visible = show;
    Cursor::lockState = show ? Cursor::LockMode::None : Cursor::LockMode::Locked;
}

void UI_Manager::OpenTooltip(const std::string& s) {
    GameObject* box = tooltip.get();
    if (!box) return;
    if (s.empty()) {
        box->SetActive(false);
        return;
    }
    box->SetActive(true);
    for (Transform* child : box->transform().children())
        if (Text* t = child->gameObject()->GetComponentInChildren<Text>(/*includeInactive=*/true)) {
            t->text = s;
            break;
        }
}

// ---- pause and escape ----

void UI_Manager::OpenPausePanel(bool pause) {
    PausePanel* panel = GetPausePanel();
    if (pause) {
        // With no pause menu there would be no way back out of the pause.
        if (!panel) {
            Log::Warning("UI_Manager: there is no pause panel; the game goes on");
            return;
        }
        AudioListener::volume = 0;
        // Alpha hides the interface without deactivating the panels. Deactivating would run their
        // OnDisable, and for the travel panel that ends the ride.
        if (CanvasGroup* group = mainPanel.get()) group->alpha = 0;
        mainState = MainState::Pause;
        panel->Open();
        Time::setTimeScale(0);
    } else {
        AudioListener::volume = settingsMainVolume();
        if (CanvasGroup* group = mainPanel.get()) group->alpha = 1;
        // Must be set before UpdatePanel, which does nothing while mainState is Pause.
        mainState = MainState::Game;
        if (panel) panel->gameObject()->SetActive(false);
        UpdatePanel();
        Time::setTimeScale(1);
    }
}

void UI_Manager::ClickEscape() {
    if (mainState == MainState::Pause) {
        if (PausePanel* panel = GetPausePanel()) panel->Back();
        return;
    }
    UI_PanelBase* current = currentBasePanel.get();
    // While driving or racing, escape pauses instead of closing the panel. Other panels decide in
    // Back; the travel panel, for one, refuses during a ride.
    if (state == State::Game || state == State::DriveCar || state == State::DragRacePanel || !current) {
        OpenPausePanel(true);
        return;
    }
    current->Back();
}

// A toggle between play and the skill panel; with another panel open, or while paused, the key
// does nothing.
void UI_Manager::ClickSkillPanel() {
    if (mainState != MainState::Game) return;
    if (state == State::Skill)
        ClosePanel();
    else if (state == State::Game)
        OpenSkillPanel(true);
}

void UI_Manager::ClickDeveloperPanel() {
    if (mainState != MainState::Game) return;
    if (state == State::Dev)
        ClosePanel();
    else if (state == State::Game)
        OpenDevPanel(true);
}

// A closing request counts only while the developer panel is the current state, so it cannot close
// another panel.
void UI_Manager::OpenDevPanel(bool open) {
    if (open)
        OpenTablePanel(State::Dev, std::any(), "developer");
    else if (state == State::Dev)
        ClosePanel();
}

void UI_Manager::SetPlayer(Transform* transform) { player_ = transform ? transform->gameObject() : nullptr; }

// ---- buttons ----

void UI_Manager::GoMainMenu() {
    loadScene(TQScenes::MainMenu);
    sendAnalytics("Home_clk");
}

void UI_Manager::SaveGame() {
    if (::GameSaver* saver = EventManager::GameSaver.Invoke())
        saver->SaveGame();
    else
        Log::Warning("UI_Manager: there is no game saver; nothing is saved");
    sendAnalytics("Save_clk");
}

void UI_Manager::TurnCityFromTopSpeed() { loadScene(TQScenes::City); }

void UI_Manager::ResetMyPos() {
    Transform* body = player();
    if (!body || !body->gameObject()->activeInHierarchy()) return;
    GameObject* point = GameObject::Find(kRespawnPointName);
    if (!point) {
        Log::Warning(std::string("UI_Manager: no \"") + kRespawnPointName + "\" in the scene; the player stays");
        return;
    }
    const glm::vec3 position = point->transform().position();
    const glm::quat rotation = point->transform().rotation();
    // The seam gets the first try: true means the player is a driven car and the physics has moved
    // it, so its transform must not be written as well. On foot the transform is set directly.
    if (UISeams::MoveDrivenCar(*body, position, rotation)) return;
    body->SetPositionAndRotation(position, rotation);
}
