#pragma once
// The town's interface: the interface manager with the head-up display (taking over the texts the
// town builder made), the game panel, the pause menu with its settings and bug-report pages, the
// developer panel and the developer console.

#include "game/frame/game_mode.h"

class PausePanel;
class Transform;

void BuildTownInterface();
// The pause menu with its settings and bug-report pages, for a scene of the given kind (the race
// scenes show their way back to the town).
PausePanel* BuildScenePauseMenu(Transform* canvas, GameMode mode);
