#pragma once
// Cars offered in the town's streets. The town-life manager opens and closes it; until that
// manager exists the spawner follows the same hours itself (open at morning, and after a load
// before 19; closed at night and on sleep).

#include <glm/vec2.hpp>

#include "game/frame/i_time_control.h"
#include "game/trading/car_source_base.h"

class TownCarSpawner : public CarSourceBase, public ITimeControl {
public:
    static constexpr float kLastOpeningHour = 19;

    glm::vec2 randomMinMax{0.0f}, midCount{0.0f}, lowCount{0.0f};
    bool isOpening = false;
    bool isClosing = false;
    bool followClock = true;  // off once the town-life manager drives it

    bool CheckDay() const override { return followClock; }
    bool CheckNight() const override { return followClock; }
    bool CheckSleep() const override { return followClock; }
    bool InitMe() const override { return followClock; }
    void TimeControl(const TimeManager_DayInfo& info) override;

    void Open();
    void Close();

protected:
    void Start() override;
    // A car parked in the street has a locked door a lock-pick opens.
    void Placed(Car* car) override;
    void OnReady() override;
};
