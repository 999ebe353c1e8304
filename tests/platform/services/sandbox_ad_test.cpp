// The ads sandbox: loads decided by the unit's fill, every callback from a worker thread (as the
// real SDKs call), and a shown ad as a full-screen panel whose close button ends it.
#include "platform/services/sandbox_ad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_query.h"
#include "support/engine_fixture.h"

namespace {

// Both units live in the settings of MobileAdsSandbox, which are static and outlast a test, so
// TearDown resets them before the base class takes the engine down.
class SandboxAdTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MobileAdsSandbox::Settings s;
        MobileAdsSandbox::Unit filled;
        filled.format = "REWARDED";
        filled.latencySeconds = 0.01;
        filled.paidMicros = 12000;
        filled.precision = "PRECISE";
        // Copied from the filled unit, so the two differ in format and fill alone. A fill of 0
        // makes each load fail.
        MobileAdsSandbox::Unit empty = filled;
        empty.format = "INTERSTITIAL";
        empty.fill = 0;
        s.units = {filled, empty};
        MobileAdsSandbox::SetSettings(s);
    }
    void TearDown() override {
        MobileAdsSandbox::Reset();
        EngineTest::TearDown();
    }
    // Waits (real time) for a worker's answer.
    static bool Await(const std::atomic<int>& counter, int value) {
        // Sleeps 1 ms between looks, up to 2000 times, so a missing answer costs about two seconds
        // and then fails the check instead of hanging the run.
        for (int i = 0; i < 2000 && counter.load() < value; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return counter.load() >= value;
    }
};

TEST_F(SandboxAdTest, TheUnitsFillDecidesTheLoad) {
    struct Case {
        const char* format;
        const char* unit;
        bool loads;
        int code;
    };
    // Code 3 answers a known unit without fill. Code 1 answers a request that matches no unit,
    // here an unlisted format or an empty unit id.
    const Case cases[] = {{"REWARDED", "unit", true, 0}, {"INTERSTITIAL", "unit", false, 3}, {"BANNER", "unit", false, 1},
                          {"REWARDED", "", false, 1}};
    for (const Case& c : cases) {
        std::atomic<int> answers{0};
        std::atomic<int> code{0};
        SandboxAd::Callbacks cb;
        cb.onLoaded = [&] { ++answers; };
        cb.onLoadFailed = [&](int e, const std::string&) {
            // Stored before the counter goes up, so once Await returns the main thread reads the
            // finished code.
            code = e;
            ++answers;
        };
        // Declared after the counters and callbacks, so it is destroyed before the locals that its
        // callbacks refer to.
        SandboxAd ad(c.format, c.unit, cb);
        ASSERT_TRUE(Await(answers, 1)) << c.format;
        EXPECT_EQ(ad.loaded(), c.loads) << c.format;
        EXPECT_EQ(code.load(), c.code) << c.format;
    }
}

TEST_F(SandboxAdTest, AShownAdIsAPanelUntilItsCloseButtonAndCallsBackFromItsOwnThread) {
    std::atomic<int> events{0};
    std::atomic<int> mainThreadCalls{0};
    std::atomic<int64_t> paid{0};
    std::atomic<bool> rewarded{false};
    const std::thread::id main = std::this_thread::get_id();
    auto note = [&] {
        // Counted ahead of events, so a call on the main thread is already on record when Await
        // lets the test go on.
        if (std::this_thread::get_id() == main) ++mainThreadCalls;
        ++events;
    };
    SandboxAd::Callbacks cb;
    cb.onLoaded = note;
    cb.onOpened = note;
    cb.onPaid = [&](const AdValue& v, const ResponseInfo&) {
        paid = v.valueMicros;
        note();
    };
    cb.onReward = [&] {
        rewarded = true;
        note();
    };
    cb.onClosed = note;
    SandboxAd ad("REWARDED", "unit", cb);
    ASSERT_TRUE(Await(events, 1));
    ad.Show();
    EXPECT_TRUE(ad.showing());
    ASSERT_NE(GameObject::Find("SandboxAd"), nullptr);
    // Running totals: 1 after the load, 3 once opened and paid have come, 5 after reward and
    // closed.
    ASSERT_TRUE(Await(events, 3));
    EXPECT_EQ(paid.load(), 12000);
    std::string why;
    ASSERT_TRUE(UIQuery::Click("SandboxAd/closeAdButton", &why)) << why;
    // The click alone is not checked for an effect; the panel is expected gone after one frame.
    Frames(1);
    EXPECT_FALSE(ad.showing());
    EXPECT_EQ(GameObject::Find("SandboxAd"), nullptr);
    ASSERT_TRUE(Await(events, 5));
    EXPECT_TRUE(rewarded.load());
    EXPECT_EQ(mainThreadCalls.load(), 0);
}

}  // namespace
