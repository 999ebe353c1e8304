#pragma once
// What passes between the town and the race scene: the stake, the two cars' records and their
// places in the town, which racers were out, and the result. Its object ("DragRaceSceneData") is
// made in the town and kept across scene loads once it has started; the town reads and destroys
// it when the race is over.

#include <vector>

#include <glm/vec3.hpp>

#include "game/cars/car_data.h"
#include "game/frame/tq_scenes.h"
#include "platform/core/component.h"

class DragRaceSceneData : public Component {
public:
    static constexpr const char* kObjectName = "DragRaceSceneData";

    bool isInit = false;
    float bet = 0;
    bool betIsCar = false;
    int raceId = 0;
    std::vector<bool> openRacers;  // one per racer of the town's list
    bool isWinRace = false;
    float earning = 0;  // paid in the town
    CarData myData, aiData;
    glm::vec3 aiCarPos{0.0f}, aiCarRot{0.0f}, myCarPos{0.0f}, myCarRot{0.0f};  // Euler angles in degrees
    TQScenes scene = TQScenes::DragRace_Airport;  // the map's scene

    void SetState(bool isWin) { isWinRace = isWin; }

    // The one in the scenes now, or null.
    static DragRaceSceneData* Find();

protected:
    void Start() override;
};
