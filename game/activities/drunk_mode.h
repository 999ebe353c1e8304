#pragma once
// The drunk look of one view: while drunk the view's noise grows, it tilts (a Dutch angle drawn
// every 2 or 3 s) and its field of view wanders between 60 and 79; sober again, everything eases
// back. The drunk manager keeps one mode current (the view in use) and opens it while the player
// is drunk.
//
// On a virtual camera the lens and the noise are the rig's own. On a plain camera (the walking
// player's) the mode applies them itself after the frame's look and zoom: the tilt and the
// shake turn the camera on top of the pose others gave it this frame, and the field of view is
// added to what the zoom set, so neither piles up from frame to frame.

#include <glm/gtc/quaternion.hpp>

#include "platform/camera/camera_state.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"

class Camera;
class CameraNoise;
class VirtualCamera;

class DrunkMode : public Component {
public:
    static constexpr float kGainSeconds = 0.5f;
    static constexpr float kSwaySeconds = 2.0f;
    static constexpr float kSoberFov = 60;

    bool isDrunk = false;
    VirtualCamera* camera = nullptr;  // found on the object when it starts
    CameraNoise* perlin = nullptr;    // found on the object when it starts
    float defAmplitude = 0.5f, defFrenquency = 0.3f;
    float drunkAmplitude = 3, drunkFrenquency = 0.5f;
    bool addEnableToDrunkManager = true;
    Tween fovTween, dutchTween;
    // The lens the mode drives: the rig's on a virtual camera, applied by hand on a plain one.
    CameraLens lens;

    void Open();
    void Close();
    // Dutch angle and field of view the view shows now.
    float Dutch() const;
    float FieldOfView() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void FindParts();
    CameraLens& Lens();
    void TweenGains(float amplitude, float frequency);
    Routine Tilt();
    Routine Fov();

    Camera* plain_ = nullptr;
    Tween amplitudeTween_, frequencyTween_;
    RoutineId tilt_ = 0, fov_ = 0;
    // What the plain camera was given by others this frame, and what the mode wrote over it.
    glm::quat baseRotation_{1, 0, 0, 0}, wroteRotation_{1, 0, 0, 0};
    float baseFov_ = 0, wroteFov_ = -1;
};
