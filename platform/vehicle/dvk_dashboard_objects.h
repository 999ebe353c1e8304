#pragma once
// The needles of a car's own dashboard (the model's rpm and speed sticks), turned from the car's
// vehicle controller whenever its readings change.
//
// Needles at zero with readings at zero (a parked car, engine off) rest: they leave the frame
// until the controller's readings change or the component is enabled again. At zero the top
// figures do not matter; code that swaps the needles or the controller later re-enables it.

#include "platform/core/component.h"

class DVK_CarControllerV3;
class Transform;

class DVK_DashboardObjects : public Component {
public:
    DVK_CarControllerV3* carController = nullptr;  // found above this object when left empty
    Transform* rpmNeedle = nullptr;
    Transform* speedNeedle = nullptr;
    float needleZeroAngle = 0;    // degrees about the needle's z axis at 0
    float needleFullAngle = -270;  // at the engine's limit, or at the top speed
    float speedScale = 0;         // km/h at the full angle; 0 uses the car's top speed

protected:
    void OnEnable() override { SetPhaseWork(kLateUpdatePhase, true); }
    void Start() override;
    void LateUpdate() override;

private:
    // The readings the needles show, so that a parked car's needles are left alone.
    float shownRpm_ = -1, shownSpeed_ = -1;
    const Transform* shownOn_[2] = {nullptr, nullptr};
};
