/*
 * Adds the shared pieces of a service bay as children of the area's object and, for the trigger
 * and the camera, stores them back in the area, so the area has to exist first.
 */
#include "game/scenes/service_bay_parts.h"

#include "game/business/area_interacter.h"
#include "game/business/car_area_base.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_trigger.h"
#include "game/scenes/scene_parts.h"
#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace ServiceBayParts {

using SceneParts::Child;
using SceneParts::Look;

const TownLayout::Point* FindAnchor(const TownLayout& layout, const std::string& name, const std::string& who,
                                    const std::string& what) {
    const TownLayout::Point* anchor = layout.FindPoint(name);
    if (!anchor) Log::Warning(who + ": the town has no point \"" + name + "\"; " + what + " is left out");
    return anchor;
}

CarTrigger* AddCarTrigger(CarAreaBase& area, glm::vec3 centre, glm::vec3 size) {
    GameObject* trigger = Child(area.gameObject(), "CarTrigger", centre);
    trigger->layer = CarSettings::kCarTriggerLayer;
    BoxCollider* volume = trigger->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    volume->size = size;
    CarTrigger* carTrigger = trigger->AddComponent<CarTrigger>();
    // areaID is read at this moment, so it has to be set on the area before the trigger is added.
    carTrigger->Init(area.areaID);
    area.carTrigger = carTrigger;
    return carTrigger;
}

GameObject* AddAttendant(CarAreaBase& area, const std::string& name, const std::string& bodyName, glm::vec3 at,
                         float yaw, const Color& colour) {
    GameObject* person = Child(area.gameObject(), name, at, yaw);
    // The look sits on its own child, so its scale leaves the collider and the interacter on the
    // person alone.
    Look(Child(person, bodyName, {0, 0.9f, 0}), Renderer::Shape::Capsule, {0.5f, 1.8f, 0.5f}, colour);
    CapsuleCollider* body = person->AddComponent<CapsuleCollider>();
    // A centre at half the height makes the collider run from 0 to 1.8, so `at` is the spot under
    // the feet, not the middle of the body.
    body->center = {0, 0.9f, 0};
    body->radius = 0.3f;
    body->height = 1.8f;
    person->AddComponent<AreaInteracter>()->area = &area;
    return person;
}

GameObject* AddShowCarCam(CarAreaBase& area, glm::vec3 at) {
    GameObject* cam = Child(area.gameObject(), "ShowCarCam", at, 220);
    cam->AddComponent<Camera>()->depth = 5;
    // Starts hidden; the area gets the object itself, through which the camera can be switched on.
    cam->SetActive(false);
    area.showCarCam = cam;
    return cam;
}

// MakeFrame calls this before adding the panel component, so the Image that gives the root its
// size is already there.
Image* Backdrop(GameObject* root, glm::vec2 size) {
    Image* back = root->AddComponent<Image>();
    back->color = Color(0.08f, 0.08f, 0.1f, 0.9f);
    back->sizeDelta = size;
    return back;
}

}  // namespace ServiceBayParts
