#include "game/scenes/car_template.h"

#include <string>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/cars/cars_data.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_dashboard_objects.h"
#include "platform/vehicle/dvk_light.h"
#include "platform/vehicle/wheel_collider.h"

namespace {

// Car frame: +z forward, +x right, y up from the wheel centres.
constexpr float kMass = 1200;
constexpr glm::vec3 kBodySize{1.8f, 0.6f, 4.2f};
constexpr glm::vec3 kBodyAt{0, 0.4f, 0};
constexpr glm::vec3 kCabinSize{1.6f, 0.5f, 2.2f};
constexpr glm::vec3 kCabinAt{0, 0.95f, -0.3f};
constexpr float kWheelRadius = 0.34f;
constexpr float kWheelWidth = 0.25f;
constexpr float kSuspension = 0.25f;
constexpr ::Color kNeutralPaint{0.6f, 0.6f, 0.6f, 1};

GameObject* Child(GameObject& parent, const std::string& name, glm::vec3 at, bool active = true) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().setLocalPosition(at);
    if (!active) go->SetActive(false);
    return go;
}

Renderer* Shape(GameObject& parent, const std::string& name, Renderer::Shape shape, glm::vec3 at, glm::vec3 size,
                ::Color colour) {
    GameObject* go = Child(parent, name, at);
    go->transform().setLocalScale(size);
    auto* r = go->AddComponent<Renderer>();
    r->shape = shape;
    r->material().setColor(colour);
    return r;
}

GameObject* Trigger(GameObject& parent, const std::string& name, glm::vec3 at, glm::vec3 size, bool active) {
    GameObject* go = Child(parent, name, at, active);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    go->layer = CarSettings::kInteractLayer;
    return go;
}

void Lamp(GameObject& root, const std::string& name, DVK_Light::LightType type, glm::vec3 at, ::Color colour) {
    GameObject* go = Child(root, name, at);
    auto* light = go->AddComponent<Light>();
    light->color = colour;
    light->setEnabled(false);
    go->AddComponent<DVK_Light>()->lightType = type;
    Shape(*go, "Glass", Renderer::Shape::Box, {0, 0, 0}, {0.3f, 0.12f, 0.05f}, colour);
}

}  // namespace

void BuildCarTemplate(GameObject& root, const CarData& model) {
    const std::string& hex = !model.currentColorHex.empty() ? model.currentColorHex : model.factoryColorHex;
    const ::Color paint = hex.empty() ? kNeutralPaint : TQHelper::GetColorByHex(hex);
    const ::Color glass{0.2f, 0.25f, 0.3f, 1};
    const ::Color tyre{0.08f, 0.08f, 0.08f, 1};

    auto* rb = root.AddComponent<Rigidbody>();
    rb->setMass(kMass);
    rb->setCenterOfMass({0, 0.1f, 0});
    root.AddComponent<CarSaveDatabase>();
    Car* car = root.AddComponent<Car>();
    car->backUpCarData = &model;

    // Colliders and the painted body.
    GameObject* body = Child(root, "Body", kBodyAt);
    body->AddComponent<BoxCollider>()->size = kBodySize;
    GameObject* cabin = Child(root, "Cabin", kCabinAt);
    cabin->AddComponent<BoxCollider>()->size = kCabinSize;
    std::vector<Ref<Renderer>> painted;
    painted.push_back(Shape(root, "BodyMesh", Renderer::Shape::Box, kBodyAt, kBodySize, paint));
    painted.push_back(Shape(root, "Roof", Renderer::Shape::Box, kCabinAt + glm::vec3(0, 0.26f, 0),
                            {kCabinSize.x, 0.02f, kCabinSize.z}, paint));
    Shape(root, "Windows", Renderer::Shape::Box, kCabinAt, kCabinSize * 0.98f, glass);
    painted.push_back(Shape(root, "Hood", Renderer::Shape::Box, {0, 0.71f, 1.45f}, {1.7f, 0.02f, 1.2f}, paint));
    painted.push_back(Shape(root, "Trunk", Renderer::Shape::Box, {0, 0.71f, -1.75f}, {1.7f, 0.02f, 0.7f}, paint));
    painted.push_back(Shape(root, "FrontBumper", Renderer::Shape::Box, {0, 0.25f, 2.12f}, {1.8f, 0.2f, 0.1f}, paint));
    painted.push_back(Shape(root, "BackBumper", Renderer::Shape::Box, {0, 0.25f, -2.12f}, {1.8f, 0.2f, 0.1f}, paint));
    const char* doorName[] = {"DoorFL", "DoorFR", "DoorRL", "DoorRR"};
    const glm::vec3 doorAt[] = {{-0.91f, 0.5f, 0.5f}, {0.91f, 0.5f, 0.5f}, {-0.91f, 0.5f, -0.6f}, {0.91f, 0.5f, -0.6f}};
    for (int i = 0; i < 4; ++i)
        painted.push_back(Shape(root, doorName[i], Renderer::Shape::Box, doorAt[i], {0.03f, 0.55f, 1.05f}, paint));
    std::vector<Ref<GameObject>> mirrors;
    mirrors.push_back(Shape(root, "MirrorL", Renderer::Shape::Box, {-1.0f, 0.85f, 0.9f}, {0.15f, 0.1f, 0.05f}, paint)->gameObject());
    mirrors.push_back(Shape(root, "MirrorR", Renderer::Shape::Box, {1.0f, 0.85f, 0.9f}, {0.15f, 0.1f, 0.05f}, paint)->gameObject());

    // Wheels: the collider on the wheel object, the tyre as a cylinder turned onto its side.
    const char* wheelName[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const glm::vec3 wheelAt[] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = Child(root, wheelName[i], wheelAt[i]);
        auto* wc = w->AddComponent<WheelCollider>();
        wc->radius = kWheelRadius;
        wc->suspensionDistance = kSuspension;
        Renderer* t = Shape(*w, "Tyre", Renderer::Shape::Cylinder, {0, 0, 0},
                            {kWheelRadius * 2, kWheelWidth, kWheelRadius * 2}, tyre);
        t->transform().setLocalEulerAngles({0, 0, 90});
    }

    // Lamps.
    using T = DVK_Light::LightType;
    const ::Color white{1, 1, 0.9f, 1}, red{0.8f, 0, 0, 1}, amber{1, 0.6f, 0, 1};
    Lamp(root, "HeadLightL", T::HeadLight, {-0.6f, 0.5f, 2.11f}, white);
    Lamp(root, "HeadLightR", T::HeadLight, {0.6f, 0.5f, 2.11f}, white);
    Lamp(root, "BrakeLightL", T::BrakeLight, {-0.6f, 0.5f, -2.11f}, red);
    Lamp(root, "BrakeLightR", T::BrakeLight, {0.6f, 0.5f, -2.11f}, red);
    Lamp(root, "ReverseLight", T::ReverseLight, {0, 0.5f, -2.11f}, white);
    Lamp(root, "IndicatorFL", T::IndicatorLeft, {-0.8f, 0.5f, 2.1f}, amber);
    Lamp(root, "IndicatorRL", T::IndicatorLeft, {-0.8f, 0.5f, -2.1f}, amber);
    Lamp(root, "IndicatorFR", T::IndicatorRight, {0.8f, 0.5f, 2.1f}, amber);
    Lamp(root, "IndicatorRR", T::IndicatorRight, {0.8f, 0.5f, -2.1f}, amber);
    Lamp(root, "CabinLight", T::InLight, {0, 1.1f, 0}, white);

    // Inside: steering wheel, dashboard needles, the driver (shown while someone drives).
    Renderer* steer = Shape(root, "SteeringWheel", Renderer::Shape::Cylinder, {-0.4f, 0.9f, 0.45f},
                            {0.38f, 0.03f, 0.38f}, tyre);
    steer->transform().setLocalEulerAngles({70, 0, 0});
    GameObject* dash = Child(root, "Dashboard", {-0.4f, 0.95f, 0.6f});
    auto* needles = dash->AddComponent<DVK_DashboardObjects>();
    needles->rpmNeedle = &Shape(*dash, "RpmStick", Renderer::Shape::Box, {-0.08f, 0, 0}, {0.01f, 0.06f, 0.005f}, red)->transform();
    needles->speedNeedle = &Shape(*dash, "SpeedStick", Renderer::Shape::Box, {0.08f, 0, 0}, {0.01f, 0.06f, 0.005f}, red)->transform();
    GameObject* driver = Child(root, "Driver", {-0.4f, 0.55f, -0.1f}, false);
    Shape(*driver, "Torso", Renderer::Shape::Capsule, {0, 0.25f, 0}, {0.4f, 0.5f, 0.3f}, {0.2f, 0.3f, 0.6f, 1});
    GameObject* head = Shape(*driver, "Head", Renderer::Shape::Sphere, {0, 0.65f, 0}, glm::vec3(0.22f), {0.9f, 0.75f, 0.6f, 1})->gameObject();
    GameObject* interior = Child(root, "EnterCarOpenObjects", {0, 0, 0}, false);
    Shape(*interior, "Seats", Renderer::Shape::Box, {0, 0.6f, -0.3f}, {1.4f, 0.2f, 1.8f}, {0.15f, 0.15f, 0.15f, 1});

    // Trade and interaction: seller, price sign, doors, triggers.
    GameObject* seller = Child(root, "Seller", {-2.0f, -0.34f, 1.0f}, false);
    Shape(*seller, "SellerBody", Renderer::Shape::Capsule, {0, 0.9f, 0}, {0.5f, 1.8f, 0.5f}, {0.4f, 0.3f, 0.2f, 1});
    GameObject* sign = Child(root, "SellingObjs", {0, 1.35f, -0.3f}, false);
    Shape(*sign, "PriceSign", Renderer::Shape::Box, {0, 0.15f, 0}, {0.6f, 0.3f, 0.02f}, ::Color::yellow());
    GameObject* enterDoor = Trigger(root, "EnterDoor", {-1.0f, 0.7f, 0.4f}, {0.4f, 1.0f, 1.2f}, false);
    GameObject* thiefDoor = Trigger(root, "ThiefDoor", {1.0f, 0.7f, 0.4f}, {0.4f, 1.0f, 1.2f}, false);
    GameObject* carTrigger = Trigger(root, "CarTrigger", {0, 0.8f, 0}, {1.9f, 1.0f, 4.3f}, false);
    GameObject* menuTrigger = Trigger(root, "RightClickTrigger", {0, 0.8f, 0}, {1.85f, 1.1f, 4.25f}, false);

    // Where cameras and the player go.
    GameObject* cams = Child(root, "Cameras", {0, 0, 0});
    GameObject* hood = Child(*cams, "HoodCam", {-0.4f, 1.25f, 0.2f});
    GameObject* tps = Child(*cams, "TpsCam", {0, 2.5f, -6.0f});
    GameObject* buy = Child(*cams, "BuyCam", {-4.0f, 1.5f, 3.5f});
    GameObject* exitPoint = Child(root, "ExitPoint", {-2.0f, 0, 0.4f});

    GameObject* holder = Child(root, "CarSettings", {0, 0, 0});
    auto* s = holder->AddComponent<CarSettings>();
    s->cameras.hoodCam = hood;
    s->cameras.tpsCam = tps;
    s->cameras.buyCam = buy;
    s->exitPoint = exitPoint;
    s->sellingObjs = {sign};
    s->carSeller = seller;
    s->enterDoor = enterDoor;
    s->thiefDoor = thiefDoor;
    s->mirrors = mirrors;
    s->carTrigger = carTrigger;
    s->enterCarOpenObjects = {interior};
    s->driver = driver;
    s->driverHead = head;
    s->steerWheel = steer->gameObject();
    s->carRightClickTrigger = menuTrigger;
    s->paintRenderers = painted;

    auto* dvk = root.AddComponent<DVK_CarControllerV3>();
    dvk->SteeringWheel = &steer->transform();
}

void RegisterCarTemplates(const CarsData& catalogue) {
    auto add = [](const CarData* model) {
        if (!model || model->carPrefab.empty() || Templates::Has(model->carPrefab)) return;
        Templates::Register(model->carPrefab, [model](GameObject& root) { BuildCarTemplate(root, *model); });
    };
    for (const CarData* model : catalogue.cars) add(model);
    for (const CarData* model : catalogue.auctionHighCars) add(model);
}
