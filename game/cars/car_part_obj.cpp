/*
 * Shows a part whole, damaged or rusty by setting shader floats on its renderers' materials, and
 * reads the damage float back to answer ShowsDamage.
 */
#include "game/cars/car_part_obj.h"

#include "game/cars/car.h"
#include "platform/render/renderer.h"

void CarPartObj::Init(Car* owner) {
    if (isInit) return;
    isInit = true;
    car = owner;
}

void CarPartObj::Damage(bool on) {
    const bool rust = car && car->carStates.isRustCar;
    for (const Ref<Renderer>& r : rendererLods) {
        if (!r) continue;
        // On a rust car the damage switch is left untouched.
        if (rust)
            r->material().SetFloat(kRustSwitch, 1);
        else
            r->material().SetFloat(kDamagedSwitch, on ? 1.0f : 0.0f);
    }
}

bool CarPartObj::ShowsDamage() const {
    for (const Ref<Renderer>& r : rendererLods)
        if (r && r->material().GetFloat(kDamagedSwitch) == 1) return true;
    return false;
}
