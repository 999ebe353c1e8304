#include "game/player/first_person_look.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/frame/settings_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

void FirstPersonLook::Start() {
    if (!player)
        if (Transform* up = transform().parent()) player = up->gameObject();
}

void FirstPersonLook::GetLookInput(const InputActionCallbackContext& c) { lookInput = c.ReadValue<glm::vec2>(); }

void FirstPersonLook::SetFacing(float yaw, float pitch) {
    const float limit = std::abs(yRotationLimit);
    rotation = glm::vec2(yaw, std::clamp(pitch, -limit, limit));
    transform().setLocalRotation(glm::angleAxis(glm::radians(rotation.y), glm::vec3(-1, 0, 0)));
    if (GameObject* body = player.get())
        body->transform().setLocalRotation(glm::angleAxis(glm::radians(rotation.x), glm::vec3(0, 1, 0)));
}

void FirstPersonLook::Update() {
    if (isLock) return;
    sensitivity = SettingsHelper::mouseSensitivity;
    const float dt = Time::deltaTime();
    rotation.x += Input::GetAxis("Mouse X") * sensitivity * dt;
    rotation.y += Input::GetAxis("Mouse Y") * sensitivity * dt;
    const float limit = std::abs(yRotationLimit);
    rotation.y = std::clamp(rotation.y, -limit, limit);
    transform().setLocalRotation(glm::angleAxis(glm::radians(rotation.y), glm::vec3(-1, 0, 0)));
    if (GameObject* body = player.get())
        body->transform().setLocalRotation(glm::angleAxis(glm::radians(rotation.x), glm::vec3(0, 1, 0)));
}
