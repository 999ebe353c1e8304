// What a shown full-screen ad reports: opened, failed to open, closed, paid. Each handler runs on
// the main thread and only for the ad it was registered on; a closed ad is dropped at once, so a
// second close of the same ad finds nothing and changes nothing.
#include "game/mobile/ad_format_seams.h"
#include "game/mobile/full_screen_ads.h"
#include "game/mobile/nq_analysis_manager.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"

namespace {

// The closing return is reached only by a value outside the five listed formats. It gives an empty
// text, not null, because callers build a std::string from the result.
const char* Noun(AdController::AdType type) {
    switch (type) {
        case AdController::AdType::STATIC: return "Static ad";
        case AdController::AdType::INTERSTITIAL: return "Interstitial ad";
        case AdController::AdType::REWARDED: return "Rewarded ad";
        case AdController::AdType::REWARDED_INTERSTITIAL: return "Rewarded interstitial ad";
        case AdController::AdType::OPEN_AD: return "App open ad";
    }
    return "";
}

// "INTERSTITIAL AD", "STATIC AD", ... as the layer's own lines name them.
std::string Caps(AdController::AdType type) {
    return type == AdController::AdType::OPEN_AD ? "OPEN AD"
           : type == AdController::AdType::REWARDED_INTERSTITIAL ? "REWARDED INTERSTITIAL AD"
                                                                 : AdController::AdTypeName(type) + " AD";
}

void Report(const std::string& kind) {
    // Without an analytics manager the event is dropped and the ad flow goes on.
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) analytics->AdAnalysis(kind);
}

}  // namespace

void FullScreenAds::OnOpened(AdType type, uint64_t adId) {
    AdController* c = ads();
    // StartLoad gives the slot a new id and Drop sets it to 0. If ad 7 was replaced by ad 9, an
    // opened event still queued for 7 ends here and leaves 9 alone.
    if (!c || slots_[Index(type)].id != adId) return;
    Log::Info(std::string(Noun(type)) + " full screen content opened.");
    const std::string name = AdController::AdTypeName(type);
    if (type == AdType::OPEN_AD) {
        AdFormatSeams::HideBannersAtAppOpen();
        c->AdLog("------ SHOWING OPEN AD -------");
        Report("OPEN_AD");
        return;
    }
    c->AdLog("(------ SHOWING " + Caps(type) + " ------");
    Report(name);
    InFlight(type) = false;
    switch (type) {
        case AdType::STATIC: AdController::StaticAdShowing(); break;
        case AdType::INTERSTITIAL: AdController::VideoAdShowing(); break;
        case AdType::REWARDED:
            // With an empty rewarded interstitial unit id, the record of the last shown rewarded
            // format keeps its former value.
            if (!c->settings.ANDROID_Rewarded_Interstitial.empty())
                AdConstants::previousRewardedAdShown = AdConstants::RewardedAdsShowState::Rewarded;
            AdController::RewardedAdShowing();
            break;
        case AdType::REWARDED_INTERSTITIAL:
            AdConstants::previousRewardedAdShown = AdConstants::RewardedAdsShowState::RewardedInterstitial;
            AdController::RewardedInterstitialAdShowing();
            break;
        case AdType::OPEN_AD: break;
    }
}

void FullScreenAds::OnShowFailed(AdType type, uint64_t adId, const std::string& error) {
    AdController* c = ads();
    if (!c || slots_[Index(type)].id != adId) return;
    Log::Error(std::string(Noun(type)) + " failed to open full screen content with error : " + error);
    // Marking the show as decided stops Update from paying or cancelling it later. The lookup uses
    // find because static, interstitial and app-open ads may have no entry, and operator[] would
    // create one.
    if (const auto it = rewardShows_.find(adId); it != rewardShows_.end()) it->second.decided = true;
    if (type == AdType::OPEN_AD) {
        AdFormatSeams::ShowBannersAtAppOpen();
        c->AdLog("------ SHOWING FAILED OPEN AD -------");
        // This must be cleared before the request below, which returns at once while the flag is
        // set. If the request goes ahead, StartLoad drops the failed ad and puts a new one in the
        // slot.
        c->isOpenAdBeingRequested = false;
        RequestAndLoadOpenAd();
        return;
    }
    c->AdLog("(------ SHOWING FAILED " + Caps(type) + " ------");
    InFlight(type) = false;
    switch (type) {
        case AdType::STATIC: AdController::StaticAdShowingFailed(); break;
        case AdType::INTERSTITIAL: AdController::VideoAdShowingFailed(); break;
        case AdType::REWARDED:
            NoRewardedAdAvailable();
            AdController::RewardedAdShowingFailed();
            break;
        case AdType::REWARDED_INTERSTITIAL:
            NoRewardedAdAvailable();
            AdController::RewardedInterstitialAdShowingFailed();
            // Drop also sets the slot id to 0, so a later callback of this ad no longer matches.
            Drop(type);
            break;
        case AdType::OPEN_AD: break;
    }
}

void FullScreenAds::OnClosed(AdType type, uint64_t adId) {
    AdController* c = ads();
    if (!c || slots_[Index(type)].id != adId) return;
    Log::Info(std::string(Noun(type)) + " full screen content closed.");
    const auto rewardShow = rewardShows_.find(adId);
    const bool firstClose = rewardShow != rewardShows_.end() && !rewardShow->second.closed;
    // This has to be set before Drop, which reads closed and earned to choose how long the ad is
    // kept. A close at 100 s with no reward reported yet keeps the ad until 110 s; with closed
    // still false it would be released on the next Update and a late reward could be lost.
    if (firstClose) rewardShow->second.closed = true;
    // A closed ad cannot be shown again: it goes now, whether or not the new request goes ahead.
    Drop(type);
    if (type == AdType::OPEN_AD) {
        AdFormatSeams::ShowBannersAtAppOpen();
        c->AdLog("------ CLOSED OPEN AD -------");
        c->isOpenAdBeingRequested = false;
        AdConstants::IsAdWasShowing = false;
        RequestAndLoadOpenAd();
        return;
    }
    c->AdLog("(------ CLOSED " + Caps(type) + " ------");
    InFlight(type) = false;
    switch (type) {
        case AdType::STATIC:
            AdConstants::IsAdWasShowing = true;
            // The new request goes out before the closed event here, so listeners already see its
            // effect on the flags. The interstitial case below raises its event first and requests
            // afterwards.
            LoadAd(type);
            AdController::StaticAdClosed();
            return;
        case AdType::INTERSTITIAL:
            AdConstants::IsAdWasShowing = true;
            AdController::VideoAdClosed();
            LoadAd(type);
            return;
        // Just the rewarded interstitial sets this flag; a plain rewarded ad enters at the next
        // label and leaves it unchanged. The rest is shared by both.
        case AdType::REWARDED_INTERSTITIAL: AdConstants::IsAdWasShowing = true; [[fallthrough]];
        case AdType::REWARDED: {
            LoadAd(type);
            // firstClose is also false when no show was recorded for this id, so a decision is
            // started only for a recorded show that was not closed before.
            if (!firstClose) return;
            // The decision is taken on the main thread a moment later, whatever thread closed it.
            MainThreadQueue::Enqueue([adId] {
                // The queued task carries the id and looks the component up again, because the
                // component may be destroyed before the task runs.
                if (FullScreenAds* f = Instance) f->StartCoroutine(f->DecideForReward(adId));
            });
            return;
        }
        case AdType::OPEN_AD: return;
    }
}

void FullScreenAds::OnPaid(AdType type, uint64_t, const AdValue& value, const ResponseInfo& response) {
    // The impression was paid whatever became of the ad since: the revenue is reported.
    AdController* c = ads();
    if (!c) return;
    // The number stays in micros, millionths of the currency unit: a logged 1500000 USD means 1.5
    // dollars.
    const std::string amount = std::to_string(value.valueMicros) + " " + value.currencyCode;
    if (type != AdType::REWARDED) Log::Info(std::string(Noun(type)) + " paid " + amount + ".");
    Log::Info(type == AdType::OPEN_AD ? "------ PAID EVENT OPEN AD -------" : "(------ PAID EVENT " + Caps(type) + " ------");
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance)
        analytics->PaidAdAnalytics(AdController::AdTypeName(type), response, value);
}
