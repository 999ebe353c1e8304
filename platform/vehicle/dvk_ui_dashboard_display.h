#pragma once
// The package's dashboard: speed and gear texts, the engine speed needle and the nitrous bar of
// the car it is bound to, updated every frame, plus the kit panels shown by Init.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class DVK_CarControllerV3;
class GameObject;
class Image;
class Text;
class Transform;

class DVK_UIDashboardDisplay : public Component {
public:
    Car* car = nullptr;
    Ref<DVK_CarControllerV3> carController;  // a car destroyed while shown stops the updates
    GameObject* NosPanel = nullptr;
    GameObject* ABSImage = nullptr;
    GameObject* ESPImage = nullptr;

    Text* speedText = nullptr;      // whole km/h
    Text* gearText = nullptr;       // "N", "R" or the gear from 1
    Transform* rpmNeedle = nullptr;  // turned about z from rpmNeedleZeroAngle to rpmNeedleMaxAngle
    float rpmNeedleZeroAngle = 0;
    float rpmNeedleMaxAngle = -270;
    Image* nosBar = nullptr;  // filled by the nitrous left

    // Binds a car: the game's Car holds its controller as `dvkController`.
    template <class CarT>
    void Init(CarT* c) {
        Bind(c, c ? c->dvkController : nullptr);
    }
    void Bind(Car* car, DVK_CarControllerV3* controller);

    static std::string GearText(const DVK_CarControllerV3& controller);

protected:
    void Update() override;
};
