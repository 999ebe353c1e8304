#pragma once
// Narrows the camera's view with the mouse wheel, from defaultFOV (no zoom) to maxZoomFOV.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Camera;

class Zoom : public Component {
public:
    Ref<Camera> camera;  // the one on this object when unset
    float defaultFOV = 60;  // taken from the camera when it wakes
    float maxZoomFOV = 15;
    float currentZoom = 0;  // 0 to 1
    float sensitivity = 1;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TakeDefault();
    bool taken_ = false;
};
