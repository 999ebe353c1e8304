// The app-open ad: held for at most four hours (on the steady clock), shown when the game comes
// back to the front, skipped once right after another full-screen ad.
#include "game/mobile/full_screen_ads.h"
#include "platform/core/log.h"

bool FullScreenAds::IsAdAvailable() const { return Held(AdType::OPEN_AD) && Now() < _expireTime; }

void FullScreenAds::ShowAdIfAvailable() {
    AdController* c = ads();
    if (!c) return;
    if (IsAdAvailable() && !AdConstants::IsAdWasShowing && !c->isOpenAdBeingRequested) {
        c->isOpenAdBeingRequested = true;
        shows["OPEN_AD"] += 1;
        HeldAd(AdType::OPEN_AD)->Show();
        return;
    }
    AdConstants::IsAdWasShowing = false;
    if (!IsAdAvailable()) RequestAndLoadOpenAd();
}

void FullScreenAds::ShowAppOpenSplash() {
    if (!IsAdAvailable()) return;
    shows["OPEN_AD"] += 1;
    HeldAd(AdType::OPEN_AD)->Show();
}

void FullScreenAds::OnAppStateChanged(bool foreground) {
    AdController* c = ads();
    if (!c) return;
    Log::Info(std::string("App State changed to : ") + (foreground ? "Foreground" : "Background"));
    if (!foreground) return;
    if (c->rewardMethod == AdController::RewardsMethod::OnApplicationPause && AdConstants::isRewardedAdClosed &&
        currentShow_)
        StartCoroutine(DecideForReward(currentShow_));
    c->ShowAd(AdType::OPEN_AD);
}
