#pragma once
// The street racers of the town, placed at the layout's "dragRacer_<n>" points with their cars at
// "dragRacerCar_<n>", their day manager, and the race entry panel under the interface's canvas.

struct TownLayout;
class Transform;

void BuildStreetRacers(const TownLayout& layout);
void BuildDragRaceEntryPanel(Transform* canvas);
