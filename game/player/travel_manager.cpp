/*
 * Offers itself through the travel event while enabled, so other code can get this manager by
 * invoking it, and looks up stops by checked index.
 */
#include "game/player/travel_manager.h"

#include "game/frame/event_manager.h"
#include "game/player/fast_travel_obj.h"

void TravelManager::OnEnable() {
    EventManager::TravelEvents.travelManager.Add(this, [this] { return this; });
}

void TravelManager::OnDisable() { EventManager::TravelEvents.travelManager.Remove(this); }

FastTravelObj* TravelManager::Point(int index) const {
    if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<size_t>(index)].get();
}
