#pragma once
// Guides the player to one target (the bus stop, the dealership, the bed): every frame the marker
// is put where the target shows on the screen, held inside the screen's edges, with the distance in
// whole metres. A target behind the player puts the marker at the edge on the side to turn to;
// within kHideDistance the marker hides.

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Image;
class Text;
class Transform;
enum class WaypointPanel_WaypointID : int;

class WaypointManager : public Component {
public:
    static constexpr float kHideDistance = 5;

    Ref<Image> img;   // the marker; else the interface's waypoint panel image
    Ref<Text> meter;  // its distance text; else the panel's
    glm::vec3 offset{0, 2, 0};  // added to the target's position (aim above its foot)

    void SetTarget(Transform* target, WaypointPanel_WaypointID id);
    void CloseTarget();
    Transform* target() const;

    // Where the marker's centre goes, in screen pixels (origin bottom-left): `projected` is the
    // target's screen point, `inFront` whether it lies ahead of the player, `half` the marker's
    // half size and `screen` the screen's size.
    static glm::vec2 MarkerPlace(glm::vec2 projected, bool inFront, glm::vec2 half, glm::vec2 screen);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    Ref<GameObject> target_;
    Ref<GameObject> player_;
};
