#pragma once
// Holds a loop to a frame rate: after each frame it sleeps until the next frame's start. A frame
// that ran late starts the next one at once and the schedule goes on from there (no burst of
// frames to catch up).

#include <chrono>
#include <optional>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame may start, for a frame that ended at `now`; nothing when `fps` is 0 or
    // less (uncapped). Moves the schedule on.
    std::optional<Clock::time_point> NextFrameStart(Clock::time_point now, int fps);
    // Sleeps until NextFrameStart(now, fps).
    void Wait(int fps);

private:
    std::optional<Clock::time_point> frameStart_;
};
