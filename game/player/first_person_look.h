#pragma once
// Turns the player with the mouse: yaw turns the body about the up axis, pitch tilts this object
// (the camera holder) and stops at yRotationLimit up and down. Reads the named axes "Mouse X" and
// "Mouse Y", scaled by the settings' mouse sensitivity and the frame time.

#include <glm/vec2.hpp>

#include "game/player/input_reader.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class FirstPersonLook : public Component {
public:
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
};
