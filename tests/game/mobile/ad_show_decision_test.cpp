// The show gate: which format an ad moment asks for and what answers it, over the switches, the
// stored "ADS_KEY", the internet status and the pause counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mobile/ad_controller.h"
#include "phone_layer_fixture.h"
#include "platform/core/game_object.h"

namespace {

// Replaces each way of showing something with a recorder that appends a name. A test can then
// check what was asked for, how often and in which order, with no ad involved.
class AdShowDecisionTest : public PhoneLayerTest {
protected:
    void SetUp() override {
        PhoneLayerTest::SetUp();
        ads = GameObject::Create("AdController")->AddComponent<AdController>();
        // Builds a recorder for one name. The closure keeps the bare pointer, which works because
        // the names passed in are string literals and outlive the test.
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        AdFormatSeams::ShowStaticAd = record("static");
        AdFormatSeams::ShowInterstitialAd = record("interstitial");
        AdFormatSeams::ShowRewardedAd = record("rewarded");
        AdFormatSeams::ShowRewardedInterstitialAd = record("rewardedInterstitial");
        AdFormatSeams::ShowAdIfAvailable = record("appOpen");
        AdFormatSeams::showNoRewardedAdDialog = record("noAd");
        // The dialog receives a flag for a rewarded moment. It is recorded under two names so that
        // a cross promotion with the wrong flag fails the comparison.
        AdFormatSeams::ShowCrossPromoDialog = [this](bool rewarded) { calls.push_back(rewarded ? "crossRewarded" : "cross"); };
    }
    AdController* ads = nullptr;
    std::vector<std::string> calls;
};

// One setting of everything the gate looks at. The defaults let each ad through and leave cross
// promotion off, so a case names just what differs from that.
struct Switches {
    bool adsKey = true, canShow = true, internet = true, crossPromo = false;
    bool staticAd = true, interstitial = true, rewarded = true, rewardedInterstitial = true, appOpen = true;
};

// Runs each row through ChangeState and compares the recorded calls exactly, so a fallback that
// fires twice fails as well. With rewarded cleared, OnRewarded goes to the rewarded interstitial.
// With both cleared it ends in one "noAd" and does not bounce back to rewarded.
TEST_F(AdShowDecisionTest, EachMomentAsksForItsFormatAndFallsBackByTheTable) {
    using S = AdConstants::States;
    struct Case {
        const char* what;
        S moment;
        Switches sw;
        std::vector<std::string> expected;
    };
    Switches offline;
    offline.internet = false;
    // The settings build on copies of one another, so this one is offline and also has cross
    // promotion switched on.
    Switches offlineCross = offline;
    offlineCross.crossPromo = true;
    Switches noInterstitial;
    noInterstitial.interstitial = false;
    Switches noInterstitialNoStatic = noInterstitial;
    noInterstitialNoStatic.staticAd = false;
    // With both ads cleared, cross promotion is the last thing left to answer. It is switched on
    // so that the end of the chain leaves a trace in the list.
    noInterstitialNoStatic.crossPromo = true;
    Switches adsOff;
    adsOff.adsKey = false;
    // Lets the case tell a stopped ad apart from a moment that asked for nothing: the first is
    // recorded as "cross", the second leaves the list empty.
    adsOff.crossPromo = true;
    Switches notYet;
    notYet.canShow = false;
    notYet.crossPromo = true;
    Switches noRewarded;
    noRewarded.rewarded = false;
    Switches noRewardedAtAll = noRewarded;
    noRewardedAtAll.rewardedInterstitial = false;
    Switches noRewardedInterstitial;
    noRewardedInterstitial.rewardedInterstitial = false;
    Switches noAppOpen;
    noAppOpen.appOpen = false;
    Switches withCross;
    withCross.crossPromo = true;
    // In a row, the first empty braces stand for the default switches and empty braces at the end
    // for no call at all.
    const Case cases[] = {
        {"sale or sleep", S::OnGameOver, {}, {"interstitial"}},
        {"offline: nothing, cross promotion needs the internet too", S::OnGameOver, offlineCross, {}},
        {"offline, no cross promotion component", S::OnGameOver, offline, {}},
        {"interstitial cleared: the static ad's gate", S::OnGameOver, noInterstitial, {"static"}},
        {"both cleared: cross promotion once", S::OnGameOver, noInterstitialNoStatic, {"cross"}},
        {"ADS_KEY 0 stops the interstitial", S::OnGameOver, adsOff, {"cross"}},
        {"before the start-up load", S::OnGameOver, notYet, {"cross"}},
        {"playing", S::OnPlaying, {}, {"static"}},
        {"main menu", S::OnMainMenu, {}, {"static"}},
        {"half summary", S::OnHalfSummaryMenu, {}, {"static"}},
        {"ADS_KEY 0 stops the static ad", S::OnPlaying, adsOff, {"cross"}},
        {"became active", S::OnBecomeActive, {}, {"static"}},
        {"rewarded", S::OnRewarded, {}, {"rewarded"}},
        {"ADS_KEY 0 does not stop rewarded", S::OnRewarded, adsOff, {"rewarded"}},
        {"rewarded cleared: the rewarded interstitial", S::OnRewarded, noRewarded, {"rewardedInterstitial"}},
        {"both rewarded cleared: the no-ad routine once", S::OnRewarded, noRewardedAtAll, {"noAd"}},
        {"rewarded offline: the no-ad routine", S::OnRewarded, offline, {"noAd"}},
        {"rewarded interstitial", S::OnRewardedInterstitial, {}, {"rewardedInterstitial"}},
        {"rewarded interstitial cleared: rewarded", S::OnRewardedInterstitial, noRewardedInterstitial, {"rewarded"}},
        {"both cleared from the other side", S::OnRewardedInterstitial, noRewardedAtAll, {"noAd"}},
        {"more games", S::OnMoreGames, withCross, {}},
        {"default", S::Default, withCross, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Each value the gate reads is written anew for every row, so a row does not depend on the
        // one before it. OnPause is left out of the table because its answer follows a running
        // counter.
        Prefs::SetInt("ADS_KEY", c.sw.adsKey ? 1 : 0);
        ads->canShowAds = c.sw.canShow;
        ads->showCrossPromotions = c.sw.crossPromo;
        AdConstants::isInternetAvaialble = c.sw.internet;
        // The network stays reachable in all rows, so "offline" here means the probe's flag alone.
        // The network going away has its own test.
        AdConstants::SetReachabilityForTests(1);
        AdConstants::showStaticAd = c.sw.staticAd;
        AdConstants::showInterstitialAd = c.sw.interstitial;
        AdConstants::showRewardedAd = c.sw.rewarded;
        AdConstants::showRewardedInterstitialAd = c.sw.rewardedInterstitial;
        AdConstants::showAppOpenAd = c.sw.appOpen;
        // ChangeState takes no argument; it reads the moment from this shared state, so the state
        // has to be set first.
        AdConstants::currentState = c.moment;
        ads->ChangeState();
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

TEST_F(AdShowDecisionTest, PausesAlternateStaticAndInterstitialFromTheCounter) {
    AdConstants::isInternetAvaialble = true;
    AdConstants::SetReachabilityForTests(1);
    ads->canShowAds = true;
    AdConstants::currentState = AdConstants::States::OnPause;
    for (int i = 0; i < 4; ++i) ads->ChangeState();
    // The same moment gives different answers on successive calls, because the counter is carried
    // from one pause to the next. Resetting it at each pause would repeat the same format.
    EXPECT_EQ(calls, (std::vector<std::string>{"static", "interstitial", "static", "interstitial"}));
    EXPECT_EQ(ads->staticAdCount, 5);
}

TEST_F(AdShowDecisionTest, TheInternetStatusNeedsTheProbeAndANetworkNow) {
    ads->canShowAds = true;
    AdConstants::currentState = AdConstants::States::OnGameOver;
    AdConstants::isInternetAvaialble = true;
    AdConstants::SetReachabilityForTests(0);  // the probe worked, the network went since
    ads->ChangeState();
    EXPECT_TRUE(calls.empty());
    // A refused request is still noted, both as the last decision and in the count per format. The
    // log of requests is therefore not a count of ads shown.
    EXPECT_EQ(ads->lastShowDecision, "INTERSTITIAL refused");
    EXPECT_EQ(ads->requests["INTERSTITIAL"], 1);
}

TEST_F(AdShowDecisionTest, BecomingActiveShowsNothingWhenSwitchedOff) {
    AdConstants::isInternetAvaialble = true;
    AdConstants::SetReachabilityForTests(1);
    ads->canShowAds = true;
    // The rest of the gate is open, and the table above gets "static" for this same moment. The
    // empty list is therefore due to this switch alone.
    ads->showAdsOnBecomeActive = false;
    AdConstants::currentState = AdConstants::States::OnBecomeActive;
    ads->ChangeState();
    EXPECT_TRUE(calls.empty());
}

TEST_F(AdShowDecisionTest, TheAppOpenAdWaitsForARunningShowAndItsSwitch) {
    AdConstants::isInternetAvaialble = true;
    AdConstants::SetReachabilityForTests(1);
    ads->canShowAds = true;
    // Each of the first two calls has exactly one thing in its way, first the running request and
    // then the cleared switch. The third has neither, so a single entry is expected from three
    // calls.
    ads->isOpenAdBeingRequested = true;
    ads->ShowAd(AdController::AdType::OPEN_AD);
    ads->isOpenAdBeingRequested = false;
    AdConstants::showAppOpenAd = false;
    ads->ShowAd(AdController::AdType::OPEN_AD);
    AdConstants::showAppOpenAd = true;
    ads->ShowAd(AdController::AdType::OPEN_AD);
    EXPECT_EQ(calls, std::vector<std::string>{"appOpen"});
}

}  // namespace
