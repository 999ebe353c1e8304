/*
 * Drives one view's drunk look through tweens on a lens and on the noise gains. Open starts two
 * coroutines that keep choosing new tilts and fields of view, Close stops them and eases back, and
 * OnDisable resets everything at once. On a virtual camera the tweens write straight into the
 * rig's lens. On a plain camera they write into the mode's own lens, which LateUpdate lays over
 * the camera's pose each frame.
 */
#include "game/activities/drunk_mode.h"

#include "game/activities/drunk_manager.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_noise.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

// Also called from OnEnable and Open, and parts already found are kept. The plain camera is looked
// up just when there is no virtual one, and its lens starts at the sober 60 so that LateUpdate
// adds nothing to the zoom.
void DrunkMode::FindParts() {
    if (!camera) camera = GetComponent<VirtualCamera>();
    if (!perlin) perlin = GetComponent<CameraNoise>();
    if (!camera && !plain_) {
        plain_ = GetComponent<Camera>();
        if (plain_) lens.FieldOfView = kSoberFov;
    }
}

void DrunkMode::Awake() { FindParts(); }

CameraLens& DrunkMode::Lens() { return camera ? camera->Lens : lens; }

float DrunkMode::Dutch() const { return camera ? camera->Lens.Dutch : lens.Dutch; }
float DrunkMode::FieldOfView() const { return camera ? camera->Lens.FieldOfView : lens.FieldOfView; }

void DrunkMode::OnEnable() {
    FindParts();
    if (addEnableToDrunkManager) DrunkManager::SelectDrunkMode.Invoke(this);
}

void DrunkMode::OnDisable() {
    // Clearing the flag ends the coroutine loops and lets DrunkManager::Select open this mode
    // again when the view returns. The tweens are killed before the resets below, so they cannot
    // write over them.
    isDrunk = false;
    fovTween.Kill();
    dutchTween.Kill();
    amplitudeTween_.Kill();
    frequencyTween_.Kill();
    if (perlin) {
        perlin->AmplitudeGain = defAmplitude;
        perlin->FrequencyGain = defFrenquency;
    }
    CameraLens& l = Lens();
    l.Dutch = 0;
    l.FieldOfView = kSoberFov;
    // The base is put back just where the camera still holds what the mode wrote. A value somebody
    // else has set since is left alone.
    if (plain_ && wroteFov_ >= 0 && plain_->fieldOfView == wroteFov_) {
        plain_->fieldOfView = baseFov_;
        if (transform().localRotation() == wroteRotation_) transform().setLocalRotation(baseRotation_);
    }
    // A negative value means nothing has been written, so the next LateUpdate takes the camera's
    // pose afresh as its base.
    wroteFov_ = -1;
}

void DrunkMode::TweenGains(float amplitude, float frequency) {
    if (!perlin) return;
    CameraNoise* noise = perlin;
    amplitudeTween_.Kill();
    frequencyTween_.Kill();
    amplitudeTween_ = Tweens::To([noise] { return noise->AmplitudeGain; }, [noise](float v) { noise->AmplitudeGain = v; },
                                 amplitude, kGainSeconds)
                          .SetTarget(this);
    frequencyTween_ = Tweens::To([noise] { return noise->FrequencyGain; }, [noise](float v) { noise->FrequencyGain = v; },
                                 frequency, kGainSeconds)
                          .SetTarget(this);
}

void DrunkMode::Open() {
    FindParts();
    // The flag alone does not end the call: a mode marked drunk while inactive still gets its
    // effect started once it is opened active.
    if (isDrunk && isActiveAndEnabled()) return;
    isDrunk = true;
    TweenGains(drunkAmplitude, drunkFrenquency);
    StopCoroutine(tilt_);
    StopCoroutine(fov_);
    tilt_ = StartCoroutine(Tilt());
    fov_ = StartCoroutine(Fov());
}

void DrunkMode::Close() {
    isDrunk = false;
    fovTween.Kill();
    dutchTween.Kill();
    // The routines must stop before the easing starts, or they could choose a new target over it.
    // The tilt eases back in 2 s, the field of view and the gains in 0.5 s.
    StopCoroutine(tilt_);
    StopCoroutine(fov_);
    tilt_ = fov_ = 0;
    TweenGains(defAmplitude, defFrenquency);
    CameraLens* l = &Lens();
    dutchTween = Tweens::To([l] { return l->Dutch; }, [l](float v) { l->Dutch = v; }, 0, kSwaySeconds).SetTarget(this);
    fovTween = Tweens::To([l] { return l->FieldOfView; }, [l](float v) { l->FieldOfView = v; }, kSoberFov, kGainSeconds)
                   .SetTarget(this);
}

Routine DrunkMode::Tilt() {
    while (isDrunk) {
        CameraLens* l = &Lens();
        // Whole degrees from -11 to 10, as the upper bound is left out. The sway takes 2 s and the
        // wait is 2 or 3 s, so each tilt is reached before the next is drawn.
        const float angle = static_cast<float>(Random::Ambient().Range(-11, 11));
        dutchTween.Kill();
        dutchTween = Tweens::To([l] { return l->Dutch; }, [l](float v) { l->Dutch = v; }, angle, kSwaySeconds).SetTarget(this);
        co_await WaitForSeconds{static_cast<float>(Random::Ambient().Range(2, 4))};
    }
}

// Runs apart from Tilt with its own waits, so the two change at different moments.
Routine DrunkMode::Fov() {
    while (isDrunk) {
        CameraLens* l = &Lens();
        const float fov = static_cast<float>(Random::Ambient().Range(60, 80));
        fovTween.Kill();
        fovTween = Tweens::To([l] { return l->FieldOfView; }, [l](float v) { l->FieldOfView = v; }, fov, kSwaySeconds)
                       .SetTarget(this);
        co_await WaitForSeconds{static_cast<float>(Random::Ambient().Range(2, 4))};
    }
}

void DrunkMode::LateUpdate() {
    Camera* cam = plain_;
    if (!cam || camera) return;
    // Start from what others gave the camera this frame; what the mode itself wrote last frame
    // is not a new pose.
    Transform& t = transform();
    // With a base of 60 and a lens at 72 the camera gets 72. Next frame it still reads 72, so the
    // base stays 60 and the result stays 72 instead of growing to 84. If the zoom sets 40
    // meanwhile, the base becomes 40 and the result 52.
    if (wroteFov_ < 0 || cam->fieldOfView != wroteFov_) baseFov_ = cam->fieldOfView;
    if (wroteFov_ < 0 || t.localRotation() != wroteRotation_) baseRotation_ = t.localRotation();
    glm::vec3 shake(0.0f);
    if (perlin) {
        perlin->Advance(Time::deltaTime());
        shake = perlin->rotationOffset();
    }
    const glm::vec3 euler(shake.x, shake.y, shake.z + lens.Dutch);
    // The angles are in degrees until this conversion. Multiplying on the right turns the camera
    // about its own axes, so the tilt rolls the picture whichever way the player looks.
    wroteRotation_ = baseRotation_ * glm::quat(glm::radians(euler));
    wroteFov_ = baseFov_ + (lens.FieldOfView - kSoberFov);
    t.setLocalRotation(wroteRotation_);
    cam->fieldOfView = wroteFov_;
}
