#pragma once
// The scene objects of one car that its roles show and hide: cameras' anchors, exit point, the
// seller, selling objects, doors, triggers, driver. A component among the car's children.
//
// The door, car and menu triggers, the driver (Car_Driver) and the steering wheel (Car_SteerWheel)
// are the driving code's components on these objects; the driving seams initialise them.

#include <vector>

#include "game/cars/car_base_helper.h"
#include "game/frame/game_layers.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class Renderer;

class CarSettings : public Component {
public:
    struct Cameras {
        Ref<GameObject> hoodCam, tpsCam, buyCam;
        float camOffestY = 1.5f;
        float camDistance = 5;
    };

    static constexpr int kInteractLayer = GameLayers::kInteract;
    static constexpr int kCarTriggerLayer = GameLayers::kCarTrigger;

    Car* car = nullptr;
    Cameras cameras;
    Ref<GameObject> exitPoint;
    std::vector<Ref<GameObject>> sellingObjs;
    Ref<GameObject> carSeller;  // the private seller's object at the car
    Ref<GameObject> enterDoor, thiefDoor;
    std::vector<Ref<GameObject>> mirrors;
    Ref<GameObject> carTrigger;
    std::vector<Ref<GameObject>> enterCarOpenObjects;
    Ref<GameObject> driver;
    Ref<GameObject> driverHead;
    Ref<GameObject> steerWheel;
    Ref<GameObject> carRightClickTrigger;
    // The body renderers whose "_Color" is the car's paint.
    std::vector<Ref<Renderer>> paintRenderers;
    bool IsInit = false;

    void Init(Car* car);
    void SetBuyable(bool show);
    void SetBuyable(Transform* point);
    void OnBuy();
    void SetEnterable(bool on);
    void SetThiefable(bool on);
    void OpenSellingObjects(bool on);
    void SetSelling();
    void SetUnSelling();
    void SetLoadSell();
    void SetLoadBuy();
    void EnterCar();
    void ExitCar();
    void ChangeCamera();
    void UpdateCam(const CarCam* cam);  // none: as seen from outside
    // "_Color" of the paint renderers from the record's colour (the factory colour when unpainted).
    void ApplyRecordColour();
};
