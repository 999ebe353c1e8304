#pragma once
// A clean engine for each test: no objects, clocks at zero, time scale 1.

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int n) { Engine::Get().RunFrames(n); }
};
