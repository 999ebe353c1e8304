/*
 * Recolours the plate for a design within range and remembers the design even when no renderer is
 * set.
 */
#include "game/cars/car_number_plate.h"

#include "platform/render/renderer.h"

void CarNumberPlate::UpdatePlateType(int design) {
    if (design < 0 || design >= static_cast<int>(mats.size())) return;
    shownType = design;
    if (Renderer* r = renderer.get()) r->material().setColor(mats[static_cast<size_t>(design)]);
}
