// The ad controller's events: listeners in order, twice added means twice called, removing one
// takes one away, concurrent adds all kept, and the controller's own four listeners once each.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "game/mobile/ad_controller.h"
#include "phone_layer_fixture.h"
#include "platform/core/game_object.h"

namespace {

class AdEventsTest : public PhoneLayerTest {};

TEST_F(AdEventsTest, ListenersAreCalledInOrderAndRemovedOneAtATime) {
    AdEvent e;
    e.Raise();  // nobody listens: nothing happens
    std::vector<int> calls;
    int owner = 0;
    e.Add(&owner, "a", [&] { calls.push_back(1); });
    e.Add(&owner, "b", [&] { calls.push_back(2); });
    e.Add(&owner, "a", [&] { calls.push_back(1); });
    e.Raise();
    // The same owner and name added twice are two entries, each called at its own place in the
    // order.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    e.Remove(&owner, "a");
    calls.clear();
    e.Raise();
    // Removing takes the entry added last: from 1, 2, 1 the trailing 1 goes and 1, 2 is left.
    // Taking the first match would have left 2, 1.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // An "a" is still in the list, but under another owner. Owner and name must both match for an
    // entry to go.
    e.Remove(&calls, "a");  // another owner's: nothing
    EXPECT_EQ(e.count(), 2u);
}

TEST_F(AdEventsTest, ListenersAddedFromManyThreadsAreAllKept) {
    AdEvent e;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&e, &calls, t] {
            // Eight threads add 100 listeners each, so one Raise must count 800. An Add lost to a
            // race would leave the sum lower.
            for (int i = 0; i < 100; ++i) e.Add(&e, std::to_string(t), [&calls] { ++calls; });
        });
    for (std::thread& t : threads) t.join();
    e.Raise();
    EXPECT_EQ(calls.load(), 800);
}

TEST_F(AdEventsTest, TheControllerKeepsOneSubscriptionOfEachOwnListener) {
    int rewards = 0, noRewards = 0, cancels = 0, loadingUi = 0;
    AdFormatSeams::RewardUser = [&] { ++rewards; };
    AdFormatSeams::RewardedAdNotAvailable = [&] { ++noRewards; };
    AdFormatSeams::DontRewardUser = [&] { ++cancels; };
    AdFormatSeams::OnAdLoadingComplete = [&] { ++loadingUi; };
    AdController* ads = GameObject::Create("AdController")->AddComponent<AdController>();
    // Each switch-on subscribes and each switch-off unsubscribes. If one of the two were lopsided,
    // the listeners would pile up or vanish over these rounds, and a count below would differ from
    // 1.
    ads->setEnabled(false);
    ads->setEnabled(true);
    ads->setEnabled(false);
    ads->setEnabled(true);
    AdController::GaveReward();
    AdController::NoReward();
    AdController::CancelRewardedAd();
    AdController::DestroyAdsLoadingUI();
    EXPECT_EQ((std::vector<int>{rewards, noRewards, cancels, loadingUi}), (std::vector<int>{1, 1, 1, 1}));
    ads->setEnabled(false);
    // The events are static and can still be raised, but the disabled controller no longer
    // listens, so the count stays where it was.
    AdController::GaveReward();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdEventsTest, TheRatingPromptNeedsTheRateKey) {
    int prompts = 0;
    AdController::reviewDialogMethod.Add(this, "test", [&] { ++prompts; });
    AdController::PromptRateMenu(true);
    // Stores 0 under the rate key, which closes the gate for the second prompt. One call in total
    // is therefore expected from the two.
    AdConstants::userHasRatedApp();
    AdController::PromptRateMenu(true);
    EXPECT_EQ(prompts, 1);
    // The default of 1 differs from the expected 0, so a missing key cannot pass for a stored one.
    EXPECT_EQ(Prefs::GetInt("RATE_KEY", 1), 0);
    EXPECT_TRUE(Files::Exists(Prefs::FilePath()));  // saved at once
}

}  // namespace
