// The controller's own listeners of its events, and the rating prompt.
#include "game/mobile/ad_controller.h"
#include "game/mobile/ad_format_seams.h"

void AdController::OnEnable() {
    // A second controller registers nothing, so one raise does not reach the seams twice. Owner
    // and name together are the key OnDisable removes by, so a name changed in one place only
    // would leave its listener behind.
    if (Instance != this) return;
    // The lambdas capture nothing and reach the seam when the event is raised, so a handler put
    // into the seam after this point is still the one called.
    adsLoadingUIMethod.Add(this, "OnAdLoadingComplete", [] { AdFormatSeams::OnAdLoadingComplete(); });
    gaveRewardMethod.Add(this, "RewardUser", [] { AdFormatSeams::RewardUser(); });
    cancelRewardedAdMethod.Add(this, "DontRewardUser", [] { AdFormatSeams::DontRewardUser(); });
    noRewardedVideoMethod.Add(this, "RewardedAdNotAvailable", [] { AdFormatSeams::RewardedAdNotAvailable(); });
}

void AdController::OnDisable() {
    adsLoadingUIMethod.Remove(this, "OnAdLoadingComplete");
    gaveRewardMethod.Remove(this, "RewardUser");
    cancelRewardedAdMethod.Remove(this, "DontRewardUser");
    noRewardedVideoMethod.Remove(this, "RewardedAdNotAvailable");
}

void AdController::PromptRateMenu(bool) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // The banner goes first, so its removal has been asked for before the dialog's listeners run.
    // Without a controller the event is still raised.
    if (AdController* ads = Instance) ads->DestroyBannerAd(BannerAdTypes::NATIVE);
    reviewDialogMethod.Raise();
}

// Drops the controller's own four listeners along with the others; they come back with the next
// OnEnable. The loop takes pointers because an AdEvent holds an atomic and cannot be copied.
void AdController::ClearEvents() {
    for (AdEvent* e : {&reviewDialogMethod, &loadNextScene, &rewardedInterstitialAdLoadMethod,
                       &rewardedInterstitialAdLoadFailedMethod, &rewardedInterstitialAdShowingMethod,
                       &rewardedInterstitialAdShowingFailedMethod, &gaveRewardMethod, &rewardedAdLoadMethod,
                       &rewardedAdLoadFailedMethod, &rewardedAdShowingMethod, &rewardedAdShowingFailedMethod,
                       &noRewardedVideoMethod, &cancelRewardedAdMethod, &crossPromotiongMethod,
                       &bannerLoadingFailedMethod, &bannerLoadingSuccessfulMethod, &adaptiveBannerLoadingFailedMethod,
                       &adaptiveBannerLoadingSuccessfulMethod, &nativeBannerLoadingFailedMethod, &nativeBannerShowMethod,
                       &staticAdLoadMethod, &staticAdLoadFailedMethod, &staticAdShowingMethod,
                       &staticAdShowingFailedMethod, &staticAdClosedMethod, &videoAdLoadMethod, &videoAdLoadFailedMethod,
                       &videoAdShowingMethod, &videoAdShowingFailedMethod, &videoAdClosedMethod, &adsLoadingUIMethod})
        e->Clear();
}
