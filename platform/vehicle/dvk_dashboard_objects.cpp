/*
 * Scales engine speed and road speed to shares of their top figures, and turns the needles only
 * when a share or a needle differs from what was last drawn.
 */
#include "platform/vehicle/dvk_dashboard_objects.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

namespace {
void turn(Transform* needle, float zero, float full, float share) {
    if (!needle) return;
    const glm::vec3 e = needle->localEulerAngles();
    // With the angles 0 and -270 a share of 0.25 gives -67.5 degrees; the clamp stops the needle
    // at either end.
    needle->setLocalEulerAngles({e.x, e.y, zero + (full - zero) * std::clamp(share, 0.0f, 1.0f)});
}
}  // namespace

void DVK_DashboardObjects::Start() {
    if (!carController) carController = GetComponentInParent<DVK_CarControllerV3>();
}

void DVK_DashboardObjects::LateUpdate() {
    const DVK_CarControllerV3* c = carController;
    if (!c) return;
    const float rpm = c->engineRPM / std::max(c->maxEngineRPM, 1.0f);
    const float top = speedScale > 0 ? speedScale : std::max(c->maxspeed, 1.0f);
    const float speed = c->speed / top;
    if (rpm == shownRpm_ && speed == shownSpeed_ && shownOn_[0] == rpmNeedle && shownOn_[1] == speedNeedle) {
        // Reached only on a look after the one that drew zero, so the needles already stand there
        // when the phase is left.
        if (rpm == 0 && speed == 0) {
            carController->wakeListeners().Add(this, kLateUpdatePhase);
            SetPhaseWork(kLateUpdatePhase, false);
        }
        return;
    }
    shownRpm_ = rpm;
    shownSpeed_ = speed;
    shownOn_[0] = rpmNeedle;
    shownOn_[1] = speedNeedle;
    turn(rpmNeedle, needleZeroAngle, needleFullAngle, rpm);
    turn(speedNeedle, needleZeroAngle, needleFullAngle, speed);
}
