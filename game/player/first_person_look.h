#pragma once
// Turns the player with the mouse: yaw turns the body about the up axis, pitch tilts this object
// (the camera holder) and stops at yRotationLimit up and down. Reads the named axes "Mouse X" and
// "Mouse Y" scaled by the settings' mouse sensitivity.
//
// The mouse axes are a distance moved this frame, so the turn is not scaled by the frame time: the
// same hand motion turns the view the same at any frame rate. kDegreesPerUnit makes the settings'
// default sensitivity (15) turn 0.1 degrees per pixel (a full turn in 3600 pixels).
//
// The look follows the body and the holder when something else turns them (a load, a respawn, a
// teleport): it starts from their facing and takes it over whenever they no longer face the way it
// left them.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "game/player/input_reader.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class FirstPersonLook : public Component {
public:
    // Degrees per mouse-axis unit (a tenth of a pixel) per point of sensitivity: 0.1 px x 15 x
    // 1/15 = 0.1 degrees per pixel at the default.
    static constexpr float kDegreesPerUnit = 1.0f / 15.0f;

    InputReader* input = &InputReader::Shared();
    bool isLock = false;
    float sensitivity = 2;
    float yRotationLimit = 88;
    glm::vec2 rotation{0};  // x yaw, y pitch, degrees
    Ref<GameObject> player;  // the body it turns; the nearest parent when unset
    glm::vec2 lookInput{0};

    float Sensitivity() const { return sensitivity; }
    void Sensitivity(float value) { sensitivity = value; }
    // Faces yaw and pitch (degrees; pitch within the limit) at once, through the look's own
    // rotation so that it stays and the mouse turns on from there.
    void SetFacing(float yaw, float pitch);
    // Keeps the look action's value (for scene use; nothing binds it).
    void GetLookInput(const InputActionCallbackContext& c);

protected:
    void Start() override;
    void Update() override;

private:
    // Takes over the yaw and pitch of a body or holder that was turned from outside.
    void FollowOutsideTurns();
    void Apply();

    bool applied_ = false;
    glm::quat bodyApplied_{1, 0, 0, 0};
    glm::quat holderApplied_{1, 0, 0, 0};
};
