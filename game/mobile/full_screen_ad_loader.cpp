// Loading the full-screen formats: the start-up sequence, the first-load chain that runs the first
// loads one after another, the rule that keeps the two families from loading at once afterwards,
// each format's request gate, and the end of a load. A failed format is not retried by itself; a
// request that comes too soon after failures waits out the back-off as one timed retry.
#include <algorithm>
#include <cmath>
#include <random>

#include "game/mobile/ad_format_seams.h"
#include "game/mobile/full_screen_ads.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/time.h"

namespace {

uint64_t LoadSeed(uint64_t id) {
    // The base is drawn once, on the first call, and the load id is added to it, so two loads in
    // one run get different seeds. The multiplication may exceed 64 bits; unsigned arithmetic
    // wraps, which is well defined.
    static const uint64_t base = std::random_device{}();
    return base * 6364136223846793005ull + id;
}

const char* RequestLine(AdController::AdType type) {
    switch (type) {
        case AdController::AdType::STATIC: return "------ REQUESTING STATIC AD -------";
        case AdController::AdType::INTERSTITIAL: return "------ REQUESTING INTERSITIAL AD -------";
        case AdController::AdType::REWARDED: return "------ REQUESTING REWARDED AD -------";
        case AdController::AdType::REWARDED_INTERSTITIAL: return "------ REQUESTING REWARDED INTERSTITIAL AD -------";
        case AdController::AdType::OPEN_AD: return "---------- REQUESTING OPEN ADS ----------";
    }
    return "";
}

// The pointers refer to string literals, which live as long as the program, so the struct can be
// copied freely. OnLoadFailed appends the error to failure, and OnLoaded appends the adapter's
// class name to success.
struct EndTexts {
    const char* failure;
    const char* success;
    const char* loadedLine;
    const char* failedLine;
};

EndTexts Texts(AdController::AdType type) {
    switch (type) {
        case AdController::AdType::STATIC:
            return {"Static ad failed to load an ad with error : ", "Static ad loaded with response : ",
                    "------ STATIC AD LOADED -------", "(------  LOAD FAILED STATIC AD ------"};
        case AdController::AdType::INTERSTITIAL:
            return {"interstitial ad failed to load an ad with error : ", "Interstitial ad loaded with response : ",
                    "(------ INTERSTITIAL AD LOADED ------", "(------ LOAD FAILED INTERSTITIAL AD ------"};
        case AdController::AdType::REWARDED:
            return {"Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ",
                    "(------ REWARDED AD LOADED ------", "(------ LOAD FAILED REWARDED AD ------"};
        case AdController::AdType::REWARDED_INTERSTITIAL:
            return {"rewarded interstitial ad failed to load an ad with error : ",
                    "Rewarded interstitial ad loaded with response : ", "(------ REWARDED INTERSTITIAL AD LOADED ------",
                    "(------ LOAD FAILED REWARDED INTERSTITIAL AD ------"};
        case AdController::AdType::OPEN_AD:
            return {"app open ad failed to load an ad with error : ", "App open ad loaded with response : ",
                    "------ OPEN AD LOADED -------", "------ LOAD FAILED OPEN AD -------"};
    }
    // Empty texts and not null pointers: the callers turn these into std::string, which must not
    // be built from null.
    return {"", "", "", ""};
}

}  // namespace

// Back-off deadlines, app-open expiry and the release times of dropped ads are stored as values of
// this clock and compared with it later, so they must all come from here.
double FullScreenAds::Now() { return SteadyNow ? SteadyNow() : Time::realtimeAsDouble(); }

// Returns a reference to the flag itself, so callers both read and set it through this one method.
// The controller is dereferenced without a test: callers must have checked ads() first.
bool& FullScreenAds::InFlight(AdType type) const {
    AdController& c = *ads();
    switch (type) {
        case AdType::STATIC: return c.isStaticAdBeingRequested;
        case AdType::INTERSTITIAL: return c.isInterstitialAdBeingRequested;
        case AdType::REWARDED: return c.isRewardedAdBeingRequested;
        case AdType::REWARDED_INTERSTITIAL: return c.isRewardedInterstitialAdBeingRequested;
        case AdType::OPEN_AD: break;
    }
    // The app-open flag belongs to this component, not the controller, and is separate from the
    // controller's isOpenAdBeingRequested. The cast is needed because the method is const, so that
    // the const Allowed can call it, yet hands out a writable flag.
    return const_cast<FullScreenAds*>(this)->isOpenAdLoading;
}

// App-open has no flag of its own here and would get the rewarded interstitial's. OnLoaded and
// OnLoadFailed therefore return for app-open ads before they reach this method.
bool& FullScreenAds::Loaded(AdType type) const {
    AdController& c = *ads();
    switch (type) {
        case AdType::STATIC: return c.isStaticAdLoaded;
        case AdType::INTERSTITIAL: return c.isInterstitialLoaded;
        case AdType::REWARDED: return c.isRewardedAdLoaded;
        case AdType::REWARDED_INTERSTITIAL:
        case AdType::OPEN_AD: break;
    }
    return c.isRewardedInterstitialLoaded;
}

const std::string& FullScreenAds::UnitId(AdType type) const {
    const AdController::Settings& s = ads()->settings;
    switch (type) {
        case AdType::STATIC: return s.ANDROID_Static;
        case AdType::INTERSTITIAL: return s.ANDROID_Interstitial;
        case AdType::REWARDED: return s.ANDROID_Rewarded;
        case AdType::REWARDED_INTERSTITIAL: return s.ANDROID_Rewarded_Interstitial;
        case AdType::OPEN_AD: break;
    }
    return s.ANDROID_OPEN_ADS;
}

// A shown ad stays in its slot until it closes, so having an ad in the slot is not enough: one
// that is on screen does not count as available.
bool FullScreenAds::Held(AdType type) const {
    const SandboxAd* ad = HeldAd(type);
    return ad && ad->loaded() && !ad->showing();
}

bool FullScreenAds::Allowed(AdType type) const {
    const bool internet = AdConstants::GetInternetStatus();
    const bool adsKey = AdConstants::shouldDisplayAds();
    // An empty unit id switches a format off, whatever its show flag says.
    if (UnitId(type).empty() || !internet) return false;
    switch (type) {
        // Unlike the other three, static does not test its in-flight flag here. LoadAd answers a
        // refusal by clearing that flag and moving the chain on, which would be wrong while a
        // static load is still running, so LoadAd tests it separately. The two rewarded formats
        // ignore adsKey: they may load even when shouldDisplayAds is false.
        case AdType::STATIC: return adsKey && AdConstants::showStaticAd;
        case AdType::INTERSTITIAL: return adsKey && !InFlight(type) && AdConstants::showInterstitialAd;
        case AdType::REWARDED: return !InFlight(type) && AdConstants::showRewardedAd;
        case AdType::REWARDED_INTERSTITIAL: return !InFlight(type) && AdConstants::showRewardedInterstitialAd;
        case AdType::OPEN_AD: break;
    }
    return false;
}

// Runs the first loads in the order rewarded, static, interstitial, rewarded interstitial. LoadAd
// calls back here when a format is refused, so a refused format is skipped. With no internet, for
// example, a rewarded request passes through all four refusals within one call and ends with
// isFirstAdsFlowdone and canShowAds set.
void FullScreenAds::ChainNext(AdType ended) {
    AdController* c = ads();
    if (!c || c->isFirstAdsFlowdone) return;
    switch (ended) {
        case AdType::REWARDED: LoadAd(AdType::STATIC); break;
        case AdType::STATIC: LoadAd(AdType::INTERSTITIAL); break;
        case AdType::INTERSTITIAL: LoadAd(AdType::REWARDED_INTERSTITIAL); break;
        case AdType::REWARDED_INTERSTITIAL:
            c->isFirstAdsFlowdone = true;
            c->canShowAds = true;
            break;
        case AdType::OPEN_AD: break;
    }
}

// Starts the requests of the other family that LoadAd put aside while this one was loading. An
// app-open ad belongs to neither family and would be taken for a rewarded one, so callers return
// before this for it.
void FullScreenAds::ReleaseWaiting(AdType ended) {
    AdController* c = ads();
    if (!c) return;
    const bool interstitialFamily = InterstitialFamily(ended);
    const AdType sibling = ended == AdType::STATIC                  ? AdType::INTERSTITIAL
                           : ended == AdType::INTERSTITIAL          ? AdType::STATIC
                           : ended == AdType::REWARDED              ? AdType::REWARDED_INTERSTITIAL
                                                                    : AdType::REWARDED;
    // The family is idle only when both its formats are. If static ends while interstitial still
    // loads, the end of the interstitial load does the releasing.
    if (InFlight(sibling)) return;
    const AdType first = interstitialFamily ? AdType::REWARDED : AdType::STATIC;
    const AdType second = interstitialFamily ? AdType::REWARDED_INTERSTITIAL : AdType::INTERSTITIAL;
    // The order is fixed here and does not follow the list: with rewarded interstitial queued
    // before rewarded, rewarded is still requested first. The second may then load beside it,
    // since the two are of one family.
    for (AdType waiting : {first, second}) {
        auto& list = c->methodstobeloaded;
        const auto it = std::find(list.begin(), list.end(), waiting);
        if (it == list.end()) continue;
        // Erased before LoadAd, which may itself change the list and so invalidate the iterator.
        // If the other family has started loading again, LoadAd puts the request back.
        list.erase(it);
        LoadAd(waiting);
    }
}

void FullScreenAds::LoadAd(AdType type) {
    AdController* c = ads();
    if (!c) return;
    if (type == AdType::OPEN_AD) {
        RequestAndLoadOpenAd();
        return;
    }
    if (!Allowed(type)) {
        if (type == AdType::STATIC) c->isStaticAdBeingRequested = false;
        // A refused format has no load whose end could move the first-load chain on, so it is
        // moved on here. Once the chain is done this call does nothing.
        ChainNext(type);
        return;
    }
    if (type == AdType::STATIC && c->isStaticAdBeingRequested) return;
    // The family rule applies only after the first-load chain, which starts a format when the one
    // before it has ended or was refused.
    if (c->isFirstAdsFlowdone) {
        const bool otherFamilyLoading = InterstitialFamily(type)
                                            ? c->isRewardedAdBeingRequested || c->isRewardedInterstitialAdBeingRequested
                                            : c->isStaticAdBeingRequested || c->isInterstitialAdBeingRequested;
        auto& list = c->methodstobeloaded;
        if (otherFamilyLoading) {
            // A format waits at most once: two static requests made during a rewarded load leave
            // one entry and lead to one load.
            if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
            return;
        }
        // This request goes ahead now, so an older entry for the same format is removed; otherwise
        // ReleaseWaiting would request it a second time.
        std::erase(list, type);
    }
    // Asked last because it is more than a test: it can start the timed retry, which should happen
    // only for a request that passed the gates above.
    if (BackingOff(type)) return;
    c->AdLog(RequestLine(type));
    StartLoad(type);
}

// App-open ads stand outside the family rule: they are not put in methodstobeloaded, and their
// load does not hold back the other formats.
void FullScreenAds::RequestAndLoadOpenAd() {
    AdController* c = ads();
    if (!c) return;
    // One load at a time: a second request while one is on its way would only replace it.
    if (!AdConstants::shouldDisplayAds() || c->isOpenAdBeingRequested || isOpenAdLoading ||
        !AdConstants::GetInternetStatus() || c->settings.ANDROID_OPEN_ADS.empty() || !AdConstants::showAppOpenAd)
        return;
    if (BackingOff(AdType::OPEN_AD)) return;
    c->AdLog(RequestLine(AdType::OPEN_AD));
    StartLoad(AdType::OPEN_AD);
}

// Tells whether a request must wait, and if so makes sure one retry is under way. After a first
// failure at 100 s notBefore is 102; a request at 100.5 logs 2 S, the rounded-up 1.5, and is
// repeated by RetryAfter 1.5 s later.
bool FullScreenAds::BackingOff(AdType type) {
    Backoff& b = backoff_[Index(type)];
    const double now = Now();
    if (b.failures == 0 || now >= b.notBefore) return false;
    // Further requests during the wait are answered with true but start no second coroutine.
    if (!b.retryWaiting) {
        b.retryWaiting = true;
        if (AdController* c = ads())
            c->AdLog("------ " + AdController::AdTypeName(type) + " AD RETRIES IN " +
                     std::to_string(static_cast<int>(std::ceil(b.notBefore - now))) + " S -------");
        StartCoroutine(RetryAfter(type, b.notBefore - now));
    }
    return true;
}

Routine FullScreenAds::RetryAfter(AdType type, double seconds) {
    co_await WaitForSecondsRealtime{static_cast<float>(seconds)};
    // Cleared before LoadAd so that, if the deadline has not quite passed or a newer failure moved
    // it, BackingOff can start another wait. The retry passes through LoadAd's gates again, as
    // conditions may have changed meanwhile.
    backoff_[Index(type)].retryWaiting = false;
    LoadAd(type);
}

void FullScreenAds::Drop(AdType type) {
    Slot& slot = slots_[Index(type)];
    // The ad may be the one whose callback is running: it goes after this frame's callbacks.
    if (slot.ad) {
        const auto show = rewardShows_.find(slot.id);
        // Depends on OnClosed having marked the show as closed before it calls Drop.
        const bool rewardDue = show != rewardShows_.end() && show->second.closed && !show->second.earned;
        // A release time of 0 has already passed, so the next Update frees the ad. With a reward
        // due it is kept for kLateRewardSeconds, or until Update sees the reward as earned.
        retired_.push_back({std::move(slot.ad), slot.id, rewardDue ? Now() + kLateRewardSeconds : 0});
    }
    // Ids are handed out from 1 upwards, so 0 matches no ad's callbacks.
    slot.id = 0;
}

void FullScreenAds::StartLoad(AdType type) {
    // The previous ad leaves the slot first, which also cuts off its callbacks before the new id
    // is stored.
    Drop(type);
    InFlight(type) = true;
    // The id is captured by the callbacks and stored in the slot; the handlers compare the two. It
    // must not be reused, or a late callback of an older ad could act on a newer one.
    const uint64_t id = ++nextId_;
    // Each callback is posted to the main thread and reaches only the ad it was registered on.
    auto post = [type, id](auto handler) {
        return [type, id, handler](auto&&... args) {
            // Copies the arguments, because references such as the error message may no longer be
            // valid when the queue runs the task. The handler gets the component from Instance at
            // that moment and is skipped if it is gone.
            MainThreadQueue::Enqueue([=] {
                if (FullScreenAds* f = Instance) handler(*f, type, id, args...);
            });
        };
    };
    SandboxAd::Callbacks callbacks;
    callbacks.onLoaded = post([](FullScreenAds& f, AdType t, uint64_t i) { f.OnLoaded(t, i); });
    callbacks.onLoadFailed = post([](FullScreenAds& f, AdType t, uint64_t i, int code, const std::string& message) {
        f.OnLoadFailed(t, i, "code " + std::to_string(code) + ": " + message);
    });
    callbacks.onOpened = post([](FullScreenAds& f, AdType t, uint64_t i) { f.OnOpened(t, i); });
    callbacks.onShowFailed = post([](FullScreenAds& f, AdType t, uint64_t i, int code, const std::string& message) {
        f.OnShowFailed(t, i, "code " + std::to_string(code) + ": " + message);
    });
    callbacks.onClosed = post([](FullScreenAds& f, AdType t, uint64_t i) { f.OnClosed(t, i); });
    callbacks.onReward = post([](FullScreenAds& f, AdType t, uint64_t i) { f.OnRewardEarned(t, i); });
    // Read once per load: changing the setting later affects the next ad of a format, not one
    // already requested.
    if (ads()->sendAdPaidEvents)
        callbacks.onPaid = post([](FullScreenAds& f, AdType t, uint64_t i, const AdValue& v, const ResponseInfo& r) {
            f.OnPaid(t, i, v, r);
        });
    Slot& slot = slots_[Index(type)];
    slot.id = id;
    slot.ad = std::make_unique<SandboxAd>(AdController::AdTypeName(type), UnitId(type), std::move(callbacks), LoadSeed(id));
}

void FullScreenAds::OnLoaded(AdType type, uint64_t adId) {
    Slot& slot = slots_[Index(type)];
    AdController* c = ads();
    if (!c || slot.id != adId || !slot.ad) return;
    const EndTexts texts = Texts(type);
    const MobileAdsSandbox::Unit* unit = MobileAdsSandbox::FindUnit(AdController::AdTypeName(type));
    Log::Info(std::string(texts.success) + (unit ? unit->adapterClassName : ""));
    // A success wipes the failure count, so the next failure starts again with the shortest wait
    // of 2 s.
    backoff_[Index(type)] = {};
    InFlight(type) = false;
    c->AdLog(texts.loadedLine);
    switch (type) {
        // Expiry counts from the end of the load: an ad loaded at 100 s expires at 14500 s.
        // App-open returns here because it takes part in neither the chain nor the family rule.
        case AdType::OPEN_AD: _expireTime = Now() + kOpenAdLifetime; return;
        case AdType::STATIC: AdController::StaticAdLoaded(); break;
        case AdType::INTERSTITIAL: AdController::VideoAdLoaded(); break;
        case AdType::REWARDED:
            c->canShowAds = true;
            AdController::RewardedAdLoaded();
            break;
        case AdType::REWARDED_INTERSTITIAL: AdController::RewardedInterstitialAdLoaded(); break;
    }
    Loaded(type) = true;
    // Exactly one of the two goes on: the chain during the first loads, the waiting requests
    // afterwards. The in-flight flag must already be cleared, since LoadAd would otherwise still
    // see this family as loading and queue the other one again.
    if (!c->isFirstAdsFlowdone) ChainNext(type);
    else ReleaseWaiting(type);
}

void FullScreenAds::OnLoadFailed(AdType type, uint64_t adId, const std::string& error) {
    Slot& slot = slots_[Index(type)];
    AdController* c = ads();
    if (!c || slot.id != adId) return;
    const EndTexts texts = Texts(type);
    Log::Error(texts.failure + error);
    Backoff& b = backoff_[Index(type)];
    b.failures += 1;
    // Failures 1, 2, 3 give waits of 2, 4 and 8 s; the sixth gives 64, and the seventh's 128 is
    // cut to 64. Capping the exponent at 10 keeps the power small however long the failures go on.
    b.notBefore = Now() + std::min(kMaxBackoff, kFirstBackoff * std::pow(2.0, std::min(b.failures - 1, 10)));
    InFlight(type) = false;
    c->AdLog(texts.failedLine);
    Drop(type);
    switch (type) {
        // No new request is made here; the next one meets the back-off set above.
        case AdType::OPEN_AD: return;
        case AdType::STATIC: AdController::StaticAdLoadFailed(); break;
        case AdType::INTERSTITIAL: AdController::VideoAdLoadFailed(); break;
        case AdType::REWARDED:
            // Set on failure as on success, so a rewarded ad that cannot load does not keep
            // showing blocked.
            c->canShowAds = true;
            AdController::RewardedAdLoadFailed();
            break;
        case AdType::REWARDED_INTERSTITIAL: AdController::RewardedInterstitialAdLoadFailed(); break;
    }
    Loaded(type) = true;
    if (!c->isFirstAdsFlowdone) ChainNext(type);
    else ReleaseWaiting(type);
}

Routine FullScreenAds::LoadingAds() {
    if (AdConstants::isLowEndDevice || AdConstants::limitAds) {
        // Only this load is started here. While isFirstAdsFlowdone is false, ChainNext requests
        // the remaining formats one by one as loads end, without the fixed times used below.
        LoadAd(AdType::REWARDED);
        co_return;
    }
    // Requests go out at about 0 s for app-open, 1 s for rewarded, 3 s for interstitial, 5 s for
    // static and 7 s for rewarded interstitial. The waits do not depend on whether the earlier
    // loads have ended.
    LoadAd(AdType::OPEN_AD);
    co_await WaitForSecondsRealtime{1};
    LoadAd(AdType::REWARDED);
    co_await WaitForSecondsRealtime{2};
    // The controller is looked up again because it may have gone during the waits.
    if (AdController* c = ads()) {
        c->canShowAds = true;
        // From here the family rule replaces the chain. If the rewarded load is still running, the
        // interstitial request below is put in the waiting list and goes out through
        // ReleaseWaiting when that load ends.
        c->isFirstAdsFlowdone = true;
    }
    LoadAd(AdType::INTERSTITIAL);
    co_await WaitForSecondsRealtime{2};
    LoadAd(AdType::STATIC);
    co_await WaitForSecondsRealtime{2};
    LoadAd(AdType::REWARDED_INTERSTITIAL);
    co_await WaitForSecondsRealtime{2};
}
