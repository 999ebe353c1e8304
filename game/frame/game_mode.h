#pragma once
// Which kind of scene a pause menu belongs to.

enum class GameMode : int { Normal = 0, DragRace = 1, TopSpeed = 2 };
