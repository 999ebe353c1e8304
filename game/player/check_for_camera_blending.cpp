/*
 * Compares the brain's blending state with that of the previous frame and raises a hook only when
 * it changes.
 */
#include "game/player/check_for_camera_blending.h"

#include "platform/camera/camera_brain.h"
#include "platform/core/game_object.h"

void CheckForCameraBlending::Start() {
    if (!brain) brain = GetComponent<CameraBrain>();
}

void CheckForCameraBlending::Update() {
    if (!brain) return;
    const bool blending = brain->IsBlending();
    if (blending && !wasBlendingLastFrame) onCameraBlendStarted.Invoke(brain);
    if (!blending && wasBlendingLastFrame) onCameraBlendFinished.Invoke(brain);
    // Stored last, since both tests above need the old value.
    wasBlendingLastFrame = blending;
}
