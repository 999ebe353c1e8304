#pragma once
// The paint booth and the car wash in the town, each at its layout anchor (trigger, car place,
// master, effects), and their panels under the interface canvas.

#include "game/scenes/town_service_areas.h"

class PaintArea;
class WashArea;

PaintArea* BuildPaintBay(const TownLayout& layout, const ServiceAreasData& data);
WashArea* BuildWashBay(const TownLayout& layout, const ServiceAreasData& data);
void BuildPaintPanel(Transform* canvas);
void BuildWashPanel(Transform* canvas);
