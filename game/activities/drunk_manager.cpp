/*
 * Keeps the drunk level and passes its start and end on to the current view's DrunkMode. AddDrunk
 * opens the effect when the level leaves zero, Update counts it down and closes it at zero, and
 * Select moves it between views. Alongside, a coroutine lets currentIntensity wander while the
 * player is drunk.
 */
#include "game/activities/drunk_manager.h"

#include <algorithm>
#include <cmath>

#include "game/activities/drunk_mode.h"
#include "game/frame/event_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace {
DrunkManager* gInstance = nullptr;
}

DrunkManager* DrunkManager::Instance() { return gInstance; }

void DrunkManager::OnEnable() {
    gInstance = this;
    EventManager::PlayerEvents.AddDrunk.Add(this, [this](float v) { AddDrunk(v); });
    SelectDrunkMode.Add(this, [this](DrunkMode* mode) { Select(mode); });
}

void DrunkManager::OnDisable() {
    // Another manager may have been enabled since; its pointer must survive this one's end.
    if (gInstance == this) gInstance = nullptr;
    EventManager::PlayerEvents.AddDrunk.Remove(this);
    SelectDrunkMode.Remove(this);
    intensityTween_.Kill();
}

void DrunkManager::AddDrunk(float v) {
    // A NaN would pass through the clamp and stay in the level, where no later comparison with
    // zero could end the drunkenness.
    if (!std::isfinite(v)) {
        Log::Warning("DrunkManager: a drink that is not a number is left out");
        return;
    }
    // A drink of 100 at level 30 gives 100, not 130. Further drinks while drunk raise the level
    // without opening the effect again.
    drunkValue = std::clamp(drunkValue + v, 0.0f, kMaxDrunk);
    if (!isDrunk && drunkValue > 0) Open();
}

void DrunkManager::Select(DrunkMode* mode) {
    if (!mode) return;
    DrunkMode* old = currentDrunkMode.get();
    if (old == mode) {
        // The same view can come back after being disabled, which cleared its own flag, so its
        // effect has to be started again.
        if (isDrunk && !mode->isDrunk) mode->Open();
        return;
    }
    if (old && old->isDrunk) old->Close();
    // Remembered even while sober, so that a later Open knows which view to affect.
    currentDrunkMode = mode;
    if (isDrunk) mode->Open();
}

void DrunkManager::Open() {
    isDrunk = true;
    if (DrunkMode* mode = currentDrunkMode.get()) mode->Open();
    StopCoroutine(intensity_);
    intensity_ = StartCoroutine(Intensity());
}

void DrunkManager::Close() {
    isDrunk = false;
    // The running tween must go first, or two tweens would write currentIntensity at once.
    intensityTween_.Kill();
    intensityTween_ = Tweens::To([this] { return currentIntensity; }, [this](float v) { currentIntensity = v; }, 0, 0.5f)
                          .SetTarget(this);
    StopAllCoroutines();
    intensity_ = 0;
    if (DrunkMode* mode = currentDrunkMode.get()) mode->Close();
}

Routine DrunkManager::Intensity() {
    while (isDrunk) {
        const float target = Random::Ambient().Range(minIntensity, maxIntensity);
        intensityTween_.Kill();
        intensityTween_ =
            Tweens::To([this] { return currentIntensity; }, [this](float v) { currentIntensity = v; }, target, 0.5f)
                .SetTarget(this);
        // Waits 2 or 3 s. The tween takes 0.5 s, so the intensity then rests for 1.5 or 2.5 s.
        co_await WaitForSeconds{static_cast<float>(Random::Ambient().Range(2, 4))};
    }
}

void DrunkManager::Update() {
    if (drunkValue <= 0) return;
    drunkValue -= Time::deltaTime();
    if (drunkValue <= 0) {
        drunkValue = 0;
        if (isDrunk) Close();
    }
}
