#pragma once
// Opens the town's street traffic (the town car spawner) in the morning and closes it at night and
// on sleep; a game started or loaded after the last opening hour stays closed until morning.

#include "game/frame/i_time_control.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class TownCarSpawner;

class CityManager : public Component, public ITimeControl {
public:
    Ref<TownCarSpawner> townCarSpawner;

    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return true; }
    bool CheckSleep() const override { return true; }
    bool InitMe() const override { return true; }
    void TimeControl(const TimeManager_DayInfo& info) override;
    void OpenTraffic(bool) {}  // kept for callers; the spawner's own hours say it all

protected:
    void Awake() override;
    void Start() override;
};
