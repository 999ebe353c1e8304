// The full-screen formats over the ads sandbox: loads and their outcomes, the family rule and the
// back-off, the interstitial after a sale, rewarded shows and their reward, the app-open ad on the
// application's return, and its expiry.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/mobile/full_screen_ads.h"
#include "game/mobile/remote_config.h"
#include "phone_layer_fixture.h"
#include "platform/core/app_focus.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/widgets/button.h"

namespace {

using AdType = AdController::AdType;
// SetUnits builds one sandbox unit for each entry, and the outcome test walks the same list, so a
// format left out here would be neither served nor covered there.
const AdType kFormats[] = {AdType::STATIC, AdType::INTERSTITIAL, AdType::REWARDED, AdType::REWARDED_INTERSTITIAL,
                           AdType::OPEN_AD};

// Both components sit on one game object: the controller keeps the settings, the queue and most
// request flags, while full loads, holds and shows the ads. Tests drive full and read the state of
// both.
class FullScreenAdsTest : public PhoneLayerTest {
protected:
    void SetUp() override {
        PhoneLayerTest::SetUp();
        AppFocus::Reset();
        // Real time plus an offset lets a test jump hours ahead without waiting. The lambda holds
        // this fixture, so TearDown has to take it out again.
        FullScreenAds::SteadyNow = [this] { return Time::realtimeAsDouble() + clockOffset; };
        // The units must be in place before the controller's first frame.
        SetUnits(1, 0.01);
        GameObject* object = GameObject::Create("AdController");
        ads = object->AddComponent<AdController>();
        full = object->AddComponent<FullScreenAds>();
        Frames(1);  // the controller's start: no site to ask, so the offline road, which allows ads
        // Ends any coroutine full began in that frame, so it cannot mix its own requests with
        // those of the test.
        full->StopAllCoroutines();
        ASSERT_TRUE(ads->isFirstAdsFlowdone);
        // Set only after the start, which has to find no internet to take the offline road; the
        // loads in the tests need it present.
        AdConstants::isInternetAvaialble = true;
        AdConstants::SetReachabilityForTests(1);
    }
    void TearDown() override {
        // The hook is static and outlives the fixture its lambda points to, so it is cleared
        // before anything else.
        FullScreenAds::SteadyNow = nullptr;
        AppFocus::Reset();
        PhoneLayerTest::TearDown();
    }
    // Every format served with `fill` after `latency` seconds; `tweak` changes one unit.
    static void SetUnits(double fill, double latency,
                         const std::function<void(MobileAdsSandbox::Unit&)>& tweak = nullptr) {
        // A fresh settings object replaces the earlier one whole, so a tweak made for one case
        // does not carry over to the next call.
        MobileAdsSandbox::Settings sdk;
        sdk.initLatencySeconds = 0.01;
        for (AdType t : kFormats) {
            MobileAdsSandbox::Unit u;
            u.format = AdController::AdTypeName(t);
            u.fill = fill;
            u.latencySeconds = latency;
            u.paidMicros = 1000;
            // Runs last and once for each format, so it can override every default, even the
            // format: a unit renamed to NONE leaves its format without a unit.
            if (tweak) tweak(u);
            sdk.units.push_back(u);
        }
        MobileAdsSandbox::SetSettings(sdk);
    }
    // Four flags live in the controller, but the app-open ad's is in full. The controller's
    // isOpenAdBeingRequested is not the one to use here: it is still true while that ad is on
    // screen.
    bool Loading(AdType t) const {
        switch (t) {
            case AdType::STATIC: return ads->isStaticAdBeingRequested;
            case AdType::INTERSTITIAL: return ads->isInterstitialAdBeingRequested;
            case AdType::REWARDED: return ads->isRewardedAdBeingRequested;
            case AdType::REWARDED_INTERSTITIAL: return ads->isRewardedInterstitialAdBeingRequested;
            case AdType::OPEN_AD: return full->isOpenAdLoading;
        }
        return false;
    }
    // True means that the load has ended, not that an ad came: with a fill of 0 it is true as
    // well, and also when no request went out. Use HeldAd to learn the outcome.
    bool Load(AdType t) {
        full->LoadAd(t);
        return RunUntil([&] { return !Loading(t); }, 5);
    }
    // Null means that no ad is on screen, which is how the tests check that nothing was shown.
    static GameObject* Panel() { return GameObject::Find("SandboxAd"); }
    // A failed ASSERT leaves only this helper, not the calling test, and needs a void return type.
    static void CloseAdPanel() {
        GameObject* close = GameObject::Find("closeAdButton");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Button>()->onClick.Invoke();
    }
    // Counts since the last ClearCapture, for tests where a line must appear exactly once and
    // Contains would say too little.
    static int Count(const std::string& fragment) {
        const auto lines = Log::Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }

    AdController* ads = nullptr;
    FullScreenAds* full = nullptr;
    // Seconds added to the clock of FullScreenAds; the engine's own time is not moved.
    double clockOffset = 0;
};

TEST_F(FullScreenAdsTest, EachFormatEndsItsLoadByTheSandboxsOutcome) {
    struct Outcome {
        const char* name;
        double fill, latency;
        bool unit, held;
        const char* logged;
    };
    // In the error row the fill of 1 plays no part, because the format's unit is renamed and the
    // request finds none. The slow row's 0.3 seconds leave time to see the request under way.
    const Outcome outcomes[] = {
        {"fill", 1, 0.01, true, true, "loaded with response : SandboxAdapter"},
        {"slow", 1, 0.3, true, true, "loaded with response : SandboxAdapter"},
        {"no fill", 0, 0.01, true, false, "code 3: No fill."},
        {"error", 1, 0.01, false, false, "code 1: No ad unit for"},
    };
    for (AdType t : kFormats)
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(AdController::AdTypeName(t) + " " + o.name);
            const std::string format = AdController::AdTypeName(t);
            SetUnits(o.fill, o.latency, [&](MobileAdsSandbox::Unit& u) {
                if (!o.unit && u.format == format) u.format = "NONE";
            });
            // A failure before holds the next request back; that is waited out here.
            ASSERT_TRUE(RunUntil([&] { return FullScreenAds::Now() >= full->RetryNotBefore(t); }, 10));
            // Cleared only after the wait, because fill and slow look for the same text and the
            // earlier load's line would satisfy the later check.
            Log::ClearCapture();
            full->LoadAd(t);
            ASSERT_TRUE(Loading(t)) << "the request went ahead";
            // Two frames are far shorter than 0.3 seconds, so the request must still be open; the
            // 0.01 second rows could already be done.
            if (o.latency > 0.1) {
                Frames(2);
                EXPECT_TRUE(Loading(t)) << "still on its way";
            }
            ASSERT_TRUE(RunUntil([&] { return !Loading(t); }, 5));
            // The slow row leaves an ad held, so finding none after the no-fill row also shows
            // that a new request gives up the old ad.
            EXPECT_EQ(full->HeldAd(t) != nullptr, o.held);
            EXPECT_TRUE(Log::Contains(o.logged));
            if (t == AdType::OPEN_AD) {
                EXPECT_EQ(full->IsAdAvailable(), o.held);
            }
            EXPECT_EQ(full->RetryNotBefore(t) > FullScreenAds::Now(), !o.held) << "a failure backs the format off";
        }
}

TEST_F(FullScreenAdsTest, AFailedFormatIsRetriedOnceAfterItsBackOffNotInALoop) {
    SetUnits(0, 0.01);
    ASSERT_TRUE(Load(AdType::INTERSTITIAL));
    // Kept so that the retry can be recognised later by the time moving past this value.
    const double retryAt = full->RetryNotBefore(AdType::INTERSTITIAL);
    EXPECT_NEAR(retryAt - FullScreenAds::Now(), FullScreenAds::kFirstBackoff, 0.1);
    Log::ClearCapture();
    for (int i = 0; i < 5; ++i) full->ShowInterstitialAd();  // each finds nothing and asks for a load
    EXPECT_FALSE(ads->isInterstitialAdBeingRequested);
    // Five calls during the back-off schedule a single retry and announce it once.
    EXPECT_EQ(Count("INTERSTITIAL AD RETRIES IN"), 1);
    // One retry when the back-off is over; it fails again and the wait doubles.
    ASSERT_TRUE(RunUntil([&] { return full->RetryNotBefore(AdType::INTERSTITIAL) > retryAt; }, 10));
    EXPECT_EQ(Count("REQUESTING INTERSITIAL AD"), 1);
    // The first failure waits kFirstBackoff and the second twice that. The tolerance allows for
    // the frames that pass between the failure and this line.
    EXPECT_NEAR(full->RetryNotBefore(AdType::INTERSTITIAL) - FullScreenAds::Now(), 2 * FullScreenAds::kFirstBackoff, 0.2);
    // A fill resets it; the next request waits out the doubled back-off first.
    SetUnits(1, 0.01);
    full->ShowInterstitialAd();
    // This covers the rest of the doubled wait and the load after it, hence the longer limit.
    ASSERT_TRUE(RunUntil([&] { return full->IsInterstitialAdAvailable() && !Loading(AdType::INTERSTITIAL); }, 15));
    // Exactly 0, not just a moment in the past: a fill removes the back-off altogether.
    EXPECT_EQ(full->RetryNotBefore(AdType::INTERSTITIAL), 0);
}

TEST_F(FullScreenAdsTest, TheFamiliesTakeTurnsAndAWaitingFormatIsListedOnce) {
    // 0.2 seconds keep the interstitial request open while the rewarded ad is asked for three
    // times.
    SetUnits(1, 0.2);
    full->LoadAd(AdType::INTERSTITIAL);
    for (int i = 0; i < 3; ++i) full->LoadAd(AdType::REWARDED);
    EXPECT_FALSE(ads->isRewardedAdBeingRequested);
    EXPECT_EQ(std::count(ads->methodstobeloaded.begin(), ads->methodstobeloaded.end(), AdType::REWARDED), 1);
    ASSERT_TRUE(RunUntil([&] { return !ads->isInterstitialAdBeingRequested; }));
    // The released request takes 0.2 seconds too, so it is still open at this point.
    EXPECT_TRUE(ads->isRewardedAdBeingRequested) << "the interstitial's end released it";
    EXPECT_TRUE(ads->methodstobeloaded.empty());
}

TEST_F(FullScreenAdsTest, TheFirstLoadChainRunsTheFormatsOneAfterAnother) {
    // SetUp has already finished the first flow, so both marks are put back to make this load
    // start the chain.
    ads->isFirstAdsFlowdone = false;
    ads->canShowAds = false;
    ads->settings.ANDROID_Rewarded_Interstitial.clear();  // the refused request still ends the chain
    full->LoadAd(AdType::REWARDED);
    ASSERT_TRUE(RunUntil([&] { return ads->isFirstAdsFlowdone; }));
    EXPECT_TRUE(ads->canShowAds);
    for (AdType t : {AdType::REWARDED, AdType::STATIC, AdType::INTERSTITIAL})
        EXPECT_NE(full->HeldAd(t), nullptr) << AdController::AdTypeName(t);
    // Its unit id was cleared above, so its request yields no ad, yet the flow was still marked
    // done.
    EXPECT_EQ(full->HeldAd(AdType::REWARDED_INTERSTITIAL), nullptr);
}

TEST_F(FullScreenAdsTest, AnInterstitialShowsAfterASaleAndNotAgainDuringItsCoolDown) {
    GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    RemoteConfig* remote = RemoteConfig::instance;
    ASSERT_NE(remote, nullptr);
    // Lets the component's start pass before its fields are set by hand.
    Frames(1);
    remote->isSellCarRemote = true;
    remote->isCarSellAd = true;
    remote->sellCarAdsDelay = 5;
    ASSERT_TRUE(Load(AdType::INTERSTITIAL));
    int closed = 0;
    // The event is static and the lambda refers to a local counter, so it has to be removed before
    // the test ends.
    AdController::videoAdClosedMethod.Add(this, "closed", [&] { ++closed; });

    remote->SellCarInterstitialAd();
    ASSERT_TRUE(RunUntil([&] { return Log::Contains("(------ SHOWING INTERSTITIAL AD ------"); }));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    CloseAdPanel();
    // Closing also starts the next load. Waiting until that ad is held makes sure that the sale
    // below is stopped by the cool-down and not by the lack of an ad.
    ASSERT_TRUE(RunUntil([&] { return closed == 1 && full->HeldAd(AdType::INTERSTITIAL) && !Loading(AdType::INTERSTITIAL); }));
    EXPECT_EQ(Panel(), nullptr);

    Log::ClearCapture();
    remote->SellCarInterstitialAd();  // within the cool-down
    Frames(3);
    EXPECT_TRUE(Log::Contains("================== Ads Disable =================="));
    EXPECT_EQ(full->shows["INTERSTITIAL"], 1);

    // 5.5 seconds outlast the sellCarAdsDelay of 5 set above.
    Engine::Get().RunSeconds(5.5);  // the cool-down is over: the next sale shows the new one
    remote->SellCarInterstitialAd();
    EXPECT_EQ(full->shows["INTERSTITIAL"], 2);
    EXPECT_NE(Panel(), nullptr);
    AdController::videoAdClosedMethod.Remove(this, "closed");
}

TEST_F(FullScreenAdsTest, ACountdownShowsOnlyTheAdItCountedFor) {
    ads->settings.showAdsCounter = true;
    ASSERT_TRUE(Load(AdType::STATIC));
    full->ShowStaticAd();
    EXPECT_EQ(Panel(), nullptr) << "the countdown runs first";
    // With scaled time stopped, a countdown that used it would not end and the wait below would
    // run out.
    Time::setTimeScale(0);  // the countdown counts real time
    ASSERT_TRUE(RunUntil([&] { return Panel() != nullptr; }, 5));
    Time::setTimeScale(1);
    CloseAdPanel();
    // The second half needs a new ad held, or there would be nothing to start a countdown for.
    ASSERT_TRUE(RunUntil([&] { return full->HeldAd(AdType::STATIC) && !Loading(AdType::STATIC); }));

    // The held ad is replaced during the countdown: nothing stale is shown, a new load starts.
    full->ShowStaticAd();
    // The new request takes the place of the ad the countdown was started for; an ad arriving from
    // it must not be shown in its stead.
    full->LoadAd(AdType::STATIC);
    ASSERT_TRUE(RunUntil([&] { return Log::Contains("STATIC AD WENT AWAY DURING THE COUNTDOWN"); }, 5));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(full->shows["STATIC"], 1);
}

TEST_F(FullScreenAdsTest, ARewardIsPaidOnceAndOnlyWhenEarnedHoweverItsCallbacksCome) {
    struct Case {
        const char* name;
        double rewardAfter, rewardDelay;
        bool closeTwice;
        int paid, cancelled;
    };
    // Each case closes the ad right after it opened. A reward due after 30 seconds is therefore
    // not earned: 0 paid, 1 cancelled. One reported 0.6 seconds late finds the cancel already
    // sent, so both counts end at 1.
    const Case cases[] = {
        {"completed", 0, 0, false, 1, 0},
        {"skipped", 30, 0, false, 0, 1},
        {"closed twice", 0, 0, true, 1, 0},
        // Reported after the decision: the cancel came first, the reward is still paid.
        {"reward after the close", 0, 0.6, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUnits(1, 0.01, [&](MobileAdsSandbox::Unit& u) {
            u.rewardAfterSeconds = c.rewardAfter;
            u.rewardDelaySeconds = c.rewardDelay;
        });
        // New counters for each case; the handlers refer to them, so they are removed at the end
        // of the loop body, before the counters go away.
        int gave = 0, cancelled = 0;
        AdController::gaveRewardMethod.Add(this, "t", [&] { ++gave; });
        AdController::cancelRewardedAdMethod.Add(this, "t", [&] { ++cancelled; });
        ASSERT_TRUE(Load(AdType::REWARDED));
        // Taken before the show, because after the close AdId already names the replacement; the
        // wait below relies on that change.
        const uint64_t id = full->AdId(AdType::REWARDED);
        full->ShowRewardedAd();
        ASSERT_NE(Panel(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return Log::Contains("(------ SHOWING REWARDED AD ------"); }));
        CloseAdPanel();
        ASSERT_TRUE(RunUntil([&] { return full->AdId(AdType::REWARDED) != id; }));
        // The repeated close carries the old id while the slot already belongs to another ad, and
        // it must change neither count.
        if (c.closeTwice) full->OnClosed(AdType::REWARDED, id);
        ASSERT_TRUE(RunUntil([&] { return gave + cancelled >= c.paid + c.cancelled; }, 5));
        // The wait above stops as soon as the expected sum is reached; this further second gives a
        // surplus callback time to show up in the counts.
        Engine::Get().RunSeconds(1);
        EXPECT_EQ(gave, c.paid);
        EXPECT_EQ(cancelled, c.cancelled);
        if (c.paid == 1) {
            full->OnRewardEarned(AdType::REWARDED, id);  // a repeated report pays nothing more
            EXPECT_EQ(gave, 1);
        }
        AdController::gaveRewardMethod.Remove(this, "t");
        AdController::cancelRewardedAdMethod.Remove(this, "t");
        // Lets the replacement load finish, so that the next case's Load sends its own request
        // with its own unit.
        ASSERT_TRUE(RunUntil([&] { return !Loading(AdType::REWARDED); }));
    }
}

TEST_F(FullScreenAdsTest, NothingToShowGivesOneNoAdReactionAfterTheLastRequest) {
    SetUnits(0, 0.01);
    int none = 0;
    AdController::noRewardedVideoMethod.Add(this, "t", [&] { ++none; });
    // Two shows find nothing and two requests fail, yet only one reaction may come.
    full->ShowRewardedAd();
    full->ShowRewardedInterstitialAd();
    Engine::Get().RunSeconds(1);
    EXPECT_EQ(none, 1);
    EXPECT_TRUE(ads->showNoAdAvailable);
    AdController::noRewardedVideoMethod.Remove(this, "t");
}

TEST_F(FullScreenAdsTest, TheRewardedInterstitialRequestAlternatesWithTheRewardedAd) {
    std::vector<AdType> shown;
    for (int i = 0; i < 3; ++i) {
        // Both ads are held in every round, so the choice comes from the alternation and not from
        // one of them missing.
        ASSERT_TRUE(Load(AdType::REWARDED));
        ASSERT_TRUE(Load(AdType::REWARDED_INTERSTITIAL));
        // Read before the show, so the ad that opens can be recognised by its id.
        const uint64_t r = full->AdId(AdType::REWARDED), ri = full->AdId(AdType::REWARDED_INTERSTITIAL);
        full->ShowRewardedInterstitialAd();
        shown.push_back(full->currentShowId() == r ? AdType::REWARDED : AdType::REWARDED_INTERSTITIAL);
        // The line above takes any id other than r for the rewarded interstitial; this makes sure
        // that it really is.
        ASSERT_TRUE(full->currentShowId() == r || full->currentShowId() == ri);
        using Shown = AdConstants::RewardedAdsShowState;
        const Shown opened = shown.back() == AdType::REWARDED ? Shown::Rewarded : Shown::RewardedInterstitial;
        // The mark is set when the ad opens and decides the next round's choice, so the ad may not
        // be closed before it.
        ASSERT_TRUE(RunUntil([&] { return AdConstants::previousRewardedAdShown == opened; }));
        CloseAdPanel();
        ASSERT_TRUE(RunUntil([&] { return Panel() == nullptr && !Loading(AdType::REWARDED) && !Loading(AdType::REWARDED_INTERSTITIAL); }));
    }
    EXPECT_EQ(shown, (std::vector<AdType>{AdType::REWARDED_INTERSTITIAL, AdType::REWARDED, AdType::REWARDED_INTERSTITIAL}));
}

TEST_F(FullScreenAdsTest, TheAppOpenAdShowsWhenTheGameComesBackWithOneHeld) {
    AppFocus::Notify(true);  // the launch's own focus is no return
    EXPECT_EQ(ads->requests["OPEN_AD"], 0);

    // Nothing held: the return asks for one, and a second return meanwhile asks for no second.
    SetUnits(1, 0.3);
    // Losing the focus and gaining it again makes a return. The 0.3 seconds of latency keep the
    // first request open across the second one.
    AppFocus::Notify(false);
    AppFocus::Notify(true);
    ASSERT_TRUE(full->isOpenAdLoading);
    const uint64_t first = full->AdId(AdType::OPEN_AD);
    AppFocus::Notify(false);
    AppFocus::Notify(true);
    // Another request would have brought another id.
    EXPECT_EQ(full->AdId(AdType::OPEN_AD), first);
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return full->IsAdAvailable(); }));

    // Held: the next return shows it, and only once while it is on screen.
    AppFocus::Notify(false);
    AppFocus::Notify(true);
    ASSERT_NE(Panel(), nullptr);
    // This flag stays true while the ad is on screen and falls after the close, as the wait
    // further down shows.
    EXPECT_TRUE(ads->isOpenAdBeingRequested);
    AppFocus::Notify(false);
    AppFocus::Notify(true);
    EXPECT_EQ(full->shows["OPEN_AD"], 1);
    CloseAdPanel();
    // The close loads a successor, which the next part needs to have held.
    ASSERT_TRUE(RunUntil([&] { return !ads->isOpenAdBeingRequested && full->IsAdAvailable(); }));

    // Right after another full-screen ad the first chance only clears the mark.
    AdConstants::IsAdWasShowing = true;
    // An ad is held here, so only the mark can keep it back; the second call finds the mark gone
    // and shows it.
    full->ShowAdIfAvailable();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    full->ShowAdIfAvailable();
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(FullScreenAdsTest, AnAppOpenAdExpiresAfterFourHoursOnTheSteadyClock) {
    ASSERT_TRUE(Load(AdType::OPEN_AD));
    const uint64_t first = full->AdId(AdType::OPEN_AD);
    // One second short of the lifetime, which leaves room for the moments that have passed since
    // the load.
    clockOffset = FullScreenAds::kOpenAdLifetime - 1;
    EXPECT_TRUE(full->IsAdAvailable());
    // An ad whose age has reached the lifetime counts as expired, not only one that is past it.
    clockOffset = FullScreenAds::kOpenAdLifetime;
    EXPECT_FALSE(full->IsAdAvailable());
    full->ShowAdIfAvailable();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_NE(full->AdId(AdType::OPEN_AD), first) << "a new one is asked for";
    // The offset stays in place, so the new ad counts as fresh only because its age is measured
    // from its own load on the shifted clock.
    ASSERT_TRUE(RunUntil([&] { return full->IsAdAvailable(); }));
}

TEST_F(FullScreenAdsTest, CallbacksOfADestroyedControllerReachNothing) {
    // The answer must come after the object is destroyed: it takes 0.05 seconds, and only a single
    // frame runs before the controller is gone.
    SetUnits(1, 0.05);
    int loaded = 0;
    AdController::videoAdLoadMethod.Add(this, "t", [&] { ++loaded; });
    full->LoadAd(AdType::INTERSTITIAL);
    // After the next frame ads and full point to destroyed components and must not be used again.
    Destroy(ads->gameObject());
    Frames(1);
    EXPECT_EQ(FullScreenAds::Instance, nullptr);
    // Well past the 0.05 second latency, so the sandbox's answer has had its time to arrive. The
    // static event would still reach the handler if anything raised it.
    Engine::Get().RunSeconds(0.3);
    EXPECT_EQ(loaded, 0);
    AdController::videoAdLoadMethod.Remove(this, "t");
}

}  // namespace
