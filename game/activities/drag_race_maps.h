#pragma once
// The maps a street race can be run on: each a scene of its own with a localised name.

#include <string>
#include <vector>

#include "game/frame/tq_scenes.h"

struct DragRaceScene {
    std::string sceneName;  // localised
    std::string sceneIcon;  // sprite name
    TQScenes dragRaceScene = TQScenes::DragRace_Airport;
};

class DragRaceSceneScriptableObject {
public:
    std::vector<DragRaceScene> dragRaceScenes{DragRaceScene{}};

    // A random map; the default map when the list is empty.
    DragRaceScene GenerateRandomMap() const;
    // Each map's name: the text of "dragRace_map" followed by its index.
    void Localize();

    // The game's one list, localised again whenever the language changes.
    static DragRaceSceneScriptableObject& Shared();
};
