#pragma once
// NQSessionTimeManager: how long a play session lasts, told to the analytics service as one event
// per milestone (2 minutes, then every 5 minutes up to maxSessionThreshold), each once per run.
// It reads the real time since the application started, so a manager made later catches up, one
// milestone per tick.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

class NQSessionTimeManager : public Component {
public:
    enum class SessionThreshold {
        Session_2_Minutes = 0, Session_5_Minutes, Session_10_Minutes, Session_15_Minutes, Session_20_Minutes,
        Session_25_Minutes, Session_30_Minutes, Session_35_Minutes, Session_40_Minutes, Session_45_Minutes,
        Session_50_Plus
    };
    enum class SessionTimeMethods { Coroutine = 0, Update = 1 };
    struct SessionThresholdProperity {
        int SessionThreshold = 0;  // minutes
        int thresholdsState = 0;   // the event to send, a SessionThreshold value
        bool isDone = false;
    };

    SessionTimeMethods sessionTimeMethod = SessionTimeMethods::Coroutine;
    bool startSession = false;
    float sessionTime = 0, sessionMinutes = 0, sessionSeconds = 0;
    int maxSessionThreshold = 50;
    std::vector<SessionThresholdProperity> sessionThresholds;
    int currentThresholdIndex = 0;

    // "Session_10_Minutes"; values past the last name are written as digits.
    static std::string EventName(int thresholdsState);
    void Tick();

protected:
    void Awake() override;
    void Update() override;

private:
    Routine TickEverySecond();
};
