/*
 * Opens and closes the roadside offer as the time manager reports the parts of the day. Start
 * registers the spawner, TimeControl picks Open or Close, and Open plans the cars before starting
 * the coroutine that spawns them.
 */
#include "game/trading/buy_car_spawner.h"

#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {
void Milestone(const char* line) { Log::Info(TQHelper::Color(TQHelper::Bold(line), "green")); }
const char* TypeName(TimeManager_DayInfo::InfoType type) {
    switch (type) {
        case TimeManager_DayInfo::InfoType::Day: return "Day";
        case TimeManager_DayInfo::InfoType::Night: return "Night";
        case TimeManager_DayInfo::InfoType::Sleep: return "Sleep";
        case TimeManager_DayInfo::InfoType::InitMe: return "InitMe";
        default: return "None";
    }
}
}  // namespace

// Without a time manager no report would arrive, so the offer would stay shut; the warning says
// so.
void BuyCarSpawner::Start() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke())
        time->RegisterOnDay(this);
    else
        Log::Warning("BuyCarSpawner: no time manager; no cars at the roadside");
}

void BuyCarSpawner::TimeControl(const TimeManager_DayInfo& info) {
    using Type = TimeManager_DayInfo::InfoType;
    Log::Info(TypeName(info.infoType));
    switch (info.infoType) {
        case Type::Day: Milestone("Start Spawning Town"); Open(); break;
        case Type::Night: Milestone("Closing Town"); Close(); break;
        case Type::Sleep: Milestone("Closing Sleep Town"); Close(); break;
        case Type::InitMe:
            // After a load the clock decides: 18.5 still opens, 19 and later closes.
            if (info.clock < kLastOpeningHour) {
                Milestone("Init Open Sleep Town");
                Open();
            } else {
                Milestone("Init Closing Sleep Town");
                Close();
            }
            break;
        default: break;
    }
}

void BuyCarSpawner::Open() {
    // Old cars are cleared first, so opening again does not add a second set to the first.
    CloseCars();
    isReady = false;
    if (GameObject* parent = carParents.get()) parent->SetActive(true);
    // The plan has to be made before the coroutine below starts to spawn from it.
    PlanSpawnerCars(randomMinMax, midCount, lowCount);
    StartCoroutine(StartingSpawn());
}

void BuyCarSpawner::OnReady() { Milestone("Done Spawning Town"); }

void BuyCarSpawner::Close() {
    CloseCars();
    isReady = false;
}
