#pragma once
// The town's street racers: which of them are out each day, and their new cars after a race.
// From the second day on, each day sets up the first n racers of the list (n drawn from 1 to
// their number) and sends the others home. Back from a race, the racers that were out are set up
// again and the race's hand-over record is destroyed.

#include <vector>

#include "game/frame/i_time_control.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class DragRaceSceneData;
class DragRaceStreetRacerController;

class DragRaceCityManager : public Component, public ITimeControl {
public:
    std::vector<Ref<DragRaceStreetRacerController>> DragRaceStreetRacers;

    // Whether each racer of the list is out now, in list order.
    std::vector<bool> OpenRacers() const;
    void UpdateRacers(DragRaceSceneData* data);

    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return false; }
    bool CheckSleep() const override { return false; }
    bool InitMe() const override { return false; }
    void TimeControl(const TimeManager_DayInfo& info) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
