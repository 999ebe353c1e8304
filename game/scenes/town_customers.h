#pragma once
// The walk-in customers of the town: their template and the manager with the layout's spawn
// points ("customerSP_...") and exit point ("customerExit").

struct TownLayout;
class Office;

void BuildTownCustomers(const TownLayout& layout, Office& office);
