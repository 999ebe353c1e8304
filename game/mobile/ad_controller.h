#pragma once
// The phone build's one advertising component. It lives on an object kept across scenes, starts
// the ads SDK after a connectivity probe, applies the device-capability document that decides
// which formats this device may show, and decides each time the game asks for an ad whether one
// is shown, which, or what takes its place (ChangeState, ShowAd). Main thread only: the SDK's
// callbacks come from its worker threads and are handed to the MainThreadQueue first.

#include <map>
#include <string>
#include <vector>

#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_event.h"
#include "game/mobile/connection_manager.h"
#include "platform/core/component.h"
#include "platform/core/json.h"
#include "platform/services/mobile_ads_sandbox.h"

class DeviceSettingsManager;

class AdController : public Component {
public:
    enum class AdType { STATIC = 0, INTERSTITIAL = 1, REWARDED = 2, REWARDED_INTERSTITIAL = 3, OPEN_AD = 4 };
    enum class BannerAdTypes { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };
    enum class RewardsMethod { Update = 0, OnApplicationPause = 1, OnGaveReward = 2 };
    enum class DeviceSetting { NONE = 0, Device_8_1, Device_8_1_LoWMemory, LowMemory, LowGraphicMemory, LowBattery, TrimMemory };
    enum class InternetStates { OnceOnGameStart = 0, CheckDuringGame = 1 };

    // Design-time settings (<content>/mobile/ad_controller.json in this game).
    struct Settings {
        std::string ANDROID_AppID, ANDROID_Banner, ANDROID_NativeBanner, ANDROID_Static, ANDROID_Interstitial,
            ANDROID_Rewarded, ANDROID_Rewarded_Interstitial, ANDROID_OPEN_ADS;
        std::string android_TestingDeviceId;
        // Test device ids reach the SDK only in a test build.
        bool testBuild = false;
        bool showLogs = true;
        bool HasSmartbanner = false;
        int rewardMethod = 0;
        bool showCrossPromotions = false;
        bool showBannerBackground = false;
        bool showAdsCounter = false;
        bool sendAdPaidEvents = true;
        bool showAdsOnBecomeActive = true;
        bool Active_DontdestroyOnLoad = true;
        float delayForGaveReward = 0.25f;
        float delayForNoReward = 0.25f;
        std::string deviceModel, deviceGraphicsMemory;

        template <class V>
        void Fields(V& v) {
            v("ANDROID_AppID", ANDROID_AppID);
            v("ANDROID_Banner", ANDROID_Banner);
            v("ANDROID_NativeBanner", ANDROID_NativeBanner);
            v("ANDROID_Static", ANDROID_Static);
            v("ANDROID_Interstitial", ANDROID_Interstitial);
            v("ANDROID_Rewarded", ANDROID_Rewarded);
            v("ANDROID_Rewarded_Interstitial", ANDROID_Rewarded_Interstitial);
            v("ANDROID_OPEN_ADS", ANDROID_OPEN_ADS);
            v("android_TestingDeviceId", android_TestingDeviceId);
            v("testBuild", testBuild);
            v("showLogs", showLogs);
            v("HasSmartbanner", HasSmartbanner);
            v("rewardMethod", rewardMethod);
            v("showCrossPromotions", showCrossPromotions);
            v("showBannerBackground", showBannerBackground);
            v("showAdsCounter", showAdsCounter);
            v("sendAdPaidEvents", sendAdPaidEvents);
            v("showAdsOnBecomeActive", showAdsOnBecomeActive);
            v("Active_DontdestroyOnLoad", Active_DontdestroyOnLoad);
            v("delayForGaveReward", delayForGaveReward);
            v("delayForNoReward", delayForNoReward);
            v("deviceModel", deviceModel);
            v("deviceGraphicsMemory", deviceGraphicsMemory);
        }
        // The shipped settings; a missing or broken file is logged and gives these defaults.
        static Settings LoadShipped();
    };

    static inline AdController* Instance = nullptr;

    // The settings' switches the rest of the layer reads by name.
    bool showLogs = true;
    bool showCrossPromotions = false;
    bool sendAdPaidEvents = true;
    bool showAdsOnBecomeActive = true;
    bool Active_DontdestroyOnLoad = true;
    RewardsMethod rewardMethod = RewardsMethod::Update;
    Settings settings;
    void Apply(const Settings& s);

    // Run-time state.
    bool canShowAds = false;
    bool isFirstAdsFlowdone = false;
    bool isStaticAdBeingRequested = false, isInterstitialAdBeingRequested = false, isRewardedAdBeingRequested = false,
         isRewardedInterstitialAdBeingRequested = false, isOpenAdBeingRequested = false, isBannerAdBeingRequested = false,
         isAdaptiveBannerBeingRequested = false, isNativeBannerAdBeingRequested = false;
    bool isStaticAdLoaded = false, isInterstitialLoaded = false, isRewardedAdLoaded = false, isRewardedInterstitialLoaded = false;
    bool CheckInternetDuringGame = false;
    std::vector<AdType> methodstobeloaded;
    bool isBannerAvailable = false, isAdaptiveAvailable = false, isNativeAvailable = false;
    AdType cur_AdType = AdType::STATIC;
    int staticAdCount = 1;
    static inline std::string adtypeToShow = "Interstial";
    DeviceSetting deviceSettingMode = DeviceSetting::NONE;
    bool showNoAdAvailable = false, loadAllRewardedAds = false;
    DeviceSettingsManager* remoteDeviceSettings = nullptr;
    std::string jsonDefaultValue;

    // What the show gate decided last, and how often each request was made (the `state` output).
    std::string lastShowDecision;
    std::map<std::string, int> requests;

    // The game's three calls.
    void ShowBannerAd(BannerAdTypes kind);
    void HideBannerAd(BannerAdTypes kind);
    void DestroyBannerAd(BannerAdTypes kind);
    void ChangeState();
    void ShowAd(AdType type);
    void ShowCrossPromo(bool isRewarded);
    bool CanShowCrossPromotions() const;
    bool CanShowLogs() const { return showLogs; }
    void LimitDevice() { AdConstants::limitAds = true; }
    void unLimitDevice() { AdConstants::limitAds = false; }
    void CheckMyInternet();
    // Hooks the layer's widgets call that have nothing to do in this game.
    void updateUI(int) {}
    void LowDeviceCheck() {}
    std::string getJsonRemoteConfigValue() const { return {}; }
    static std::string GetAndroidAppId() { return {}; }
    static std::string GetIOSAppId() { return {}; }

    // The start-up road.
    void OnInternetProcessComplete(ConnectionResult result);
    void InitializeAdsSdk();
    void HandleInitCompleteAction(const std::vector<MobileAdsSandbox::AdapterStatus>& adapters);
    void LoadAds();
    void OnLowMemory();
    bool sdkInitializeRequested() const { return sdkRequested_; }

    // Writes a line of the layer's own only while showLogs is on; the rest of the game's log is
    // never touched by it.
    void AdLog(const std::string& line) const;

    static std::string AdTypeName(AdType type);
    static std::string DeviceSettingName(DeviceSetting mode);
    // The device-settings document the controller installs at start-up.
    static const char* BuiltInDeviceSettings();

    // The events of the layer; see ad_controller_events.cpp for who raises them.
    static inline AdEvent reviewDialogMethod, loadNextScene, rewardedInterstitialAdLoadMethod,
        rewardedInterstitialAdLoadFailedMethod, rewardedInterstitialAdShowingMethod,
        rewardedInterstitialAdShowingFailedMethod, gaveRewardMethod, rewardedAdLoadMethod, rewardedAdLoadFailedMethod,
        rewardedAdShowingMethod, rewardedAdShowingFailedMethod, noRewardedVideoMethod, cancelRewardedAdMethod,
        crossPromotiongMethod, bannerLoadingFailedMethod, bannerLoadingSuccessfulMethod,
        adaptiveBannerLoadingFailedMethod, adaptiveBannerLoadingSuccessfulMethod, nativeBannerLoadingFailedMethod,
        nativeBannerShowMethod, staticAdLoadMethod, staticAdLoadFailedMethod, staticAdShowingMethod,
        staticAdShowingFailedMethod, staticAdClosedMethod, videoAdLoadMethod, videoAdLoadFailedMethod,
        videoAdShowingMethod, videoAdShowingFailedMethod, videoAdClosedMethod, adsLoadingUIMethod;
    static void PromptRateMenu(bool ratePopUp);
    static void LoadNextSceneMethod() { loadNextScene.Raise(); }
    static void RewardedInterstitialAdLoaded() { rewardedInterstitialAdLoadMethod.Raise(); }
    static void RewardedInterstitialAdLoadFailed() { rewardedInterstitialAdLoadFailedMethod.Raise(); }
    static void RewardedInterstitialAdShowing() { rewardedInterstitialAdShowingMethod.Raise(); }
    static void RewardedInterstitialAdShowingFailed() { rewardedInterstitialAdShowingFailedMethod.Raise(); }
    static void GaveReward() { gaveRewardMethod.Raise(); }
    static void RewardedAdLoaded() { rewardedAdLoadMethod.Raise(); }
    static void RewardedAdLoadFailed() { rewardedAdLoadFailedMethod.Raise(); }
    static void RewardedAdShowing() { rewardedAdShowingMethod.Raise(); }
    static void RewardedAdShowingFailed() { rewardedAdShowingFailedMethod.Raise(); }
    static void NoReward() { noRewardedVideoMethod.Raise(); }
    static void CancelRewardedAd() { cancelRewardedAdMethod.Raise(); }
    static void BannerLoadingFailed() { bannerLoadingFailedMethod.Raise(); }
    static void BannerAdLoadingSuccessful() { bannerLoadingSuccessfulMethod.Raise(); }
    static void AdaptiveBannerLoadingFailed() { adaptiveBannerLoadingFailedMethod.Raise(); }
    static void AdaptiveBannerAdLoadingSuccessful() { adaptiveBannerLoadingSuccessfulMethod.Raise(); }
    static void NativeBannerLoadingFailed() { nativeBannerLoadingFailedMethod.Raise(); }
    static void NativeBannerShow() { nativeBannerShowMethod.Raise(); }
    static void StaticAdLoaded() { staticAdLoadMethod.Raise(); }
    static void StaticAdLoadFailed() { staticAdLoadFailedMethod.Raise(); }
    static void StaticAdShowing() { staticAdShowingMethod.Raise(); }
    static void StaticAdShowingFailed() { staticAdShowingFailedMethod.Raise(); }
    static void StaticAdClosed() { staticAdClosedMethod.Raise(); }
    static void VideoAdLoaded() { videoAdLoadMethod.Raise(); }
    static void VideoAdLoadFailed() { videoAdLoadFailedMethod.Raise(); }
    static void VideoAdShowing() { videoAdShowingMethod.Raise(); }
    static void VideoAdShowingFailed() { videoAdShowingFailedMethod.Raise(); }
    static void VideoAdClosed() { videoAdClosedMethod.Raise(); }
    static void DestroyAdsLoadingUI() { adsLoadingUIMethod.Raise(); }
    static void ClearEvents();  // tests

    // The platform's low-memory notice reaches OnLowMemory through this while subscribed.
    static void NotifyLowMemory();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Gate(AdType type, bool redirected);
    Routine WaitAndLogAnalytics(float delay);
    void InitializeSdkOnce();

    bool sdkRequested_ = false;
    bool lowMemorySubscribed_ = false;
    bool lowMemoryHandled_ = false;
};
