/*
 * Builds the office desk, its monitor and a close-up camera as one object tree, then wires a
 * Computer component to them and to the interface screen handed in by the caller. Both inputs are
 * checked before the first object is made, so a missing point or a null screen logs a warning and
 * leaves nothing half built. The links are filled in before the closing LinkSeams call.
 */
#include "game/scenes/office_computer.h"

#include <string>

#include "game/business/computer.h"
#include "game/scenes/town_layout.h"
#include "game/ui/panel_opener.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace {

GameObject* Part(GameObject* parent, const std::string& name, glm::vec3 local, glm::vec3 scale, const Color& colour) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().setLocalPosition(local);
    go->transform().setLocalScale(scale);
    Renderer* look = go->AddComponent<Renderer>();
    look->shape = Renderer::Shape::Box;
    look->material().setColor(colour);
    return go;
}

}  // namespace

void BuildOfficeComputer(const TownLayout& layout, GameObject* screen) {
    const TownLayout::Point* at = layout.FindPoint("officeComputer");
    if (!at) {
        Log::Warning("Town: no officeComputer point; the office has no computer");
        return;
    }
    if (!screen) {
        Log::Warning("Town: no office screen; the office computer is left out");
        return;
    }
    // The desk faces the way the point faces; the player uses it from that side.
    GameObject* desk = GameObject::Create("OfficeDesk");
    desk->transform().SetPositionAndRotation(at->position, Transform::FromEuler(glm::vec3(0, at->rotationY, 0)));
    Part(desk, "DeskTop", {0, 0.75f, 0}, {1.6f, 0.06f, 0.8f}, Color(0.45f, 0.3f, 0.18f));
    // One collider stands for the whole desk. Centre 0.4 and height 0.8 make it solid from the
    // desk's origin up to 0.8, just above the top's upper face at 0.75 + 0.03 = 0.78.
    BoxCollider* body = desk->AddComponent<BoxCollider>();
    body->center = {0, 0.4f, 0};
    body->size = {1.6f, 0.8f, 0.8f};

    GameObject* monitor = Part(desk, "Computer", {0, 1.05f, -0.15f}, {0.6f, 0.4f, 0.05f}, Color(0.1f, 0.1f, 0.12f));
    monitor->AddComponent<BoxCollider>();
    Computer* computer = monitor->AddComponent<Computer>();
    computer->canvas = screen;
    // Inactive children are searched too, so the opener is found even while the screen's panels
    // are hidden.
    computer->opener = screen->GetComponentInChildren<PanelOpener>(/*includeInactive=*/true);
    if (Transform* idle = screen->transform().Find("closePanel")) computer->closePanel = idle->gameObject();

    // In front of the monitor, looking at it.
    GameObject* cam = GameObject::Create("ComputerCam", &desk->transform());
    // The view sits 0.55 - (-0.15) = 0.7 in front of the monitor, and the half turn points it back
    // at the desk.
    cam->transform().setLocalPosition({0, 1.1f, 0.55f});
    cam->transform().setLocalRotation(Transform::FromEuler(glm::vec3(0, 180, 0)));
    cam->AddComponent<Camera>()->depth = 5;
    cam->SetActive(false);
    computer->cam = cam;
    Computer::LinkSeams();
}
