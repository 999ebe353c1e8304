#pragma once
// The ad formats' own roads (loading, showing each format, banners, cross promotion, the reward
// decision), called by the ad controller's core. Each arrives with its format's code, which fills
// its seam; until then a call logs once and the controller goes on without it.

#include "platform/core/seam.h"

struct AdFormatSeams {
    static inline Seam<void()> LoadingAds{"AdFormatSeams::LoadingAds"};
    static inline Seam<void()> ShowStaticAd{"AdFormatSeams::ShowStaticAd"};
    static inline Seam<void()> ShowInterstitialAd{"AdFormatSeams::ShowInterstitialAd"};
    static inline Seam<void()> ShowRewardedAd{"AdFormatSeams::ShowRewardedAd"};
    static inline Seam<void()> ShowRewardedInterstitialAd{"AdFormatSeams::ShowRewardedInterstitialAd"};
    static inline Seam<void()> ShowAdIfAvailable{"AdFormatSeams::ShowAdIfAvailable"};
    static inline Seam<void()> showNoRewardedAdDialog{"AdFormatSeams::showNoRewardedAdDialog"};
    // Banner kinds by AdController::BannerAdTypes value.
    static inline Seam<void(int kind)> ShowBannerAd{"AdFormatSeams::ShowBannerAd"};
    static inline Seam<void(int kind)> HideBannerAd{"AdFormatSeams::HideBannerAd"};
    static inline Seam<void(int kind)> DestroyBannerAd{"AdFormatSeams::DestroyBannerAd"};
    // The banners' hand-over while the app-open ad is on screen: their views hidden and shown
    // again with their backdrops, their visible flags kept.
    static inline Seam<void()> HideBannersAtAppOpen{"AdFormatSeams::HideBannersAtAppOpen"};
    static inline Seam<void()> ShowBannersAtAppOpen{"AdFormatSeams::ShowBannersAtAppOpen"};
    // The cross-promotion dialog; unset while the game has none.
    static inline Seam<void(bool isRewarded)> ShowCrossPromoDialog{"AdFormatSeams::ShowCrossPromoDialog"};
    // The controller's own listeners of its events.
    static inline Seam<void()> OnAdLoadingComplete{"AdFormatSeams::OnAdLoadingComplete"};
    static inline Seam<void()> RewardUser{"AdFormatSeams::RewardUser"};
    static inline Seam<void()> DontRewardUser{"AdFormatSeams::DontRewardUser"};
    static inline Seam<void()> RewardedAdNotAvailable{"AdFormatSeams::RewardedAdNotAvailable"};

    static void Reset() {
        for (auto* s : {&LoadingAds, &ShowStaticAd, &ShowInterstitialAd, &ShowRewardedAd, &ShowRewardedInterstitialAd,
                        &ShowAdIfAvailable, &showNoRewardedAdDialog, &OnAdLoadingComplete, &RewardUser, &DontRewardUser,
                        &RewardedAdNotAvailable})
            s->Reset();
        ShowBannerAd.Reset();
        HideBannerAd.Reset();
        DestroyBannerAd.Reset();
        ShowCrossPromoDialog.Reset();
        HideBannersAtAppOpen.Reset();
        ShowBannersAtAppOpen.Reset();
    }
};
