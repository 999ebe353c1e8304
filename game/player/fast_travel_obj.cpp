/*
 * Raises the travel panel event with this stop, then reports the use to analytics.
 */
#include "game/player/fast_travel_obj.h"

#include "game/frame/event_manager.h"
#include "game/frame/time_seams.h"

void FastTravelObj::OnInteract() {
    EventManager::UIEvents.OpenTravelPanel.Invoke(this);
    TimeSeams::AnalyticsEvent("Travel_clk");
}
