#pragma once
// A clean engine for each test: no objects, clocks at zero, time scale 1.

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/widgets/cursor.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { ResetAll(); }
    // The engine, and the settings statics the engine does not own.
    static void ResetAll() {
        Engine::Reset();
        Audio::ResetSettings();
        Screen::Reset();
        QualitySettings::Reset();
        RenderSettings::Reset();
        Cursor::Reset();
    }
    static void Frames(int n) { Engine::Get().RunFrames(n); }
};
