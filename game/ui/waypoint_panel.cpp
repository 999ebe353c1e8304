/*
 * Picks the marker's icon by target kind and shows or hides its object.
 */
#include "game/ui/waypoint_panel.h"

#include "platform/core/game_object.h"
#include "platform/widgets/image.h"

void WaypointPanel::SetWaypoint(WaypointID id) {
    for (const Waypoint& w : waypoints) {
        if (w.id != id) continue;
        if (Image* i = image.get()) i->sprite = w.waypointIcon;
        break;
    }
    // Recorded even when no entry matched and the icon stayed.
    shown_ = id;
    gameObject()->SetActive(true);
}

void WaypointPanel::CloseWaypoint() {
    shown_ = WaypointID::None;
    gameObject()->SetActive(false);
}
