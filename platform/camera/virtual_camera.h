#pragma once
// A virtual camera: a wanted view that the main camera's brain shows while it is live. Of the
// virtual cameras on active objects, the one with the highest Priority is live; among equals the
// one activated last. Activating a camera's object (or raising its Priority) is how a view is
// switched to.
//
// Its pose is its own transform's, moved by game code, or, with a Follow target, the target's
// position plus followOffset (in the target's frame), reached with followDamping; with a LookAt
// target it turns to face it with lookAtDamping. Dampings are seconds to cover most of the way
// (0: at once). A CameraNoise on the same object shakes the view it gives, not its transform.

#include <vector>

#include "platform/camera/camera_state.h"
#include "platform/core/component.h"

class CameraNoise;

class VirtualCamera : public Component {
public:
    int Priority = 10;
    CameraLens Lens;
    Ref<GameObject> Follow;
    Ref<GameObject> LookAt;
    glm::vec3 followOffset{0.0f};
    float followDamping = 0;
    float lookAtDamping = 0;

    // The view it asks for now, noise included.
    CameraState State() const;
    // Its noise component (on the same object), or nullptr.
    CameraNoise* Noise() const;
    // Whether a brain shows it now (alone or as the target of a blend).
    bool IsLive() const;

    // Virtual cameras on active objects, in the order they were activated.
    static const std::vector<VirtualCamera*>& Active();
    // The one a brain shows: highest Priority, the latest activated among equals.
    static VirtualCamera* Top();

    // The brain's step: follow, look-at and noise move on by dt.
    void Advance(float dt);

    ~VirtualCamera() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool placed_ = false;  // damping starts from the first pose, not from the origin
};
