/*
 * Collects a car's body parts and lamp groups and looks them up by id or type. Build fills the
 * lists and has to come before Init, which runs once and hands the car only to parts listed by
 * then. Both lookups return the first match.
 */
#include "game/cars/car_parts.h"

#include "game/cars/car.h"
#include "game/cars/car_light_obj.h"
#include "game/cars/car_part_obj.h"
#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

void CarParts::Init(Car* owner) {
    if (isInit) return;
    isInit = true;
    for (CarPartObj* p : parts) p->Init(owner);
    car = owner;
}

CarPartObj* CarParts::Find(Car_CarPartID id) const {
    for (CarPartObj* p : parts)
        if (p->id == id) return p;
    return nullptr;
}

CarLightObj* CarParts::GetLight(DVK_Light::LightType type) const {
    for (CarLightObj* l : lights)
        if (l && l->id == type) return l;
    return nullptr;
}

CarParts* CarParts::Build(Car& car) {
    CarParts* list = car.GetComponent<CarParts>();
    if (!list) list = car.gameObject()->AddComponent<CarParts>();
    // A filled part list means the car was built already, so a second call adds no duplicates.
    if (!list->parts.empty()) return list;
    list->lights = car.gameObject()->GetComponentsInChildren<CarLightObj>(true);
    const auto& names = CarEnumTraits<Car_CarPartID>::names;
    for (Transform* child : car.transform().children()) {
        GameObject* go = child->gameObject();
        // The index into names doubles as the enum value; index 0 is never matched.
        for (std::size_t i = 1; i < names.size(); ++i) {
            if (go->name() != names[i]) continue;
            CarPartObj* part = go->GetComponent<CarPartObj>();
            if (!part) part = go->AddComponent<CarPartObj>();
            part->id = static_cast<Car_CarPartID>(i);
            if (Renderer* r = go->GetComponent<Renderer>()) part->rendererLods = {Ref<Renderer>(r)};
            list->parts.push_back(part);
        }
    }
    return list;
}
