// Twenty-one: the hand arithmetic as a table, then whole rounds at the town's card table with a
// stacked deck, played through the panel's buttons, checking the money after each.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bar_scene.h"
#include "game/activities/blackjack_hand.h"
#include "platform/widgets/slider.h"

namespace {

using Outcome = BlackjackHand::Outcome;

TEST(BlackjackHandTest, ValuesAndShownTexts) {
    struct Case {
        std::vector<int> ranks;
        int low, best;
        const char* shown;
    };
    // The low value counts aces as 1 and faces as 10; the best value adds ten for one ace if that
    // stays within 21. So 1, 1, 9 is 11 or 21, while 1, 6, 10 stays at 17 because 27 would bust.
    // The shown text has both values while they differ, except that a bare pair of numbers still
    // appears for 11/21.
    const Case cases[] = {
        {{1, 6}, 7, 17, "7/17"},      {{1, 6, 10}, 17, 17, "17"},  {{1, 1}, 2, 12, "2/12"},
        {{1, 13}, 11, 21, "11/21"},   {{12, 11, 2}, 22, 22, "22"}, {{10, 9}, 19, 19, "19"},
        {{1, 1, 9}, 11, 21, "11/21"}, {{1, 10, 10}, 21, 21, "21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ranks));
        EXPECT_EQ(BlackjackHand::LowValue(c.ranks), c.low);
        EXPECT_EQ(BlackjackHand::BestValue(c.ranks), c.best);
        EXPECT_EQ(BlackjackHand::ShownText(c.ranks), c.shown);
    }
    // The first card alone decides the text: the 9 behind it is the same in both hands and must
    // not show in the total.
    EXPECT_EQ(BlackjackHand::HiddenDealerText({1, 9}), "1/11");
    EXPECT_EQ(BlackjackHand::HiddenDealerText({12, 9}), "10");
}

TEST(BlackjackHandTest, JudgingTheDealersOpenHand) {
    struct Case {
        // The player comes in as a finished total, the dealer as ranks, because the dealer's aces
        // still have to be valued.
        int player;
        std::vector<int> dealer;
        Outcome expected;
    };
    const Case cases[] = {
        {19, {10, 7}, Outcome::Win},      // the dealer's first cards already stand
        {18, {10, 10}, Outcome::Lost},    // stands above the player
        {18, {10, 8}, Outcome::Draw},     // equal at 17 or more
        {12, {10, 6, 10}, Outcome::Win},  // busts
        {20, {1, 6}, Outcome::Win},       // a soft 17 stands
        {16, {10, 6}, Outcome::None},     // equal at 16 is no result: the dealer draws
        {21, {1, 6, 10}, Outcome::Win},   // the ace falls to 1, the dealer stands on 17
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.dealer));
        EXPECT_EQ(BlackjackHand::Judge(c.player, c.dealer), c.expected);
    }
}

class BlackjackTableTest : public BarSceneTest {
protected:
    // Opens the table, stakes 100 of 1,000 and waits for the player's turn.
    void StartRound(std::deque<int> deck) {
        SetCash(1000);
        // Stacked before the table opens, so the opening deal already draws from this list; it
        // also replaces cards left over from an earlier round.
        StackDeck(std::move(deck));
        table->OnInteract();
        Frames(1);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_TRUE(Shown("startPanel/startButton"));
        Panel()->betSlider->setValue(100);
        Click("startPanel/startButton");
        // The stake leaves the cash at the start, which explains the later sums: a win adds 200 to
        // reach 1,100, a draw returns 100 to reach 1,000, and a loss leaves 900.
        ASSERT_FLOAT_EQ(Cash(), 900);
        ASSERT_TRUE(RunUntilShown("inGamePanel/buttonPanels"));
    }
    // Counts game time by the fixed frame step, not real time. The last outcome has to be back at
    // None when this is called, or a result from the round before would end the wait at once.
    bool RunUntilResult(double limit = 20) {
        for (double t = 0; t < limit; t += Engine::kHeadlessFrameStep) {
            if (table->lastOutcome != Outcome::None) return true;
            Frames(1);
        }
        return false;
    }
};

TEST_F(BlackjackTableTest, RoundsEndWithTheRightPayment) {
    struct Case {
        const char* what;
        std::deque<int> deck;  // player, dealer, player, dealer, then the draws
        int hits;
        Outcome expected;
        float cash;
        std::size_t dealerCards;  // a player's bust leaves the dealer's two
    };
    // In the equal 16 row both sides hold 10 and 6, and the dealer's extra 5 makes 21. In the bust
    // row the player's 12 becomes 22 with the drawn 10, and the dealer keeps two cards.
    const Case cases[] = {
        {"the dealer already stands on 17", {10, 10, 9, 7}, 0, Outcome::Win, 1100, 2},
        {"the dealer stands above the player", {10, 10, 8, 10}, 0, Outcome::Lost, 900, 2},
        {"a tie at 18", {10, 10, 8, 8}, 0, Outcome::Draw, 1000, 2},
        {"the dealer busts", {10, 10, 2, 6, 10}, 0, Outcome::Win, 1100, 3},
        {"an equal 16 makes the dealer draw", {10, 10, 6, 6, 5}, 0, Outcome::Lost, 900, 3},
        {"twenty-one with two cards pays as any win", {1, 10, 13, 7}, 0, Outcome::Win, 1100, 2},
        {"a hit to 21 beats the dealer's 20", {5, 10, 6, 10, 10}, 1, Outcome::Win, 1100, 2},
        {"a hit past 21 loses at once", {10, 5, 2, 5, 10}, 1, Outcome::Lost, 900, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRound(c.deck);
        EXPECT_TRUE(table->turnMe) << "the player's turn comes after the opening deal";
        for (int i = 0; i < c.hits; ++i) {
            Click("inGamePanel/buttonPanels/hitButton");
            // The buttons must be back before another hit can be pressed. After the last hit they
            // may stay away, since a bust ends the round.
            if (i + 1 < c.hits) {
                ASSERT_TRUE(RunUntilShown("inGamePanel/buttonPanels"));
            }
        }
        // A row that hits and expects a loss is taken for a bust and gets no stand press. A new
        // row that hits, stands and then loses would need a condition of its own here.
        if (c.hits == 0 || c.expected != Outcome::Lost) {
            if (c.hits > 0) {
                ASSERT_TRUE(RunUntilShown("inGamePanel/buttonPanels"));
            }
            Click("inGamePanel/buttonPanels/standButton");
        }
        ASSERT_TRUE(RunUntilResult()) << "the round must end";
        EXPECT_EQ(table->lastOutcome, c.expected);
        EXPECT_FLOAT_EQ(Cash(), c.cash);
        EXPECT_EQ(table->DealerRanks().size(), c.dealerCards);
        // Back to the stake screen with an empty table; nothing more is paid.
        ASSERT_TRUE(RunUntilShown("startPanel/startButton", 5));
        EXPECT_TRUE(table->PlayerRanks().empty());
        EXPECT_FLOAT_EQ(Cash(), c.cash);
        // From the stake screen the back button closes the panel without a question, which leaves
        // the table ready for the next row.
        Click("backButton");
        EXPECT_FALSE(Shown(""));
    }
}

TEST_F(BlackjackTableTest, TheStakeIsTakenOnceAndLeavingForfeitsIt) {
    SetCash(1000);
    // The player's 19 would beat the dealer's 17, so a round that went on after being left would
    // show up as 1,100.
    StackDeck({10, 10, 9, 7});
    table->OnInteract();
    Frames(1);
    Panel()->betSlider->setValue(100);
    Click("startPanel/startButton");
    // Called directly, so the press arrives whether or not the button is still on screen. A second
    // stake would leave 800.
    Panel()->StartButton();  // a second press while the round runs
    EXPECT_FLOAT_EQ(Cash(), 900);
    ASSERT_TRUE(RunUntilShown("inGamePanel/buttonPanels"));

    Click("backButton");
    ASSERT_TRUE(Shown("exitPanel"));
    Click("exitPanel/exitYesButton");
    EXPECT_FALSE(Shown(""));
    // Long enough for a round still running in the background to reach its payout.
    Seconds(10);
    EXPECT_FLOAT_EQ(Cash(), 900) << "a left round pays nothing";
    EXPECT_TRUE(table->PlayerRanks().empty());
    GameObject* player = EventManager::PlayerEvents.Player.get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->activeSelf()) << "the walking player is back";
}

TEST_F(BlackjackTableTest, TheStakeScreenFollowsTheMoney) {
    SetCash(0.5f);
    table->OnInteract();
    Frames(1);
    EXPECT_FALSE(Shown("startPanel/startButton"));
    EXPECT_TRUE(Shown("startPanel/nocashPanel"));
    Click("backButton");

    // The table is opened again after the money changes, and the slider's range and starting value
    // are checked for that opening.
    SetCash(50000);
    table->OnInteract();
    Frames(1);
    EXPECT_TRUE(Shown("startPanel/startButton"));
    EXPECT_FLOAT_EQ(Panel()->betSlider->maxValue, GamblingPanel::kMaxBet);
    EXPECT_FLOAT_EQ(Panel()->betSlider->value(), GamblingPanel::kMaxBet / 2);
}

}  // namespace
