/*
 * Wires the game to the services of the platform it runs on and builds the objects behind them.
 * LinkPlatformBuild stores one set of functions in the seam variables, phone or desktop, and the
 * game calls those without knowing which set is there. The other three public functions return at
 * once unless the build is mobile, so their caller needs no check. Links and objects meet only
 * through static instance pointers.
 */
#include "game/mobile/phone_layer.h"

#include "game/frame/ad_seams.h"
#include "game/frame/time_seams.h"
#include "game/player/tutorial_manager.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/full_screen_ads.h"
#include "game/mobile/banner_ads.h"
#include "game/mobile/banner_background.h"
#include "game/mobile/ad_test_panel.h"
#include "game/mobile/cloud_save_sample.h"
#include "game/mobile/cross_promo_manager.h"
#include "game/mobile/house_ad_widgets.h"
#include "game/mobile/milestones.h"
#include "game/mobile/review_prompt.h"
#include "game/mobile/splash_ad_event_listener.h"
#include "platform/core/engine.h"
#include "game/mobile/nq_analysis_manager.h"
#include "game/mobile/remote_config.h"
#include "game/trading/car_sell_panel.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/widgets/widget.h"

namespace {

// Each function looks its target up when it is called, not when it is linked, so linking may come
// before the objects exist, and a call with no target does nothing.
void LinkPhone() {
    TimeSeams::AnalyticsEvent = [](const std::string& eventName) {
        if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) analytics->CustomEvent(eventName);
    };
    TimeSeams::SleepInterstitialAd = [] {
        if (RemoteConfig* remote = RemoteConfig::instance) remote->SleepInterstitialAd();
    };
    CarSellSeams::sellCarInterstitialAd = [] {
        if (RemoteConfig* remote = RemoteConfig::instance) remote->SellCarInterstitialAd();
    };
    AdSeams::ShowBannerAtSceneLoad = [] {
        if (AdController* ads = AdController::Instance) ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    };
    AdSeams::HideBannerAtMainMenu = [] {
        if (AdController* ads = AdController::Instance) ads->HideBannerAd(AdController::BannerAdTypes::BANNER);
    };
    TutorialSeams::ShowRateMenu = [] {
        InappReviewManager* review = InappReviewManager::Instance;
        if (review) review->showRateMenu();
        // True means a manager was there to start the routine, not that the store showed anything;
        // the store answers later.
        return review != nullptr;
    };
}

// The desktop has no ads and reports no analytics: the calls are answered, on purpose, by nothing.
void LinkDesktop() {
    // Each seam LinkPhone fills has its counterpart here; a new one needs an entry in both.
    TimeSeams::AnalyticsEvent = [](const std::string&) {};
    TimeSeams::SleepInterstitialAd = [] {};
    CarSellSeams::sellCarInterstitialAd = [] {};
    AdSeams::ShowBannerAtSceneLoad = [] {};
    AdSeams::HideBannerAtMainMenu = [] {};
    TutorialSeams::ShowRateMenu = [] { return false; };
}

}  // namespace

void LinkPlatformBuild() {
    if (Application::isMobile()) LinkPhone();
    else LinkDesktop();
}

void BuildPhoneServices() {
    if (!Application::isMobile()) return;
    // Made again when the entry scene comes back; the copies remove themselves.
    GameObject* adObject = GameObject::Create("AdController");
    adObject->AddComponent<AdController>();
    adObject->AddComponent<FullScreenAds>();
    adObject->AddComponent<BannerBgManager>();
    adObject->AddComponent<BannerAds>();
    adObject->AddComponent<InappReviewManager>();
    adObject->AddComponent<CrossPromoManager>();
    if (!PluginCallbacksTest::Instance) GameObject::Create("PluginCallbacksTest")->AddComponent<PluginCallbacksTest>();
    // DontDestroyOnLoad carries this object across scene changes, so a rebuilt entry scene finds
    // it by name and makes no second one. The name looked up and the name created must stay the
    // same.
    if (!GameObject::Find("NQSessionTimeManager")) {
        GameObject* milestones = GameObject::Create("NQSessionTimeManager");
        DontDestroyOnLoad(milestones);
        milestones->AddComponent<NQSessionTimeManager>();
    }
    // Ends the function when a manager already serves, which keeps the type it has; a further
    // service has to be built above this line.
    if (NQAnalysisManager::Instance) return;
    NQAnalysisManager* analytics = GameObject::Create("NQAnalysisManager")->AddComponent<NQAnalysisManager>();
    analytics->analyticsType = NQAnalysisManager::AnalyticsType::SERVICE;
}

void BuildTownPhoneLayer() {
    if (!Application::isMobile()) return;
    GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
}

void RegisterPhoneScenes() {
    if (!Application::isMobile()) return;
    // Counted once, before the first registration, so the game's own scenes must be registered by
    // then: with 5 of them the samples take 5 and 6.
    const int first = SceneManager::sceneCountInBuildSettings();
    SceneManager::Register(first, "AdsTestScene", [] {
        TestingAds::Build();
        GameObject* corner = GameObject::Create("HouseAds");
        corner->AddComponent<Canvas>()->sortingOrder = 20;
        AdWidget::Build(&corner->transform());
        VideoAdWidget::Build(&corner->transform());
    });
    SceneManager::Register(first + 1, "CloudSaveSample", [] { UIBindings::Build(); });
}
