/*
 * Registers two clips of known length before each test and clears the shared audio settings before
 * and after it, so no test depends on what another left behind.
 */
#pragma once
// Audio tests start with known clips and default listener/mixer settings.

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "support/engine_fixture.h"

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioClips::Clear();
        AudioClips::Register({"music", 1.0f});
        AudioClips::Register({"click", 0.25f});
        Audio::ResetSettings();
    }
    void TearDown() override {
        // Removed before the engine is torn down, so a test's backend hears nothing from that.
        Audio::SetBackend(nullptr);
        Audio::ResetSettings();
        AudioClips::Clear();
        EngineTest::TearDown();
    }
    static AudioSource* source(const char* clip, const char* name = "speaker") {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
};
