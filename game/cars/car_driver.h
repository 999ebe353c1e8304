#pragma once
// The driver model in a car: at the animation step it looks at a point and puts both hands on
// their targets (which Car_SteerWheel moves) through the animator's inverse kinematics.

#include <array>

#include "platform/anim/animator_listener.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Animator;

class Car_Driver : public Component, public AnimatorListener {
public:
    Ref<GameObject> rightHand, leftHand;
    Ref<GameObject> hornPosition, hornPosition1, gearPosition, rightBackPosition;
    Ref<GameObject> head;
    Animator* anim = nullptr;
    float duration = 0.1f;
    Ref<GameObject> cam;
    Ref<GameObject> lookAtPos;
    // Look-at weights: overall, body, head, eyes, clamp.
    std::array<float, 5> weightList{1, 0.3f, 0.8f, 1, 1};

    void OnAnimatorIK(Animator& animator) override;

protected:
    void Awake() override;
};
