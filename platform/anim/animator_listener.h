#pragma once
// The animation step's notice to the components of an animator's object: a component that
// places inverse-kinematics goals or looks at a point also derives from AnimatorListener:
//     class Driver : public Component, public AnimatorListener { void OnAnimatorIK(Animator&) override; };
// Only enabled components on active objects hear it, after the animator's states have moved on.

class Animator;

class AnimatorListener {
public:
    virtual ~AnimatorListener() = default;
    virtual void OnAnimatorIK(Animator& animator) = 0;
};
