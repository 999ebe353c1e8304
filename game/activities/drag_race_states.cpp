/*
 * Runs the race from building the cars to the result screen. Setup, WaitEngine and End work in a
 * routine run on the manager, Race works in its per-frame tick, and Prepare and Pending use both.
 * The states share the manager and one game data object: the ticks write flags and timers there
 * that routines and later states read. The hand-over record supplies the cars and the stake in
 * Setup and takes the result in End. Panels and canvas parts are looked up at the point of use and
 * skipped when absent.
 */
#include "game/activities/drag_race_states.h"

#include <algorithm>
#include <cmath>

#include "game/activities/drag_race_cameras.h"
#include "game/activities/drag_race_manager.h"
#include "game/activities/drag_race_manager_panel.h"
#include "game/activities/drag_race_scene_data.h"
#include "game/activities/drag_race_text_parts.h"
#include "game/activities/drag_race_widgets.h"
#include "game/cars/car.h"
#include "game/cars/car_setup_controller.h"
#include "game/frame/event_manager.h"
#include "game/frame/scene_loader.h"
#include "game/frame/tq_helper.h"
#include "game/player/car_cam.h"
#include "game/player/input_reader.h"
#include "game/store/name_container.h"
#include "game/store/steam_stats_id.h"
#include "game/ui/ui_manager.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/widgets/text.h"

namespace {

// Like SetPart and SetTextOf below, this does nothing for an empty reference, so a canvas may
// leave parts out.
template <class T>
void ShowPart(const Ref<T>& part, bool on) {
    if (T* p = part.get()) p->gameObject()->SetActive(on);
}

template <class T>
void SetPart(const Ref<T>& part, const std::string& text) {
    if (T* p = part.get()) p->SetText(text);
}

void SetTextOf(const Ref<Text>& t, const std::string& value) {
    if (Text* text = t.get()) text->text = value;
}

// Cuts off the fraction and stops at zero: 4.9 gives "4" and -0.3 gives "0". The number replaces
// the first "{0}", or goes at the end if the format has none.
std::string WithSeconds(std::string format, float seconds) {
    const std::string whole = std::to_string(static_cast<int>(std::max(0.0f, seconds)));
    if (const std::size_t at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, whole);
    else
        format += whole;
    return format;
}

// Without a canvas the callers get one shared, default-made object, so they can go on testing
// single parts without testing the canvas first.
DragRace_CanvasSettings& RaceCanvas(DragRaceManager* m) {
    static DragRace_CanvasSettings none;
    return m->canvas ? *m->canvas : none;
}

DragRaceManagerPanel* Panel(DragRaceManager* m) { return RaceCanvas(m).panel.get(); }

// A car from its record's template at a start point, one unit ahead of it.
Car* MakeRaceCar(const CarData& record, GameObject* at) {
    const glm::vec3 position = at->transform().position() + glm::vec3(0, 0, 1);
    GameObject* go = Templates::Instantiate(record.carPrefab, position, at->transform().rotation());
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    // A car that cannot be set up for the race is destroyed here, and the caller sees null.
    if (!car || !car->carSetupController) {
        if (go) Destroy(go);
        return nullptr;
    }
    // The race works on a copy, since the hand-over record is read again for the result and in the
    // town.
    car->carSetupController->SetupDragRace(CarData::CreateCopyData(record));
    if (car->dvkController) car->dvkController->useDamage = false;
    return car;
}

float SpeedOf(const Car* car) { return car && car->dvkController ? car->dvkController->speed : 0.0f; }

}  // namespace

// The data member is a reference into the manager, so what one state writes the next one reads,
// and the manager's data must outlive the states.
DragRaceStateBase::DragRaceStateBase(DragRaceManager* m, std::string name)
    : BaseState(std::move(name)), manager(m), data(m->dragRaceGameData) {}

// ---- Setup ----

void DragRaceSetupState::OnEnter() { manager->ExecuteCoroutine(Setup()); }

Routine DragRaceSetupState::Setup() {
    DragRaceManager* m = manager;
    // Changes the player's gear setting for the race; ShowResult calls Restore to end this.
    m->dragRaceGearController.SaveAndSetManual();
    DragRaceSceneData* scene = DragRaceSceneData::Find();
    m->SceneData = scene;
    if (!scene) {
        m->AbortToTown("there is no race hand-over in the scene");
        co_return;
    }
    if (!m->myStartPos || !m->aiStartPos) {
        m->AbortToTown("the race scene has no start points");
        co_return;
    }
    Car* mine = MakeRaceCar(scene->myData, m->myStartPos.get());
    Car* theirs = MakeRaceCar(scene->aiData, m->aiStartPos.get());
    // If one car fails, the other is destroyed too, so no lone car stays behind when the race is
    // called off.
    if (!mine || !theirs) {
        if (mine) Destroy(mine->gameObject());
        if (theirs) Destroy(theirs->gameObject());
        m->AbortToTown("the race cars could not be made");
        co_return;
    }
    m->myCar = mine;
    m->aiCar = theirs;
    DragRace_CanvasSettings& c = RaceCanvas(m);
    SetTextOf(c.playerNameText, NameContainer::PlayerName());
    SetTextOf(c.aiNameText, NameContainer::Shared().GetRandomName());

    DVK_CarControllerV3* my = m->myController();
    DVK_CarControllerV3* ai = m->aiController();
    // Drawn once per race from both top speeds, with 0 for a missing controller. DriveOpponent
    // later uses the result both as throttle and as the chance that a gear change succeeds.
    data.opponentData.aiPower = DragRaceRules::DrawOpponentPower(
        my ? my->maxspeed : 0, ai ? ai->maxspeed : 0, data.opponentData.aiPowerVector,
        data.generalData.minimumDifficultyPercentage);
    co_await WaitForSeconds{1};
    // The loading panel is closed only after the switch to WaitEngine has been asked for, so it
    // covers the making of the cars and the one-second wait.
    m->SetDragRaceState(DragRaceStateID::WaitEngine);
    if (SceneLoader* loader = SceneLoader::Instance) loader->CloseLoadingPanel();
}

// ---- WaitEngine ----

void DragRaceWaitEngineState::OnEnter() { manager->ExecuteCoroutine(Wait()); }

Routine DragRaceWaitEngineState::Wait() {
    DragRaceManager* m = manager;
    if (DVK_CarControllerV3* my = m->myController()) my->NGear = true;
    // The opponent's engine is started here, while the player's is waited for below. Lights clears
    // the opponent's NGear at the third light.
    if (DVK_CarControllerV3* ai = m->aiController()) {
        ai->NGear = true;
        ai->StartEngine();
    }
    if (DragRaceManagerPanel* p = Panel(m)) p->StartWaitAnim();
    // The lower bound keeps the wait from going negative when introSeconds is less than 1.
    co_await WaitForSeconds{std::max(0.0f, m->introSeconds - 1)};
    DragRace_CanvasSettings& c = RaceCanvas(m);
    if (DragRaceHelperSlots* h = c.helperSlots.get()) h->SetActiveHelpers(true);
    if (DragRaceManagerPanel* p = Panel(m)) p->EndWaitAnim();
    ShowPart(c.startEnginePart, true);
    // Limits the message to one entry, as the loop below runs once per frame for as long as the
    // engine is off.
    bool logged = false;
    while (true) {
        // Fetched anew on each pass because the car may be gone after a wait; the routine then
        // ends without changing state.
        DVK_CarControllerV3* my = m->myController();
        if (!my) co_return;
        if (my->engineRunning) break;
        if (!logged) Log::Info("engine is not runnig");
        logged = true;
        co_await NextFrame{};
    }
    if (DragRaceHelperSlots* h = c.helperSlots.get()) h->SetActiveHelpers(true);
    co_await WaitForSeconds{1};
    DVK_CarControllerV3* my = m->myController();
    DVK_CarControllerV3* ai = m->aiController();
    if (!my || !ai) co_return;
    // The torque must be stored before the addition. With 400 and an extra 100, the race runs at
    // 500 and ShowResult can put 400 back; in the other order the boost would stay.
    m->myInitialTorque = my->maxEngineTorque;
    m->aiInitialTorque = ai->maxEngineTorque;
    my->maxEngineTorque += data.generalData.additionalTorque;
    ai->maxEngineTorque += data.generalData.additionalTorque;
    m->SetDragRaceState(DragRaceStateID::Prepare);
}

// ---- Prepare ----

void DragRacePrepareState::OnEnter() {
    Log::Info("Drag Race Prepare On Enter " + TQHelper::Color(TQHelper::Bold(stateName), "green"));
    // Both counters start afresh here: no time held at the line yet, and the full time allowed for
    // going back.
    myRaceLineWaitTime = 0;
    manager->currentEliminateTime = data.generalData.eliminatePlayerTime;
    manager->ExecuteCoroutine(LineUp());
}

void DragRacePrepareState::OnExit() {
    Log::Info("Drag Race Prepare On Exit " + TQHelper::Color(TQHelper::Bold(stateName), "green"));
}

bool DragRacePrepareState::StartCondition() const {
    const auto& g = data.generalData;
    // Holding the car at the line for long enough makes the player ready, and so does the general
    // timer running out. With a wait time of 2, 1.5 seconds held is not enough until that timer
    // reaches 0. The start still needs the opponent in place and no elimination risk.
    const bool ready = myRaceLineWaitTime >= g.raceLineWaitTime || g.generalTimer <= 0;
    return data.opponentData.isAIArrived && ready && !g.hasEliminateRisk;
}

// Waits frame by frame for values that OnTick updates, then hands over to Pending.
Routine DragRacePrepareState::LineUp() {
    DragRaceManager* m = manager;
    DragRace_CanvasSettings& c = RaceCanvas(m);
    ShowPart(c.startEnginePart, false);
    if (DragRaceManagerPanel* p = Panel(m)) p->OpenPrepareRacePanel(true);
    ShowPart(c.moveRaceLinePart, true);
    if (DragRaceInitialCameraController* intro = m->dragRaceInitialCamera.get()) intro->Hide();
    if (DragRaceCameraController* cams = m->dragRaceCamera.get()) cams->StartCam(m->myCar.get());
    while (m->CurrentID() == DragRaceStateID::Prepare && !StartCondition()) co_await NextFrame{};
    // The loop also ends when OnTick has eliminated the player and moved on to End; going to
    // Pending here would override that.
    if (m->CurrentID() != DragRaceStateID::Prepare) co_return;
    if (DragRaceManagerPanel* p = Panel(m)) {
        p->OpenStartEngine(false);
        p->OpenPendingPanel(true);
    }
    m->SetDragRaceState(DragRaceStateID::Pending);
}

void DragRacePrepareState::OnTick() {
    DragRaceManager* m = manager;
    auto& g = data.generalData;
    DragRace_CanvasSettings& c = RaceCanvas(m);
    const float dt = Time::deltaTime();
    // Must come first, since the zone tests below read raceControl.
    m->UpdateRaceControl();
    // The risk flag still holds the previous tick's value here, as it is updated further down.
    // Leaving the zone sets the time back to 0, so it has to be held without a break.
    if (m->raceControl < 2 && !g.hasEliminateRisk) {
        ShowPart(c.moveRaceLinePart, false);
        ShowPart(c.slowDownPart, true);
        myRaceLineWaitTime += dt;
    } else {
        ShowPart(c.slowDownPart, false);
        myRaceLineWaitTime = 0;
    }
    // The opponent rolls up to the line at one unit a second.
    if (Car* ai = m->aiCar.get()) {
        GameObject* start = m->raceStartPoint.get();
        m->actualRaceStartPoint = start ? start->transform().position() : glm::vec3(0.0f);
        // The opponent stops short of the start point by raceStartOffset: with the start at z 100
        // and an offset of 3, it rolls on up to and including 97 and has arrived beyond that.
        const float lineZ = m->actualRaceStartPoint.z - g.raceStartOffset;
        Rigidbody* body = ai->GetComponent<Rigidbody>();
        if (ai->transform().position().z > lineZ) {
            // The velocity is cleared on the arrival tick alone, because the flag is set right
            // after.
            if (!data.opponentData.isAIArrived && body) body->setVelocity(glm::vec3(0.0f));
            data.opponentData.isAIArrived = true;
        } else if (body) {
            // The vertical speed is kept so that gravity still acts on the body while it rolls.
            body->setVelocity(glm::vec3(0, body->velocity().y, 1));
        }
    }
    // Stops at exactly 0, which is what StartCondition tests for.
    g.generalTimer = std::max(0.0f, g.generalTimer - dt);
    if (RaceTimerPart* timer = c.raceTimerPart.get()) timer->SetText(WithSeconds(c.raceTimeLocalizedText, g.generalTimer));

    if (m->raceControl < g.forgivenessLine) {
        g.hasEliminateRisk = true;
        if (DragRaceManagerPanel* p = Panel(m)) p->OpenReturnRacePanel(true);
        // Counts down only while raceControl is below the forgiveness line. With 5 seconds
        // allowed, 3 seconds there leave 2, and going back refills it to 5.
        m->currentEliminateTime -= dt;
        if (m->currentEliminateTime <= 0) {
            // The flags are set before the switch because ShowResult reads them to decide the
            // outcome.
            g.playerEliminated = true;
            g.winnerIsPlayer = false;
            if (DragRaceManagerPanel* p = Panel(m)) p->OpenReturnRacePanel(false);
            m->SetDragRaceState(DragRaceStateID::End);
            // Skips the countdown text and the player's input for this tick, as the state has
            // already been changed.
            return;
        }
        SetTextOf(c.returnToRaceText, WithSeconds(c.eliminateTimeLocalizedText, m->currentEliminateTime));
    } else {
        m->currentEliminateTime = g.eliminatePlayerTime;
        if (DragRaceManagerPanel* p = Panel(m)) p->OpenReturnRacePanel(false);
        g.hasEliminateRisk = false;
    }
    if (g.playerEliminated) {
        if (DVK_CarControllerV3* my = m->myController()) {
            my->gas = 0;
            my->InputBrake(1);
        }
    } else {
        m->PassPlayerInputs();
    }
}

// ---- Pending ----

void DragRacePendingState::OnEnter() { manager->ExecuteCoroutine(Lights()); }

// Runs on the manager, so it can go on after the switch to Race. The panel is fetched again after
// each wait because it may have gone in the meantime.
Routine DragRacePendingState::Lights() {
    DragRaceManager* m = manager;
    DragRace_CanvasSettings& c = RaceCanvas(m);
    ShowPart(c.slowDownPart, false);
    DragRaceManagerPanel* p = Panel(m);
    if (p) {
        p->OpenPrepareRacePanel(false);
        p->SetLights(true, false, false);
    }
    if (DragRaceAudio* audio = m->dragRaceAudio.get()) audio->PlayRaceStartAudio();
    co_await WaitForSeconds{1};
    if ((p = Panel(m))) p->SetLights(false, true, false);
    // The random part keeps the green light from being predictable: it comes 2.5 to 3.5 seconds
    // after the red one.
    co_await WaitForSeconds{Random::Range(1.5f, 2.5f)};
    if ((p = Panel(m))) p->SetLights(false, false, true);
    EventManager::AddStats.Invoke(SteamStatsID::dragRace_totalRace);
    if (DVK_CarControllerV3* ai = m->aiController()) ai->NGear = false;
    if (DragRaceWomanController* woman = m->dragRaceWomanController.get()) woman->PlayRaceStartAnimation();
    if (p) p->StartRace();
    Log::Info("DragRace: green light");
    m->SetDragRaceState(DragRaceStateID::Race);
    // Race is already the requested state during this short wait, which leaves the green light
    // visible for a moment before the panel closes.
    co_await WaitForSeconds{0.1f};
    if ((p = Panel(m))) p->ClosePendingPanel();
}

void DragRacePendingState::OnTick() {
    DragRaceManager* m = manager;
    auto& g = data.generalData;
    m->PassPlayerInputs();
    m->UpdateRaceControl();
    // The flag lets this happen once, so staying over the line does not move the start time.
    if (m->raceControl < g.forgivenessLine && !g.isPlayerTimePenal) {
        g.isPlayerTimePenal = true;
        // The clock starts at the jump itself. A jump at 50, a green light at 51 and a finish at
        // 62 give an elapsed time of 12, and the penalty is passed to PlayerTotal as well.
        if (g.myTime == 0) g.myTime = Time::time();
        Log::Info("DragRace: jump start");
    }
}

// ---- Race ----

void DragRaceRaceState::OnEnter() {
    // Zero means no start time was taken yet; after a jump start the earlier one is kept. Until
    // the finish myTime holds a moment on the game clock, not a duration.
    if (data.generalData.myTime == 0) data.generalData.myTime = Time::time();
}

// Called once per race tick. It sets the throttle, refreshes the opponent's readouts and works the
// delayed gear changes.
void DragRaceRaceState::DriveOpponent() {
    DragRaceManager* m = manager;
    DVK_CarControllerV3* ai = m->aiController();
    if (!ai) return;
    auto& o = data.opponentData;
    ai->gas = o.aiPower;
    DragRace_CanvasSettings& c = RaceCanvas(m);
    // The gear index counts from 0, so the first gear is shown as 1.
    SetTextOf(c.aiCarGearText, std::to_string(ai->currentGear + 1));
    SetTextOf(c.aiSpeedText, std::to_string(static_cast<int>(ai->speed)));
    o.aiWantGear = ai->iWantUpGear;
    // A wish to shift up is remembered in lastAIWantGear until the shift is done, even if the car
    // stops asking.
    if (o.lastAIWantGear) {
        if (o.aiGearTmpTime < o.aiGearTime) {
            o.aiGearTmpTime += Time::deltaTime();
        } else {
            // The timer restarts before the draw, so a failed draw costs another full wait. With a
            // power of 0.8 and a gear time of 0.5, 8 in 10 draws shift after about half a second
            // and the others wait half a second more.
            o.aiGearTmpTime = 0;
            if (Random::value() < o.aiPower) {
                ai->GearShiftUp();
                o.lastAIWantGear = false;
            }
        }
    } else if (o.aiWantGear) {
        o.lastAIWantGear = true;
    }
}

// The player's elapsed time is taken at the player's own crossing, first or second, on the
// race's one clock.
void DragRaceRaceState::PlayerCrossed() {
    DragRaceManager* m = manager;
    auto& g = data.generalData;
    // When the opponent finishes first or on the same tick, isPlayerExceed stays false and OnTick
    // calls this again on later ticks. A second run would subtract the elapsed time from the clock
    // and spoil it.
    if (m->playerTimeTaken) return;
    m->playerTimeTaken = true;
    // Turns the start moment into a duration, for example 120 - 108 = 12, and must come before
    // PlayerTotal uses it.
    g.myTime = Time::time() - g.myTime;
    data.raceData.myEndTime = data.raceData.raceTime;
    g.playerTotalTimeResult = DragRaceRules::PlayerTotal(g.myTime, g.isPlayerTimePenal, g.playerTimePenalAmount);
    DragRace_CanvasSettings& c = RaceCanvas(m);
    SetPart(c.playerSpeedResultPart, std::to_string(static_cast<int>(SpeedOf(m->myCar.get()))));
    if (Text* t = c.aiSpeedText.get()) SetPart(c.aiSpeedResultPart, t->text);
    if (DragRaceEndCameraController* end = m->dragRaceEndCamera.get()) end->EnableRandomEndCamera();
    if (DragRaceManagerPanel* p = Panel(m)) p->OpenMainPanel(false);
    if (DragRaceDistancePanel* d = c.dragRaceDistancePanel.get()) d->SetSlidersActive(false);
}

void DragRaceRaceState::OnTick() {
    DragRaceManager* m = manager;
    auto& g = data.generalData;
    auto& r = data.raceData;
    DragRace_CanvasSettings& c = RaceCanvas(m);
    const float dt = Time::deltaTime();

    // Advanced before the finish tests, so two cars crossing on the same tick get the same race
    // time.
    r.raceTime += dt;
    SetPart(c.raceTimePart, std::to_string(static_cast<int>(r.raceTime)));
    if (DragRaceManagerPanel* p = Panel(m)) p->OpenPrepareRacePanel(false);
    ShowPart(c.raceTimerPart, false);

    m->PassPlayerInputs();
    if (m->isMoving)
        if (DragRaceCameraController* cams = m->dragRaceCamera.get())
            if (CarCam* cam = cams->CurrentCam.get(); cam && cam->cam) {
                float& fov = cam->cam->Lens.FieldOfView;
                // Moves a part of the remaining way to 80 per tick: from 60 with a 0.02 second
                // tick it adds 20 * 0.01 = 0.2. The clamp keeps a very long frame from
                // overshooting.
                fov += (80 - fov) * std::clamp(dt * 0.5f, 0.0f, 1.0f);
            }
    if (Text* t = c.playerNameText.get()) t->gameObject()->SetActive(false);
    if (Text* t = c.aiNameText.get()) t->gameObject()->SetActive(false);

    DriveOpponent();

    r.myDis = m->RemainingDistance(m->myCar.get());
    const bool playerPassed = data.CalculateIsPassed(m->MyLocalZ());
    const bool aiPassed = data.CalculateIsPassed(m->AILocalZ());
    // These flags stay set once a car has passed, while playerPassed and aiPassed are worked out
    // anew each tick.
    if (playerPassed) g.isMyEnd = true;
    if (aiPassed) g.isAIEnd = true;

    // The opponent finishing first, or on the same tick as the player. The player's speed written
    // here is replaced at the player's own crossing.
    if (aiPassed && !m->isPlayerExceed && !m->isAIExceed) {
        m->isAIExceed = true;
        r.aiEndTime = r.raceTime;
        SetPart(c.playerSpeedResultPart, std::to_string(static_cast<int>(SpeedOf(m->myCar.get()))));
        if (Text* t = c.aiSpeedText.get()) SetPart(c.aiSpeedResultPart, t->text);
    }
    if (playerPassed && !m->isPlayerExceed) {
        // Marks the player as first across; on a tie it stays false because the opponent's branch
        // above has already run.
        if (!aiPassed) m->isPlayerExceed = true;
        PlayerCrossed();
    }
    if (aiPassed && !m->isAIExceed) {  // the opponent crossing after the player
        m->isAIExceed = true;
        r.aiEndTime = r.raceTime;
    }

    if (!g.isAIEnd) {
        r.aiDis = m->RemainingDistance(m->aiCar.get());
        // The opponent gets its boost once less than 80% of the distance remains: with 400 to
        // drive, from below 320 left. It is refilled on each tick until the opponent has finished.
        if (r.aiDis < g.endDis * (1 - 20.0f / 100))
            if (DVK_CarControllerV3* ai = m->aiController()) {
                ai->useNOS = true;
                ai->nos = 1;
            }
    }
    if (m->input && m->input->carInput.nos > 0)
        if (DVK_CarControllerV3* my = m->myController()) my->nos = 1;

    SetPart(c.aiTimeResultPart, DragRaceTimeText(r.aiEndTime));
    SetPart(c.playerTimeResultPart, DragRaceTimeText(r.myEndTime));
    // The shown time follows the race clock until the crossing, after which the value taken in
    // PlayerCrossed stays.
    if (!playerPassed && !m->playerTimeTaken) {
        r.myEndTime = r.raceTime;
        if (PlayerResultCanvas* pc = c.playerResultCanvas.get()) pc->UpdateTexts(r.myEndTime, SpeedOf(m->myCar.get()));
    }
    if (!m->isAIExceed) {
        r.aiEndTime = r.raceTime;
        if (AIResultCanvas* ac = c.aiResultCanvas.get()) ac->UpdateTexts(r.aiEndTime, SpeedOf(m->aiCar.get()));
    }
    // The panel wants distance covered, not distance left: with 400 to drive and 150 remaining it
    // gets 250. Updates stop at the player's crossing, where the sliders are switched off.
    if (DragRaceDistancePanel* d = c.dragRaceDistancePanel.get(); d && !m->playerTimeTaken)
        d->SetDistances(g.endDis, g.endDis - r.myDis, g.endDis - r.aiDis);

    // Both cars must have finished. By then PlayerCrossed has filled the player's total, penalty
    // rule included, and the opponent's time is final.
    if (g.isMyEnd && g.isAIEnd) {
        g.winnerIsPlayer = DragRaceRules::PlayerWins(g.playerTotalTimeResult, r.aiEndTime);
        m->SetDragRaceState(DragRaceStateID::End);
    }
}

// ---- End ----

void DragRaceEndState::OnEnter() { manager->ExecuteCoroutine(ShowResult()); }

Routine DragRaceEndState::ShowResult() {
    DragRaceManager* m = manager;
    auto& g = data.generalData;
    DragRace_CanvasSettings& c = RaceCanvas(m);
    // Ends the manual gear setting that Setup made.
    m->dragRaceGearController.Restore();
    if (Text* t = c.playerNameText.get()) SetPart(c.playerNamePart, t->text);
    if (Text* t = c.aiNameText.get()) SetPart(c.aiNamePart, t->text);
    if (DragRaceManagerPanel* p = Panel(m)) p->OpenRacePanel(false);
    if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) ui->OpenCursor(true);
    // A stored torque of 0 or less counts as not taken, and the car then keeps the value it has.
    if (DVK_CarControllerV3* my = m->myController(); my && m->myInitialTorque > 0) my->maxEngineTorque = m->myInitialTorque;
    if (DVK_CarControllerV3* ai = m->aiController(); ai && m->aiInitialTorque > 0) ai->maxEngineTorque = m->aiInitialTorque;
    if (DVK_CarControllerV3* my = m->myController()) {
        my->gas = 0;
        my->InputBrake(1);
    }
    if (DVK_CarControllerV3* ai = m->aiController()) {
        ai->gas = 0;
        ai->InputBrake(1);
    }

    DragRaceSceneData* scene = m->SceneData.get();
    // Elimination, or an elimination risk still standing, overrides a win.
    const bool won = g.winnerIsPlayer && !g.hasEliminateRisk && !g.playerEliminated;
    if (scene) {
        scene->SetState(won);
        // The entry panel has already taken the bet, so a win pays it back with the same again: a
        // bet of 500 earns 1000, a gain of 500. A car stake sets no money, as the town brings the
        // cars back instead.
        if (won && !scene->betIsCar) scene->earning = 2 * scene->bet;
    }
    // Recorded and booked before the first wait, so neither depends on the result screen being
    // played to its end.
    m->BookResult(won);

    co_await WaitForSeconds{1};
    if (DragRaceManagerPanel* p = Panel(m)) p->EndRace();
    const bool carStake = scene && scene->betIsCar;
    const float bet = scene ? scene->bet : 0.0f;
    const std::string myName = scene ? scene->myData.GetName() : std::string();
    const std::string aiName = scene ? scene->aiData.GetName() : std::string();
    SetPart(c.betResultPart, carStake ? aiName + "\n " + myName : TQHelper::GetFormatWithDollar(bet));
    const std::string penalty = g.isPlayerTimePenal ? DragRaceTimeText(g.playerTimePenalAmount) : "0";
    // Shared by the plain loss and the elimination below. An eliminated player goes through it
    // twice, which just writes the same texts again.
    auto lost = [&] {
        ShowPart(c.raceTimePart, false);
        if (RaceResultPart* part = c.raceResultPart.get()) {
            part->SetText(Localization::Get("ui_dragRace_loseRaceCondition"));
            if (Text* t = part->PartText.get()) t->color = Color(0.85f, 0.2f, 0.2f);
        }
        SetPart(c.playerTimePenalResultPart, penalty);
        SetPart(c.totalBetLabelPart, Localization::Get("ui_dragRace_totalLose"));
        SetPart(c.totalBetResultPart, carStake ? myName : "-" + TQHelper::GetFormatWithDollar(bet));
    };
    if (won) {
        SetPart(c.raceResultPart, Localization::Get("ui_dragRace_winRaceCondition"));
        SetPart(c.playerTimePenalResultPart, penalty);
        if (carStake) {
            EventManager::AddStats.Invoke(SteamStatsID::dragRace_wonCarCount);
            SetPart(c.totalBetResultPart, aiName);
        } else {
            // The total includes the player's own stake, matching the earning set above, while a
            // loss shows the bet once with a minus sign.
            SetPart(c.totalBetResultPart, TQHelper::GetFormatWithDollar(2 * bet));
        }
        SetPart(c.totalBetLabelPart, Localization::Get("ui_dragRace_totalWin"));
    } else {
        lost();
    }
    // An eliminated player did not finish the race, so the speeds and times are shown as zero. The
    // timer part is hidden here because the race tick that normally does so has not run.
    if (g.playerEliminated) {
        ShowPart(c.raceTimerPart, false);
        for (TextPartBase* part : std::initializer_list<TextPartBase*>{
                 c.playerSpeedResultPart.get(), c.aiSpeedResultPart.get(), c.playerTimeResultPart.get(),
                 c.aiTimeResultPart.get()})
            if (part) part->SetZeroText();
        lost();
    }
    Log::Info(std::string("DragRace: the race is over; ") + (won ? "won" : "lost"));
}
