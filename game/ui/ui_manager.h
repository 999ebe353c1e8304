#pragma once
// The one object of a scene that owns the screen: which full-screen panel is current, switching
// panels when the game asks through the hub's UIEvents, the cursor and control mode of the open
// panel, pause and resume, the escape key's last stop, the tooltip and the respawn button.
//
// Panels are kept in a table by their state (UI_PanelBase::id), so panels of later parts of the
// game plug in by setting their id. An opening hook whose panel is not in the table logs that and
// does nothing.
//
// Cursor, control mode, the head-up display, the minimap and the blur behind the panel are
// applied in one place (UpdatePanel) whenever the state changes, and on resume.

#include <any>
#include <functional>
#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/frame/event_manager.h"
#include "game/frame/game_mode.h"
#include "game/frame/tq_scenes.h"
#include "game/player/input_reader.h"
#include "game/ui/ui_manager_state.h"
#include "game/ui/ui_panel_base.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/seam.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

class GamePanel;
class InputDisplayer;
class InputKeyDisplayer;
class PausePanel;
class SkillManager;
class WaypointPanel;

// Head-up display elements that other parts of the game fetch through UIEvents.UIManager.
struct UI_Manager_MiniPanels {
    Ref<GameObject> crossHair;  // hidden while driving or using the tablet
    Ref<Image> interactBar;
    Ref<Text> clockText, dayText;
    Ref<GameObject> officeStatePanel;
    Ref<Text> officeStateText;
    Ref<Text> customerCountText;
    Ref<GameObject> carTradeAreaPanel;
    Ref<GameObject> taxPanel;
    Ref<GameObject> haveACustomerPanel;
    Ref<GameObject> clearPanel;
    Ref<Text> clearText;
    Ref<GameObject> skillPointPanel;
    Ref<InputKeyDisplayer> keyPanel;
    Ref<InputDisplayer> displayer;  // the interaction prompt
    Ref<GameObject> auctionPanel;
    Ref<Text> auctionTimeText;
};

// Calls into the driving side, which the game's start-up fills. Unset, the player is taken to be
// on foot.
struct UISeams {
    // When `player` is a driven car: the vehicle physics moves that car there; true then.
    static inline Seam<bool(Transform& player, const glm::vec3& position, const glm::quat& rotation)> MoveDrivenCar{
        "UISeams::MoveDrivenCar"};

    static void Reset() { MoveDrivenCar.Reset(); }
};

class UI_Manager : public Component {
public:
    using State = UI_Manager_State;
    using MainState = UI_Manager_MainState;
    using MiniPanels = UI_Manager_MiniPanels;

    static constexpr const char* kRespawnPointName = "Player Respawn Pos";

    static inline UI_Manager* instance = nullptr;

    // Set by the scene builder; each may be empty.
    Ref<GameObject> PlayerMobileInputs, CarMobileInputs;  // touch controls for walking and driving
    Ref<Button> _HammerButton, _BeerButton, _GunButton, _SpongeButton;
    InputReader* input = &InputReader::Shared();
    GameMode gameMode = GameMode::Normal;
    MiniPanels miniPanels;
    Ref<CanvasGroup> mainPanel;  // the whole interface; invisible while paused
    Ref<PausePanel> pausePanel;  // else the table's Pause panel
    Ref<GamePanel> gamePanel;    // else the table's Game panel
    Ref<GameObject> sleepPanel;
    Ref<GameObject> tooltip;  // its child holds the text
    Ref<GameObject> miniMap;  // shown while the current panel wants it
    Ref<WaypointPanel> waypointPanel;  // the head-up display's waypoint marker

    MainState mainState = MainState::None;
    State state = State::None;
    Ref<UI_PanelBase> currentBasePanel;
    Ref<SkillManager> skillManager;  // taken from the hub when the scene starts

    // The panel table.
    static void RegisterPanel(UI_PanelBase* panel);
    static UI_PanelBase* GetPanel(State state);

    PausePanel* GetPausePanel() const;
    GamePanel* GetGamePanel() const;
    // The transform that stands for the player now (the walking body or the driven car), or null.
    Transform* player() const;

    void SetMainState(State s);
    void ClosePanel();
    void UpdatePanel();
    void OpenCursor(bool show);
    void OpenTooltip(const std::string& s);
    void OpenPausePanel(bool pause);
    void ClickEscape();
    void ClickSkillPanel();
    void ClickDeveloperPanel();
    void OpenDevPanel(bool open);
    void SetPlayer(Transform* transform);

    // Button targets.
    void GoMainMenu();
    void SaveGame();
    void TurnCityFromTopSpeed();
    void ResetMyPos();

    // Hub handlers (UIEvents). A missing argument does nothing, except where noted.
    void OpenCarBuyPanel(::Car* car);
    void OpenCarSellPanel(::Customer* customer);
    void OpenSleepPanel(bool open);
    void OpenTravelPanel(::FastTravelObj* point);
    void OpenCarDrivePanel(::Car* car);
    void OpenTabletPanel(::Tablet* tablet);
    void OpenRepairPanel(::RepairArea* area);  // a missing area is logged
    void OpenWashPanel(::WashArea* area);
    void OpenTuningPanel(::TuningArea* area);
    void OpenGasStationPanel(::GasStationArea* area);
    void OpenPaintPanel(::PaintArea* area);
    void OpenDecarationPanel(::DecorationManager* manager);  // none: back to play
    void OpenBuyHousePanel(::MyHouse* house);
    void OpenBlackMarketPanel(::BlackMarketMan* man);
    void OpenAuctionPanel(::CarAuctionManager* manager);
    void OpenDragRacePanel(::DragRaceStreetRacerController* racer);
    void OpenDragRacePanel(::DragRaceManager* manager);
    void OpenTopSpeedPanel(::TopSpeedPistEntryer* gate);
    void OpenHomelessPanel();
    void OpenSkillPanel(bool open);
    void OpenInfoPanel(const ::InfoPanel_Info& info);
    void OpenCarInfoPanel(::Car* car);
    void OpenGamblingPanel(::BlackjackGame* game);
    void OpenCirclePanel(const ::CircleMenu_CircleMenuSlots& menu);
    void OpenWaypoint(::Transform* target, ::WaypointPanel_WaypointID id);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The opening road of a panel of the table: the panel it replaces is hidden (unless it is
    // the game panel), the panel becomes current, the state is set and the panel gets its
    // argument. False (logged) when the table has no panel for that state.
    bool OpenTablePanel(State s, const std::any& argument, const char* what);
    void ShowCrossHair(bool show);
    void EnableInput(InputManager_InputType type) const;
    void Subscribe();
    void Unsubscribe();

    static std::map<State, Ref<UI_PanelBase>>& table();

    Ref<GameObject> player_;
};
