// Showing the interstitial and the static ad after the controller's gate let the request
// through: at once or after the 1.5 s countdown, and when none is held, cross promotion and a
// new load instead. A countdown shows only the very ad it counted for, and only if it is still
// loaded and not on screen.
#include "game/mobile/full_screen_ads.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void FullScreenAds::ShowInterstitialAd() { ShowFullScreen(AdType::INTERSTITIAL); }
void FullScreenAds::ShowStaticAd() { ShowFullScreen(AdType::STATIC); }

void FullScreenAds::ShowFullScreen(AdType type) {
    AdController* c = ads();
    if (!c) return;
    const bool interstitial = type == AdType::INTERSTITIAL;
    c->cur_AdType = type;
    if (!Held(type)) {
        if (!interstitial) c->AdLog("------ STATIC AD IS NOT READY YET -------");
        c->ShowCrossPromo(false);
        LoadAd(type);
        if (interstitial) c->AdLog("------ INTERSTITIAL AD IS NOT READY YET -------");
        return;
    }
    AdController::adtypeToShow = interstitial ? "Interstial" : "Static";
    // The countdown panel is a scene object of its own; it shows itself and hides itself.
    if (c->settings.showAdsCounter)
        if (GameObject* panel = GameObject::Find("adsCounterPanel")) panel->SetActive(true);
    Log::Info(interstitial ? "Showing Interstitial Ad Called :" : "Showing Static Ad Called :");
    InFlight(type) = false;
    AdConstants::IsAdWasShowing = true;
    const uint64_t id = slots_[Index(type)].id;
    if (c->settings.showAdsCounter) {
        StartCoroutine(ShowAfterCounter(type, id));
        return;
    }
    shows[AdController::AdTypeName(type)] += 1;
    HeldAd(type)->Show();
}

Routine FullScreenAds::ShowAfterCounter(AdType type, uint64_t adId) {
    co_await WaitForSecondsRealtime{kCounterSeconds};
    if (slots_[Index(type)].id != adId || !Held(type)) {
        if (AdController* c = ads()) c->AdLog("------ " + AdController::AdTypeName(type) + " AD WENT AWAY DURING THE COUNTDOWN -------");
        LoadAd(type);
        co_return;
    }
    shows[AdController::AdTypeName(type)] += 1;
    HeldAd(type)->Show();
}
