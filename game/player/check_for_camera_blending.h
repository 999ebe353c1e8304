#pragma once
// Tells when the camera brain starts and ends a blend between virtual cameras, through two static
// hooks (for effects that should wait out a camera move).

#include "game/frame/hooks.h"
#include "platform/core/component.h"

class CameraBrain;

class CheckForCameraBlending : public Component {
public:
    static inline Action<CameraBrain*> onCameraBlendStarted;
    static inline Action<CameraBrain*> onCameraBlendFinished;

    CameraBrain* brain = nullptr;  // the one on this object when unset
    bool wasBlendingLastFrame = false;

protected:
    void Start() override;
    void Update() override;
};
