#pragma once
// A driver model's hands on the steering wheel of a car model that carries the visual suspension
// rig: each frame target 1 of each hand is posed for the steering-wheel angle (sliding round the
// rim through targets 2 to 5 as the wheel turns far, letting go and taking hold again), and at
// the animation step the hands and elbows go to their targets.

#include "platform/anim/animator_listener.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Animator;
class SuspensionRig;

class hands : public Component, public AnimatorListener {
public:
    static constexpr float kMaxSteer = 340;       // degrees of the steering wheel either way
    static constexpr float kLookDistance = 50;    // the player's model looks this far ahead

    bool isPlayer = false;
    Animator* anim = nullptr;
    SuspensionRig* car = nullptr;  // the rig; its steering-wheel record gives targets 1, 3, 5 and the hints
    float ikWeightLeft1 = 1, ikWeightRight1 = 1;
    Ref<GameObject> leftIkTarget, leftIkTarget1, leftIkTarget2, leftIkTarget3, leftIkTarget4, leftIkTarget5;
    Ref<GameObject> rightIkTarget, rightIkTarget1, rightIkTarget2, rightIkTarget3, rightIkTarget4, rightIkTarget5;
    Ref<GameObject> hintLeft, hintRight;
    float steerangle = 0;
    float rightHandAngle = 0, leftHandAngle = 0;
    float multiplier = 1;

    // The remembered local poses of targets 1, 3 and 5 of each hand.
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
    };
    Pose leftDefault1, leftDefault3, leftDefault5, rightDefault1, rightDefault3, rightDefault5;

    // Poses the targets for steering angle s (the frame does it with the rig's angle).
    void PoseTargets(float s);
    void OnAnimatorIK(Animator& animator) override;

protected:
    void Start() override;
    void Update() override;

private:
    void PoseRight(float s);
    void PoseLeft(float s);
};
