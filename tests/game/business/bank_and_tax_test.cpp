// The bank and the taxes in the running town: the loan's whole-money schedule across saves, the
// Monday tax run, the loan page's range and amount texts, a refused loan, and saved values that a
// file cannot mean.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/business/bank_manager.h"
#include "game/business/bank_panel.h"
#include "game/business/loan_schedule.h"
#include "game/business/office.h"
#include "game/business/tax_manager.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_data.h"
#include "game/scenes/business_panels.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/trading_interface.h"
#include "game/ui/panel_opener.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"

namespace {

using Day = TimeManager_Day;
using InfoType = TimeManager_DayInfo::InfoType;

// Tests loans and taxes against the managers of the running town, which are fetched through the
// game's events once the town has started. Morning hands the tax manager a day directly, and a
// Monday run collects the car tax gathered so far, the office and wage taxes and the loan's
// instalment into one bill. Paying clears that bill, so tests that look at single weeks pay
// between Mondays. The page tests build on the same fixture and add the loan page on top.
class BankAndTaxTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        tax = EventManager::TaxEvents.TaxManager.Invoke();
        bank = EventManager::BankManager.Invoke();
        ASSERT_NE(tax, nullptr);
        ASSERT_NE(bank, nullptr);
    }

    // The day goes straight to the manager without the town's clock, so a test can pair a weekday
    // with whatever day number it needs.
    void Morning(Day day, int totalDay) { tax->TimeControl({day, totalDay, 7, InfoType::Day}); }

    // Both managers written to the save's text and read back from it.
    void SaveAndReload() {
        // Going through text, not just through the struct, also covers how the numbers are written
        // and parsed.
        GameData data;
        tax->Save(data);
        bank->Save(data);
        GameData read;
        ASSERT_TRUE(FromJsonText(ToJsonText(data), read));
        tax->Load(read);
        bank->Load(read);
    }

    TaxManager* tax = nullptr;
    BankManager* bank = nullptr;
};

TEST_F(BankAndTaxTest, ALoanIsRepaidInExactlyFiveWholeInstalmentsAcrossSaves) {
    struct Case {
        float amount;
        float total;
        std::vector<float> instalments;
    };
    // The total is 110 % in whole money, and the instalment is a fifth of it rounded up. For 5001:
    // 5501.1 becomes 5501, a fifth is 1100.2, so 1101 is due four times (4404) and the last
    // payment is the rest, 1097.
    const Case cases[] = {
        {5000, 5500, {1100, 1100, 1100, 1100, 1100}},
        {5001, 5501, {1101, 1101, 1101, 1101, 1097}},
        {5002, 5502, {1101, 1101, 1101, 1101, 1098}},
        {19999, 21999, {4400, 4400, 4400, 4400, 4399}},
    };
    int week = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        CashManager::InitCash(10000);
        ASSERT_TRUE(bank->Requestable());
        ASSERT_TRUE(bank->Request(c.amount, c.amount + c.amount / 10));
        EXPECT_FLOAT_EQ(CashManager::cash->cash, 10000 + c.amount);
        EXPECT_FLOAT_EQ(bank->requestTotalPayment, c.total);
        std::vector<float> paid;
        // Seven rounds are two more than a loan should need, so an extra instalment shows up in
        // the list while a loan that does not end cannot hang the test.
        for (int i = 0; i < 7 && (bank->totalPayment > 0 || i == 0); ++i, week += 7) {
            SaveAndReload();
            EXPECT_FALSE(bank->Requestable()) << "a loan is open";
            Morning(Day::Monday, week);
            // The bill is read before paying clears it, and paid before the next Monday adds to
            // it, so an entry holds one week's instalment.
            paid.push_back(tax->tax.bankTax);
            tax->PayToAllText();
        }
        EXPECT_EQ(paid, c.instalments);
        EXPECT_FLOAT_EQ(bank->totalPayment, 0);
        EXPECT_FLOAT_EQ(bank->nextPayment, 0);
        EXPECT_TRUE(bank->Requestable());
    }
}

TEST_F(BankAndTaxTest, TheMondayRunBooksTheWeeksTaxesFromDaySevenOn) {
    // The tax is 2 % of the price: 10000 gives 200. It is only gathered at this point, so no tax
    // is due yet.
    EventManager::TaxEvents.AddTax.Invoke(TaxManager_TaxType::Car, 10000);  // a car bought
    EventManager::TaxEvents.AddTax.Invoke(TaxManager_TaxType::Office, 999);  // not a tax anyone raises
    EXPECT_FLOAT_EQ(tax->noAddedCarTax, 200);
    EXPECT_FALSE(tax->tax.HaveTax());

    struct Morning_ {
        Day day;
        int totalDay;
        bool runs;
    };
    // Day 1 is a Monday but too early; days 9 and 14 are late enough but not Mondays. Day 8 below
    // meets both conditions.
    for (const Morning_& m : {Morning_{Day::Monday, 1, false}, Morning_{Day::Tuesday, 9, false},
                              Morning_{Day::Sunday, 14, false}}) {
        Morning(m.day, m.totalDay);
        EXPECT_FALSE(tax->tax.HaveTax()) << "day " << m.totalDay;
    }
    Morning(Day::Monday, 8);
    EXPECT_FLOAT_EQ(tax->tax.carTax, 200);
    EXPECT_GE(tax->tax.officeTax, 100);
    // The office tax varies from run to run, so it is checked as a range and later as a growth of
    // at least 100.
    EXPECT_LE(tax->tax.officeTax, 249);
    EXPECT_EQ(tax->tax.employeeTax, 0) << "nobody is hired";
    EXPECT_FLOAT_EQ(tax->noAddedCarTax, 0);
    EXPECT_TRUE(UIQuery::IsShown(tax->taxPanel.get())) << "the reminder shows";

    // Unpaid taxes add up; the employee's wage tax follows the hire.
    const float officeBefore = tax->tax.officeTax;
    EventManager::OfficeEvents.Office.Invoke()->haveEmployee = 1;
    EventManager::TaxEvents.AddTax.Invoke(TaxManager_TaxType::Car, 1234);  // 24.68, booked as 25
    Morning(Day::Monday, 15);
    // The unpaid 200 from day 8 plus the new 25.
    EXPECT_FLOAT_EQ(tax->tax.carTax, 225);
    EXPECT_FLOAT_EQ(tax->noAddedCarTax, 0);
    EXPECT_GT(tax->tax.officeTax, officeBefore + 99);
    EXPECT_EQ(tax->tax.employeeTax, 500);

    // Paying leaves the car tax gathered since Monday for the next run.
    EventManager::TaxEvents.AddTax.Invoke(TaxManager_TaxType::Car, 1234);
    EventManager::TaxEvents.PayToTaxs.Invoke();
    EXPECT_FALSE(tax->tax.HaveTax());
    // Payment settles what was booked, not what is still being gathered. These 25 are booked on
    // day 22, and with the old bill paid they stand alone.
    EXPECT_FLOAT_EQ(tax->noAddedCarTax, 25);
    EXPECT_FALSE(UIQuery::IsShown(tax->taxPanel.get()));
    Morning(Day::Monday, 22);
    EXPECT_FLOAT_EQ(tax->tax.carTax, 25);
}

TEST_F(BankAndTaxTest, SavedValuesAFileCannotMeanAreClampedAndTheGameGoesOn) {
    GameData data;
    // One wrong value of each sort: a fraction is rounded (120.6 to 121), a negative and a text
    // become 0, and 1e15 is cut to a thousand million. The valid 500 shows that its neighbours do
    // not spoil it.
    data.taxSave = Json::parse(
        R"({"noAddedCarTax": 120.6, "officeTax": -40, "carTax": "lots", "bankTax": 1e15, "employeeTax": 500})");
    data.bankSave = Json::parse(R"({"requestTotalPayment": 5500, "totalPayment": 3300, "nextPayment": 0})");
    tax->Load(data);
    bank->Load(data);
    EXPECT_FALSE(tax->IsWorkingData());
    EXPECT_FALSE(bank->IsWorkingData());
    EXPECT_FLOAT_EQ(tax->noAddedCarTax, 121);
    EXPECT_FLOAT_EQ(tax->tax.officeTax, 0);
    EXPECT_FLOAT_EQ(tax->tax.carTax, 0);
    EXPECT_FLOAT_EQ(tax->tax.bankTax, 1'000'000'000);
    EXPECT_EQ(tax->tax.employeeTax, 500);
    EXPECT_TRUE(Log::Contains("Tax: the saved carTax is not a number; it is read as 0"));
    // A loan without an instalment would never end; it is repaid at the usual fifth.
    EXPECT_FLOAT_EQ(bank->nextPayment, 1100);
    // The rest owed is kept as saved. The restored instalment is a fifth of the full 5500, not of
    // these 3300, which would give 660.
    EXPECT_FLOAT_EQ(bank->totalPayment, 3300);
}

class BankPageTest : public BankAndTaxTest {
protected:
    void OpenPage() {
        GameObject* screen = UIQuery::Find(std::string("GameCanvas/") + TradingInterface::kOfficeScreen);
        ASSERT_NE(screen, nullptr);
        screen->SetActive(true);
        // Passing true lets the search reach an inactive opener. Its object is then switched on
        // before it is asked to open the page.
        PanelOpener* opener = screen->GetComponentInChildren<PanelOpener>(true);
        opener->gameObject()->SetActive(true);
        opener->OpenPanel(BusinessPanels::kBankPage);
        // The page is looked up after it has been opened, and again on each call, so the tests
        // work with the one now showing.
        page = screen->GetComponentInChildren<BankPanel>();
        ASSERT_NE(page, nullptr);
        Seconds(2.5);  // the welcome lasts at most 2.3 s
    }
    // A missing text gives a marker, so the comparison fails with a readable message and no null
    // is followed.
    std::string TextOf(const Ref<Text>& t) const { return t ? t->text : "<none>"; }

    BankPanel* page = nullptr;
};

TEST_F(BankPageTest, TheRangeFollowsTheCashAndOnlyAnAmountInItCanBeRequested) {
    struct Range {
        float cash;
        std::string text;
    };
    // The upper end is three times the cash, kept between 5,000 and 1,000,000: 100 gives 300,
    // raised to 5,000; 7500 gives 22,500; 500000 gives 1,500,000, cut to 1,000,000.
    for (const Range& r : {Range{100, "5,000 $ - 5,000 $"}, Range{7500, "5,000 $ - 22,500 $"},
                           Range{500000, "5,000 $ - 1,000,000 $"}}) {
        CashManager::InitCash(r.cash);
        OpenPage();
        EXPECT_TRUE(UIQuery::IsShown(page->requestPanel.get()));
        EXPECT_EQ(TextOf(page->maxCashText), r.text) << r.cash;
    }
    CashManager::InitCash(10000);  // up to 30,000
    OpenPage();
    struct Typed {
        std::string text;
        bool usable;
        std::string total, week;
    };
    // Spaces around a number are accepted, but letters after it are not. 4999 and 30001 lie one
    // outside the range. For 5001 the page must show the same rounding as the bank's own schedule:
    // 5,501 in total and 1,101 a week.
    for (const Typed& t : {Typed{"", false, "-", "-"}, Typed{"abc", false, "-", "-"}, Typed{"4999", false, "-", "-"},
                           Typed{"5000x", false, "-", "-"}, Typed{"30001", false, "-", "-"},
                           Typed{"5000", true, "5,500 $", "1,100 $"}, Typed{" 30000 ", true, "33,000 $", "6,600 $"},
                           Typed{"5001", true, "5,501 $", "1,101 $"}}) {
        page->UpdateField(t.text);
        EXPECT_EQ(page->requestButton->interactable, t.usable) << "'" << t.text << "'";
        EXPECT_EQ(TextOf(page->interestCashText), t.total) << "'" << t.text << "'";
        EXPECT_EQ(TextOf(page->weekCashText), t.week) << "'" << t.text << "'";
    }
}

TEST_F(BankPageTest, ARequestThatTheBankRefusesSaysSoAndLendsNothing) {
    CashManager::InitCash(10000);
    OpenPage();
    page->UpdateField("6000");
    // Between opening the page and the answer, a loan was taken elsewhere.
    ASSERT_TRUE(bank->Request(5000, 5500));
    page->Request();
    // The answer appears after a delay, so it is read two seconds later.
    Seconds(2.1);
    EXPECT_FALSE(page->lastRequestGranted);
    EXPECT_EQ(TextOf(page->answerText), "Your loan is refused.");
    // 10000 + 5000 from the loan taken elsewhere. The page's 6000 must add neither cash nor debt,
    // so the amount owed stays at 5500.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 15000) << "only the first loan was paid out";
    EXPECT_FLOAT_EQ(bank->totalPayment, 5500);

    // With the loan open the page shows the bill instead of the request.
    OpenPage();
    EXPECT_TRUE(UIQuery::IsShown(page->haveBillPanel.get()));
    EXPECT_FALSE(UIQuery::IsShown(page->requestPanel.get()));
}

}  // namespace
