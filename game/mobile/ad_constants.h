#pragma once
// The advertising layer's shared switches and counters, its stored-preference keys and a few
// helpers. Main thread only (worker-thread callbacks reach it through the MainThreadQueue).

#include <string>

class AdConstants {
public:
    // The ad moment that AdController::ChangeState serves; callers set it first.
    enum class States {
        OnGameOver = 0,
        OnPlaying = 1,
        OnBecomeActive = 2,
        OnPause = 3,
        OnMainMenu = 4,
        OnMoreGames = 5,
        OnHalfSummaryMenu = 6,
        Default = 7,
        OnRewarded = 8,
        OnRewardedInterstitial = 9,
    };
    enum class RewardedAdsShowState { None = 0, Rewarded = 1, RewardedInterstitial = 2 };

    static inline States currentState = States::OnGameOver;
    static inline RewardedAdsShowState previousRewardedAdShown = RewardedAdsShowState::None;
    static inline bool isInternetAvaialble = false;
    static inline bool isInternetBeingChecked = false;
    static inline bool shouldShowRateMenu = false;
    static inline bool isLowEndDevice = false;
    static inline bool limitAds = false;
    static inline bool showBannerAd = true;
    static inline bool showAdaptiveBannerAd = true;
    static inline bool showNativeBannerAd = true;
    static inline bool showStaticAd = true;
    static inline bool showInterstitialAd = true;
    static inline bool showRewardedAd = true;
    static inline bool showRewardedInterstitialAd = true;
    static inline bool showAppOpenAd = true;
    static inline bool sawRewarded = false;
    static inline bool sawCompleteRewardedAd = false;
    static inline bool isRewardedAdClosed = false;
    static inline bool IsAdWasShowing = false;

    static constexpr const char* kAdsKey = "ADS_KEY";
    static constexpr const char* kRateKey = "RATE_KEY";
    static constexpr const char* kCrossPromoMenuKey = "CP_Menu";

    // isInternetAvaialble and the device reporting a network now.
    static bool GetInternetStatus();
    static bool isInternetReachable();
    static bool shouldDisplayAds();
    static bool shouldDisplayRateMenu();
    static bool shouldDisplayCPMenu();
    static void disableAds();
    static void EnableAds();
    static void userHasRatedApp();
    static bool checkPackageAppIsPresent(const std::string& packageId);
    static bool IsCurrentPackageAvailable(const std::string& packageId);
    static std::string Colorize(const std::string& text, const std::string& color, bool bold);
    // The game has no garbage collector to switch; kept so the low-memory road reads as it runs.
    static void EnableGC() {}

    // Whether the device has a network at all: the machine's interfaces on a desktop; tests pin it.
    static void SetReachabilityForTests(int reachable);  // 1 yes, 0 no, -1 ask the machine

    // Every field back to its default (tests, a new run).
    static void Reset();
};
