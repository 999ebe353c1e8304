// The auction hall in the real town, headless: lots set up with their prices, computer bidders
// that stop at their room's limit, the player's bids (only with the money, never twice in a
// row), the won lot paid at once and handed over, the ticket, and the black-market dealer.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/cars/car.h"
#include "game/frame/cash.h"
#include "game/frame/tq_helper.h"
#include "platform/core/localization.h"
#include "game/player/player_inventory.h"
#include "game/scenes/scene_test_support.h"
#include "game/trading/auction_enter_trigger.h"
#include "game/trading/auction_ticket_saler.h"
#include "game/trading/black_market_man.h"
#include "game/trading/black_market_panel.h"
#include "game/trading/car_auction_manager.h"
#include "game/trading/car_auction_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"

namespace {

using PeopleType = CarAuctionManager::PeopleType;
using InfoType = TimeManager_DayInfo::InfoType;

// Plays whole auctions in the town scene with headless frames. The fixture loads the town, fetches
// the hall's manager and the player's inventory, and puts 500000 in the global cash that tests
// later overwrite. Day hands the manager a made-up day record, which sets up or ends an auction
// day; OpenFirstLot then starts the bidding and runs frames until a lot is open. From there tests
// read currentValue, isLastBidPlayer and roomIndex while RunUntil steps the engine. A morning has
// to come before OpenFirstLot, because it prepares the lots that are bid on.
class CarAuctionTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        auction = FindObjectOfType<CarAuctionManager>(true);
        inventory = EventManager::PlayerEvents.Inventory.Invoke();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null manager or inventory.
        ASSERT_TRUE(auction && inventory);
        ASSERT_EQ(auction->rooms.size(), 4u);
        CashManager::cash->cash = 500000;
        auction->waitNewBidTime = 1;  // quick lots: the computer's pauses scale with it
    }
    // Day number and hour stay fixed and only the event type changes. Hour 9 lies before the
    // earliest start hour of 11, so a morning sent from here still has its auction ahead.
    void Day(InfoType type) {
        auction->TimeControl(TimeManager_DayInfo{TimeManager_Day::Wednesday, 3, 9, type});
    }
    // Frames until `done` holds or `limit` seconds have passed; true if it came.
    static bool RunUntil(const std::function<bool()>& done, double limit = 60) {
        // The limit counts simulated seconds, one headless step per frame, not real time. The
        // condition is tested before the first frame, so one that already holds costs no frame,
        // and it is called once more for the result, so it must bear repeated calls.
        for (double t = 0; t < limit && !done(); t += Engine::kHeadlessFrameStep) Engine::Get().Frame();
        return done();
    }
    // Starts the auction and waits until the first lot is open and the computer has opened it.
    void OpenFirstLot() {
        auction->StartAuction();
        ASSERT_TRUE(RunUntil([this] { return auction->isCarStart; }, 20));
    }
    float Cash() const { return CashManager::cash->cash; }

    CarAuctionManager* auction = nullptr;
    PlayerInventory* inventory = nullptr;
};

TEST_F(CarAuctionTest, AnAuctionMorningPreparesFourLotsPricedFromTheirMarketValue) {
    Day(InfoType::Day);
    EXPECT_TRUE(auction->isOpenToday);
    EXPECT_GE(auction->openClock, 11);
    EXPECT_LE(auction->openClock, 17);
    EXPECT_TRUE(auction->ticketSaler->activeSelf());
    std::vector<CarData::CarLevel> levels;
    for (const Ref<AuctionRoom>& r : auction->rooms) {
        ASSERT_TRUE(r->car) << "every room has its car";
        const float m = r->car->carData.marketValue;
        EXPECT_EQ(r->car->CurrentStateID(), CarStateBase::ID::Auction);
        // With a market value of 10000 the start price lies in 7200 to 7800, the middle limit in
        // 8600 to 9000, the hard one in 9700 to 10300 and the very hard one in 10500 to 11500. The
        // extra 1 on each side leaves slack for rounding.
        EXPECT_GE(r->startValue, m * 0.72f - 1);
        EXPECT_LE(r->startValue, m * 0.78f + 1);
        EXPECT_GE(r->midValue, m * 0.86f - 1);
        EXPECT_LE(r->midValue, m * 0.90f + 1);
        EXPECT_NEAR(r->hardValue, m, m * 0.03f + 1);
        EXPECT_GE(r->veryHardValue, m * 1.05f - 1);
        EXPECT_LE(r->veryHardValue, m * 1.15f + 1);
        // A rare car fills the High place whatever level its own record carries.
        levels.push_back(r->isRareCar ? CarData::CarLevel::High : r->car->carData.level);
    }
    // Which room gets which level is left open, so the levels are sorted and only the mix is
    // compared: one High, two Mid, one Low.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<CarData::CarLevel>{CarData::CarLevel::High, CarData::CarLevel::Mid,
                                                      CarData::CarLevel::Mid, CarData::CarLevel::Low}));
    // The indicator tells the hour as the hall writes it.
    const struct {
        // The rows cover both ends of the start hours, 11 and 17, and the two turns of the
        // twelve-hour clock: 12 stays 12 but becomes pm, and 13 is written as 01.
        int hour;
        const char* text;
    } hours[] = {{11, "11: 00 am"}, {12, "12: 00 pm"}, {13, "01: 00 pm"}, {17, "05: 00 pm"}};
    for (const auto& h : hours) EXPECT_EQ(CarAuctionManager::ClockText(h.hour), h.text);
    // The argument is in minutes: 2.5 is two whole minutes and half of sixty seconds.
    EXPECT_EQ(CarAuctionManager::RemainingText(2.5f), "02:30");
}

TEST_F(CarAuctionTest, ComputerBiddersStopAtTheirRoomsLimitAndAPlayerBidAfterThatWins) {
    struct Case {
        PeopleType type;
        bool playerBids;
    };
    // Mid runs once without and once with a player's bid, so the same kind of limit is seen both
    // unsold and won. All four cases share one scene, so each has to end its day before the next
    // morning begins.
    const Case cases[] = {{PeopleType::Mid, false}, {PeopleType::Hard, true}, {PeopleType::VeryHard, false},
                          {PeopleType::Mid, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Day(InfoType::Day);
        AuctionRoom* room = auction->rooms[0].get();
        Car* car = room->car.get();
        // The morning has already set this room up; the second call, with the same car, forces the
        // bidder type the case wants. The limit is read only afterwards because it depends on that
        // type.
        room->Setup(c.type, car);
        const float limit = room->aiLastBid;
        EXPECT_FLOAT_EQ(limit, c.type == PeopleType::Mid    ? room->midValue
                               : c.type == PeopleType::Hard ? room->hardValue
                                                            : room->veryHardValue);
        OpenFirstLot();
        // A lot that starts at 7500 therefore stands at 7650 once it counts as open.
        EXPECT_FLOAT_EQ(auction->currentValue, room->startValue + 150) << "the computer opens with 150";
        EXPECT_FALSE(auction->isLastBidPlayer);

        // The computer raises on its own bids, never past the limit, and stops at it.
        float highest = 0;
        // The condition also records the highest price of each frame, so an overshoot between two
        // checks is still caught. It ends as well when the lot closes early, and the comparison
        // with the limit then fails with the real figure instead of a timeout.
        ASSERT_TRUE(RunUntil([&] {
            highest = std::max(highest, auction->currentValue);
            return auction->currentValue >= limit - 0.01f || !auction->isCarStart;
        }));
        EXPECT_LE(highest, limit + 0.01f);
        EXPECT_NEAR(auction->currentValue, limit, 0.01f);
        // The cash is read once the computer has stopped, just before the player may bid. With
        // paid left at 0 for the unsold cases, one formula checks both outcomes.
        const float cashBefore = Cash();
        float paid = 0;
        if (c.playerBids) {
            // The argument is an index into bidValues, not an amount. The raise starts from the
            // computer's limit, so no answer can follow and the resulting currentValue is the
            // price to pay.
            ASSERT_TRUE(auction->AddBid(0));
            paid = auction->currentValue;
        }
        // roomIndex moving on to 1 is the sign that the first lot is closed and settled; reading
        // the cash earlier could miss the payment.
        ASSERT_TRUE(RunUntil([this] { return auction->roomIndex == 1; }, 30));
        EXPECT_EQ(room->isWinPlayer, c.playerBids);
        EXPECT_FLOAT_EQ(Cash(), cashBefore - paid) << "a won lot is paid at once";
        EXPECT_EQ(car->carStates.isBuying, c.playerBids);
        if (c.playerBids) {
            EXPECT_FLOAT_EQ(car->carData.buyPrice, paid);
            EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Auction) << "waits in its room";
        }

        // Sleeping during the auction hands the won car over and loses nothing.
        Day(InfoType::Sleep);
        EXPECT_FALSE(auction->isOpenToday);
        EXPECT_FALSE(auction->isStart);
        if (c.playerBids) {
            EXPECT_TRUE(car->carStates.isBuying);
            EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Idle);
            EXPECT_NEAR(car->transform().position().z, room->carExitPoint->transform().position().z, 0.01f);
            EXPECT_FLOAT_EQ(Cash(), cashBefore - paid);
        } else {
            EXPECT_FALSE(car->gameObject()->activeSelf()) << "an unsold lot goes back to the pool";
        }
        Frames(2);
    }
}

TEST_F(CarAuctionTest, APlayerBidNeedsTheMoneyNowAndNeverFollowsTheirOwn) {
    Day(InfoType::Day);
    AuctionRoom* room = auction->rooms[0].get();
    // VeryHard has the highest limit of the types used here, which leaves the computer room to
    // answer the player's raises.
    room->Setup(PeopleType::VeryHard, room->car.get());
    OpenFirstLot();
    const float price = auction->currentValue;
    const float step = auction->bidValues[0];

    // One less than the raised price, so the refusal turns on the last unit of money.
    CashManager::cash->cash = price + step - 1;
    EXPECT_FALSE(auction->AddBid(0));
    EXPECT_FLOAT_EQ(auction->currentValue, price) << "refused without the money";
    EXPECT_FALSE(auction->AddBid(4));
    // A lower price would be affordable with this cash, so it is not the money that stops a
    // negative raise.
    EXPECT_FALSE(auction->AddMyBid(-5));

    CashManager::cash->cash = 500000;
    EXPECT_TRUE(auction->AddBid(3));
    // No frame runs between the two calls, so the computer has had no chance to answer. The price
    // check below shows that only the first raise was added.
    EXPECT_FALSE(auction->AddBid(0)) << "not twice in a row";
    EXPECT_FLOAT_EQ(auction->currentValue, price + auction->bidValues[3]);

    // The computer answers; the player bids last at the end but has spent the money meanwhile.
    ASSERT_TRUE(RunUntil([this] { return !auction->isLastBidPlayer; }, 20));
    ASSERT_TRUE(auction->AddBid(0));
    Car* car = room->car.get();
    // The result of the wait is not checked, because the last bid at the limit may belong to
    // either side. The player bids only if the computer holds it, since a bid on top of their own
    // would be refused.
    RunUntil([&] { return auction->currentValue >= room->aiLastBid - 0.01f; });
    if (!auction->isLastBidPlayer) {
        ASSERT_TRUE(auction->AddBid(0));
    }
    // The bid was accepted with enough cash, so this shows that the money is looked at again when
    // the lot closes. Nothing is taken, not even the 10 that is left.
    CashManager::cash->cash = 10;
    ASSERT_TRUE(RunUntil([this] { return auction->roomIndex == 1; }, 30));
    EXPECT_FALSE(room->isWinPlayer) << "a bid that can no longer be paid wins nothing";
    EXPECT_FLOAT_EQ(Cash(), 10);
    EXPECT_FALSE(car->carStates.isBuying);
}

TEST_F(CarAuctionTest, TheTicketIsBoughtOnceTakenByTheNextAuctionMorningAndSurvivesAContinuedDay) {
    AuctionTicketSaler* saler = FindObjectOfType<AuctionTicketSaler>(true);
    AuctionEnterTrigger* seats = FindObjectOfType<AuctionEnterTrigger>(true);
    ASSERT_TRUE(saler && seats);
    UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke();

    seats->OnInteract();  // no auction today
    EXPECT_FALSE(auction->isSitting);

    Day(InfoType::Day);
    seats->OnInteract();  // no ticket
    EXPECT_FALSE(auction->isSitting);

    // The rows build on one another. 100 is too little for the ticket; 1000 pays 250 and leaves
    // 750; the third row has the money but already holds the ticket, so count and cash stay as
    // they are.
    const struct {
        float cash;
        int answerTicket;
        float cashAfter;
    } buys[] = {{100, 0, 100}, {1000, 1, 750}, {1000, 1, 1000}};
    for (const auto& b : buys) {
        CashManager::cash->cash = b.cash;
        saler->OnInteract();
        EXPECT_EQ(inventory->auctionTicket, b.answerTicket) << b.cash;
        EXPECT_FLOAT_EQ(Cash(), b.cashAfter) << "a refused or second ticket costs nothing";
    }

    seats->OnInteract();
    EXPECT_TRUE(auction->isSitting);
    EXPECT_EQ(ui->state, UI_Manager::State::Auction);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/CarAuctionPanel/waitingPanel")));
    Frames(2);
    // The start hour varies from day to day, so only the colon of a written time is looked for.
    EXPECT_NE(FindObjectOfType<CarAuctionPanel>()->remaingTimeText->text.find(':'), std::string::npos);
    std::string why;
    ASSERT_TRUE(UIQuery::Click("GameCanvas/CarAuctionPanel/waitingPanel/auctionWaitExitBttn", &why)) << why;
    EXPECT_FALSE(auction->isSitting);
    EXPECT_EQ(ui->state, UI_Manager::State::Game);

    // A continued game on the same day keeps the paid ticket; the next auction morning takes it.
    Day(InfoType::Sleep);
    // InitMe stands for a game continued at hour 10. The start hour has to lie after the current
    // hour, and the ticket count stays at 1, unlike after a Day event.
    auction->TimeControl(TimeManager_DayInfo{TimeManager_Day::Wednesday, 3, 10, InfoType::InitMe});
    EXPECT_TRUE(auction->isOpenToday);
    EXPECT_GT(auction->openClock, 10);
    EXPECT_EQ(inventory->auctionTicket, 1);
    Day(InfoType::Sleep);
    // The latest start hour is 17, so at 17 no later hour is left to choose.
    auction->TimeControl(TimeManager_DayInfo{TimeManager_Day::Wednesday, 3, 17, InfoType::InitMe});
    EXPECT_FALSE(auction->isOpenToday) << "too late for a start hour";
    Day(InfoType::Day);
    EXPECT_EQ(inventory->auctionTicket, 0);
}

TEST_F(CarAuctionTest, TheBlackMarketSellsTheTabletAndTheHammerOnceEach) {
    BlackMarketMan* man = FindObjectOfType<BlackMarketMan>(true);
    ASSERT_NE(man, nullptr);
    man->OnInteract();
    UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke();
    EXPECT_EQ(ui->state, UI_Manager::State::BlackMarket);
    BlackMarketPanel* panel = FindObjectOfType<BlackMarketPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tabletPriceText->text, TQHelper::GetFormatWithDollar(1500.0f));

    // The rows run in order on one inventory. The hammer costs 500 (600 to 100) and the tablet
    // 1500 (2000 to 500), which matches the price text checked above; the counts show the total
    // held after each row.
    const struct {
        int item;
        float cash;
        int tablets, hammers;
        float cashAfter;
    } cases[] = {
        {0, 1000, 0, 0, 1000},  // too little money: nothing
        {1, 600, 0, 1, 100},    // the hammer
        {1, 600, 0, 1, 600},    // owned: not sold again
        {0, 2000, 1, 1, 500},   // the tablet
        {7, 2000, 1, 1, 2000},  // no such item
    };
    for (const auto& c : cases) {
        CashManager::cash->cash = c.cash;
        panel->UnLock(c.item);
        EXPECT_EQ(inventory->tabletCount, c.tablets) << c.item << " " << c.cash;
        EXPECT_EQ(inventory->hammerCount, c.hammers) << c.item << " " << c.cash;
        EXPECT_FLOAT_EQ(Cash(), c.cashAfter) << c.item << " " << c.cash;
    }
    EXPECT_FALSE(panel->tabletBttn->interactable);
    EXPECT_EQ(panel->hammerPriceText->text, Localization::Get("skill_alreadyHaveBttn"));
    std::string why;
    ASSERT_TRUE(UIQuery::Click("GameCanvas/BlackMarketPanel/blackMarketCloseBttn", &why)) << why;
    EXPECT_EQ(ui->state, UI_Manager::State::Game);
}

}  // namespace
