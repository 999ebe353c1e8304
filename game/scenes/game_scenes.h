#pragma once
// The game's scenes, by number, and the start-up work that comes before the first one.

enum GameSceneIndex : int { kEntryScene = 0 };

// Reads the design-time content and registers every scene builder. Returns false (after logging
// what is wrong) when the content cannot be used.
bool BootGame();

void BuildEntryScene();
