#pragma once
// What the town's service bays (repair, paint, wash, tuning, fuel) are built of alike: the car's
// trigger, the person the player talks to, the camera on the served car, and the frame of each
// bay's panel with its way out.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/scenes/scene_widgets.h"
#include "game/scenes/town_layout.h"
#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/widgets/image.h"

class Button;
class CarAreaBase;
class CarTrigger;

namespace ServiceBayParts {

// The bay's point in the town's layout; a missing one is logged ("<who>: the town has no point
// ...; <what> is left out") and gives nullptr.
const TownLayout::Point* FindAnchor(const TownLayout& layout, const std::string& name, const std::string& who,
                                    const std::string& what);
// The area's object at its anchor, facing the anchor's way.
template <class Area>
Area* MakeArea(const std::string& name, const TownLayout::Point& anchor, Transform* parent = nullptr) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform().SetPositionAndRotation(anchor.position, Transform::FromEuler(glm::vec3(0, anchor.rotationY, 0)));
    return root->AddComponent<Area>();
}
// The bay's car trigger, a child "CarTrigger" of the area's object on the cars' trigger layer
// (the interaction ray passes it, so it never hides the car standing in it); the area's
// carTrigger.
CarTrigger* AddCarTrigger(CarAreaBase& area, glm::vec3 centre, glm::vec3 size);
// A person standing at the bay whom the player talks to about it: a body the interaction ray hits,
// the area's AreaInteracter.
GameObject* AddAttendant(CarAreaBase& area, const std::string& name, const std::string& bodyName, glm::vec3 at,
                         float yaw, const Color& colour);
// The hidden camera that shows the served car; the area's showCarCam.
GameObject* AddShowCarCam(CarAreaBase& area, glm::vec3 at);

// A bay's panel: its root under the canvas on the dark backdrop, carrying the panel component.
template <class Panel>
struct Frame {
    GameObject* root = nullptr;
    Panel* panel = nullptr;
    Ref<Panel> handle;
    Transform* t = nullptr;

    // "Close", calling the panel's Close.
    Button* AddClose(const std::string& label, glm::vec2 at, glm::vec2 size) const {
        return SceneWidgets::MakeButton(t, "Close", label, at, size, [h = handle] {
            if (Panel* p = h.get()) p->Close();
        });
    }
};

Image* Backdrop(GameObject* root, glm::vec2 size);

template <class Panel>
Frame<Panel> MakeFrame(Transform* canvas, const std::string& name, glm::vec2 size) {
    GameObject* root = GameObject::Create(name, canvas);
    Backdrop(root, size);
    Panel* panel = root->AddComponent<Panel>();
    return Frame<Panel>{root, panel, Ref<Panel>(panel), &root->transform()};
}

}  // namespace ServiceBayParts
