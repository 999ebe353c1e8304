/*
 * Keeps the enabled virtual cameras in one list, picks the top one from it and turns each camera's
 * targets into a pose. Advance moves the transform itself, while State reads that transform and
 * lays the noise over a copy, so shake never feeds back into the damping.
 */
#include "platform/camera/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_noise.h"
#include "platform/core/game_object.h"

namespace {
std::vector<VirtualCamera*>& active() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

// The share of the remaining way covered in dt with a damping of `seconds` (frame-rate free).
float Approach(float seconds, float dt) {
    if (!(seconds > 0)) return 1;
    // With seconds = 1, one step of 0.1 covers 26%; two of 0.05 cover 14% each and leave 0.86 *
    // 0.86 = 0.74, the same result.
    return 1.0f - std::exp(-dt * 3.0f / seconds);  // about 95% of the way in `seconds`
}
}  // namespace

VirtualCamera::~VirtualCamera() { std::erase(active(), this); }

void VirtualCamera::Awake() { CameraBrain::EnsureCameraPhase(); }

void VirtualCamera::OnEnable() {
    // Erasing first keeps one entry per camera and moves a re-enabled one to the end, which
    // decides ties in Top.
    std::erase(active(), this);
    active().push_back(this);
    placed_ = false;
}

void VirtualCamera::OnDisable() { std::erase(active(), this); }

const std::vector<VirtualCamera*>& VirtualCamera::Active() { return active(); }

VirtualCamera* VirtualCamera::Top() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : active()) {
        if (v->isDestroying() || v->gameObject()->isDestroying()) continue;
        // With >=, a later equal wins: priorities 10, 20, 20 give the third camera.
        if (!best || v->Priority >= best->Priority) best = v;
    }
    return best;
}

CameraNoise* VirtualCamera::Noise() const {
    CameraNoise* noise = GetComponent<CameraNoise>();
    return noise && noise->enabled() ? noise : nullptr;
}

bool VirtualCamera::IsLive() const {
    for (CameraBrain* brain : CameraBrain::All())
        if (brain->ActiveVirtualCamera() == this) return true;
    return false;
}

void VirtualCamera::Advance(float dt) {
    Transform& t = transform();
    if (GameObject* target = Follow.get()) {
        const Transform& f = target->transform();
        const glm::vec3 wanted = f.position() + f.rotation() * followOffset;
        t.setPosition(placed_ ? glm::mix(t.position(), wanted, Approach(followDamping, dt)) : wanted);
    }
    if (GameObject* target = LookAt.get()) {
        // Measured after the follow step, so the camera turns from its new position. Closer than
        // 1e-4 units there is no usable direction to normalize, and the rotation stays.
        const glm::vec3 to = target->transform().position() - t.position();
        if (glm::dot(to, to) > 1e-8f) {
            const glm::quat wanted = Transform::LookRotation(glm::normalize(to));
            t.setRotation(placed_ ? glm::slerp(t.rotation(), wanted, Approach(lookAtDamping, dt)) : wanted);
        }
    }
    placed_ = true;
    if (CameraNoise* noise = Noise()) noise->Advance(dt);
}

CameraState VirtualCamera::State() const {
    const Transform& t = transform();
    CameraState s{t.position(), t.rotation(), Lens};
    if (const CameraNoise* noise = Noise()) {
        const glm::vec3 r = noise->rotationOffset();
        s.position += s.rotation * noise->positionOffset();
        s.rotation = s.rotation * Transform::FromEuler(r);
    }
    return s;
}
