/*
 * Turns the wheel into a zoom level and writes the matching field of view each frame, measured
 * from a default that is captured once.
 */
#include "game/player/zoom.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"

void Zoom::Awake() { TakeDefault(); }

// A camera given after the component woke is read at start instead.
void Zoom::Start() { TakeDefault(); }

void Zoom::TakeDefault() {
    if (taken_) return;
    if (!camera) camera = GetComponent<Camera>();
    if (Camera* c = camera.get()) {
        defaultFOV = c->fieldOfView;
        taken_ = true;
    }
}

void Zoom::Update() {
    // At sensitivity 1 a scroll of 1 adds 0.05, so twenty such steps cover the whole range.
    currentZoom = std::clamp(currentZoom + Input::mouseScrollDelta().y * sensitivity * 0.05f, 0.0f, 1.0f);
    // From 60 to 15, a zoom of 0.5 gives 37.5.
    if (Camera* c = camera.get()) c->fieldOfView = defaultFOV + (maxZoomFOV - defaultFOV) * currentZoom;
}
