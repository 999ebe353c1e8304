#pragma once
// The business's small pieces around the town: the two beds (the container's by the lot and the
// house's behind its real door), the house for sale, the homeless man, the police officer, the
// junkyard's guard and its alarm. Each is placed at its points of the town layout; a missing
// point leaves that piece out with a warning.

class GameManager;
struct TownLayout;

void BuildTownHouseAndStaff(const TownLayout& layout, GameManager& gameManager);
