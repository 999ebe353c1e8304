/*
 * Picks which street racers stand in town and carries that choice over a race. A day change
 * reaches TimeControl, which draws how many racers to set up, while UpdateRacers answers the event
 * raised with a race's record. Both work by position in the one racer list, so its order has to
 * stay the same between OpenRacers and UpdateRacers.
 */
#include "game/activities/drag_race_city_manager.h"

#include "game/activities/drag_race_scene_data.h"
#include "game/activities/drag_race_street_racer_controller.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

void DragRaceCityManager::OnEnable() {
    EventManager::OfficeEvents.UpdateDragRaceManager.Add(this, [this](DragRaceSceneData* d) { UpdateRacers(d); });
}

void DragRaceCityManager::OnDisable() { EventManager::OfficeEvents.UpdateDragRaceManager.Remove(this); }

void DragRaceCityManager::Start() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->RegisterOnDay(this);
}

std::vector<bool> DragRaceCityManager::OpenRacers() const {
    std::vector<bool> open;
    open.reserve(DragRaceStreetRacers.size());
    // An empty reference gives false but still takes its place, so index i here is racer i in
    // UpdateRacers.
    for (const Ref<DragRaceStreetRacerController>& r : DragRaceStreetRacers)
        open.push_back(r && r->gameObject()->activeSelf());
    return open;
}

void DragRaceCityManager::TimeControl(const TimeManager_DayInfo& info) {
    // Day 1 leaves the racers as they are. The empty check keeps the draw below from asking for
    // one racer out of none.
    if (info.infoType != TimeManager_DayInfo::InfoType::Day || info.totalDay < 2 || DragRaceStreetRacers.empty()) return;
    int n = 1;
    {
        // The inner block ends the random scope right after this one draw. With three racers the
        // call is Range(1, 4), giving 1, 2 or 3.
        RandomSequence side = Random::SideStream(0x5eed);
        RandomScope scope(side);
        n = Random::Range(1, static_cast<int>(DragRaceStreetRacers.size()) + 1);
    }
    Log::Info("randomIndex = " + std::to_string(n));
    for (int i = 0; i < static_cast<int>(DragRaceStreetRacers.size()); ++i) {
        DragRaceStreetRacerController* racer = DragRaceStreetRacers[static_cast<std::size_t>(i)].get();
        if (!racer) continue;
        if (i < n)
            racer->SetupRacer();
        else
            racer->RemoveRacer();
    }
}

void DragRaceCityManager::UpdateRacers(DragRaceSceneData* data) {
    if (!data) return;
    // The shorter length bounds the loop, so a record made from a list of another size cannot
    // index past either end.
    const std::size_t count = std::min(data->openRacers.size(), DragRaceStreetRacers.size());
    for (std::size_t i = 0; i < count; ++i)
        if (data->openRacers[i])
            if (DragRaceStreetRacerController* racer = DragRaceStreetRacers[i].get()) racer->SetupRacer();
    Destroy(data->gameObject());
}
