/*
 * Builds an ascending table of session milestones in Awake, then lets Tick compare the minutes
 * since application start with the entry at currentThresholdIndex. Ticks come from a once-a-second
 * coroutine or from Update, depending on sessionTimeMethod, and both stop when startSession goes
 * false.
 */
#include "game/mobile/milestones.h"

#include <cmath>
#include <exception>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/analytics_service.h"

std::string NQSessionTimeManager::EventName(int state) {
    static const char* const kNames[] = {"Session_2_Minutes",  "Session_5_Minutes",  "Session_10_Minutes",
                                         "Session_15_Minutes", "Session_20_Minutes", "Session_25_Minutes",
                                         "Session_30_Minutes", "Session_35_Minutes", "Session_40_Minutes",
                                         "Session_45_Minutes", "Session_50_Plus"};
    if (state >= 0 && state < static_cast<int>(std::size(kNames))) return kNames[state];
    return std::to_string(state);
}

// A maximum of 50 gives 2, 5, 10 and so on to 50, with states 0 to 10 matching the names in
// EventName. A maximum of 55 adds state 11, sent as "11".
void NQSessionTimeManager::Awake() {
    sessionThresholds.clear();
    sessionThresholds.push_back({2, 0, false});
    int next = 1;
    for (int m = 2; m <= maxSessionThreshold; ++m)
        if (m % 5 == 0) sessionThresholds.push_back({m, next++, false});
    startSession = true;
    if (sessionTimeMethod == SessionTimeMethods::Coroutine) StartCoroutine(TickEverySecond());
}

Routine NQSessionTimeManager::TickEverySecond() {
    while (startSession) {
        co_await WaitForSecondsRealtime(1);
        // The session may have ended during the wait.
        if (startSession) Tick();
    }
}

void NQSessionTimeManager::Update() {
    if (sessionTimeMethod == SessionTimeMethods::Update && startSession) Tick();
}

void NQSessionTimeManager::Tick() {
    sessionTime = std::trunc(Time::realtimeSinceStartup());
    sessionMinutes = std::floor(sessionTime / 60);
    sessionSeconds = std::floor(std::fmod(sessionTime, 60.0f));
    if (currentThresholdIndex >= static_cast<int>(sessionThresholds.size())) {
        startSession = false;
        return;
    }
    SessionThresholdProperity& next = sessionThresholds[currentThresholdIndex];
    // At 125 seconds sessionMinutes is 2, so the first milestone is due.
    if (sessionMinutes < next.SessionThreshold) return;
    next.isDone = true;
    try {
        AnalyticsService::LogEvent(EventName(next.thresholdsState));
    } catch (const std::exception& e) {
        Log::Error(std::string("Session milestone not sent: ") + e.what());
    }
    // Moves on even after a failed send, so a milestone is tried once and cannot block later ones.
    ++currentThresholdIndex;
}
