// `state` keys of getting about the town: the waypoint marker, the bus, the passers-by and the
// doors one can use.
#include "app/state_snapshot.h"
#include "game/player/door.h"
#include "game/player/town_walker.h"
#include "game/player/waypoint_manager.h"
#include "game/ui/travel_panel.h"
#include "game/ui/waypoint_panel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/widgets/text.h"

// Registers the callbacks that report on the waypoint, the bus, the walkers and the doors. They
// capture nothing and keep no pointers between calls: each one searches for its objects anew when
// it runs. When nothing is found the first three give null, while the doors give an empty object.
void StateSnapshot::addTownLifeContributors() {
    using Json = StateSnapshot::Json;
    Add("waypoint", [] {
        const auto managers = FindObjectsOfType<WaypointManager>();
        if (managers.empty()) return Json(nullptr);
        const Transform* target = managers.front()->target();
        Json out{{"target", target ? Json(target->gameObject()->name()) : Json(nullptr)}};
        // Inactive panels are searched too, so a hidden one is still reported, with "shown" false.
        // The break stops after the first panel; with no panel at all, "shown" and "meter" are
        // left out.
        for (const WaypointPanel* panel : FindObjectsOfType<WaypointPanel>(/*includeInactive=*/true)) {
            out["shown"] = panel->gameObject()->activeInHierarchy();
            const Text* meter = panel->meterText.get();
            out["meter"] = meter ? meter->text : std::string();
            break;
        }
        return out;
    });
    Add("bus", [] {
        const auto panels = FindObjectsOfType<TravelPanel>(/*includeInactive=*/true);
        if (panels.empty()) return Json(nullptr);
        return Json{{"traveling", panels.front()->isTraveling}, {"fare", Number(panels.front()->travelPrice)}};
    });
    Add("walkers", [] {
        const auto walkers = FindObjectsOfType<TownWalker>();
        if (walkers.empty()) return Json(nullptr);
        int arrivals = 0;
        // Arrivals are summed over the walkers: two of them with 2 and 3 arrivals give count 2 and
        // arrivals 5.
        for (const TownWalker* w : walkers) arrivals += w->arrivals();
        return Json{{"count", walkers.size()}, {"arrivals", arrivals}};
    });
    Add("doors", [] {
        Json doors = Json::object();
        // Keyed by object name, so doors that share a name share one entry, holding the state of
        // the last one visited.
        for (const Door* d : FindObjectsOfType<Door>()) doors[d->gameObject()->name()] = d->isOpen;
        return doors;
    });
}
