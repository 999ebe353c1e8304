#pragma once
// The waypoint marker on the head-up display: an icon for the kind of target and the distance to
// it. The waypoint manager moves it and writes the distance; this only picks the icon and shows or
// hides the marker.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Image;
class Text;

enum class WaypointPanel_WaypointID : int { None = 0, Bed = 1, CarDealerShip = 2, TravelPoint = 3 };

class WaypointPanel : public Component {
public:
    using WaypointID = WaypointPanel_WaypointID;

    struct Waypoint {
        WaypointID id = WaypointID::None;
        std::string waypointIcon;  // sprite name
    };

    Ref<Text> meterText;
    Ref<Image> image;
    std::vector<Waypoint> waypoints;

    // The icon of the first entry with that id (kept as it was when there is none); the marker shows.
    void SetWaypoint(WaypointID id);
    void CloseWaypoint();

    WaypointID shownId() const { return shown_; }

private:
    WaypointID shown_ = WaypointID::None;
};
