// The bank's loan page on the office computer, the house purchase panel and the homeless man's
// panel drawn in the town: every text on screen, readable and clear of the others.

#include "game/business/computer.h"
#include "game/business/my_house.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_manager.h"
#include "game/scenes/business_panels.h"
#include "game/ui/panel_opener.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, TheBankPageShowsTheLoanRangeAndTheRepayments) {
    Computer* computer = EventManager::Computer.Invoke();
    ASSERT_NE(computer, nullptr);
    computer->OnInteract();
    computer->opener->OpenPanel(BusinessPanels::kBankPage);
    Engine::Get().RunSeconds(2.5);  // past the welcome
    GameObject* page = UIQuery::Find("GameCanvas/OfficeScreen/BankPanel");
    ASSERT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/OfficeScreen/BankPanel/mainPanel/requestPanel")));
    CheckTexts(page, "bank_page", 8);
    computer->ExitComputer();
}

TEST_F(WindowTownTest, TheHouseAndHomelessPanelsAreReadable) {
    MyHouse* house = EventManager::GameManager.Invoke()->house.get();
    ASSERT_NE(house, nullptr);
    EventManager::UIEvents.OpenBuyHousePanel.Invoke(house);
    Engine::Get().RunFrames(2);
    CheckTexts(UIQuery::Find("GameCanvas/BuyHousePanel"), "buy_house", 4);
    EventManager::UIEvents.ToGame.Invoke();
    house->ExitArea();

    EventManager::UIEvents.OpenHomelessPanel.Invoke();
    Engine::Get().RunFrames(2);
    CheckTexts(UIQuery::Find("GameCanvas/HomelessPanel"), "homeless", 6);
    EventManager::UIEvents.ToGame.Invoke();
}
