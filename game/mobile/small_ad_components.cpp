/*
 * The countdown is a coroutine that waits, checks for the tutorial and then steps the text, while
 * the rotation is worked out afresh from the first touch in each Update.
 */
#include "game/mobile/small_ad_components.h"

#include "game/mobile/nq_analysis_manager.h"
#include "platform/core/application.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/analytics_service.h"
#include "platform/widgets/text.h"

void InGameAd::Scenerio(float seconds) { StartCoroutine(Countdown(seconds)); }

Routine InGameAd::Countdown(float seconds) {
    co_await WaitForSeconds(seconds);
    // Checked after the wait, so a tutorial that began in the meantime still suppresses the
    // overlay.
    if (TimeSeams::IsTutorial()) co_return;
    counting_ = true;
    if (adCounter) adCounter->SetActive(true);
    // Three steps of 0.5 s and a blank 0.1 s keep the overlay up for about 1.6 s of game time.
    for (const char* step : {"3", "2", "1"}) {
        if (numbering) numbering->text = step;
        co_await WaitForSeconds(0.5f);
    }
    if (numbering) numbering->text = "";
    co_await WaitForSeconds(0.1f);
    if (adCounter) adCounter->SetActive(false);
    counting_ = false;
}

void InGameAd::WriteAnalytics(const std::string& eventName) {
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) analytics->CustomEvent(eventName);
}

void PlayerRotation::Update() {
    if (Input::touchCount() < 1) return;
    const Input::Touch touch = Input::GetTouch(0);
    if (touch.phase != Input::Touch::Phase::Moved) return;
    const float step = rotationSpeed * Time::deltaTime();
    // A sideways drag of 10 at speed 5 and a 0.02 s frame turns the object by 1 about y.
    transform().Rotate(glm::vec3(-touch.deltaPosition.y * step, touch.deltaPosition.x * step, 0));
}

bool AppTrackingTransparencyExample::appTracking(const std::string& condition) {
    return EngineAnalytics::CustomEvent("AppTracking", {{Application::version(), condition}});
}
