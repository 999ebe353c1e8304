/*
 * Places the town's beds, house for sale, homeless man, officer, guard and alarm as box-shaped
 * objects carrying game components, at spots read from the town layout. BuildTownHouseAndStaff
 * runs five builders, and each looks up its boxes and points before it creates anything. Results
 * leave by different routes: beds and house through GameManager fields, the homeless man through
 * Homeless::LinkSeams, the police report and alarm through callbacks. Several lookups go through
 * GameObject::Find, so the objects named after the layout's points must already be in the scene.
 */
#include "game/scenes/town_house.h"

#include <cmath>
#include <string>

#include "game/business/bed.h"
#include "game/business/homeless.h"
#include "game/business/house_alarm.h"
#include "game/business/my_house.h"
#include "game/activities/lockpick_controller.h"
#include "game/business/police.h"
#include "game/business/police_report.h"
#include "game/cars/car.h"
#include "game/business/thief_police.h"
#include "game/frame/game_manager.h"
#include "game/scenes/scene_audio.h"
#include "game/scenes/town_layout.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace {

// Exact name match, first box wins, null when there is none. The pointer leads into layout.boxes,
// so it holds only while that vector is unchanged.
const TownLayout::Box* FindBox(const TownLayout& layout, const std::string& name) {
    for (const TownLayout::Box& box : layout.boxes)
        if (box.name == name) return &box;
    return nullptr;
}

// `scale` is the box's full size, since the look is a box shape stretched by the transform. A
// child block inherits that stretch, so its offsets and sizes are fractions of its parent's.
GameObject* Block(Transform* parent, const std::string& name, glm::vec3 local, glm::vec3 scale, const Color& colour,
                  bool solid) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setLocalPosition(local);
    go->transform().setLocalScale(scale);
    Renderer* look = go->AddComponent<Renderer>();
    look->shape = Renderer::Shape::Box;
    look->material().setColor(colour);
    if (solid) go->AddComponent<BoxCollider>();
    return go;
}

// A door-sized object on the wall of `box` that faces `from`, facing out: the building's boxes are
// solid, so what the player uses of a building sits on its wall.
GameObject* OnWall(const TownLayout::Box& box, const glm::vec3& from, const std::string& name) {
    // Distances are divided by the half size so that long and short walls compare fairly. A box at
    // (10, 0, 0) sized (8, 6, 20) with `from` at (18, 0, 5) gives 8/4 = 2 against 5/10 = 0.5, so
    // the x wall wins: the object lands at (14, 0, 5) with yaw 90. The box needs a nonzero x and z
    // size.
    const glm::vec3 half = box.size * 0.5f;
    const glm::vec3 d = from - box.position;
    const bool alongX = std::abs(d.x) / half.x > std::abs(d.z) / half.z;
    glm::vec3 at = box.position;
    float yaw = 0;
    if (alongX) {
        // Only the wall's own axis is snapped; the other coordinate is copied from `from`, which
        // should therefore stand in front of the wall. Height is 0 whatever the box's height.
        at = glm::vec3(box.position.x + std::copysign(half.x, d.x), 0, from.z);
        yaw = d.x > 0 ? 90.0f : 270.0f;
    } else {
        at = glm::vec3(from.x, 0, box.position.z + std::copysign(half.z, d.z));
        yaw = d.z > 0 ? 0.0f : 180.0f;
    }
    GameObject* go = GameObject::Create(name);
    go->transform().SetPositionAndRotation(at, Transform::FromEuler(glm::vec3(0, yaw, 0)));
    return go;
}

// The volume sits on the door object itself, beside the Bed component. Its centre at 1.1 with
// height 2.2 puts its foot at the door's origin, and half its 0.3 depth sticks out of the solid
// wall.
Bed* MakeBed(GameObject* door, GameObject* exit, const Color& colour) {
    Block(&door->transform(), "BedDoorLook", {0, 1.1f, 0}, {1.2f, 2.2f, 0.1f}, colour, false);
    BoxCollider* volume = door->AddComponent<BoxCollider>();
    volume->center = {0, 1.1f, 0};
    volume->size = {1.2f, 2.2f, 0.3f};
    Bed* bed = door->AddComponent<Bed>();
    bed->exitPoint = exit;
    return bed;
}

// The layout is asked first, so an object that merely shares the name is not taken for a point the
// layout lacks. Null also when the point has no scene object.
GameObject* Point(const TownLayout& layout, const std::string& name) {
    if (!layout.FindPoint(name)) return nullptr;
    return GameObject::Find(name);
}

void BuildContainerBed(const TownLayout& layout, GameManager& manager) {
    const TownLayout::Box* container = FindBox(layout, "Container");
    GameObject* exit = Point(layout, "containerBedExit");
    if (!container || !exit) {
        Log::Warning("Town: no container or containerBedExit; the container has no bed");
        return;
    }
    // The exit marker does two jobs: its position picks the wall and the spot for the door, and it
    // becomes the bed's exitPoint.
    GameObject* door = OnWall(*container, exit->transform().position(), "ContainerBed");
    manager.containerBed = MakeBed(door, exit, Color(0.35f, 0.3f, 0.25f));
}

void BuildHouse(const TownLayout& layout, GameManager& manager) {
    const TownLayout::Box* building = FindBox(layout, "HouseBuilding");
    const TownLayout::Point* front = layout.FindPoint("house");
    GameObject* exit = Point(layout, "houseBedExit");
    // All three are checked before anything is created, so a missing one leaves no half-built
    // house, and manager.house and manager.houseBed keep their values.
    if (!building || !front || !exit) {
        Log::Warning("Town: no HouseBuilding, house point or houseBedExit; there is no house for sale");
        return;
    }
    GameObject* root = OnWall(*building, front->position, "House");
    Transform* r = &root->transform();

    // The locked door the player buys the house through.
    GameObject* fakeDoor = Block(r, "HouseFakeDoor", {0, 1.1f, 0}, {1.2f, 2.2f, 0.3f}, Color(0.42f, 0.3f, 0.2f), true);
    MyHouse* house = fakeDoor->AddComponent<MyHouse>();
    house->fakeDoor = fakeDoor;

    GameObject* sign = Block(r, "HouseForSaleSign", {1.8f, 1.2f, 1.0f}, {1.0f, 0.7f, 0.05f}, Color(0.9f, 0.15f, 0.1f),
                             false);
    // The post lives in the sign's scaled space: its drop of 1.1 becomes 1.1 * 0.7 = 0.77, and its
    // depth of 1.0 equals the board's 0.05.
    Block(&sign->transform(), "HouseForSalePost", {0, -1.1f, 0}, {0.08f, 2.0f, 1.0f}, Color(0.4f, 0.3f, 0.2f), false);
    house->buySign = sign;

    // Once bought, the real door leads to the bed.
    GameObject* realDoor = GameObject::Create("HouseBed", r);
    // The manager gets the bed at once, though its door is switched off just below; a set houseBed
    // does not mean the house is bought.
    manager.houseBed = MakeBed(realDoor, exit, Color(0.55f, 0.38f, 0.22f));
    realDoor->SetActive(false);
    house->realDoor = realDoor;

    GameObject* cam = GameObject::Create("HouseBuyCam", r);
    // The position comes before LookAt, which aims from where the camera already stands.
    cam->transform().setLocalPosition({4, 3, 9});
    cam->transform().LookAt(root->transform().position() + glm::vec3(0, 2.5f, 0));
    cam->AddComponent<Camera>()->depth = 5;
    cam->SetActive(false);
    house->buyCam = cam;

    manager.house = house;
}

void BuildHomeless(const TownLayout& layout) {
    const std::vector<const TownLayout::Point*> spots = layout.PointsStartingWith("homeless_");
    if (spots.empty()) {
        Log::Warning("Town: no homeless_ points; the homeless man is left out");
        // LinkSeams is called on both paths, so the seams are told explicitly when there is no
        // man.
        Homeless::LinkSeams(nullptr);
        return;
    }
    GameObject* man = GameObject::Create("HomelessMan");
    man->transform().SetPositionAndRotation(spots.front()->position,
                                            Transform::FromEuler(glm::vec3(0, spots.front()->rotationY, 0)));
    Block(&man->transform(), "HomelessBody", {0, 0.85f, 0}, {0.6f, 1.7f, 0.4f}, Color(0.45f, 0.4f, 0.3f), false);
    BoxCollider* body = man->AddComponent<BoxCollider>();
    body->center = {0, 0.85f, 0};
    body->size = {0.6f, 1.7f, 0.4f};
    Homeless* homeless = man->AddComponent<Homeless>();
    // Points without a scene object are skipped, so this list can be shorter than `spots`; the
    // order is kept.
    for (const TownLayout::Point* p : spots)
        if (GameObject* go = GameObject::Find(p->name)) homeless->points.push_back(go);
    Homeless::LinkSeams(homeless);
}

void BuildPolice(const TownLayout& layout) {
    GameObject* at = Point(layout, "policeOfficer");
    if (!at) return;
    GameObject* officer = GameObject::Create("PoliceOfficer");
    officer->transform().SetPositionAndRotation(at->transform().position(), at->transform().rotation());
    GameObject* look =
        Block(&officer->transform(), "PoliceBody", {0, 0.9f, 0}, {0.6f, 1.8f, 0.4f}, Color(0.1f, 0.15f, 0.4f), false);
    BoxCollider* body = officer->AddComponent<BoxCollider>();
    body->center = {0, 0.9f, 0};
    body->size = {0.6f, 1.8f, 0.4f};
    Police* police = officer->AddComponent<Police>();
    police->collider = body;
    police->renderers.push_back(look->GetComponent<Renderer>());
    // He comes the morning after a break-in, with the papers of the car whose lock was picked.
    officer->SetActive(false);
    // The report has its own object, which stays active while the officer is switched off.
    PoliceReport* report = GameObject::Create("PoliceReport")->AddComponent<PoliceReport>();
    report->police = police;
    Ref<PoliceReport> held(report);
    // LockOpened is reached by class name and can be called after this scene's report is gone,
    // hence the Ref tested on each call. Assigning replaces the previous handler.
    LockpickSeams::LockOpened = [held](Car* car) {
        if (PoliceReport* r = held.get(); r && car) r->Report(car->carData.GetName());
    };
}

void BuildGuardAndAlarm(const TownLayout& layout) {
    const std::vector<const TownLayout::Point*> round = layout.PointsStartingWith("guardPath_");
    // No round means no guard and no alarm either, since the alarm is set off through the guard's
    // onBusted.
    if (round.empty()) return;
    GameObject* path = GameObject::Create("GuardPath");
    for (const TownLayout::Point* p : round) {
        // The suffix keeps a stop's name apart from its layout point's, which matters to lookups
        // by name. Stops are children of the path in the order the layout returned them, and the
        // guard starts at the first.
        GameObject* stop = GameObject::Create(p->name + "_stop", &path->transform());
        stop->transform().setPosition(p->position);
    }
    GameObject* guard = GameObject::Create("Guard");
    guard->transform().setPosition(round.front()->position);
    Block(&guard->transform(), "GuardBody", {0, 0.9f, 0}, {0.6f, 1.8f, 0.4f}, Color(0.15f, 0.2f, 0.15f), false);
    ThiefPolice* watch = guard->AddComponent<ThiefPolice>();
    watch->path = path;

    if (GameObject* at = Point(layout, "junkyardAlarm")) {
        GameObject* pole = GameObject::Create("JunkyardAlarm");
        pole->transform().SetPositionAndRotation(at->transform().position(), at->transform().rotation());
        Block(&pole->transform(), "AlarmPole", {0, 1.0f, 0}, {0.15f, 2.0f, 0.15f}, Color(0.5f, 0.5f, 0.5f), false);
        Block(&pole->transform(), "AlarmBell", {0, 2.1f, 0}, {0.4f, 0.4f, 0.4f}, Color(0.85f, 0.1f, 0.1f), false);
        BoxCollider* reach = pole->AddComponent<BoxCollider>();
        reach->center = {0, 1.2f, 0};
        reach->size = {0.5f, 2.4f, 0.5f};
        HouseAlarm* alarm = pole->AddComponent<HouseAlarm>();
        AudioSource* bell = MakeInterfaceSource(&pole->transform(), "alarmSound", "alarm_bell");
        alarm->alarm = bell;
        const Ref<HouseAlarm> handle(alarm);
        // Set only when there is an alarm point; otherwise the guard keeps his default onBusted.
        watch->onBusted = [handle] {
            if (HouseAlarm* a = handle.get()) a->Open();
        };
    }
}

}  // namespace

void BuildTownHouseAndStaff(const TownLayout& layout, GameManager& gameManager) {
    BuildContainerBed(layout, gameManager);
    BuildHouse(layout, gameManager);
    BuildHomeless(layout);
    BuildPolice(layout);
    BuildGuardAndAlarm(layout);
}
