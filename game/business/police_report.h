#pragma once
// The break-in is in the news: a car whose lock the player picked open is reported, and the next
// morning the police officer waits at his post with that car's papers (Police::Init). Only the
// latest break-in of a night is told; the report is not saved.

#include <string>

#include "game/frame/i_time_control.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Police;

class PoliceReport : public Component, public ITimeControl {
public:
    Ref<Police> police;
    std::string pendingCarName;  // the car to be told of at the next day start

    void Report(const std::string& carName) { pendingCarName = carName; }

    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return false; }
    bool CheckSleep() const override { return false; }
    bool InitMe() const override { return false; }
    void TimeControl(const TimeManager_DayInfo& info) override;

protected:
    void Start() override;
};
