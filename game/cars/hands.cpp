/*
 * Turns one steering angle into hand poses. Start takes the targets from the rig and remembers
 * their rest poses, Update poses them for the current wheel angle, and OnAnimatorIK passes the
 * world poses of target 1 of each hand to the animator. The pose steps for a hand run in order and
 * later ones overwrite earlier ones, so the last matching range of angles decides both the pose
 * and the open flag.
 */
#include "game/cars/hands.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/suspension_rig.h"

namespace {
using Pose = hands::Pose;

// A missing target gives the default pose, zero position and no turn; Place skips missing targets
// too, so an incomplete rig needs no special case.
Pose Remember(const Ref<GameObject>& t) {
    if (!t) return {};
    return {t->transform().localPosition(), t->transform().localRotation()};
}
void Place(const Ref<GameObject>& t, const glm::vec3& position, const glm::quat& rotation) {
    if (!t) return;
    t->transform().setLocalPosition(position);
    t->transform().setLocalRotation(rotation);
}
// The pose turned about its own x and z (degrees).
glm::quat Turned(const glm::quat& from, float x, float z) { return from * Transform::FromEuler({x, 0, z}); }
// Moves t toward `to` by the factor (clamped to 0..1), in position and rotation.
void Blend(const Ref<GameObject>& t, const Ref<GameObject>& to, float factor) {
    // Starts from where t stands now, so t must have been placed afresh in the same pass;
    // otherwise the blend would creep further each frame.
    if (!t || !to) return;
    const float f = std::clamp(factor, 0.0f, 1.0f);
    Transform& a = t->transform();
    const Transform& b = to->transform();
    Place(t, glm::mix(a.localPosition(), b.localPosition(), f), glm::slerp(a.localRotation(), b.localRotation(), f));
}
// Puts t at the blend of a and b by the factor (clamped to 0..1).
void Between(const Ref<GameObject>& t, const Ref<GameObject>& a, const Ref<GameObject>& b, float factor) {
    if (!t || !a || !b) return;
    const float f = std::clamp(factor, 0.0f, 1.0f);
    const Transform& x = a->transform();
    const Transform& y = b->transform();
    Place(t, glm::mix(x.localPosition(), y.localPosition(), f), glm::slerp(x.localRotation(), y.localRotation(), f));
}
}  // namespace

void hands::Start() {
    if (!anim) anim = GetComponent<Animator>();
    if (!car) car = GetComponentInParent<SuspensionRig>();
    if (car) {
        const SuspensionRig::SteeringWheel& w = car->steerWheel;
        // The rig's targets replace those set on this component. Targets 2 and 4 are not copied
        // here and keep what they were given.
        leftIkTarget1 = w.leftIkTarget1;
        leftIkTarget3 = w.leftIkTarget3;
        leftIkTarget5 = w.leftIkTarget5;
        rightIkTarget1 = w.rightIkTarget1;
        rightIkTarget3 = w.rightIkTarget3;
        rightIkTarget5 = w.rightIkTarget5;
        hintLeft = w.hintLeft;
        hintRight = w.hintRight;
    }
    // Must follow the copying above, so that the rest poses belong to the targets in use. They are
    // read once, before any posing moves targets 1 and 5.
    leftDefault1 = Remember(leftIkTarget1);
    leftDefault3 = Remember(leftIkTarget3);
    leftDefault5 = Remember(leftIkTarget5);
    rightDefault1 = Remember(rightIkTarget1);
    rightDefault3 = Remember(rightIkTarget3);
    rightDefault5 = Remember(rightIkTarget5);
}

void hands::Update() {
    if (car) PoseTargets(car->steeringWheelAngle() * multiplier);
}

void hands::PoseTargets(float angle) {
    steerangle = std::clamp(angle, -kMaxSteer, kMaxSteer);
    PoseRight(steerangle);
    PoseLeft(steerangle);
}

// Works through the ranges of s for the right hand. With target 3 set, it is open from 60 to 110
// and from -110 to -190, while the left hand is open only in the mirrored ranges, so one hand is
// always closed.
void hands::PoseRight(float s) {
    const auto open = [this](bool on) {
        if (anim) anim->SetBool("rightOpen", on);
    };
    // The slide runs twice: s = -70 gives 30 and -100 gives the full 60; past -190 it starts again
    // from 0, so -310 gives 30 and -340 gives 60.
    float a = std::clamp(s < -190 ? -s - 280 : -s - 40, 0.0f, 60.0f);
    rightHandAngle = a;
    // Resets target 1 from its rest pose on each call, so the result does not build up over
    // frames. At a = 30 it is shifted by -0.039 and turned by -30 and 15 degrees.
    Place(rightIkTarget1, rightDefault1.position + glm::vec3(-0.0013f * a, 0, 0), Turned(rightDefault1.rotation, -a, a / 2));
    open(s > 60);
    // The factor runs from 0 at 60 degrees to 1 at 90, where the next step takes over from target
    // 2 with its own factor at 0, so the hand does not jump.
    if (s > 60) Blend(rightIkTarget1, rightIkTarget2, s / 30 - 2);
    if (s > 90) Between(rightIkTarget1, rightIkTarget2, rightIkTarget3, s / 30 - 3);
    if (s > 110 && rightIkTarget3) {
        open(false);
        const Transform& t3 = rightIkTarget3->transform();
        // The hand takes hold at target 3, with the offset and turn that a 60 degree slide gives:
        // 0.0013 * 60 = 0.078.
        Place(rightIkTarget1, t3.localPosition() + glm::vec3(0, 0, 0.078f), Turned(t3.localRotation(), -60, 30));
    }
    if (s < -110) {
        open(true);
        // The factor is already 0.2 at -110 and reaches 1 at -150, where the blend to target 5
        // begins at 0.
        Blend(rightIkTarget1, rightIkTarget4, -s / 50 - 2);
    }
    if (s < -150) Blend(rightIkTarget1, rightIkTarget5, -s / 50 - 3);
    if (s < -190) {
        open(false);
        // Past -200 the blend above is complete, so target 1 sits on target 5 and this slide of
        // target 5 carries the hand.
        Place(rightIkTarget5, rightDefault5.position + glm::vec3(0, 0, -0.0016f * a), Turned(rightDefault5.rotation, -a, a / 2));
    }
    if (s > 200) {
        // At 200 this is -60, which gives the same offset and turn as the hold on target 3; at 230
        // it is -30, and from 260 on the hand rests at target 3's remembered pose.
        const float back = std::clamp(s - 260, -60.0f, 0.0f);
        Place(rightIkTarget1, rightDefault3.position + glm::vec3(0, 0, -0.0013f * back),
              Turned(rightDefault3.rotation, back, -back / 2));
    }
}

// Mirror of PoseRight: the ranges of s, the x shift and the z turn change sign, while the x turn
// and the z shift keep theirs. A change to one side's limits or factors needs the same change
// here.
void hands::PoseLeft(float s) {
    const auto open = [this](bool on) {
        if (anim) anim->SetBool("leftOpen", on);
    };
    float b = std::clamp(s > 190 ? s - 280 : s - 40, 0.0f, 60.0f);
    leftHandAngle = b;
    Place(leftIkTarget1, leftDefault1.position + glm::vec3(0.0013f * b, 0, 0), Turned(leftDefault1.rotation, -b, -b / 2));
    open(s < -60);
    if (s < -60) Blend(leftIkTarget1, leftIkTarget2, -s / 30 - 2);
    if (s < -90) Between(leftIkTarget1, leftIkTarget2, leftIkTarget3, -s / 30 - 3);
    if (s < -110 && leftIkTarget3) {
        open(false);
        const Transform& t3 = leftIkTarget3->transform();
        Place(leftIkTarget1, t3.localPosition() + glm::vec3(0, 0, 0.078f), Turned(t3.localRotation(), -60, -30));
    }
    if (s > 110) {
        open(true);
        Blend(leftIkTarget1, leftIkTarget4, s / 50 - 2);
    }
    if (s > 150) Blend(leftIkTarget1, leftIkTarget5, s / 50 - 3);
    if (s > 190) {
        open(false);
        Place(leftIkTarget5, leftDefault5.position + glm::vec3(0, 0, -0.0016f * b), Turned(leftDefault5.rotation, -b, -b / 2));
    }
    if (s < -200) {
        // Runs from 60 at -200 down to 0 at -260, so the left hand leaves its hold without a jump.
        const float back = std::clamp(s + 260, 0.0f, 60.0f);
        Place(leftIkTarget1, leftDefault3.position + glm::vec3(0, 0, 0.0013f * back),
              Turned(leftDefault3.rotation, -back, -back / 2));
    }
}

void hands::OnAnimatorIK(Animator& a) {
    // Targets are posed in local space but handed over in world space. Each elbow shares the
    // weight of its hand.
    if (hintLeft) a.SetIKHintPosition(AnimatorIKHint::LeftElbow, hintLeft->transform().position());
    if (hintRight) a.SetIKHintPosition(AnimatorIKHint::RightElbow, hintRight->transform().position());
    a.SetIKHintPositionWeight(AnimatorIKHint::LeftElbow, ikWeightLeft1);
    a.SetIKHintPositionWeight(AnimatorIKHint::RightElbow, ikWeightRight1);
    const struct {
        AnimatorIKGoal goal;
        GameObject* target;
        float weight;
    } goals[] = {{AnimatorIKGoal::LeftHand, leftIkTarget1.get(), ikWeightLeft1},
                 {AnimatorIKGoal::RightHand, rightIkTarget1.get(), ikWeightRight1}};
    for (const auto& g : goals) {
        if (!g.target) continue;
        a.SetIKPosition(g.goal, g.target->transform().position());
        a.SetIKRotation(g.goal, g.target->transform().rotation());
        a.SetIKPositionWeight(g.goal, g.weight);
        a.SetIKRotationWeight(g.goal, g.weight);
    }
    // Other drivers keep the head as animated, since the view belongs to the player's camera.
    if (!isPlayer) return;
    // The head looks far ahead along the view (from the camera, so it holds anywhere in the world).
    if (Camera* main = Camera::main()) {
        const Transform& view = main->transform();
        a.SetLookAtPosition(view.position() + view.forward() * kLookDistance);
        a.SetLookAtWeight(1, 0.3f, 0.8f, 1, 1);
    }
}
