/*
 * Start subscribes to the time manager, and the next Day notice passes the stored car name to the
 * officer and clears it, so one report brings at most one visit.
 */
#include "game/business/police_report.h"

#include "game/business/police.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "platform/core/log.h"

void PoliceReport::Start() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke())
        time->RegisterOnDay(this);
    else
        Log::Warning("PoliceReport: no time manager; the police never come");
}

void PoliceReport::TimeControl(const TimeManager_DayInfo& info) {
    if (info.infoType != TimeManager_DayInfo::InfoType::Day || pendingCarName.empty()) return;
    if (Police* officer = police.get()) officer->Init(pendingCarName);
    pendingCarName.clear();
}
