#pragma once
// The game's scenes, by number, and the start-up work that comes before the first one.

#include "game/frame/tq_scenes.h"

enum GameSceneIndex : int {
    kEntryScene = static_cast<int>(TQScenes::GameEntry),
    kMainMenuScene = static_cast<int>(TQScenes::MainMenu),
    kTownScene = static_cast<int>(TQScenes::City),
    kDragRaceScene = static_cast<int>(TQScenes::DragRace_Airport),
    kTopSpeedScene = static_cast<int>(TQScenes::TopSpeed),
    kTopSpeedScene2 = static_cast<int>(TQScenes::TopSpeed2),
};

// Reads the design-time content and registers every scene builder. Returns false (after logging
// what is wrong) when the content cannot be used.
bool BootGame();

// Scene 0: the objects that live for the whole run, the version and the store connection.
void BuildEntryScene();
// Scene 1: continue or new game.
void BuildMainMenuScene();
// Scene 2: the town, from <content>/town/layout.json, with its managers.
void BuildTownScene();
// Scene 3: the drag race, from <content>/race/layout.json.
void BuildDragRaceScene();
// Scenes 4 and 5: the top-speed tracks, from <content>/race/top_speed.json.
void BuildTopSpeedScene(int track);
