// The full-screen formats' component: made with the ad controller, it answers the controller's
// format seams while enabled and hears the application coming back to the front.
#include "game/mobile/full_screen_ads.h"

#include "game/mobile/ad_format_seams.h"
#include "platform/core/app_focus.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

void FullScreenAds::Awake() {
    if (Instance && Instance != this) {
        Destroy(this);
        return;
    }
    Instance = this;
}

void FullScreenAds::OnDestroy() {
    if (Instance != this) return;
    OnDisable();
    Instance = nullptr;
    // Every ad goes with the component; their workers end and no callback comes after this.
    for (Slot& slot : slots_) slot = {};
    retired_.clear();
}

void FullScreenAds::OnEnable() {
    if (Instance != this) return;
    AdFormatSeams::LoadingAds = [this] { StartCoroutine(LoadingAds()); };
    AdFormatSeams::ShowStaticAd = [this] { ShowStaticAd(); };
    AdFormatSeams::ShowInterstitialAd = [this] { ShowInterstitialAd(); };
    AdFormatSeams::ShowRewardedAd = [this] { ShowRewardedAd(); };
    AdFormatSeams::ShowRewardedInterstitialAd = [this] { ShowRewardedInterstitialAd(); };
    AdFormatSeams::ShowAdIfAvailable = [this] { ShowAdIfAvailable(); };
    AdFormatSeams::showNoRewardedAdDialog = [this] { showNoRewardedAdDialog(); };
    AdFormatSeams::OnAdLoadingComplete = [this] {
        AdController* c = ads();
        if (!c) return;
        if (c->cur_AdType == AdType::INTERSTITIAL) {
            c->AdLog("------ Loading Complete For INTERSTITIAL AD -------");
            ShowInterstitialAd();
        } else if (c->cur_AdType == AdType::STATIC) {
            c->AdLog("------ Loading Complete For STATIC AD -------");
            ShowStaticAd();
        }
    };
    // Whoever grants rewards listens to the events; the controller itself grants nothing.
    AdFormatSeams::RewardUser = [] {};
    AdFormatSeams::DontRewardUser = [] {};
    AdFormatSeams::RewardedAdNotAvailable = [] {
        Log::Info(AdConstants::isInternetReachable() ? "Ad Not Available" : "Internet Not Available");
    };
    // Only a return to the front counts: the first focus of the window at launch is not one.
    AppFocus::Add(this, [this](bool foreground) {
        if (!foreground) sawBackground_ = true;
        if (foreground && !sawBackground_) return;
        OnAppStateChanged(foreground);
    });
}

void FullScreenAds::OnDisable() {
    if (Instance != this) return;
    AppFocus::Remove(this);
    for (auto* s : {&AdFormatSeams::LoadingAds, &AdFormatSeams::ShowStaticAd, &AdFormatSeams::ShowInterstitialAd,
                    &AdFormatSeams::ShowRewardedAd, &AdFormatSeams::ShowRewardedInterstitialAd,
                    &AdFormatSeams::ShowAdIfAvailable, &AdFormatSeams::showNoRewardedAdDialog,
                    &AdFormatSeams::OnAdLoadingComplete, &AdFormatSeams::RewardUser, &AdFormatSeams::DontRewardUser,
                    &AdFormatSeams::RewardedAdNotAvailable})
        *s = nullptr;
}

void FullScreenAds::Update() {
    // Ads dropped during last frame's callbacks: their callbacks have all returned by now.
    const double now = Now();
    std::erase_if(retired_, [&](const Retired& r) {
        const auto show = rewardShows_.find(r.id);
        return now >= r.releaseAt || (show != rewardShows_.end() && show->second.earned);
    });
    AdController* c = ads();
    if (c && c->rewardMethod == AdController::RewardsMethod::Update && AdConstants::isRewardedAdClosed) {
        if (const auto it = rewardShows_.find(currentShow_); it != rewardShows_.end() && !it->second.decided) {
            it->second.decided = true;
            if (it->second.earned) Pay(it->second);
            else {
                rewardsCancelled += 1;
                AdController::CancelRewardedAd();
            }
        }
        AdConstants::sawRewarded = false;
        AdConstants::isRewardedAdClosed = false;
    }
}
