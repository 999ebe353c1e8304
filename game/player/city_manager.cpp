/*
 * Opens and closes the town's car spawner by the time of day. Start registers this object with the
 * time manager, and TimeControl turns each day phase it receives into a call on the spawner. The
 * spawner's own clock following is switched off so that it is driven from here.
 */
#include "game/player/city_manager.h"

#include <string>

#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "game/trading/town_car_spawner.h"
#include "platform/core/log.h"

namespace {
const char* NameOf(TimeManager_DayInfo::InfoType type) {
    switch (type) {
        case TimeManager_DayInfo::InfoType::Day: return "Day";
        case TimeManager_DayInfo::InfoType::Night: return "Night";
        case TimeManager_DayInfo::InfoType::Sleep: return "Sleep";
        case TimeManager_DayInfo::InfoType::InitMe: return "InitMe";
        case TimeManager_DayInfo::InfoType::None: break;
    }
    return "None";
}
}  // namespace

// The spawner stops following the clock itself before its own Start registers it.
void CityManager::Awake() {
    if (TownCarSpawner* spawner = townCarSpawner.get()) spawner->followClock = false;
}

void CityManager::Start() {
    // Repeated here to cover a spawner reference that was assigned after Awake.
    if (TownCarSpawner* spawner = townCarSpawner.get()) spawner->followClock = false;
    // Without a time manager to answer the hook, no registration takes place.
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->RegisterOnDay(this);
}

void CityManager::TimeControl(const TimeManager_DayInfo& info) {
    using Type = TimeManager_DayInfo::InfoType;
    Log::Info("City Is " + TQHelper::Color(TQHelper::Bold(NameOf(info.infoType)), "green"));
    TownCarSpawner* spawner = townCarSpawner.get();
    switch (info.infoType) {
        case Type::None:
            Log::Info("time info is none!");
            break;
        case Type::Day:
            if (spawner) spawner->Open();
            break;
        case Type::InitMe:
            // The initial phase opens the spawner only before the last opening hour; at that hour
            // or later it is left as it is, not closed.
            if (spawner && info.clock < TownCarSpawner::kLastOpeningHour) spawner->Open();
            break;
        case Type::Night:
        case Type::Sleep:
            if (spawner) spawner->Close();
            break;
    }
}
