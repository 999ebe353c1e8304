/*
 * Compares EaseValue with worked-out values at the start, quarter, half and end of each listed
 * curve, and once beyond the end. For example, OutCubic at a quarter is 1 - 0.75^3 = 0.578125.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tween/ease.h"

TEST(EaseTest, CurvesMatchTheirFormulas) {
    struct Case {
        Ease ease;
        float quarter, half;
    };
    // Sine and cosine of 45 degrees. The sine curves sweep a quarter circle, so half progress
    // lands on that angle and a quarter lands on 22.5 degrees.
    const float s45 = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InSine, 1 - std::cos(0.125f * 3.14159265f), 1 - s45},
        {Ease::OutSine, std::sin(0.125f * 3.14159265f), s45},
        {Ease::InOutSine, (1 - s45) / 2, 0.5f},
        {Ease::OutBack, 0.8174098f, 1.0876975f},  // overshoots past 1 before settling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-5);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5);
        EXPECT_NEAR(EaseValue(c.ease, 2), 1, 1e-6);  // progress is held to 0..1
    }
}
