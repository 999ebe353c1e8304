/*
 * Runs the race scene: prepares track, cameras and states, turns key presses into engine and gear
 * actions, and offers the states their measurements, result booking and way back to town. Start
 * reads the configuration first, then draws the track length, builds the states and enters Setup.
 * The states share this object's fields, and the current state's id decides what a gear key does.
 * The panel supplies the canvas, so code using it has to cope with null.
 */
#include "game/activities/drag_race_manager.h"

#include "game/activities/drag_race_cameras.h"
#include "game/activities/drag_race_manager_panel.h"
#include "game/activities/drag_race_scene_data.h"
#include "game/activities/drag_race_shift_ui.h"
#include "game/activities/drag_race_states.h"
#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_id.h"
#include "game/frame/scene_loader.h"
#include "game/player/car_cam.h"
#include "game/player/input_reader.h"
#include "game/store/steam_stats_id.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void DragRaceManager::Awake() {
    // OnEnable uses input without a null check, so it has to be set here first.
    if (!input) input = &InputReader::Shared();
    if (!dragRaceCamera) dragRaceCamera = GetComponent<DragRaceCameraController>();
}

void DragRaceManager::OnEnable() {
    // Handlers are registered under this object, which is the key OnDisable removes them by.
    auto& keys = input->carInput;
    keys.startStopEngine.Add(this, [this] { StartEngine(); });
    keys.gearUp.Add(this, [this] { ShiftUp(); });
    keys.gearDown.Add(this, [this] { ShiftDown(); });
}

void DragRaceManager::OnDisable() {
    auto& keys = input->carInput;
    keys.startStopEngine.Remove(this);
    keys.gearUp.Remove(this);
    keys.gearDown.Remove(this);
}

// However the race is left, the player's gearbox setting comes back.
void DragRaceManager::OnDestroy() { dragRaceGearController.Restore(); }

void DragRaceManager::Start() {
    // The panel's Init sets canvas, so the panel is asked for before LocalizeText, which does
    // nothing while canvas is null.
    EventManager::UIEvents.OpenDragRacePanel.Invoke(this);
    // This must come before the track length is drawn, since it fills in the two bounds of that
    // draw.
    dragRaceGameData.ApplyRemoteConfig(DataContainer::Shipped().dragRaceConfig);
    auto& g = dragRaceGameData.generalData;
    g.endDis = Random::Range(g.minimumEndRaceLine, g.maximumEndRaceLine);
    // Written as a negated comparison so that NaN falls back to 300 too, as do zero and negative
    // lengths.
    if (!(g.endDis > 0)) g.endDis = 300;
    if (DragRaceEndCameraController* end = dragRaceEndCamera.get()) end->transform().setLocalPosition(glm::vec3(0, 0, g.endDis));
    if (DragRaceInitialCameraController* intro = dragRaceInitialCamera.get()) introSeconds = intro->ActivateRandom();
    states_[DragRaceStateID::Setup] = std::make_unique<DragRaceSetupState>(this);
    states_[DragRaceStateID::WaitEngine] = std::make_unique<DragRaceWaitEngineState>(this);
    states_[DragRaceStateID::Prepare] = std::make_unique<DragRacePrepareState>(this);
    states_[DragRaceStateID::Pending] = std::make_unique<DragRacePendingState>(this);
    states_[DragRaceStateID::Race] = std::make_unique<DragRaceRaceState>(this);
    states_[DragRaceStateID::End] = std::make_unique<DragRaceEndState>(this);
    LocalizeText();
    SetDragRaceState(DragRaceStateID::Setup);
}

void DragRaceManager::SetDragRaceState(DragRaceStateID id) {
    auto it = states_.find(id);
    if (it == states_.end()) return;
    // States are compared rather than ids: currentId_ already starts as Setup, so an id check
    // would swallow the first change. Asking for the running state again does nothing, and neither
    // does an id without an entry.
    if (CurrentState() == it->second.get()) return;
    // Set before SetState, so code that runs while the state is entered already reads the new id.
    currentId_ = id;
    SetState(it->second.get());
}

// Gives null for a missing car or one being destroyed, so callers test the result on each use
// instead of keeping the pointer.
DVK_CarControllerV3* DragRaceManager::myController() const {
    Car* c = myCar.get();
    return c && !c->isDestroying() ? c->dvkController : nullptr;
}

DVK_CarControllerV3* DragRaceManager::aiController() const {
    Car* c = aiCar.get();
    return c && !c->isDestroying() ? c->dvkController : nullptr;
}

void DragRaceManager::StartEngine() {
    Log::Info("Start Engine!");
    // Checking both flags makes a repeated key press harmless while the engine is still starting.
    if (DVK_CarControllerV3* my = myController(); my && !my->engineRunning && !my->engineStarting) my->StartEngine();
}

void DragRaceManager::ShiftUp() {
    DVK_CarControllerV3* my = myController();
    if (!my) return;
    const DragRaceStateID id = currentId_;
    // The feedback is taken before the shift, while the revs are still those the player shifted
    // at. They are passed in thousands, so 6000 of 7000 rpm goes in as 6 and 7.
    if (id == DragRaceStateID::Race && canvas)
        if (DragRaceManagerPanel* p = canvas->panel.get())
            if (DragRaceShiftUI* shift = p->shiftUI.get()) shift->ControlShiftingUI(my->maxEngineRPM / 1000, my->engineRPM / 1000);
    if (id != DragRaceStateID::Race && id != DragRaceStateID::Prepare) return;
    // The first press in neutral just engages the current gear: no shift, no camera shake, and
    // isMoving stays as it was.
    if (my->NGear) {
        my->NGear = false;
        return;
    }
    isMoving = true;
    if (DragRaceCameraController* cams = dragRaceCamera.get())
        if (CarCam* cam = cams->CurrentCam.get()) cam->GearShake();
    my->GearShiftUp();
}

void DragRaceManager::ShiftDown() {
    if (DVK_CarControllerV3* my = myController()) my->GearShiftDown();
}

void DragRaceManager::TurnScene() {
    // Restored before the scene load is requested; OnDestroy calls Restore again for exits that do
    // not come through here.
    dragRaceGearController.Restore();
    const int town = static_cast<int>(TQScenes::City);
    if (SceneLoader* loader = SceneLoader::Instance)
        loader->LoadScene(town);
    else
        SceneManager::LoadScene(town);
}

void DragRaceManager::AbortToTown(const std::string& why) {
    // The flag is never cleared, so just the first reason is logged and one return to town is
    // requested, even if a state keeps reporting failure.
    if (aborting_) return;
    aborting_ = true;
    Log::Error("DragRace: " + why + "; back to the town");
    TurnScene();
}

void DragRaceManager::LocalizeText() {
    if (!canvas) return;
    canvas->raceTimeLocalizedText = Localization::Get("ui_dragRace_raceStartingTimer");
    canvas->eliminateTimeLocalizedText = Localization::Get("ui_dragRace_eliminate");
}

// Measured in the car parent's space, the one endDis is given in. Without a parent, world z is
// used; without a car the result is 0.
float DragRaceManager::MyLocalZ() const {
    const Car* c = myCar.get();
    if (!c) return 0;
    const GameObject* parent = carParent.get();
    return parent ? parent->transform().InverseTransformPoint(c->transform().position()).z : c->transform().position().z;
}

float DragRaceManager::AILocalZ() const {
    const Car* c = aiCar.get();
    if (!c) return 0;
    const GameObject* parent = carParent.get();
    return parent ? parent->transform().InverseTransformPoint(c->transform().position()).z : c->transform().position().z;
}

float DragRaceManager::RemainingDistance(const Car* car) const {
    if (!car) return dragRaceGameData.generalData.endDis;
    const GameObject* parent = carParent.get();
    const glm::vec3 local =
        parent ? parent->transform().InverseTransformPoint(car->transform().position()) : car->transform().position();
    // Taking the car's own x cancels sideways drift, while height still counts. At local (3, 0,
    // 250) with endDis 300 this gives 50. Being a length it is never negative: at z 310 it is 10,
    // so passing the finish has to be judged from local z.
    return glm::length(local - glm::vec3(local.x, 0, dragRaceGameData.generalData.endDis));
}

void DragRaceManager::PassPlayerInputs() {
    DVK_CarControllerV3* my = myController();
    if (!my || !input) return;
    my->gas = input->carInput.gas;
    my->InputBrake(input->carInput.brake);
}

void DragRaceManager::UpdateRaceControl() {
    const Car* c = myCar.get();
    if (!c) return;
    // With the start point at z 100 and an offset of 2, a car at 95 gives 3 (behind the line) and
    // one at 99 gives -1 (past it). Without a car the last value stays.
    raceControl = dragRaceGameData.CalculateRaceControl(actualRaceStartPoint.z, c->transform().position().z);
}

void DragRaceManager::BookResult(bool playerWon) {
    if (resultBooked) return;
    // Set before anything is booked, so the first call decides the winner and later ones change
    // nothing. A race without a bet or a record still counts in the statistics; just the daily
    // total is skipped.
    resultBooked = true;
    const float bet = SceneData ? SceneData->bet : 0.0f;
    if (playerWon) {
        EventManager::AddStats.Invoke(SteamStatsID::dragRace_winCount);
        if (bet > 0) CashManager::AddDailyTotal(SaveID::DailyEarning, bet);
    } else {
        EventManager::AddStats.Invoke(SteamStatsID::dragRace_loseCount);
        if (bet > 0) CashManager::AddDailyTotal(SaveID::DailySpend, bet);
    }
}
