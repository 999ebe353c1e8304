#pragma once
// A look camera for showing a model without a car controller: a free orbit round the target
// (right mouse turns, the wheel zooms), four fixed points (front, rear, the two wheels), or a
// fixed place that keeps looking at the target. CamType picks the mode.

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class CameraController : public Component {
public:
    enum Mode { FreeCam = 0, FrontFixed = 1, RearFixed = 2, FrontWheel = 3, RearWheel = 4, Fixed = 5 };
    static constexpr float kMaxPitch = 70;
    static constexpr float kZoomFollow = 7;  // per second
    static constexpr float kTurnFollow = 6;  // per second

    float DistanceCam1 = 4;
    float DistanceCam = 4;
    float rotX = 45;
    float rotY = 30;
    int CamType = FreeCam;
    std::array<const char*, 6> CameraTypes{"Free cam",        "Front fixed cam", "Rear fixed cam",
                                           "Front wheel cam", "Rear wheel cam",  "Fixed cam"};
    Ref<GameObject> FixCamPointFront, FixCamPointRear, FixCamPointWheelFront, FixCamPointWheelRear;
    float MouseSpeed = 4;
    float MouseScrollSpeed = 2;
    float MinDistance = 3;
    float MaxDistance = 4;
    Ref<GameObject> target;

    // The name of the current mode ("" outside the list).
    const char* CameraTypeName() const;

protected:
    void Update() override;

private:
    void FreeLook();
};
