#pragma once
// The race scene's one manager: a state machine that builds the two cars from the hand-over
// record, waits for the player's engine, lines both cars up, shows the start lights, runs the
// race and shows the result, after which the player goes back to the town. The player's keys
// reach it through the input reader (engine, gear up and down); the camera key goes to the race
// cameras. A race that cannot be set up is logged and the town comes back.

#include <map>
#include <memory>

#include <glm/vec3.hpp>

#include "game/activities/drag_race_data.h"
#include "game/activities/drag_race_widgets.h"
#include "game/frame/base_state_machine.h"
#include "platform/core/ref.h"

class Car;
class DragRaceAudio;
class DragRaceCameraController;
class DragRaceEndCameraController;
class DragRaceInitialCameraController;
class DragRaceManagerPanel;
class DragRaceSceneData;
class DragRaceWomanController;
class DVK_CarControllerV3;
class InputReader;
class Transform;
struct DragRace_CanvasSettings;

enum class DragRaceStateID : int { Setup = 0, WaitEngine = 1, Pending = 2, Eliminate = 3, Prepare = 4, Race = 5, End = 6 };

class DragRaceManager : public BaseStateMachine {
public:
    DragRaceGameData dragRaceGameData;
    Ref<DragRaceSceneData> SceneData;
    DragRace_CanvasSettings* canvas = nullptr;  // the race panel's, once it opened

    // Scene objects, set by the scene builder.
    Ref<GameObject> racePoint, raceStartPoint, myStartPos, aiStartPos, carParent;
    Ref<DragRaceCameraController> dragRaceCamera;
    Ref<DragRaceInitialCameraController> dragRaceInitialCamera;
    Ref<DragRaceEndCameraController> dragRaceEndCamera;
    Ref<DragRaceAudio> dragRaceAudio;
    Ref<DragRaceWomanController> dragRaceWomanController;
    DragRaceGearController dragRaceGearController;
    InputReader* input = nullptr;  // the shared reader unless a scene sets its own
    float introSeconds = 0;        // the chosen start camera's move

    // Run-time values.
    Ref<Car> myCar, aiCar;
    float myInitialTorque = 0, aiInitialTorque = 0;
    glm::vec3 actualRaceStartPoint{0.0f};
    float raceControl = 0;
    float currentEliminateTime = 0;
    bool isMoving = false, isPlayerExceed = false, isAIExceed = false;
    bool playerTimeTaken = false;  // the player's elapsed time is in myTime
    bool resultBooked = false;

    DVK_CarControllerV3* myController() const;
    DVK_CarControllerV3* aiController() const;

    void SetDragRaceState(DragRaceStateID id);
    DragRaceStateID CurrentID() const { return currentId_; }
    void ExecuteCoroutine(Routine routine) { StartCoroutine(std::move(routine)); }

    void StartEngine();
    void PendingRaceButtonClicked() { StartEngine(); }
    void ShiftUp();
    void ShiftDown();
    void TurnScene();
    void LocalizeText();

    // The player's and the opponent's local z under the car parent, and what is left to go.
    float MyLocalZ() const;
    float AILocalZ() const;
    float RemainingDistance(const Car* car) const;
    // Gas and brake of the reader to the player's car.
    void PassPlayerInputs();
    // The line-up's signed distance to the start line, from the sampled start point.
    void UpdateRaceControl();
    // Books the result of the race once: statistics and the day's totals, from the winner.
    void BookResult(bool playerWon);
    // Logged, then the town: there is no race to run.
    void AbortToTown(const std::string& why);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::map<DragRaceStateID, std::unique_ptr<BaseState>> states_;
    DragRaceStateID currentId_ = DragRaceStateID::Setup;
    bool aborting_ = false;
};
