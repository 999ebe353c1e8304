#pragma once
// The game's scenes by build number.

enum class TQScenes : int { GameEntry = 0, MainMenu = 1, City = 2, DragRace_Airport = 3, TopSpeed = 4, TopSpeed2 = 5 };
