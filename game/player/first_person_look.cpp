/*
 * Each frame Update takes over any outside turn, adds the mouse movement to the kept yaw and
 * pitch, and lets Apply clamp the pitch and write both rotations. Apply remembers what it wrote,
 * and FollowOutsideTurns compares the transforms with that to tell another's turn from its own.
 * While isLock is set Update does nothing, so an outside turn made meanwhile is picked up on the
 * first update after unlocking.
 */
#include "game/player/first_person_look.h"

#include <algorithm>
#include <cmath>

#include "game/frame/settings_helper.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"

namespace {
// Rotations this close are the same facing (numeric noise of the transform, not a turn).
bool SameTurn(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f; }

glm::quat YawTurn(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
// Turning about -x makes a positive angle look up, which matches the sign PitchOf returns.
glm::quat PitchTurn(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(-1, 0, 0)); }

// The heading of a rotation's forward (+z) about the up axis, in degrees.
float YawOf(const glm::quat& q) {
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    // Facing +z gives 0, +x gives 90 and -x gives -90.
    return glm::degrees(std::atan2(f.x, f.z));
}

// How far a rotation's forward looks up, in degrees.
float PitchOf(const glm::quat& q) {
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    // Rounding can push f.y just past 1, where asin would return NaN.
    return glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
}
}  // namespace

void FirstPersonLook::Start() {
    if (!player)
        if (Transform* up = transform().parent()) player = up->gameObject();
    FollowOutsideTurns();
}

void FirstPersonLook::GetLookInput(const InputActionCallbackContext& c) { lookInput = c.ReadValue<glm::vec2>(); }

void FirstPersonLook::SetFacing(float yaw, float pitch) {
    rotation = glm::vec2(yaw, pitch);
    Apply();
}

void FirstPersonLook::FollowOutsideTurns() {
    GameObject* body = player.get();
    // Before the first Apply there is nothing to compare with, so the present facing is taken as
    // it is.
    if (body && (!applied_ || !SameTurn(body->transform().localRotation(), bodyApplied_)))
        rotation.x = YawOf(body->transform().localRotation());
    if (!applied_ || !SameTurn(transform().localRotation(), holderApplied_))
        rotation.y = PitchOf(transform().localRotation());
}

void FirstPersonLook::Apply() {
    // The absolute value keeps the clamp's lower bound below its upper one even for a negative
    // setting.
    const float limit = std::abs(yRotationLimit);
    rotation.y = std::clamp(rotation.y, -limit, limit);
    holderApplied_ = PitchTurn(rotation.y);
    transform().setLocalRotation(holderApplied_);
    if (GameObject* body = player.get()) {
        bodyApplied_ = YawTurn(rotation.x);
        body->transform().setLocalRotation(bodyApplied_);
    }
    applied_ = true;
}

void FirstPersonLook::Update() {
    if (isLock) return;
    FollowOutsideTurns();
    sensitivity = SettingsHelper::mouseSensitivity;
    rotation.x += Input::GetAxis("Mouse X") * sensitivity * kDegreesPerUnit;
    rotation.y += Input::GetAxis("Mouse Y") * sensitivity * kDegreesPerUnit;
    Apply();
}
