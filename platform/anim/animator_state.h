#pragma once
// One state of an animator's table: the clip it plays (only its length: nothing is posed), the
// parameter conditions that enter it (from any state, or from those listed), what runs on entering it, and what
// its clip calls at given times (animation events).

#include <functional>
#include <string>
#include <vector>

class Animator;

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;  // If on a trigger: set (and then consumed by the entry)
    float threshold = 0;
};

struct AnimatorEvent {
    float time = 0;  // seconds into the clip
    std::function<void(Animator&)> call;
};

struct AnimatorState {
    std::string name;
    float length = 1;   // the clip's length in seconds
    bool loop = false;  // otherwise it holds its last frame, or goes on to `next`
    std::string next;   // entered when a clip that does not loop has played out
    // Entered from any state once all of these hold; a state without conditions is entered only
    // as the first state, through `next` or by Play. A state entered by its own trigger may
    // start again; one entered by bools or numbers is not re-entered while it plays.
    std::vector<AnimatorCondition> conditions;
    std::vector<std::string> from;  // the states the conditions enter it from; empty: any state
    std::vector<std::function<void(Animator&)>> onEnter;
    std::vector<AnimatorEvent> events;
};
