#include "game/player/head_bob.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/character_body.h"

void HeadBob::Start() {
    if (!_controller) _controller = GetComponent<CharacterBody>();
    if (GameObject* cam = _camera.get()) _startPos = cam->transform().localPosition();
}

glm::vec3 HeadBob::FootStepMotion() const {
    const float t = Time::time();
    return {std::cos(t * _frequency * 0.5f) * _amplitude * 2, std::sin(t * _frequency) * _amplitude, 0};
}

glm::vec3 HeadBob::FocusTarget() const {
    const glm::vec3 body = transform().position();
    const Transform& holder = _cameraHolder->transform();
    return glm::vec3(body.x, body.y + holder.localPosition().y, body.z) + holder.forward() * 15.0f;
}

void HeadBob::Update() {
    if (!_enable) return;
    GameObject* cam = _camera.get();
    if (!cam) return;
    Transform& camera = cam->transform();
    const float dt = Time::deltaTime();
    // The sway is tuned as one step per frame at 60 fps; scaled by the frame time and eased back
    // exponentially, it rocks as far and as fast at any frame rate.
    if (CharacterBody* body = _controller.get()) {
        const glm::vec3 v = body->velocity();
        if (glm::length(glm::vec3(v.x, 0, v.z)) >= _toggleSpeed)
            camera.setLocalPosition(camera.localPosition() + FootStepMotion() * (dt * kTunedFrameRate));
    }
    const glm::vec3 offset = camera.localPosition() - _startPos;
    if (glm::dot(offset, offset) >= 1e-10f)
        camera.setLocalPosition(camera.localPosition() - offset * (1.0f - std::exp(-dt)));
    if (_cameraHolder) camera.LookAt(FocusTarget());
}
