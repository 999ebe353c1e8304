#pragma once
// The brain on a Camera's object: after every LateUpdate it shows the live virtual camera
// (VirtualCamera::Top) by writing its pose and lens into that Camera, which the window draws.
// When the live camera changes, it blends from the view shown at that moment to the new camera
// over DefaultBlend seconds of game time, eased in and out; 0 cuts. The first camera after none
// is a cut too. With no virtual camera the Camera is left to whoever moves it.

#include <vector>

#include "platform/camera/camera_state.h"
#include "platform/core/component.h"

class VirtualCamera;

class CameraBrain : public Component {
public:
    float DefaultBlend = 2.0f;  // seconds

    bool IsBlending() const { return blending_; }
    // The camera shown (the target of a running blend), or nullptr.
    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    // 0..1 along the running blend (1 when none runs).
    float BlendProgress() const;
    // The last view written into the Camera.
    const CameraState& Output() const { return output_; }

    static const std::vector<CameraBrain*>& All();
    // Registers the rig's step in the engine's camera phase (once; it survives resets).
    static void EnsureCameraPhase();

    ~CameraBrain() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void StepAll();
    void Step(float dt);

    Ref<VirtualCamera> live_;
    CameraState from_;
    CameraState output_;
    bool hasOutput_ = false;
    bool blending_ = false;
    float blendTime_ = 0;
    float blendElapsed_ = 0;
};
