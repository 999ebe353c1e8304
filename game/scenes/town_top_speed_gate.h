#pragma once
// The top-speed track's gate at the layout's "topSpeedGate" point: a bay the player parks a car
// in and a ticket booth to use; and the track's entry panel under the interface's canvas.

struct TownLayout;
class Transform;

void BuildTopSpeedGate(const TownLayout& layout);
void BuildTopSpeedEntryPanel(Transform* canvas);
