#pragma once
// The ad controller's full-screen formats: the held ad of each (static, interstitial, rewarded,
// rewarded interstitial, app-open), how they are requested one family at a time, shown, closed,
// and how a rewarded ad's reward is decided. It sits on the controller's object and fills the
// controller's format seams while enabled; the controller keeps the shared flags.
//
// Every SDK callback is handed to the main thread and checked there against the ad it was
// registered on, so a callback of an ad that was replaced or destroyed reaches nothing. An ad
// dropped from inside one of its own callbacks is released on the next frame, after the callback.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/mobile/ad_controller.h"
#include "platform/core/component.h"
#include "platform/services/sandbox_ad.h"

class FullScreenAds : public Component {
public:
    using AdType = AdController::AdType;
    static inline FullScreenAds* Instance = nullptr;

    // The steady clock that app-open expiry and the load back-off are measured on (seconds).
    // Never the wall clock: a changed device date neither keeps a stale ad nor drops a fresh one.
    static inline std::function<double()> SteadyNow;
    static double Now();

    static constexpr double kOpenAdLifetime = 4 * 3600.0;
    static constexpr float kCounterSeconds = 1.5f;
    // After a failed load of a format its next request waits: 2 s, doubled per failure, at most 64 s.
    static constexpr double kFirstBackoff = 2, kMaxBackoff = 64;
    // How long a closed rewarded ad is kept for a reward reported after its close.
    static constexpr double kLateRewardSeconds = 10;

    // Loading.
    void LoadAd(AdType type);
    void RequestStatic() { LoadAd(AdType::STATIC); }
    void RequestInterstitial() { LoadAd(AdType::INTERSTITIAL); }
    void RequestRewarded() { LoadAd(AdType::REWARDED); }
    void RequestRewardedInterstitial() { LoadAd(AdType::REWARDED_INTERSTITIAL); }
    void RequestAndLoadOpenAd();
    Routine LoadingAds();

    // Showing (after the controller's gate).
    void ShowInterstitialAd();
    void ShowStaticAd();
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void ShowAdIfAvailable();
    void ShowAppOpenSplash();
    void showNoRewardedAdDialog();
    void NoRewardedAdAvailable();
    void OnAppStateChanged(bool foreground);

    bool IsInterstitialAdAvailable() const { return Held(AdType::INTERSTITIAL); }
    bool IsStaticAdAvailable() const { return Held(AdType::STATIC); }
    bool IsRewardedAdAvailable() const { return Held(AdType::REWARDED); }
    bool IsRewardedInterstitialAdAvailable() const { return Held(AdType::REWARDED_INTERSTITIAL); }
    bool IsAdAvailable() const;  // the app-open ad, held and not expired
    // The ad of a format, or null; shown ads stay held until they close.
    SandboxAd* HeldAd(AdType type) const { return slots_[Index(type)].ad.get(); }

    // The app-open ad's expiry on the steady clock, and whether its load is in flight.
    double _expireTime = 0;
    bool isOpenAdLoading = false;

    // Show-time callbacks, on the main thread (tests drive them directly).
    void OnLoaded(AdType type, uint64_t adId);
    void OnLoadFailed(AdType type, uint64_t adId, const std::string& error);
    void OnOpened(AdType type, uint64_t adId);
    void OnShowFailed(AdType type, uint64_t adId, const std::string& error);
    void OnClosed(AdType type, uint64_t adId);
    void OnPaid(AdType type, uint64_t adId, const AdValue& value, const ResponseInfo& response);
    void OnRewardEarned(AdType type, uint64_t showId);
    uint64_t AdId(AdType type) const { return slots_[Index(type)].id; }
    uint64_t currentShowId() const { return currentShow_; }

    // What the `state` output and tests read: rewards paid and cancelled, shows started.
    int rewardsPaid = 0, rewardsCancelled = 0;
    std::map<std::string, int> shows;
    // When the next request of a format may go out after failures (steady clock; 0 none).
    double RetryNotBefore(AdType type) const { return backoff_[Index(type)].notBefore; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Slot {
        std::unique_ptr<SandboxAd> ad;
        uint64_t id = 0;
    };
    struct Backoff {
        int failures = 0;
        double notBefore = 0;
        bool retryWaiting = false;
    };
    // One show of a rewarded format: its reward is paid at most once, also when reported late.
    struct RewardShow {
        AdType type = AdType::REWARDED;
        bool earned = false, closed = false, decided = false, paid = false;
    };

    static std::size_t Index(AdType type) { return static_cast<std::size_t>(type); }
    static bool InterstitialFamily(AdType type) { return type == AdType::STATIC || type == AdType::INTERSTITIAL; }
    bool Held(AdType type) const;
    AdController* ads() const { return AdController::Instance; }
    bool& InFlight(AdType type) const;
    bool& Loaded(AdType type) const;
    const std::string& UnitId(AdType type) const;
    bool Allowed(AdType type) const;
    void ChainNext(AdType type);
    void ReleaseWaiting(AdType ended);
    void Drop(AdType type);
    void StartLoad(AdType type);
    bool BackingOff(AdType type);
    Routine RetryAfter(AdType type, double seconds);

    void ShowFullScreen(AdType type);
    Routine ShowAfterCounter(AdType type, uint64_t adId);
    void ShowRewardedFormat(AdType type);
    Routine NoAdAfterDelay(float seconds);
    Routine DecideForReward(uint64_t showId);
    void Pay(RewardShow& show);

    std::array<Slot, 5> slots_;
    mutable std::array<Backoff, 5> backoff_{};
    // Dropped ads wait here until their callbacks are done: the next frame, or for a closed
    // rewarded ad whose reward has not been reported yet, up to kLateRewardSeconds.
    struct Retired {
        std::unique_ptr<SandboxAd> ad;
        uint64_t id = 0;
        double releaseAt = 0;
    };
    std::vector<Retired> retired_;
    std::map<uint64_t, RewardShow> rewardShows_;
    uint64_t nextId_ = 0;
    uint64_t currentShow_ = 0;
    RoutineId noAdRoutine_ = 0;
    bool sawBackground_ = false;
};
