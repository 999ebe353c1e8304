/*
 * Adds the smoothed mouse movement to the kept angles each frame and writes them as the local
 * rotation.
 */
#include "game/player/free_look_camera.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/input/input.h"

void FreeLookCamera::Update() {
    const glm::vec2 raw(Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y"));
    frameVelocity += (raw * sensitivity - frameVelocity) * std::clamp(1.0f / smoothing, 0.0f, 1.0f);
    velocity.y = std::clamp(velocity.y + frameVelocity.y, yMinMax.x, yMinMax.y);
    // Yaw is clamped, not wrapped, so the view stops at the end of its range.
    velocity.x = std::clamp(velocity.x + frameVelocity.x, xMinMax.x, xMinMax.y);
    transform().setLocalEulerAngles({-velocity.y, velocity.x, 0});
}
