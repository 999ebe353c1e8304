/*
 * Steps the virtual cameras and then the brains, each of which turns the top virtual camera into
 * the view its Camera shows. EnsureCameraPhase hooks StepAll into the engine, and StepAll calls
 * Step on each enabled brain. The view last computed stays in output_, which is where the next
 * blend starts.
 */
#include "platform/camera/camera_brain.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace {
std::vector<CameraBrain*>& brains() {
    static std::vector<CameraBrain*> list;
    return list;
}

// Flat at both ends, so a blend starts and stops gently: 0.25 gives about 0.16, 0.5 gives 0.5.
float EaseInOut(float t) { return t * t * (3 - 2 * t); }
}  // namespace

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    s.position = glm::mix(a.position, b.position, t);
    s.rotation = glm::slerp(a.rotation, b.rotation, t);
    s.lens.FieldOfView = a.lens.FieldOfView + (b.lens.FieldOfView - a.lens.FieldOfView) * t;
    s.lens.Dutch = a.lens.Dutch + (b.lens.Dutch - a.lens.Dutch) * t;
    return s;
}

CameraBrain::~CameraBrain() { std::erase(brains(), this); }

void CameraBrain::Awake() { EnsureCameraPhase(); }

void CameraBrain::OnEnable() {
    if (std::find(brains().begin(), brains().end(), this) == brains().end()) brains().push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(brains(), this);
    // live_ and output_ stay, so a brain enabled again under the same top camera goes straight to
    // that camera's view.
    blending_ = false;
}

const std::vector<CameraBrain*>& CameraBrain::All() { return brains(); }

void CameraBrain::EnsureCameraPhase() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::Get().AddCameraHook(&CameraBrain::StepAll, /*persistent=*/true);
}

float CameraBrain::BlendProgress() const {
    // Also keeps a zero blend time out of the division below.
    if (!blending_ || blendTime_ <= 0) return 1;
    return std::clamp(blendElapsed_ / blendTime_, 0.0f, 1.0f);
}

void CameraBrain::StepAll() {
    const float dt = Time::deltaTime();
    // Both loops walk copies, so a camera or brain that enters or leaves its list during a step
    // does not disturb the iteration. Cameras advance first so that brains read this frame's
    // poses.
    const std::vector<VirtualCamera*> cameras = VirtualCamera::Active();
    for (VirtualCamera* v : cameras)
        if (v->isActiveAndEnabled()) v->Advance(dt);
    const std::vector<CameraBrain*> list = brains();
    for (CameraBrain* b : list)
        if (b->isActiveAndEnabled()) b->Step(dt);
}

void CameraBrain::Step(float dt) {
    VirtualCamera* top = VirtualCamera::Top();
    if (top != live_.get()) {
        const float blend = std::isfinite(DefaultBlend) ? DefaultBlend : 0;
        // Blending from the view on screen makes a switch in the middle of a blend smooth too.
        blending_ = top && live_ && hasOutput_ && blend > 0;
        from_ = output_;
        blendTime_ = blend;
        // A switch one second into a two second blend starts a full new blend from the halfway
        // view.
        blendElapsed_ = 0;
        live_ = top;
    }
    if (!top) {
        blending_ = false;
        // Forgetting the output makes the next camera cut in instead of blending from a stale
        // view.
        hasOutput_ = false;
        return;
    }
    // Read afresh each step, so a blend follows a target that is still moving.
    const CameraState target = top->State();
    if (blending_) {
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendTime_) blending_ = false;
    }
    output_ = blending_ ? CameraState::Lerp(from_, target, EaseInOut(BlendProgress())) : target;
    hasOutput_ = true;

    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    // Multiplied on the right, the roll turns about the camera's own viewing axis.
    // output_.rotation stays without it, so blends mix the roll separately.
    const glm::quat dutch = glm::angleAxis(glm::radians(output_.lens.Dutch), glm::vec3(0, 0, 1));
    camera->transform().SetPositionAndRotation(output_.position, output_.rotation * dutch);
    camera->fieldOfView = output_.lens.FieldOfView;
}
