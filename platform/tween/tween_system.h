#pragma once
// Runs every tween once per frame (an engine hook that survives Reset; Reset drops the tweens).

#include <memory>
#include <vector>

struct TweenState;

class TweenSystem {
public:
    static void Add(std::shared_ptr<TweenState> state);
    static void Advance();  // one frame
    static void Clear();    // drops every tween without callbacks
    // Marks the tween done and, when asked and its target lives, sets the end value and calls OnComplete.
    static void Finish(TweenState& s, bool complete);
    static const std::vector<std::shared_ptr<TweenState>>& all();
};
