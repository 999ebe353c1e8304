/*
 * Steps a stored frame start forward by one period and sleeps until it, so small oversleeps do not
 * add up.
 */
#include "platform/core/frame_pacer.h"

#include <thread>

std::optional<FramePacer::Clock::time_point> FramePacer::NextFrameStart(Clock::time_point now, int fps) {
    if (fps <= 0) {
        frameStart_.reset();
        return std::nullopt;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    Clock::time_point next = frameStart_ ? *frameStart_ + period : now;
    // At 50 fps, a frame ending 25 ms after its start moves the schedule 5 ms later.
    if (next < now) next = now;
    frameStart_ = next;
    return next;
}

void FramePacer::Wait(int fps) {
    const Clock::time_point now = Clock::now();
    if (const auto start = NextFrameStart(now, fps); start && *start > now) std::this_thread::sleep_until(*start);
}
