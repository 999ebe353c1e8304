#pragma once
// What makes the town feel lived in and lets the player get about: the bus stops with their travel
// manager and panel, the waypoint marker and its manager, the street traffic's opening hours, the
// passers-by walking the navigation mesh, small crowds at their spots and the doors one can use.
// Tuning values are data/town/life.json; places are points of data/town/layout.json.

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

class Transform;
class WaypointPanel;
struct TownLayout;

struct TownLifeData {
    float travelPrice = 10;
    std::map<std::string, std::string> stopNames;  // stop point -> text key of its button
    glm::vec3 waypointOffset{0, 2, 0};
    std::string walkerPrefix = "walkSpot_";
    int walkers = 6;
    float walkerSpeed = 1.4f;
    std::string crowdPrefix = "crowd_";
    int crowdMin = 0, crowdMax = 4;
    int bodies = 14;
    std::string doorClip = "door_open";
    std::vector<std::string> garageDoors;
    std::vector<std::string> hingedDoors;

    template <class V>
    void Fields(V& v) {
        v("travelPrice", travelPrice);
        v("stopNames", stopNames);
        v("waypointOffset", waypointOffset);
        v("walkerPrefix", walkerPrefix);
        v("walkers", walkers);
        v("walkerSpeed", walkerSpeed);
        v("crowdPrefix", crowdPrefix);
        v("crowdMin", crowdMin);
        v("crowdMax", crowdMax);
        v("bodies", bodies);
        v("doorClip", doorClip);
        v("garageDoors", garageDoors);
        v("hingedDoors", hingedDoors);
    }

    // The shipped file; its defaults (logged) when it cannot be read.
    static TownLifeData Shipped();
};

// The bus stops, the travel manager, the waypoint manager, the city manager, walkers, crowds and
// doors. After the town car sources (the city manager drives their spawner) and before the
// navigation mesh is built (stops and doors are in the way).
void BuildTownLife(const TownLayout& layout);
// After the navigation mesh is built: the passers-by start walking.
void ShowTownWalkers();
// The travel panel below the interface's canvas and the waypoint marker below its game panel; the
// marker's panel is returned for the interface manager.
WaypointPanel* BuildTownLifePanels(Transform* canvas, Transform* gamePanel);
