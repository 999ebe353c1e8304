// The show decision: which ad an ad moment asks for, and the gate each format passes, with the
// fall-backs when it does not. A redirected request is judged again from the top, once.
#include "game/mobile/ad_controller.h"
#include "game/mobile/ad_format_seams.h"

// Turns AdConstants::currentState into a request, so the caller sets the state before calling.
void AdController::ChangeState() {
    AdLog("==================== Show Ad =====================");
    using S = AdConstants::States;
    switch (AdConstants::currentState) {
        case S::OnGameOver: ShowAd(AdType::INTERSTITIAL); break;
        case S::OnPlaying:
        case S::OnMainMenu:
        case S::OnHalfSummaryMenu: ShowAd(AdType::STATIC); break;
        case S::OnBecomeActive:
            if (showAdsOnBecomeActive) ShowAd(AdType::STATIC);
            break;
        case S::OnPause:
            // The parity of the count alternates the two formats: at 0 the pause asks for
            // INTERSTITIAL, at 1 for STATIC, at 2 for INTERSTITIAL again. The count moves on even
            // when the gate refuses.
            ShowAd(staticAdCount % 2 == 1 ? AdType::STATIC : AdType::INTERSTITIAL);
            staticAdCount += 1;
            break;
        case S::OnRewarded: ShowAd(AdType::REWARDED); break;
        case S::OnRewardedInterstitial: ShowAd(AdType::REWARDED_INTERSTITIAL); break;
        case S::OnMoreGames:
        case S::Default: break;
    }
}

void AdController::ShowAd(AdType type) {
    // Counted under the type asked for. A redirect calls Gate directly, so it adds nothing to the
    // count of the type it lands on.
    requests[AdTypeName(type)] += 1;
    Gate(type, false);
}

// The redirected flag stops two rewarded formats from passing a request back and forth. With
// showRewardedAd off and showRewardedInterstitialAd on, REWARDED goes to REWARDED_INTERSTITIAL
// with the flag set; if that is refused, say offline, it ends in noAd.
void AdController::Gate(AdType type, bool redirected) {
    const bool internet = AdConstants::GetInternetStatus();
    const bool allowed = AdConstants::shouldDisplayAds();
    auto decide = [this](std::string what) { lastShowDecision = std::move(what); };
    auto noAd = [&] {
        decide("no-ad routine");
        showNoAdAvailable = false;
        AdFormatSeams::showNoRewardedAdDialog();
    };
    switch (type) {
        case AdType::STATIC:
            if (allowed && canShowAds && internet && AdConstants::showStaticAd) {
                decide("STATIC shown");
                AdFormatSeams::ShowStaticAd();
            } else {
                // Written before ShowCrossPromo, which appends to this text: the result can read
                // "STATIC refused, cross promotion".
                decide("STATIC refused");
                ShowCrossPromo(false);
            }
            return;
        case AdType::INTERSTITIAL:
            if (allowed && canShowAds && internet && AdConstants::showInterstitialAd) {
                decide("INTERSTITIAL shown");
                // With the format switched on but another condition failing, the request ends in a
                // cross promotion; only a format switched off falls back to STATIC, which has its
                // own switch and never redirects.
                AdFormatSeams::ShowInterstitialAd();
            } else if (AdConstants::showInterstitialAd || redirected) {
                decide("INTERSTITIAL refused");
                ShowCrossPromo(false);
            } else {
                Gate(AdType::STATIC, true);
            }
            return;
        case AdType::REWARDED:
            // shouldDisplayAds is not asked here or for REWARDED_INTERSTITIAL, so a rewarded ad
            // can be shown while it forbids the other full-screen formats.
            if (canShowAds && internet && AdConstants::showRewardedAd) {
                decide("REWARDED shown");
                AdFormatSeams::ShowRewardedAd();
            } else if (!AdConstants::showRewardedAd && AdConstants::showRewardedInterstitialAd && !redirected) {
                // Taken only when this format is switched off. Switched on but offline, the
                // request goes to the no-ad dialog instead.
                Gate(AdType::REWARDED_INTERSTITIAL, true);
            } else {
                noAd();
            }
            return;
        case AdType::REWARDED_INTERSTITIAL:
            if (canShowAds && internet && AdConstants::showRewardedInterstitialAd) {
                decide("REWARDED_INTERSTITIAL shown");
                AdFormatSeams::ShowRewardedInterstitialAd();
            } else if (!AdConstants::showRewardedInterstitialAd && AdConstants::showRewardedAd && !redirected) {
                Gate(AdType::REWARDED, true);
            } else {
                noAd();
            }
            return;
        case AdType::OPEN_AD:
            if (canShowAds && allowed && internet && !isOpenAdBeingRequested && AdConstants::showAppOpenAd) {
                decide("OPEN_AD shown");
                AdFormatSeams::ShowAdIfAvailable();
            } else {
                // No fall-back here: a refused app-open ad leads to neither a dialog nor a
                // promotion.
                decide("OPEN_AD refused");
            }
            return;
    }
}

bool AdController::CanShowCrossPromotions() const {
    // isSet keeps an empty dialog seam from being called and the decision text from naming a
    // promotion that has no dialog.
    return showCrossPromotions && AdFormatSeams::ShowCrossPromoDialog.isSet() && AdConstants::GetInternetStatus();
}

void AdController::ShowCrossPromo(bool isRewarded) {
    if ((AdConstants::GetInternetStatus() || isRewarded) && CanShowCrossPromotions()) {
        lastShowDecision += ", cross promotion";
        AdFormatSeams::ShowCrossPromoDialog(isRewarded);
    }
}

// The banner roads (and the kinds' visible flags) are the banner code's own.
void AdController::ShowBannerAd(BannerAdTypes kind) { AdFormatSeams::ShowBannerAd(static_cast<int>(kind)); }

void AdController::HideBannerAd(BannerAdTypes kind) { AdFormatSeams::HideBannerAd(static_cast<int>(kind)); }

void AdController::DestroyBannerAd(BannerAdTypes kind) { AdFormatSeams::DestroyBannerAd(static_cast<int>(kind)); }
