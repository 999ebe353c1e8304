#pragma once
// Places the town's sources of buyable cars (the car market, the roadside and town spawners) at
// the layout's points, tuned by data/trading/car_sources.json, and the inspection area with its
// screen fade.

struct TownLayout;

void BuildTownCarSources(const TownLayout& layout);
