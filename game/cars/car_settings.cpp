/*
 * Switches a car's scene objects on and off as the car changes role. Init stores the car once, and
 * the role methods then go through Show and ShowAll, which skip empty references, so a car may
 * lack some of these objects. SetEnterable is the step that buying, selling, entering and leaving
 * share: it keeps the car's isEnterable flag, the door and the menu trigger in line.
 */
#include "game/cars/car_settings.h"

#include "game/cars/car.h"
#include "game/frame/tq_helper.h"
#include "game/player/car_cam.h"
#include "platform/core/game_object.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_dashboard_objects.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void ShowAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (const Ref<GameObject>& go : list) Show(go, on);
}
}  // namespace

void CarSettings::Init(Car* c) {
    if (IsInit) return;
    IsInit = true;
    car = c;
    CarSeams::initDoors(this);
    CarSeams::initSteerWheel(this);
}

void CarSettings::SetBuyable(bool show) {
    if (!show) {
        Show(carSeller, false);
        return;
    }
    Show(carSeller, true);
    CarSeams::initSeller(car);
}

void CarSettings::SetBuyable(Transform* point) {
    SetBuyable(true);
    // Only the height comes from the point. A seller at (2, 0, 5) with a point at height 1.5 ends
    // at (2, 1.5, 5).
    if (point && carSeller) {
        glm::vec3 p = carSeller->transform().position();
        p.y = point->position().y;
        carSeller->transform().setPosition(p);
    }
}

void CarSettings::OnBuy() {
    Show(carSeller, false);
    Show(cameras.buyCam, false);
    Show(carTrigger, true);
    SetEnterable(true);
}

void CarSettings::SetEnterable(bool on) {
    if (car) car->carStates.isEnterable = on;
    Show(enterDoor, on);
    if (enterDoor) enterDoor->layer = kInteractLayer;
    Show(carRightClickTrigger, on);
}

void CarSettings::SetThiefable(bool on) {
    Show(thiefDoor, on);
    if (thiefDoor) thiefDoor->layer = kInteractLayer;
}

void CarSettings::OpenSellingObjects(bool on) { ShowAll(sellingObjs, on); }

void CarSettings::SetSelling() {
    OpenSellingObjects(true);
    SetEnterable(false);
}

void CarSettings::SetUnSelling() {
    OpenSellingObjects(false);
    SetEnterable(true);
}

// Unlike SetSelling, this also shows the car trigger, which is otherwise shown on purchase by
// OnBuy.
void CarSettings::SetLoadSell() {
    Show(carTrigger, true);
    OpenSellingObjects(true);
    SetEnterable(false);
}

void CarSettings::SetLoadBuy() {
    Show(carTrigger, true);
    SetEnterable(true);
}

void CarSettings::EnterCar() {
    UpdateCam(CarSeams::startCam(car));
    // While the car is driven, neither its door nor its menu trigger may be used; ExitCar brings
    // both back.
    SetEnterable(false);
    ShowAll(enterCarOpenObjects, true);
    Show(driver, true);
}

void CarSettings::ExitCar() {
    SetEnterable(true);
    ShowAll(enterCarOpenObjects, false);
    Show(driver, false);
}

void CarSettings::ChangeCamera() {
    UpdateCam(CarSeams::nextCam(car));
}

void CarSettings::UpdateCam(const CarCam* cam) {
    const bool inside = cam && !cam->isOutCam;
    // Scaling the head to zero keeps it out of an inside camera's view while the rest of the
    // driver stays visible.
    if (driverHead) driverHead->transform().setLocalScale(glm::vec3(inside ? 0.0f : 1.0f));
    if (car && car->dvkDashboard) car->dvkDashboard->setEnabled(inside);
}

void CarSettings::ApplyRecordColour() {
    if (!car) return;
    const std::string& hex = car->carData.currentColorHex.empty() ? car->carData.factoryColorHex
                                                                  : car->carData.currentColorHex;
    // With neither colour set, the materials keep the colour they have.
    if (hex.empty()) return;
    const ::Color colour = TQHelper::GetColorByHex(hex);
    for (const Ref<Renderer>& r : paintRenderers)
        if (r) r->material().setColor(colour);
}
