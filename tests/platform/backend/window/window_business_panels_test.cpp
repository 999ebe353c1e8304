// The bank's loan page on the office computer, the house purchase panel and the homeless man's
// panel drawn in the town: every text on screen, readable and clear of the others.

#include <algorithm>

#include "game/business/computer.h"
#include "game/business/my_house.h"
#include "game/business/tax_manager.h"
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

TEST_F(WindowTownTest, TheTaxReminderSitsClearOfTheHeadUpDisplay) {
    TaxManager* tax = EventManager::TaxEvents.TaxManager.Invoke();
    ASSERT_NE(tax, nullptr);
    tax->WeeklyRun();  // the office tax alone makes something due
    GameObject* reminder = UIQuery::Find("GameCanvas/GamePanel/taxPanel");
    ASSERT_TRUE(UIQuery::IsShown(reminder));
    CheckTexts(reminder, "tax_reminder", 1);
    // Clear of everything else on the head-up display (clock, day, cash, the office's state...).
    const std::vector<LaidOutWidget> texts = ShownTexts(UIQuery::Find("GameCanvas"), {1280, 720});
    const auto mine = std::find_if(texts.begin(), texts.end(),
                                   [](const LaidOutWidget& w) { return w.object->name() == "taxReminderText"; });
    ASSERT_NE(mine, texts.end());
    for (const LaidOutWidget& other : texts) {
        if (other.object == mine->object) continue;
        const glm::vec2 lo = glm::max(mine->rect.min, other.rect.min), hi = glm::min(mine->rect.max, other.rect.max);
        EXPECT_TRUE(hi.x <= lo.x || hi.y <= lo.y) << "overlaps " << other.object->name();
    }
}
