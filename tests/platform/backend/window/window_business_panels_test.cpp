// The bank's loan page and the sign page on the office computer, the house purchase panel and the
// homeless man's panel drawn in the town: every text on screen, readable and clear of the others.

#include <algorithm>

#include "game/business/computer.h"
#include "game/business/my_house.h"
#include "game/business/tax_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_manager.h"
#include "game/scenes/business_panels.h"
#include "game/scenes/trading_interface.h"
#include "game/ui/panel_opener.h"
#include "platform/render/screen.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

// Opens office and town panels through the game's own events and objects, then hands each panel's
// root to CheckTexts with a name and a number of texts. The computer tests must interact first,
// open a page through the opener, and run 2.5 seconds before they look at it. The sign page and
// the tax reminder are also compared rect by rect with other texts, because there the question is
// whether they cover each other. The computer is left, or the town returned to, once a panel has
// been checked.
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

TEST_F(WindowTownTest, TheSignPageKeepsItsColourPickerClearOfItsTexts) {
    Computer* computer = EventManager::Computer.Invoke();
    ASSERT_NE(computer, nullptr);
    computer->OnInteract();
    computer->opener->OpenPanel(TradingInterface::kSignPage);
    Engine::Get().RunSeconds(2.5);  // past the welcome
    GameObject* page = UIQuery::Find("GameCanvas/OfficeScreen/SignPanel");
    GameObject* picker = UIQuery::Find("GameCanvas/OfficeScreen/SignPanel/colorPicker");
    ASSERT_TRUE(page && picker && UIQuery::IsShown(picker));
    const glm::vec2 screen(Screen::width(), Screen::height());
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    UIRect pickerRect;
    for (const LaidOutWidget& w : layout)
        if (w.object == picker) pickerRect = w.rect;
    // A collapsed picker would pass the overlap test below almost anywhere, so its width is proved
    // first.
    EXPECT_GT(pickerRect.max.x - pickerRect.min.x, 100.0f);
    EXPECT_LE(pickerRect.max.x, screen.x);
    for (const LaidOutWidget& w : layout) {
        // Hidden texts stay in the layout, so they are filtered out here; the picker itself would
        // otherwise be compared with its own rect.
        if (w.object == picker || !w.object->GetComponent<Text>() || !UIQuery::IsShown(w.object)) continue;
        // Two rects are apart if one ends before the other starts on either axis. Touching edges
        // count as apart: a text ending at x = 300 beside a picker starting at 300 passes.
        const bool apart = w.rect.max.x <= pickerRect.min.x || w.rect.min.x >= pickerRect.max.x ||
                           w.rect.max.y <= pickerRect.min.y || w.rect.min.y >= pickerRect.max.y;
        EXPECT_TRUE(apart) << w.object->name() << " lies under the colour picker";
    }
    CheckTexts(page, "sign_page", 6);
    computer->ExitComputer();
}

TEST_F(WindowTownTest, TheHouseAndHomelessPanelsAreReadable) {
    MyHouse* house = EventManager::GameManager.Invoke()->house.get();
    ASSERT_NE(house, nullptr);
    EventManager::UIEvents.OpenBuyHousePanel.Invoke(house);
    Engine::Get().RunFrames(2);
    CheckTexts(UIQuery::Find("GameCanvas/BuyHousePanel"), "buy_house", 4);
    // The first panel is closed before the next one is opened, so each is checked on its own.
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
    // The loop below dereferences this iterator, so a missing reminder has to stop the test here.
    ASSERT_NE(mine, texts.end());
    for (const LaidOutWidget& other : texts) {
        if (other.object == mine->object) continue;
        // The overlap runs from the larger minimum to the smaller maximum. Spans 10 to 50 and 40
        // to 80 give lo 40 and hi 50, an overlap; 10 to 40 and 40 to 80 give 40 and 40, which is
        // clear.
        const glm::vec2 lo = glm::max(mine->rect.min, other.rect.min), hi = glm::min(mine->rect.max, other.rect.max);
        EXPECT_TRUE(hi.x <= lo.x || hi.y <= lo.y) << "overlaps " << other.object->name();
    }
}
