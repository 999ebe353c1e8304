#include "game/scenes/car_template.h"

#include <algorithm>
#include <string>

#include "game/cars/car.h"
#include "game/cars/car_body.h"
#include "game/cars/car_body_shapes.h"
#include "game/cars/car_driver.h"
#include "game/cars/center_of_mass_runtime_changer.h"
#include "game/cars/car_light_obj.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_steer_wheel.h"
#include "game/cars/car_creator.h"
#include "game/cars/cars_data.h"
#include "game/frame/tq_helper.h"
#include "game/scenes/car_tuning_parts.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_dashboard_objects.h"
#include "platform/vehicle/dvk_light.h"
#include "platform/vehicle/suspension_rig.h"
#include "platform/vehicle/wheel_collider.h"

namespace {

// Car frame: +z forward, +x right, y up from the wheel centres; sizes come from the model's body.
constexpr float kWheelWidth = 0.25f;
constexpr float kSuspension = 0.25f;
constexpr float kPanel = 0.03f;  // thickness of the parts laid on the body
constexpr float kBumperDepth = 0.1f;
constexpr float kBumperAt(float halfLength) { return halfLength + 0.02f; }  // the bumper's centre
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
    auto* dvk = go->AddComponent<DVK_Light>();
    dvk->lightType = type;
    dvk->useEmission = true;  // the glass glows with the lamp
    Renderer* glass = Shape(*go, "Glass", Renderer::Shape::Box, {0, 0, 0}, {0.3f, 0.12f, 0.05f}, colour);
    // One lamp group per light type holds the glass of every lamp of that type.
    const std::string groupName = "LampGroup" + std::to_string(static_cast<int>(type));
    Transform* group = root.transform().Find(groupName);
    if (!group) {
        group = &Child(root, groupName, {0, 0, 0})->transform();
        group->gameObject()->AddComponent<CarLightObj>()->id = type;
    }
    group->gameObject()->GetComponent<CarLightObj>()->rendererLods.emplace_back(glass);
}

}  // namespace

void BuildCarTemplate(GameObject& root, const CarData& model) {
    const std::string& hex = !model.currentColorHex.empty() ? model.currentColorHex : model.factoryColorHex;
    const ::Color paint = hex.empty() ? kNeutralPaint : TQHelper::GetColorByHex(hex);
    const ::Color glass{0.2f, 0.25f, 0.3f, 1};
    const ::Color tyre{0.08f, 0.08f, 0.08f, 1};

    const CarBodyShape& shape = CarBodyShapes::Shipped().Find(model.carPrefab);
    const float halfL = shape.length / 2, halfW = shape.width / 2;
    const float sill = CarBodyShape::kSill, belt = shape.beltLine(), roof = shape.roof();
    const float cabinFront = shape.cabinOffset + shape.cabinLength / 2;
    const float cabinBack = shape.cabinOffset - shape.cabinLength / 2;
    const float axle = shape.wheelbase / 2;

    auto* rb = root.AddComponent<Rigidbody>();
    rb->setMass(shape.mass);
    rb->setCenterOfMass({0, sill, 0});
    // The balance point as a marker a designer or a tuning step can move while the car runs.
    GameObject* balance = Child(root, "CenterOfMass", {0, sill, 0});
    auto* balanceKeeper = balance->AddComponent<CenterOfMassRuntimeChanger>();
    balanceKeeper->rigidBody = rb;
    balanceKeeper->Target = balance;
    root.AddComponent<CarSaveDatabase>();
    Car* car = root.AddComponent<Car>();
    car->backUpCarData = &model;

    // Colliders of the body and the cabin, the same boxes as the shapes drawn.
    const glm::vec3 bodySize{shape.width, shape.bodyHeight, shape.length};
    const glm::vec3 bodyAt{0, sill + shape.bodyHeight / 2, 0};
    const glm::vec3 cabinSize{shape.width * 0.9f, roof - belt, shape.cabinLength};
    const glm::vec3 cabinAt{0, (belt + roof) / 2, shape.cabinOffset};
    // Looking at the body (where no door or menu trigger covers it) opens the car's information.
    for (GameObject* body : {Child(root, "BodyCollider", bodyAt), Child(root, "CabinCollider", cabinAt)}) {
        body->AddComponent<CarBody>();
        body->AddComponent<BoxCollider>()->size = body->name() == "BodyCollider" ? bodySize : cabinSize;
    }
    // Walkers (customers, the employee, passers-by) go around a standing car instead of picking a
    // point inside it, where nobody could reach them.
    NavMeshObstacle* obstacle = root.AddComponent<NavMeshObstacle>();
    obstacle->center = bodyAt;
    obstacle->size = bodySize;

    // Body parts, each its own object named by its part id, so damage and paint can find it.
    std::vector<Ref<Renderer>> painted;
    auto part = [&](Car_CarPartID id, glm::vec3 at, glm::vec3 size) {
        painted.push_back(Shape(root, std::string(CarEnumName(id)), Renderer::Shape::Box, at, size, paint));
    };
    using P = Car_CarPartID;
    part(P::Body, bodyAt, bodySize);
    part(P::Roof, {0, roof, shape.cabinOffset}, {cabinSize.x, 0.02f, shape.cabinLength});
    Shape(root, "Windows", Renderer::Shape::Box, cabinAt, cabinSize * glm::vec3(0.98f, 0.98f, 0.98f), glass);
    const float hoodLength = std::max(halfL - cabinFront - 0.1f, 0.1f);
    const float trunkLength = std::max(cabinBack + halfL - 0.1f, 0.1f);
    part(P::Hood, {0, belt + 0.01f, cabinFront + hoodLength / 2}, {shape.width - 0.1f, 0.02f, hoodLength});
    part(P::Trunk, {0, belt + 0.01f, cabinBack - trunkLength / 2}, {shape.width - 0.1f, 0.02f, trunkLength});
    part(P::FrontBumper, {0, sill + 0.1f, kBumperAt(halfL)}, {shape.width, 0.2f, kBumperDepth});
    part(P::BackBumper, {0, sill + 0.1f, -kBumperAt(halfL)}, {shape.width, 0.2f, kBumperDepth});
    // Fenders over the wheels, doors between them along the cabin.
    const float sideY = (sill + belt) / 2, sideH = shape.bodyHeight * 0.9f;
    const float fender = std::min(2.2f * shape.wheelRadius, halfL - axle + shape.wheelRadius);
    const float doorsFront = std::min(cabinFront, axle - shape.wheelRadius - 0.05f);
    const float doorsBack = std::max(cabinBack, -axle + shape.wheelRadius + 0.05f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (halfW + kPanel / 2);
        const bool left = side < 0;
        part(left ? P::FrontLeftFender : P::FrontRightFender, {x, sideY, axle}, {kPanel, sideH, fender});
        part(left ? P::BackLeftFender : P::BackRightFender, {x, sideY, -axle}, {kPanel, sideH, fender});
        if (shape.doors == 4) {
            const float split = (doorsFront + doorsBack) / 2;
            const float front = doorsFront - split, back = split - doorsBack;
            part(left ? P::FrontLeftDoor : P::FrontRightDoor, {x, sideY, split + front / 2}, {kPanel, sideH, front - 0.02f});
            part(left ? P::BackLeftDoor : P::BackRightDoor, {x, sideY, split - back / 2}, {kPanel, sideH, back - 0.02f});
        } else {
            const float door = doorsFront - doorsBack;
            part(left ? P::FrontLeftDoor : P::FrontRightDoor, {x, sideY, doorsBack + door / 2}, {kPanel, sideH, door - 0.02f});
        }
    }
    std::vector<Ref<GameObject>> mirrors;
    for (float side : {-1.0f, 1.0f})
        mirrors.push_back(Shape(root, side < 0 ? "MirrorL" : "MirrorR", Renderer::Shape::Box,
                                {side * (halfW + 0.08f), belt + 0.15f, cabinFront - 0.1f}, {0.15f, 0.1f, 0.05f}, paint)
                              ->gameObject());

    // Wheels: the collider on the wheel object, the tyre as a cylinder turned onto its side; the
    // suspension rig keeps each tyre on its simulated wheel.
    auto* rig = root.AddComponent<SuspensionRig>();
    const char* wheelName[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const float track = halfW - kWheelWidth / 2 - 0.02f;
    const glm::vec3 wheelAt[] = {{-track, 0, axle}, {track, 0, axle}, {-track, 0, -axle}, {track, 0, -axle}};
    std::vector<GameObject*> tyres;
    for (int i = 0; i < 4; ++i) {
        GameObject* w = Child(root, wheelName[i], wheelAt[i]);
        auto* wc = w->AddComponent<WheelCollider>();
        wc->radius = shape.wheelRadius;
        wc->suspensionDistance = kSuspension;
        Renderer* t = Shape(*w, "Tyre", Renderer::Shape::Cylinder, {0, 0, 0},
                            {shape.wheelRadius * 2, kWheelWidth, shape.wheelRadius * 2}, tyre);
        t->transform().setLocalEulerAngles({0, 0, 90});
        rig->wheels.push_back({wc, t->gameObject()});
        tyres.push_back(t->gameObject());
    }
    // Rims and number plates, which tuning changes.
    static const std::vector<std::string> kNoRims;
    AddCarTuningParts(root, tyres, model.carCreator ? model.carCreator->carWheelPrefab.rimModels : kNoRims,
                      {kBumperAt(halfL) + kBumperDepth / 2, sill + 0.12f});

    // Lamps.
    using T = DVK_Light::LightType;
    const ::Color white{1, 1, 0.9f, 1}, red{0.8f, 0, 0, 1}, amber{1, 0.6f, 0, 1};
    const float lampY = belt - 0.12f, lampX = halfW - 0.3f, edgeX = halfW - 0.1f, end = halfL + 0.01f;
    Lamp(root, "HeadLightL", T::HeadLight, {-lampX, lampY, end}, white);
    Lamp(root, "HeadLightR", T::HeadLight, {lampX, lampY, end}, white);
    Lamp(root, "BrakeLightL", T::BrakeLight, {-lampX, lampY, -end}, red);
    Lamp(root, "BrakeLightR", T::BrakeLight, {lampX, lampY, -end}, red);
    Lamp(root, "ReverseLight", T::ReverseLight, {0, lampY, -end}, white);
    Lamp(root, "IndicatorFL", T::IndicatorLeft, {-edgeX, lampY, end}, amber);
    Lamp(root, "IndicatorRL", T::IndicatorLeft, {-edgeX, lampY, -end}, amber);
    Lamp(root, "IndicatorFR", T::IndicatorRight, {edgeX, lampY, end}, amber);
    Lamp(root, "IndicatorRR", T::IndicatorRight, {edgeX, lampY, -end}, amber);
    Lamp(root, "CabinLight", T::InLight, {0, roof - 0.05f, shape.cabinOffset}, white);

    // Inside: steering wheel, dashboard needles, the driver (shown while someone drives).
    const float seatX = -halfW * 0.45f;
    const float driverY = std::min(0.55f, roof - 0.8f);  // the head stays under the roof
    const float driverZ = cabinFront - std::min(0.95f, shape.cabinLength * 0.55f);
    Renderer* steer = Shape(root, "SteeringWheel", Renderer::Shape::Cylinder, {seatX, belt + 0.3f, driverZ + 0.55f},
                            {0.38f, 0.03f, 0.38f}, tyre);
    steer->transform().setLocalEulerAngles({70, 0, 0});
    rig->steerWheel.wheel = steer->gameObject();
    rig->steerWheel.axis = {0, 1, 0};  // the cylinder's own axis
    GameObject* dash = Child(root, "Dashboard", {seatX, belt + 0.35f, driverZ + 0.7f});
    auto* needles = dash->AddComponent<DVK_DashboardObjects>();
    needles->rpmNeedle = &Shape(*dash, "RpmStick", Renderer::Shape::Box, {-0.08f, 0, 0}, {0.01f, 0.06f, 0.005f}, red)->transform();
    needles->speedNeedle = &Shape(*dash, "SpeedStick", Renderer::Shape::Box, {0.08f, 0, 0}, {0.01f, 0.06f, 0.005f}, red)->transform();
    GameObject* driver = Child(root, "Driver", {seatX, driverY, driverZ}, false);
    Shape(*driver, "Torso", Renderer::Shape::Capsule, {0, 0.25f, 0}, {0.4f, 0.5f, 0.3f}, {0.2f, 0.3f, 0.6f, 1});
    // The head is a pivot of scale one holding the sphere: the cameras shrink the pivot to nothing
    // inside the car and give it back its scale outside, which must not blow the sphere up.
    GameObject* head = Child(*driver, "Head", {0, 0.65f, 0});
    Shape(*head, "HeadShape", Renderer::Shape::Sphere, {0, 0, 0}, glm::vec3(0.22f), {0.9f, 0.75f, 0.6f, 1});
    // The driver's hands hold the rim; the right one also reaches for the horn, the lever and the
    // passenger seat's back when reversing. The points are in the driver's frame.
    const glm::vec3 rimAt = steer->transform().localPosition() - glm::vec3(seatX, driverY, driverZ);
    auto* driving = driver->AddComponent<Car_Driver>();
    driver->AddComponent<Animator>();
    driving->anim = driver->GetComponent<Animator>();
    driving->head = head;
    driving->leftHand = Child(*driver, "LeftHandTarget", rimAt + glm::vec3(-0.18f, 0, 0));
    driving->rightHand = Child(*driver, "RightHandTarget", rimAt + glm::vec3(0.18f, 0, 0));
    driving->hornPosition = Child(*driver, "HornPosition", rimAt + glm::vec3(0, 0, -0.02f));
    driving->hornPosition1 = Child(*driver, "HornPosition1", rimAt + glm::vec3(0, 0.05f, -0.1f));
    driving->gearPosition = Child(*driver, "GearPosition", {0.4f, 0.35f, 0.35f});
    driving->rightBackPosition = Child(*driver, "RightBackPosition", {0.7f, 0.75f, -0.1f});
    driving->lookAtPos = Child(*driver, "LookAtPos", {0, 0.65f, 20});
    auto* hold = steer->gameObject()->AddComponent<Car_SteerWheel>();
    hold->left = Child(*steer->gameObject(), "LeftHandPoint", {-0.47f, 0.5f, 0});
    hold->right = Child(*steer->gameObject(), "RightHandPoint", {0.47f, 0.5f, 0});
    GameObject* interior = Child(root, "EnterCarOpenObjects", {0, 0, 0}, false);
    Shape(*interior, "Seats", Renderer::Shape::Box, {0, driverY + 0.05f, shape.cabinOffset},
          {shape.width * 0.78f, 0.2f, shape.cabinLength * 0.8f}, {0.15f, 0.15f, 0.15f, 1});

    // Trade and interaction: seller, price sign, doors, triggers.
    const float beside = halfW + 1.1f;
    GameObject* seller = Child(root, "Seller", {-beside, -shape.wheelRadius, driverZ + 1.0f}, false);
    Shape(*seller, "SellerBody", Renderer::Shape::Capsule, {0, 0.9f, 0}, {0.5f, 1.8f, 0.5f}, {0.4f, 0.3f, 0.2f, 1});
    GameObject* sign = Child(root, "SellingObjs", {0, roof + 0.05f, shape.cabinOffset}, false);
    Shape(*sign, "PriceSign", Renderer::Shape::Box, {0, 0.15f, 0}, {0.6f, 0.3f, 0.02f}, ::Color::yellow());
    const glm::vec3 doorTrigger{0.4f, 1.0f, 1.2f};
    GameObject* enterDoor = Trigger(root, "EnterDoor", {-halfW - 0.1f, belt, driverZ + 0.3f}, doorTrigger, false);
    GameObject* thiefDoor = Trigger(root, "ThiefDoor", {halfW + 0.1f, belt, driverZ + 0.3f}, doorTrigger, false);
    const glm::vec3 around{0, (sill + roof) / 2, 0};
    GameObject* carTrigger = Trigger(root, "CarTrigger", around, {shape.width + 0.1f, roof - sill, shape.length + 0.1f}, false);
    carTrigger->layer = CarSettings::kCarTriggerLayer;  // the interaction ray passes it
    GameObject* menuTrigger = Trigger(root, "RightClickTrigger", around,
                                      {shape.width + 0.05f, roof - sill + 0.1f, shape.length + 0.05f}, false);

    // Where cameras and the player go.
    GameObject* cams = Child(root, "Cameras", {0, 0, 0});
    // The hood camera sits on the hood just ahead of the windscreen: the cabin is too low for an eye
    // inside it to clear the glass and the steering wheel, so from there it saw only the inside.
    GameObject* hood = Child(*cams, "HoodCam", {seatX, belt + 0.25f, cabinFront + 0.2f});
    // The orbit camera turns round this point above the cabin.
    GameObject* tps = Child(*cams, "TpsCam", {0, roof + 0.3f, shape.cabinOffset});
    GameObject* buy = Child(*cams, "BuyCam", {-halfW - 3.1f, 1.5f, halfL + 1.4f});
    GameObject* exitPoint = Child(root, "ExitPoint", {-beside + 0.1f, 0, driverZ + 0.4f});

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

    // The rig turns the steering wheel, so the controller is not given it as well.
    root.AddComponent<DVK_CarControllerV3>();
}

void RegisterCarTemplates(const CarsData& catalogue) {
    auto add = [](const CarData* model) {
        if (!model || model->carPrefab.empty() || Templates::Has(model->carPrefab)) return;
        Templates::Register(model->carPrefab, [model](GameObject& root) { BuildCarTemplate(root, *model); });
    };
    for (const CarData* model : catalogue.cars) add(model);
    for (const CarData* model : catalogue.auctionHighCars) add(model);
}
