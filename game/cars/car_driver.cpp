/*
 * Steers a driver's gaze and hands towards target objects during the animator's IK pass, reading
 * the targets' transforms anew on each call.
 */
#include "game/cars/car_driver.h"

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

void Car_Driver::Awake() {
    if (!anim) anim = GetComponent<Animator>();
}

void Car_Driver::OnAnimatorIK(Animator& a) {
    // Five weights are read, so the list must hold at least that many.
    const auto& w = weightList;
    a.SetLookAtWeight(w[0], w[1], w[2], w[3], w[4]);
    if (lookAtPos) a.SetLookAtPosition(lookAtPos->transform().position());
    const std::pair<AnimatorIKGoal, GameObject*> goals[] = {{AnimatorIKGoal::LeftHand, leftHand.get()},
                                                            {AnimatorIKGoal::RightHand, rightHand.get()}};
    for (const auto& [goal, target] : goals) {
        if (!target) continue;
        // Full weight puts the hand right on its target; a hand without a target is skipped and
        // gets no goal here.
        a.SetIKPositionWeight(goal, 1);
        a.SetIKRotationWeight(goal, 1);
        a.SetIKPosition(goal, target->transform().position());
        a.SetIKRotation(goal, target->transform().rotation());
    }
}
