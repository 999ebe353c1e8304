#pragma once
// One body part of a car (a bumper, fender, door...): its renderers and the state the damage and
// paint code give it. The car's template names the part's object by its id.

#include <vector>

#include "game/cars/car_enums.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class Renderer;

class CarPartObj : public Component {
public:
    static constexpr const char* kDamagedSwitch = "_IsDamaged";
    static constexpr const char* kRustSwitch = "_isRust";

    Car_CarPartID id = Car_CarPartID::None;
    Car_CarPartState state = Car_CarPartState::Original;
    std::vector<Ref<Renderer>> rendererLods;
    int matID = 0;  // the shapes carry one material, so the index has no effect here
    bool isInit = false;
    Car* car = nullptr;

    void Init(Car* owner);
    // Shows the part damaged (1) or whole (0); a wreck shows rust instead.
    void Damage(bool on);
    bool ShowsDamage() const;
};
