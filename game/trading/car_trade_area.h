#pragma once
// The car market: open on its weekdays from morning to night, when it shows its scenery and the
// interface's market badge and fills its parking places with high-, mid- and low-level cars.

#include <vector>

#include <glm/vec2.hpp>

#include "game/frame/i_time_control.h"
#include "game/trading/car_source_base.h"

class CarTradeArea : public CarSourceBase, public ITimeControl {
public:
    static constexpr float kHideDistance = 75;

    CarTradeArea() { minRange = kHideDistance; }

    std::vector<TimeManager_Day> openDays;
    Ref<GameObject> body;
    Ref<GameObject> tradePanel;
    glm::vec2 HighRatio{0.0f}, MidRatio{0.0f};
    bool isOpenToday = false;

    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return true; }
    bool CheckSleep() const override { return true; }
    bool InitMe() const override { return true; }
    void TimeControl(const TimeManager_DayInfo& info) override;

    void Open();
    void Close();
    bool IsOpenDay(TimeManager_Day day) const;

protected:
    void Start() override;
    void OnReady() override;
    bool HidingActive() const override { return isReady && isOpenToday; }
};
