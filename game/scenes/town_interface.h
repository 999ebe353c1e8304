#pragma once
// The town's interface: the interface manager with the head-up display (taking over the texts the
// town builder made), the game panel, the pause menu with its settings and bug-report pages, the
// developer panel and the developer console.

void BuildTownInterface();
