/*
 * Adds an entry callback with its own copies of the name and limits, cutting each draw toward
 * zero: 2.7 gives 2.
 */
#include "game/player/random_float_for_animator.h"

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/anim/animator_state.h"
#include "platform/core/random.h"

void RandomFloatForAnimator::AttachTo(AnimatorState& state) const {
    state.onEnter.push_back([name = floatName, lo = min, hi = max](Animator& animator) {
        animator.SetFloat(name, std::trunc(Random::Ambient().Range(lo, hi)));
    });
}
