// The remote settings: fetched from a loopback server every 10 s of game time, their keys read
// with the documented defaults, the cool-downs clamped; and the interstitials they let through
// after a sale and a night's sleep.
#include <gtest/gtest.h>

#include "game/mobile/ad_controller.h"
#include "game/mobile/remote_config.h"
#include "phone_layer_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace {

// Each test calls Serve with an address, then Make, then Poll. The service settings are static, so
// they have to be in place before the component's first poll comes due.
class RemoteConfigTest : public PhoneLayerTest {
protected:
    // Builds a fresh Settings object, so whatever is not set here takes its default rather than a
    // value from an earlier call. The 2 s timeout bounds how long a fetch can hold up a test.
    void Serve(const std::string& url) {
        RemoteSettingsService::Settings s;
        s.url = url;
        s.timeoutSeconds = 2;
        RemoteSettingsService::SetSettings(s);
    }
    RemoteConfig* Make() { return GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>(); }
    // One polling cycle: 10 s of game time, then the answer from the worker.
    void Poll(RemoteConfig* remote) {
        // Read before the clock moves, because the worker may have answered by the time RunSeconds
        // returns. Read later, the count could already include this fetch and the wait below would
        // run out.
        const int before = remote->fetches;
        // The extra 0.1 s carries the clock past the poll moment even if the frame steps do not
        // add up to the period exactly.
        Engine::Get().RunSeconds(RemoteConfig::kPollSeconds + 0.1);
        ASSERT_TRUE(RunUntil([&] { return remote->fetches > before; }));
    }
};

TEST_F(RemoteConfigTest, FetchedValuesAreReadWithTheirDefaultsAndRanges) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool sell, sleep;
        int sellDelay, sleepDelay;
        const char* line;
    };
    // A missing key and a wrongly typed one both give the default, false for a switch and 30 for a
    // delay; 2.5 is not cut down to 2. A whole number out of range is clamped instead: 99999999999
    // becomes kMaxDelay and -4 becomes 0.
    const Case cases[] = {
        {"all four", 200, R"({"isSellCarRemote": true, "sellCarAdsDelay": 45, "isSleepRemote": false, "sleepAdsDelay": 12})",
         true, false, 45, 12, "isSellCarRemote_True"},
        {"keys missing", 200, R"({"isSleepRemote": true})", false, true, 30, 30, "sellCarAdsDelay Key Doen't exists"},
        {"cool-downs out of range", 200, R"({"isSellCarRemote": true, "sellCarAdsDelay": 99999999999, "sleepAdsDelay": -4})",
         true, false, RemoteConfig::kMaxDelay, 0, "is clamped to"},
        {"wrong types", 200, R"({"isSellCarRemote": "yes", "sellCarAdsDelay": 2.5})", false, false, 30, 30,
         "isSellCarRemote is not true or false"},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        // Without this, a line logged for an earlier row could satisfy the Contains checks of the
        // current one.
        Log::ClearCapture();
        // Lives until the end of the loop body, so it is still listening while Poll waits.
        LoopbackServer server(c.status, c.body);
        Serve(server.Url());
        RemoteConfig* remote = Make();
        Poll(remote);
        EXPECT_TRUE(Log::Contains("Fetch completed successfully!")) << c.what;
        EXPECT_EQ(remote->isSellCarRemote, c.sell) << c.what;
        EXPECT_EQ(remote->isSleepRemote, c.sleep) << c.what;
        EXPECT_EQ(remote->sellCarAdsDelay, c.sellDelay) << c.what;
        EXPECT_EQ(remote->sleepAdsDelay, c.sleepDelay) << c.what;
        EXPECT_TRUE(Log::Contains(c.line)) << c.what;
    }
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheValuesInForce) {
    struct Case {
        const char* what;
        int status;  // 0: nothing listens
        std::string body;
        const char* reason;
    };
    // The last two rows answer 200, so a good status is not enough: the body must parse and its
    // top level must be an object. [true] is valid JSON but an array.
    const Case cases[] = {
        {"unreachable", 0, "", "Fetch failed for unknown reason"},
        {"server error", 500, "{}", "the server answered 500"},
        {"not JSON", 200, "<html>", "the answer is not JSON"},
        {"not an object", 200, "[true]", "the answer is not a JSON object"},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Log::ClearCapture();
        std::unique_ptr<LoopbackServer> server;
        if (c.status) server = std::make_unique<LoopbackServer>(c.status, c.body);
        Serve(server ? server->Url() : ClosedUrl());
        RemoteConfig* remote = Make();
        // true and 7 differ from the defaults false and 30, so a failed fetch that fell back to
        // the defaults would be noticed.
        remote->isSellCarRemote = true;
        remote->sellCarAdsDelay = 7;
        // Poll returns here too, because a failed fetch also raises the fetches count.
        Poll(remote);
        EXPECT_TRUE(Log::Contains("Fetch encountered an error.")) << c.what;
        EXPECT_TRUE(Log::Contains(c.reason)) << c.what;
        EXPECT_TRUE(remote->isSellCarRemote) << c.what;
        EXPECT_EQ(remote->sellCarAdsDelay, 7) << c.what;
    }
}

TEST_F(RemoteConfigTest, ThePollWaitsOnGameTime) {
    LoopbackServer server(200, R"({"isSellCarRemote": true})");
    Serve(server.Url());
    RemoteConfig* remote = Make();
    Time::setTimeScale(0);
    // Three polling periods' worth of time, yet at scale 0 no game time passes and no request goes
    // out.
    Engine::Get().RunSeconds(30);
    // The condition can't come true, so this waits out its full limit and gives a stray request
    // from the worker time to arrive before the hits are read.
    RunUntil([] { return false; }, 0.1);
    EXPECT_EQ(server.hits.load(), 0);
    Time::setTimeScale(1);
    Poll(remote);
    EXPECT_EQ(server.hits.load(), 1);
}

class RemoteInterstitialTest : public RemoteConfigTest {
protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        // The sale test runs past the 10 s poll period. With nothing listening, such a fetch fails
        // and leaves the values set below in force.
        Serve(ClosedUrl());
        ads = GameObject::Create("AdController")->AddComponent<AdController>();
        remote = Make();
        Frames(1);  // both start: the cool-downs are over, the probe found nothing to ping
        // Drops whatever was requested while starting, so Offers counts from zero.
        ads->requests.clear();
        remote->isSellCarRemote = remote->isSleepRemote = true;
        remote->sellCarAdsDelay = 20;
        remote->sleepAdsDelay = 5;
    }
    // Indexing yields 0 when no interstitial has been requested since the clear.
    int Offers() { return ads->requests["INTERSTITIAL"]; }
    AdController* ads = nullptr;
    RemoteConfig* remote = nullptr;
};

TEST_F(RemoteInterstitialTest, ASecondSaleWithinTheCoolDownIsRefused) {
    remote->SellCarInterstitialAd();
    EXPECT_EQ(Offers(), 1);
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnGameOver);
    Engine::Get().RunSeconds(10);
    remote->SellCarInterstitialAd();
    EXPECT_EQ(Offers(), 1);
    EXPECT_TRUE(Log::Contains("================== Ads Disable =================="));
    // 10 + 10.5 = 20.5 s since the first sale, just over the 20 s cool-down. The refused attempt
    // at 10 s must not restart it, or only 10.5 s would have passed here.
    Engine::Get().RunSeconds(10.5);
    remote->SellCarInterstitialAd();
    EXPECT_EQ(Offers(), 2);
}

TEST_F(RemoteInterstitialTest, SaleAndSleepCoolDownsAreIndependentAndStopWhilePaused) {
    remote->SellCarInterstitialAd();
    remote->SleepInterstitialAd();
    EXPECT_EQ(Offers(), 2);
    Time::setTimeScale(0);
    Engine::Get().RunSeconds(60);
    remote->SleepInterstitialAd();
    EXPECT_EQ(Offers(), 2);
    Time::setTimeScale(1);
    // 5.5 s is past the sleep cool-down of 5 but short of the sale's 20, so of the two calls below
    // one is offered and the count goes from 2 to 3.
    Engine::Get().RunSeconds(5.5);
    remote->SleepInterstitialAd();
    remote->SellCarInterstitialAd();  // its 20 s are not over
    EXPECT_EQ(Offers(), 3);
}

TEST_F(RemoteInterstitialTest, BeforeAnyFetchBothSwitchesAreOff) {
    RemoteConfig* fresh = GameObject::Create("RemoteConfig2")->AddComponent<RemoteConfig>();
    Frames(1);
    EXPECT_EQ(RemoteConfig::instance, remote);  // the first that woke serves
    // The calls go by the switches of the object they are made on. SetUp turned on those of the
    // serving instance, so reading them from there would give offers.
    fresh->SellCarInterstitialAd();
    fresh->SleepInterstitialAd();
    EXPECT_EQ(Offers(), 0);
}

}  // namespace
