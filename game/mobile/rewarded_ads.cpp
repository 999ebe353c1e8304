// Rewarded ads: which of the two held rewarded formats a request shows, the no-ad routine, and
// the reward decision. Each show keeps its own record, so a reward reported after the ad closed
// (or after its decision) is still paid, and a second close or a second report pays nothing more.
#include "game/mobile/full_screen_ads.h"
#include "game/mobile/nq_analysis_manager.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"

void FullScreenAds::ShowRewardedFormat(AdType type) {
    Slot& slot = slots_[Index(type)];
    // The in-flight mark is dropped before the show starts, so the slot no longer counts as having
    // a pending request for this format.
    InFlight(type) = false;
    AdConstants::IsAdWasShowing = true;
    if (type == AdType::REWARDED) AdController::adtypeToShow = "Rewarded";
    // The record is filed under the slot's id before Show is called, so a callback raised from
    // inside Show already finds it. OnRewardEarned and DecideForReward both look the show up by
    // this id.
    rewardShows_[slot.id] = RewardShow{type};
    currentShow_ = slot.id;
    shows[AdController::AdTypeName(type)] += 1;
    slot.ad->Show();
}

void FullScreenAds::ShowRewardedAd() {
    AdController* c = ads();
    if (!c) return;
    // The plain rewarded format has priority here and the interstitial one is only the fallback.
    // With neither held, the remembered format is reset and only the plain one is requested.
    if (Held(AdType::REWARDED)) {
        ShowRewardedFormat(AdType::REWARDED);
    } else if (Held(AdType::REWARDED_INTERSTITIAL)) {
        c->loadAllRewardedAds = true;
        ShowRewardedFormat(AdType::REWARDED_INTERSTITIAL);
    } else {
        AdConstants::previousRewardedAdShown = AdConstants::RewardedAdsShowState::None;
        c->showNoAdAvailable = false;
        showNoRewardedAdDialog();
        LoadAd(AdType::REWARDED);
    }
}

void FullScreenAds::ShowRewardedInterstitialAd() {
    AdController* c = ads();
    if (!c) return;
    using Shown = AdConstants::RewardedAdsShowState;
    // With both formats held, the interstitial one gives way if it was the last one shown, which
    // makes the two alternate. If it is the only one held, it is shown again regardless of the
    // last show.
    if (Held(AdType::REWARDED_INTERSTITIAL) &&
        (!Held(AdType::REWARDED) || AdConstants::previousRewardedAdShown != Shown::RewardedInterstitial)) {
        ShowRewardedFormat(AdType::REWARDED_INTERSTITIAL);
    } else if (Held(AdType::REWARDED)) {
        c->loadAllRewardedAds = true;
        ShowRewardedFormat(AdType::REWARDED);
    } else {
        AdConstants::previousRewardedAdShown = Shown::None;
        c->showNoAdAvailable = false;
        showNoRewardedAdDialog();
        LoadAd(AdType::REWARDED_INTERSTITIAL);
    }
}

void FullScreenAds::showNoRewardedAdDialog() {
    AdController* c = ads();
    if (!c) return;
    // A repeated request restarts the delay, so at most one routine is waiting to report a missing
    // ad.
    if (noAdRoutine_) StopCoroutine(noAdRoutine_);
    noAdRoutine_ = StartCoroutine(NoAdAfterDelay(c->settings.delayForNoReward));
}

Routine FullScreenAds::NoAdAfterDelay(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    // The handle is cleared as soon as the wait ends, so a request made from here on starts its
    // own routine and does not stop this one.
    noAdRoutine_ = 0;
    AdController* c = ads();
    if (!c) co_return;
    c->showNoAdAvailable = false;
    NoRewardedAdAvailable();
    c->showNoAdAvailable = true;
}

void FullScreenAds::NoRewardedAdAvailable() {
    AdController* c = ads();
    if (!c) return;
    // A cross promotion replaces the whole no-reward path: neither the analytics event nor
    // NoReward follows it.
    if (c->CanShowCrossPromotions()) {
        c->ShowCrossPromo(true);
        return;
    }
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) analytics->AdAnalysis("NO_REWARD");
    c->AdLog("------ NO REWARDED AD AVAILABLE -------");
    AdController::NoReward();
}

void FullScreenAds::OnRewardEarned(AdType type, uint64_t adId) {
    AdController* c = ads();
    const auto it = rewardShows_.find(adId);
    if (!c || it == rewardShows_.end()) return;  // no show of ours earned it
    RewardShow& show = it->second;
    if (show.earned) return;
    show.earned = true;
    const bool rewarded = type == AdType::REWARDED;
    if (rewarded) Log::Info("Rewarded ad rewarded the user. Type: Reward, amount: 1.");
    c->AdLog(rewarded ? "------ WATCHED REWARDED AD ------" : "------ WATCHED REWARDED INTERSTITIAL AD ------");
    AdConstants::sawRewarded = true;
    AdConstants::sawCompleteRewardedAd = true;
    // Reported after the decision was taken: the reward was earned all the same.
    if (show.decided && !show.paid) {
        Log::Info("------ LATE REWARD PAID -------");
        Pay(show);
    }
}

Routine FullScreenAds::DecideForReward(uint64_t adId) {
    AdController* c = ads();
    // The wait leaves time for a reward that is reported after the close. It runs in real time, so
    // a paused game does not hold it up.
    co_await WaitForSecondsRealtime{c ? c->settings.delayForGaveReward : 0.25f};
    // The record is looked up after the wait, since the map may have changed while the routine was
    // suspended.
    const auto it = rewardShows_.find(adId);
    if (it != rewardShows_.end() && !it->second.decided) {
        RewardShow& show = it->second;
        show.decided = true;
        if (show.earned) {
            Pay(show);
        } else {
            // A show can count in both totals: with a 0.25 s delay and a reward reported at 0.4 s,
            // it is cancelled here first and then paid by OnRewardEarned.
            rewardsCancelled += 1;
            AdController::CancelRewardedAd();
        }
    }
    AdConstants::sawRewarded = false;
    AdConstants::isRewardedAdClosed = false;
}

void FullScreenAds::Pay(RewardShow& show) {
    if (show.paid) return;
    // The mark is set before GaveReward runs, so a handler that leads back here cannot pay the
    // same show twice.
    show.paid = true;
    rewardsPaid += 1;
    AdController::GaveReward();
}
