// The connectivity probe against loopback sites: the first working site decides, all failing
// answers "cannot reach" after the last, an empty list answers at once, and a found internet is
// not probed again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/mobile/connection_manager.h"
#include "phone_layer_fixture.h"
#include "platform/core/log.h"

namespace {

// The answers are collected and checked outside the callback, so a test can count them and see
// their order as well as their values.
class ConnectivityTest : public PhoneLayerTest {
protected:
    // Call it before Check. The whole settings object is replaced, so nothing of an earlier case's
    // list remains.
    void Sites(std::vector<std::string> urls) {
        WebsiteSettings s;
        s.websitesToPing = std::move(urls);
        s.timeoutSeconds = 2;
        s.settleSeconds = 0.05;
        WebsiteSettings::SetForTests(s);
    }
    void Check() {
        Network::IsAvailable([this](ConnectionResult r) { answers.push_back(r); });
    }
    std::vector<ConnectionResult> answers;
};

TEST_F(ConnectivityTest, TheSitesDecideOnceByTheirAnswers) {
    struct Case {
        const char* what;
        std::vector<int> statuses;  // one loopback site per status; 0 = nothing listens
        ConnectionResult result;
        bool internet;
    };
    const Case cases[] = {
        {"one answers, one refuses, one is closed", {0, 200, 500}, ConnectionResult::Working, true},
        {"an error status counts as failed", {500, 404}, ConnectionResult::CannotReachWebsite, false},
        {"none listens", {0, 0}, ConnectionResult::CannotReachWebsite, false},
    };
    for (const Case& c : cases) {
        // The first case ends with the internet found, and a found internet is answered without a
        // probe, so without this reset the 500 and 404 sites would not be asked.
        AdConstants::Reset();
        answers.clear();
        // Owns the sites until the end of the case, so they go on listening while the probe and
        // the extra wait run.
        std::vector<std::unique_ptr<LoopbackServer>> servers;
        std::vector<std::string> urls;
        for (int status : c.statuses) {
            if (status == 0) {
                urls.push_back(ClosedUrl());
                continue;
            }
            servers.push_back(std::make_unique<LoopbackServer>(status, "ok"));
            urls.push_back(servers.back()->Url());
        }
        Sites(urls);
        Check();
        // Looked at before RunUntil, so it shows the check still open when the call returns.
        EXPECT_TRUE(AdConstants::isInternetBeingChecked) << c.what;
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); })) << c.what;
        // The sites that finish later change nothing.
        RunUntil([] { return false; }, 0.3);
        // The condition above never holds, so the 0.3 seconds are spent in full; a second answer
        // caused by a later site would make this 2.
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_EQ(answers[0], c.result) << c.what;
        EXPECT_EQ(AdConstants::isInternetAvaialble, c.internet) << c.what;
        EXPECT_FALSE(AdConstants::isInternetBeingChecked) << c.what;
        EXPECT_TRUE(ConnectionManager::instance->isCheckDecided) << c.what;
    }
}

TEST_F(ConnectivityTest, AnEmptyListAnswersCannotReachAtOnce) {
    Sites({});
    Check();
    // No RunUntil comes before this, so the answer has to arrive inside the call itself.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], ConnectionResult::CannotReachWebsite);
    EXPECT_FALSE(AdConstants::isInternetAvaialble);
    EXPECT_FALSE(AdConstants::isInternetBeingChecked);
}

TEST_F(ConnectivityTest, AFoundInternetAnswersAtOnceAndACheckUnderWayIsNotDoubled) {
    LoopbackServer site(200, "ok");
    Sites({site.Url()});
    Check();
    Check();  // while the first runs: answered at once, nothing asked
    // The one answer belongs to the second call; the first call's comes later, as answers[1].
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], ConnectionResult::NetorkCardDisabled);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], ConnectionResult::Working);
    EXPECT_TRUE(Log::Contains("=============== Working Internet at " + site.Url() + " ==============="));
    Check();
    // The count goes from 2 to 3 without a wait, while the hit count below stays at 1 for three
    // calls.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], ConnectionResult::Working);
    EXPECT_EQ(site.hits.load(), 1);
}

TEST_F(ConnectivityTest, AFailedCheckProbesAgainOnTheNextCall) {
    LoopbackServer down(503, "");
    Sites({down.Url()});
    Check();
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    // There is no reset between the calls: the failure itself must leave the way open for a new
    // probe, which the second hit proves.
    Check();
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(down.hits.load(), 2);
    EXPECT_TRUE(Log::Contains("=============== Failed Internet at " + down.Url() + " ==============="));
}

}  // namespace
