#pragma once
// A behaviour of an animator state: entering the state sets one float parameter to a random whole
// value between min and max (idle variations of the town's people).

#include <string>

struct AnimatorState;

struct RandomFloatForAnimator {
    std::string floatName;
    bool likeInt = false;  // not consulted: the value is always whole
    float min = 0, max = 0;

    // Adds the behaviour to the state's entry calls.
    void AttachTo(AnimatorState& state) const;
};
