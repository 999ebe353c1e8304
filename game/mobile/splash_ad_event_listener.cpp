/*
 * Ties the ad controller's events to log lines and follow-up actions through one table of
 * subscriptions. Awake settles which instance survives, OnEnable adds a handler for each table
 * entry, and OnDisable walks the same table to take them off again. Most entries only log, while a
 * few also destroy a banner, open the rating dialog or load a scene. Awake must have run before
 * OnEnable, because only the instance it registered subscribes.
 */
#include "game/mobile/splash_ad_event_listener.h"

#include <functional>

#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/review_prompt.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/templates.h"
#include "platform/render/screen.h"

namespace {
using Kind = AdController::BannerAdTypes;

// Does nothing when there is no controller, so a late failure event during shutdown is harmless
// here.
void DestroyBanner(Kind kind) {
    if (AdController* ads = AdController::Instance) ads->DestroyBannerAd(kind);
}

struct Subscription {
    AdEvent* event;
    const char* handler;
    const char* line;  // logged as it stands; empty for the handlers with their own road
    std::function<void()> extra;
};

// Builds the table for `self` and returns a reference to one shared static list. Each call
// overwrites that list, so a reference to an entry must not be kept past the next call.
std::vector<Subscription>& Subscriptions(PluginCallbacksTest* self) {
    static std::vector<Subscription> list;
    // Refilled on every call instead of once, because some actions capture `self` and a later
    // instance needs its own pointer in them. An entry with an empty line logs nothing by itself:
    // the earned-reward one uses this to log only when the controller's showLogs is on.
    list = {
        {&AdController::gaveRewardMethod, "EarnedReward", "", [] {
             if (AdController* ads = AdController::Instance; ads && ads->showLogs)
                 Log::Info("========== Earned Reward =================");
         }},
        {&AdController::loadNextScene, "LoadScene", "", [self] { self->LoadScene(); }},
        {&AdController::noRewardedVideoMethod, "NoRewardedVideo",
         "=========================================================== PLUGIN No "
         "Rewards===========================================================", nullptr},
        {&AdController::cancelRewardedAdMethod, "CancelRewardedAd", "========== Cancel Reward =================", nullptr},
        {&AdController::rewardedAdLoadMethod, "RewardedAdLoaded", "rewarded ad loaded", nullptr},
        {&AdController::rewardedAdLoadFailedMethod, "RewardedAdLoadFailed", "Fail to load rewarded ad", nullptr},
        {&AdController::rewardedAdShowingMethod, "ShowingRewardedAd", "Showing rewarded ad", nullptr},
        {&AdController::rewardedAdShowingFailedMethod, "ShowingFailedRewardedAd", "Showing Failed rewarded ad", nullptr},
        {&AdController::rewardedInterstitialAdLoadMethod, "RewardedInterstitialAdLoaded", "rewarded Interstitial ad loaded", nullptr},
        {&AdController::rewardedInterstitialAdLoadFailedMethod, "RewardedInterstitialAdLoadFailed",
         "Fail to load rewarded Interstitial ad", nullptr},
        {&AdController::rewardedInterstitialAdShowingMethod, "ShowingInterstitialRewardedAd",
         "Showing rewarded Interstitial ad", nullptr},
        {&AdController::rewardedInterstitialAdShowingFailedMethod, "ShowingFailedRewardedInterstitialAd",
         "Showing Failed rewarded Interstitial ad", nullptr},
        {&AdController::reviewDialogMethod, "promptReviewDialog", "", [self] { self->promptReviewDialog(); }},
        {&AdController::bannerLoadingSuccessfulMethod, "BannerAdLoadingSuccessful", "banner load successful", nullptr},
        {&AdController::bannerLoadingFailedMethod, "BannerAdFailedToLoad", "banner failed to load",
         [] { DestroyBanner(Kind::BANNER); }},
        {&AdController::adaptiveBannerLoadingSuccessfulMethod, "AdaptiveBannerAdLoadingSuccessful",
         "adaptive banner load successful", nullptr},
        {&AdController::adaptiveBannerLoadingFailedMethod, "AdaptiveBannerAdFailedToLoad", "adaptive banner failed to load",
         [] { DestroyBanner(Kind::ADAPTIVE); }},
        {&AdController::nativeBannerShowMethod, "NativeBannerAdLoadingSuccessful", "native banner load successful", nullptr},
        {&AdController::nativeBannerLoadingFailedMethod, "NativeBannerAdFailedToLoad", "native banner failed to load",
         [] { DestroyBanner(Kind::NATIVE); }},
        {&AdController::staticAdLoadMethod, "StaticAdLoaded", "static ad Loaded Successfully", nullptr},
        {&AdController::staticAdLoadFailedMethod, "StaticAdLoadFailed", "static ad Load Failed", nullptr},
        {&AdController::staticAdShowingMethod, "StaticAdShowing", "static ad Showing Successfully", nullptr},
        {&AdController::staticAdShowingFailedMethod, "StaticAdShowingFailed", "static ad Showing Failed", nullptr},
        {&AdController::staticAdClosedMethod, "StaticAdClosed", "static ad closed", nullptr},
        {&AdController::videoAdLoadMethod, "VideoAdLoaded", "video ad Loaded Successfully", nullptr},
        {&AdController::videoAdLoadFailedMethod, "VideoAdLoadFailed", "video ad Load Failed", nullptr},
        {&AdController::videoAdShowingMethod, "VideoAdShowing", "video ad Showing Successfully", nullptr},
        {&AdController::videoAdShowingFailedMethod, "VideoAdShowingFailed", "video ad Showing Failed", nullptr},
        {&AdController::videoAdClosedMethod, "VideoAdClosed", "video ad closed", nullptr},
    };
    return list;
}
}  // namespace

void PluginCallbacksTest::Awake() {
    // A second listener, for example from reloading the scene that holds it, destroys itself and
    // leaves the first one registered.
    if (Instance && Instance != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void PluginCallbacksTest::OnDestroy() {
    // Only the registered instance clears the pointer, so the end of a duplicate does not
    // unregister the survivor.
    if (Instance == this) Instance = nullptr;
}

void PluginCallbacksTest::OnEnable() {
    // A duplicate can still be enabled before its destruction takes effect. Without this check
    // each event would be handled twice.
    if (Instance != this) return;
    for (const Subscription& s : Subscriptions(this)) {
        // The text and the action are copied because the handler outlives this loop, and the entry
        // behind `s` is replaced the next time Subscriptions runs.
        std::string line = s.line;
        std::function<void()> extra = s.extra;
        s.event->Add(this, s.handler, [line, extra] {
            // The log line comes before the action, so a failed banner is reported first and
            // destroyed afterwards.
            if (!line.empty()) Log::Info(line);
            if (extra) extra();
        });
    }
}

void PluginCallbacksTest::OnDisable() {
    // Removal goes by owner and handler name, so the names must match those given to Add. Taking
    // both from the same table keeps them in step. The actions built here are not used.
    for (const Subscription& s : Subscriptions(this)) s.event->Remove(this, s.handler);
}

void PluginCallbacksTest::promptReviewDialog() {
    // Leaving here also keeps the native banner, which is destroyed only once the dialog has been
    // requested.
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Log::Info("Rate event called");
    // The templates are registered before Instantiate asks for one of them by name.
    NativeAndroidRateDialogListener::RegisterTemplates();
    // A square screen counts as landscape, since the width must be strictly smaller.
    const bool portrait = Screen::width() < Screen::height();
    Templates::Instantiate(portrait ? NativeAndroidRateDialogListener::kPortraitTemplate
                                    : NativeAndroidRateDialogListener::kTemplate);
    DestroyBanner(Kind::NATIVE);
}

void PluginCallbacksTest::LoadScene() {
    // The scene after the active one, and only when there is one: the last scene stays put.
    const int next = SceneManager::activeSceneIndex() + 1;
    // With scenes 0 to 2 registered, scene 1 leads to 2, while from scene 2 the index 3 is not
    // registered and only the warning is logged.
    if (SceneManager::sceneCountInBuildSettings() > 1 && SceneManager::IsRegistered(next))
        SceneManager::LoadScene(next);
    else
        Log::Warning("PluginCallbacksTest: no scene after the active one to load");
}

void PluginCallbacksTest::ShowCrossPromotions() { Log::Info("Show Customized Cross Promotion Here"); }
