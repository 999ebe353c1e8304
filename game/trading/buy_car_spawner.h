#pragma once
// Cars offered at the roadside: every day from morning to night, mid-level cars first, then low-
// and very-low-level ones. After a load it opens at once if the clock is before 19.

#include <glm/vec2.hpp>

#include "game/frame/i_time_control.h"
#include "game/trading/car_source_base.h"

class BuyCarSpawner : public CarSourceBase, public ITimeControl {
public:
    static constexpr float kLastOpeningHour = 19;

    glm::vec2 randomMinMax{0.0f}, midCount{0.0f}, lowCount{0.0f};
    float midRatio = 15, lowRatio = 15;
    int totalBuyableCar = 0;

    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return true; }
    bool CheckSleep() const override { return true; }
    bool InitMe() const override { return true; }
    void TimeControl(const TimeManager_DayInfo& info) override;

    void Open();
    void Close();

protected:
    void Start() override;
    void OnReady() override;
};
