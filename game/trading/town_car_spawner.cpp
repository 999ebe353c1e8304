/*
 * Turns the clock's notices into opening and closing the street cars. Open clears the old cars,
 * plans new ones and starts a coroutine; isOpening then stays set until OnReady or Close clears
 * it, and a second Open in that time does nothing.
 */
#include "game/trading/town_car_spawner.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {
void Milestone(const char* line) { Log::Info(TQHelper::Color(TQHelper::Bold(line), "green")); }
}  // namespace

void TownCarSpawner::Start() {
    if (!followClock) return;
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->RegisterOnDay(this);
}

void TownCarSpawner::TimeControl(const TimeManager_DayInfo& info) {
    using Type = TimeManager_DayInfo::InfoType;
    // A load at 18 opens the town; one at 19 or later matches neither branch and leaves it as it
    // is.
    if (info.infoType == Type::Day || (info.infoType == Type::InitMe && info.clock < kLastOpeningHour))
        Open();
    else if (info.infoType == Type::Night || info.infoType == Type::Sleep)
        Close();
}

void TownCarSpawner::Open() {
    if (isOpening) return;
    CloseCars();
    isOpening = true;
    isReady = false;
    if (GameObject* parent = carParents.get()) parent->SetActive(true);
    Milestone("Start Spawning Town");
    PlanSpawnerCars(randomMinMax, midCount, lowCount);
    StartCoroutine(StartingSpawn());
}

void TownCarSpawner::OnReady() {
    isOpening = false;
    Milestone("Done Spawning Town");
}

void TownCarSpawner::Close() {
    if (isClosing) return;
    // Set around CloseCars so that a Close reached from inside it returns at once.
    isClosing = true;
    CloseCars();
    isOpening = false;  // a close cuts the placing short
    isReady = false;
    isClosing = false;
}

void TownCarSpawner::Placed(Car* car) {
    if (car && car->carSettings) car->carSettings->SetThiefable(true);
}
