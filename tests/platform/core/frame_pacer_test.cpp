#include "platform/core/frame_pacer.h"

#include <gtest/gtest.h>

namespace {
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

microseconds Since(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<microseconds>(to - from);
}

TEST(FramePacerTest, FramesStartOnAScheduleAndALateFrameRestartsIt) {
    FramePacer pacer;
    const Clock::time_point t0{};
    ASSERT_EQ(pacer.NextFrameStart(t0, 60), t0) << "the first frame waits for nothing";
    // A quick frame waits for the deadline, 1/60 s after the last start, not 1/60 s after it ended.
    EXPECT_NEAR(Since(t0, *pacer.NextFrameStart(t0 + milliseconds(5), 60)).count(), 16667, 1);
    const Clock::time_point second = t0 + microseconds(16667);
    EXPECT_NEAR(Since(second, *pacer.NextFrameStart(second + milliseconds(10), 60)).count(), 16667, 1);
    // A slow frame: the next starts at once, and the one after a full period later.
    const Clock::time_point late = t0 + milliseconds(80);
    EXPECT_EQ(pacer.NextFrameStart(late, 60), late);
    EXPECT_NEAR(Since(late, *pacer.NextFrameStart(late + milliseconds(1), 60)).count(), 16667, 1);
}

TEST(FramePacerTest, NoTargetRunsUncappedAndAChangedTargetTakesItsOwnPeriod) {
    FramePacer pacer;
    const Clock::time_point t0{};
    for (const int fps : {0, -1}) EXPECT_FALSE(pacer.NextFrameStart(t0, fps).has_value()) << fps;
    ASSERT_EQ(pacer.NextFrameStart(t0, 30), t0);
    EXPECT_NEAR(Since(t0, *pacer.NextFrameStart(t0, 30)).count(), 33333, 1);
    EXPECT_FALSE(pacer.NextFrameStart(t0 + milliseconds(40), 0).has_value());
    const Clock::time_point later = t0 + milliseconds(50);
    EXPECT_EQ(pacer.NextFrameStart(later, 120), later) << "the schedule starts again";
    EXPECT_NEAR(Since(later, *pacer.NextFrameStart(later, 120)).count(), 8333, 1);
}
}  // namespace
