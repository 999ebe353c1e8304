#pragma once
// The race screen: loading, the start-engine hint, the line-up, the start lights, the race read-
// outs and the end screen, each a sub-panel the race's states show and hide. The player cannot
// leave the race through it (only through the pause menu or the end screen's way back).

#include <string>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class AIResultCanvas;
class AINamePart;
class AISpeedResultPart;
class AITimeResultPart;
class BetResultPart;
class DragRaceDistancePanel;
class DragRaceHelperSlots;
class DragRaceManager;
class DragRaceShiftUI;
class MoveRaceLinePart;
class PlayerNamePart;
class PlayerResultCanvas;
class PlayerSpeedResultPart;
class PlayerTimePenalResultPart;
class PlayerTimeResultPart;
class RaceResultPart;
class RaceTimePart;
class RaceTimerPart;
class SlowDownPart;
class StartEnginePart;
class Text;
class TotalBetLabelPart;
class TotalBetResultPart;
class DragRaceManagerPanel;

struct DragRace_CanvasSettings {
    Ref<DragRaceDistancePanel> dragRaceDistancePanel;
    Ref<DragRaceHelperSlots> helperSlots;
    Ref<AISpeedResultPart> aiSpeedResultPart;
    Ref<AITimeResultPart> aiTimeResultPart;
    Ref<PlayerTimeResultPart> playerTimeResultPart;
    Ref<PlayerSpeedResultPart> playerSpeedResultPart;
    Ref<PlayerTimePenalResultPart> playerTimePenalResultPart;
    Ref<TotalBetResultPart> totalBetResultPart;
    Ref<GameObject> returnToRace;  // the back-to-the-line warning
    Ref<RaceTimerPart> raceTimerPart;
    Ref<MoveRaceLinePart> moveRaceLinePart;
    Ref<SlowDownPart> slowDownPart;
    Ref<StartEnginePart> startEnginePart;
    Ref<RaceTimePart> raceTimePart;
    Ref<BetResultPart> betResultPart;
    Ref<RaceResultPart> raceResultPart;
    Ref<TotalBetLabelPart> totalBetLabelPart;
    Ref<PlayerNamePart> playerNamePart;
    Ref<AINamePart> aiNamePart;
    Ref<DragRaceManagerPanel> panel;
    Ref<PlayerResultCanvas> playerResultCanvas;
    Ref<AIResultCanvas> aiResultCanvas;
    Ref<Text> aiSpeedText, aiCarGearText;
    Ref<Text> playerNameText, aiNameText;  // the names over the cars
    Ref<Text> returnToRaceText;
    Ref<GameObject> yellow1, yellow2, green;  // the start lights
    std::string raceTimeLocalizedText = "{0}";
    std::string eliminateTimeLocalizedText = "{0}";
};

class DragRaceManagerPanel : public UI_PanelBase {
public:
    Ref<GameObject> LoadingPanel, MainPanel, PendingPanel, StartEnginePanel, RacePanel, EndPanel, PrepareRacePanel,
        ReturnRacePanel;
    Ref<DragRaceShiftUI> shiftUI;
    Ref<Text> dashboardSpeed, dashboardGear, dashboardRpm;  // the driving read-outs
    DragRace_CanvasSettings CanvasSettings;
    Ref<DragRaceManager> manager;

    DragRaceManagerPanel() {
        id = State::DragRacePanel;
        showCursor = false;
        inputType = InputType::Car;
    }

    void Init(const std::any& argument) override;
    void Init(DragRaceManager* m);
    void OpenMainPanel(bool on) { Show(MainPanel, on); }
    void OpenStartEngine(bool on) { Show(StartEnginePanel, on); }
    void OpenPendingPanel(bool on) { Show(PendingPanel, on); }
    void OpenEndPanel(bool on) { Show(EndPanel, on); }
    void OpenPrepareRacePanel(bool on) { Show(PrepareRacePanel, on); }
    void OpenReturnRacePanel(bool on) { Show(ReturnRacePanel, on); }
    void OpenRacePanel(bool on) { Show(RacePanel, on); }
    void StartWaitAnim() { Show(LoadingPanel, false); }
    void EndWaitAnim();
    void StartEngine();
    void ClosePendingPanel() { OpenPendingPanel(false); }
    void StartRace() { OpenRacePanel(true); }
    void EndRace();
    // The end screen's way back to the town.
    void TurnScene();
    void SetLights(bool first, bool second, bool third);

    void Back() override {}
    void Close() override {}

protected:
    void Update() override;

private:
    int shownSpeed_ = -1, shownGear_ = -1, shownRpm_ = -1;
    static void Show(const Ref<GameObject>& go, bool on) {
        if (GameObject* g = go.get()) g->SetActive(on);
    }
};
