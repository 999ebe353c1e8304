// The auction panel and the black-market panel drawn in the town: every text readable inside its
// own rect and clear of the others.

#include "game/frame/cash.h"
#include "game/frame/event_manager.h"
#include "game/player/player_inventory.h"
#include "game/trading/auction_enter_trigger.h"
#include "game/trading/black_market_man.h"
#include "game/trading/car_auction_manager.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, TheAuctionPanelShowsItsWaitingPageAndThenTheOpenLot) {
    CarAuctionManager* auction = FindObjectOfType<CarAuctionManager>(true);
    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    ASSERT_TRUE(auction && inventory);
    CashManager::cash->cash = 500000;
    auction->waitNewBidTime = 30;  // the lot stays open while it is drawn
    auction->TimeControl(TimeManager_DayInfo{TimeManager_Day::Wednesday, 3, 9, TimeManager_DayInfo::InfoType::Day});
    ASSERT_EQ(inventory->AddAuctionTicket(auction->ticketPrice), 1);
    FindObjectOfType<AuctionEnterTrigger>(true)->OnInteract();
    ASSERT_TRUE(auction->isSitting);
    Engine::Get().RunSeconds(0.5);
    CheckTexts(UIQuery::Find("GameCanvas/CarAuctionPanel/waitingPanel"), "auction_waiting", 2);

    auction->StartAuction();
    for (double t = 0; t < 20 && !auction->isCarStart; t += Engine::kHeadlessFrameStep) Engine::Get().Frame();
    ASSERT_TRUE(auction->isCarStart);
    Engine::Get().RunSeconds(0.5);
    // The prices, the board and the four raise buttons.
    CheckTexts(UIQuery::Find("GameCanvas/CarAuctionPanel/mainAuctionPanel"), "auction_bidding", 10);
}

TEST_F(WindowTownTest, TheBlackMarketPanelShowsBothToolsWithTheirPrices) {
    FindObjectOfType<BlackMarketMan>(true)->OnInteract();
    Engine::Get().RunSeconds(0.3);
    CheckTexts(UIQuery::Find("GameCanvas/BlackMarketPanel"), "black_market", 8);
}
