#pragma once
// The animator of a model: named parameters (bool, int, float, trigger), a small state table
// (AnimatorState) with clip lengths, entry callbacks and animation events, and the inverse-
// kinematics goals and look-at point the drawing reads. It poses nothing itself.
//
// The animation step runs after Update (in game time, scaled by `speed`): the conditions are
// checked (a trigger is consumed by the state it enters, or stays set until one does or it is
// reset), the clip moves on and its events fire, then AnimatorListeners on the object get
// OnAnimatorIK. Goals are reset to weight 0 before each step, so a goal holds only while set.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/animator_state.h"
#include "platform/core/component.h"

enum class AnimatorIKGoal : int { LeftHand = 0, RightHand = 1 };
enum class AnimatorIKHint : int { LeftElbow = 0, RightElbow = 1 };

class Animator : public Component {
public:
    float speed = 1;

    // ---- parameters ----
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;  // a trigger reads as set until consumed
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // ---- states ----
    // The first state added is the one the animator starts in.
    void AddState(AnimatorState state);
    void Play(std::string_view state);  // enters it now (its entry callbacks run)
    const AnimatorState* CurrentState() const;
    const std::string& CurrentStateName() const;
    float CurrentStateTime() const { return stateTime_; }  // seconds into the clip
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // The clip lengths of the table, and the longest of them (0 without states).
    std::vector<float> ClipLengths() const;
    float LongestClipLength() const;

    // ---- inverse kinematics and look-at, for the drawing ----
    void SetIKPosition(AnimatorIKGoal goal, const glm::vec3& world);
    void SetIKRotation(AnimatorIKGoal goal, const glm::quat& world);
    void SetIKPositionWeight(AnimatorIKGoal goal, float weight);
    void SetIKRotationWeight(AnimatorIKGoal goal, float weight);
    void SetIKHintPosition(AnimatorIKHint hint, const glm::vec3& world);
    void SetIKHintPositionWeight(AnimatorIKHint hint, float weight);
    void SetLookAtPosition(const glm::vec3& world);
    void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);

    struct IKGoal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        float positionWeight = 0, rotationWeight = 0;
    };
    struct IKHint {
        glm::vec3 position{0.0f};
        float weight = 0;
    };
    struct LookAt {
        glm::vec3 position{0.0f};
        float weight = 0, body = 0, head = 0, eyes = 0, clamp = 0;
    };
    const IKGoal& ikGoal(AnimatorIKGoal goal) const { return goals_[static_cast<int>(goal)]; }
    const IKHint& ikHint(AnimatorIKHint hint) const { return hints_[static_cast<int>(hint)]; }
    const LookAt& lookAt() const { return lookAt_; }

    // One animation step of dt seconds (the engine calls it after Update for live animators).
    void Step(float dt);

    ~Animator() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Kind { Bool, Int, Float, Trigger };
    struct Parameter {
        Kind kind = Kind::Bool;
        float value = 0;
    };
    Parameter* set(std::string_view name, Kind kind);
    const Parameter* find(std::string_view name) const;
    bool holds(const AnimatorState& state) const;
    void enter(int index);
    void playClip(float dt);

    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<AnimatorState> states_;
    int current_ = -1;
    float stateTime_ = 0;
    IKGoal goals_[2];
    IKHint hints_[2];
    LookAt lookAt_;
};
