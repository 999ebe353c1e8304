// Buying from a private seller through the panel's widgets: offers against the tolerance of each
// trading level, the number charged once, the inspection that only an exact number starts, the
// liar's road with and without an inspection, and a purchase paid once and only with the money.

#include <cmath>

#include "platform/core/log.h"
#include "platform/widgets/book.h"
#include "tests/game/trading/buying_scene.h"

// Drives the purchase panel through its widgets against one seller and reads the outcome from the
// cash, the car's state, the seller's spoken lines and the counted statistics. A test sets up the
// seller with Offered, where true makes a liar, opens the conversation with Talk, then makes an
// offer, buys or inspects. Answers and payments take game time, so the engine has to run before
// their results are read. Several tests also call the panel's methods directly, which goes past
// the buttons and reaches the panel's own guards.
TEST_F(BuyingSceneTest, AnOfferIsTakenDownToTheToleranceOfTheTradingLevelAndNeverAboveTheAskingPrice) {
    struct Case {
        // The asking price is 10000. The lowest price taken is 9500 with both skills locked, 9000
        // with the first open and 8000 with both. Rows sit on each floor and just under it; 7999.5
        // shows that a fraction is not rounded up to 8000.
        bool trade1, trade2;
        const char* offer;
        float paid;  // 0: not bought
    } cases[] = {
        {false, false, "9500", 9500}, {false, false, "9499", 0},  {true, false, "9000", 9000},
        {true, false, "8999", 0},     {true, true, "8000", 8000}, {true, true, "7999.5", 0},
        {true, true, "10000", 10000},
    };
    // Enough for all the purchases in the table together, so no row can fail for lack of money.
    money->cash = 1e6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        trade1.isLock = !c.trade1;
        trade2.isLock = !c.trade2;
        // Each row gets a new offer, since a refusal is expected to leave bargainCount at exactly
        // 1.
        Offered(false, 4);
        Talk();
        const float before = money->cash;
        ASSERT_TRUE(Offer(c.offer));
        EXPECT_TRUE(panel->IsThinking());
        Engine::Get().RunSeconds(4);
        if (c.paid > 0) {
            EXPECT_FLOAT_EQ(before - money->cash, c.paid);
            EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Idle);
            EXPECT_FLOAT_EQ(car->carData.buyPrice, c.paid);
        } else {
            EXPECT_FLOAT_EQ(money->cash, before);
            EXPECT_EQ(seller->bargainCount, 1);
            EXPECT_TRUE(Has(Said(), "negativeBargain"));
            // A refused offer leaves the bargaining entry open. It has to be closed first so that
            // Back then leaves the talk and the state returns to Game.
            UIQuery::Click(Path("bargainPanel/closeBargainButton"));
            panel->Back();
        }
        EXPECT_EQ(ui->state, UI_Manager::State::Game);
    }
}

TEST_F(BuyingSceneTest, OffersThatAreNotPlainNumbersOrAboveTheAskingPriceAreRefusedWithoutAThought) {
    Offered(false);
    Talk();
    // The texts cover letters, a thousands separator, an infinite and a negative value, and prices
    // above 10000, one of them by only a half. A refusal at the entry costs the seller no
    // patience: bargainCount stays 0 and no statistic is written.
    for (const char* text : {"abc", "9,000", "inf", "-5", "10000.5", "12000"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Offer(text));
        EXPECT_FALSE(panel->IsThinking());
        EXPECT_FALSE(UIQuery::Find(Path("bargainPanel/tradeInfoText"))->GetComponent<Text>()->text.empty());
    }
    EXPECT_EQ(seller->bargainCount, 0);
    EXPECT_TRUE(stats.empty());
    EXPECT_FLOAT_EQ(money->cash, 10000);
}

TEST_F(BuyingSceneTest, ThePatienceRunsOutWithAWarningOnlyTheSecondTradingSkillGives) {
    // With both skills open the floor is 8000, so an offer of 100 fails for its price alone, and
    // the second skill allows the warning to be spoken.
    trade1.isLock = trade2.isLock = false;
    Offered(false, 2);
    Talk();
    // Taking the spoken lines empties the list, so the next call returns only what the offer
    // brings.
    Said();
    ASSERT_TRUE(Offer("100"));
    Engine::Get().RunSeconds(4);
    const std::vector<std::string> first = Said();
    EXPECT_TRUE(Has(first, "negativeBargain"));
    EXPECT_TRUE(Has(first, "startAngry"));
    ASSERT_TRUE(Offer("100"));
    Engine::Get().RunSeconds(4);
    const std::vector<std::string> second = Said();
    EXPECT_TRUE(Has(second, "dontWantBargain"));
    EXPECT_FALSE(Shown("bargainPanel"));
    // After two failures, the number this seller tolerates, the entry is closed and cannot be
    // opened again. Both failed offers were counted all the same.
    EXPECT_FALSE(UIQuery::Click(Path("mainPanel/openBargainButton")));
    EXPECT_EQ(Count(SteamStatsID::bargain_count), 2);
}

TEST_F(BuyingSceneTest, WhileTheSellerThinksBackAndBuyingDoNothing) {
    Offered(false);
    Talk();
    ASSERT_TRUE(Offer("1"));
    ASSERT_TRUE(panel->IsThinking());
    // The calls go straight to the panel, so it has to refuse them itself while thinking. The cash
    // of 10000 would cover the price, so money is not what stops the purchase, and the short run
    // stays within the thinking time.
    panel->Back();
    panel->Click_Buy();
    panel->Click_RequestNo();
    Engine::Get().RunSeconds(0.2);
    EXPECT_EQ(ui->state, UI_Manager::State::CarBuying);
    EXPECT_FLOAT_EQ(money->cash, 10000);
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Buyable);
}

TEST_F(BuyingSceneTest, ACarIsPaidOnceAndOnlyWhileTheMoneyIsThere) {
    // Not enough: the button is greyed out and a press does nothing.
    Offered(false);
    money->cash = 9999;
    Talk();
    std::string why;
    EXPECT_FALSE(UIQuery::Click(Path("mainPanel/buyButton"), &why));
    panel->Click_Buy();
    Engine::Get().RunSeconds(1);
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Buyable);
    EXPECT_FLOAT_EQ(money->cash, 9999);
    panel->Back();

    // Enough at the press, gone by the moment of payment: nothing is paid, the talk goes on.
    money->cash = 10000;
    Talk();
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/buyButton")));
    // The press is accepted with 10000 in hand, but payment comes only after some game time and
    // looks at the cash again. A test made only at the press would let the car go for money that
    // is no longer there.
    money->cash = 500;
    Engine::Get().RunSeconds(1);
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Buyable);
    EXPECT_FLOAT_EQ(money->cash, 500);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(ui->state, UI_Manager::State::CarBuying);

    // Pressed twice: bought and paid once.
    money->cash = 25000;
    panel->Click_Buy();
    panel->Click_Buy();
    Engine::Get().RunSeconds(1);
    EXPECT_FLOAT_EQ(money->cash, 15000);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(ui->state, UI_Manager::State::Game);
}

TEST_F(BuyingSceneTest, TheNumberIsChargedOnceAndOnlyTheExactNumberStartsTheInspection) {
    Offered(false);
    money->cash = 20000;
    Talk();
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/requestExpertisePanel/requestExpertiseButton")));
    EXPECT_FLOAT_EQ(money->cash, 19000);  // a tenth of the asking price
    EXPECT_TRUE(seller->isSpecialIDBuy);
    EXPECT_TRUE(Shown("expertisePanel/specialIDPanel"));
    EXPECT_EQ(UIQuery::Find(Path("expertisePanel/specialIDPanel/specialIDText"))->GetComponent<Text>()->text,
              car->carData.specialID);
    // Builds a number that differs only in the case of its first character. If that character has
    // no case, the text is unchanged and an x is added instead: aB1 becomes AB1, while 7B1 becomes
    // 7B1x. The cast to unsigned char is needed because islower is undefined for negative char
    // values.
    std::string wrong = car->carData.specialID;
    wrong[0] = static_cast<char>(std::islower(static_cast<unsigned char>(wrong[0])) ? std::toupper(wrong[0]) : std::tolower(wrong[0]));
    if (wrong == car->carData.specialID) wrong += "x";
    // Wrong case, a trailing blank and an empty entry must all fail, so the typed text is compared
    // exactly, without trimming.
    for (const std::string& typed : {wrong, car->carData.specialID + " ", std::string()}) {
        ASSERT_TRUE(UIQuery::Type(Path("expertisePanel/specialField"), typed));
        ASSERT_TRUE(UIQuery::Click(Path("expertisePanel/Click_Expertise")));
        Engine::Get().RunSeconds(0.5);
        EXPECT_FALSE(panel->isExpertise) << typed;
    }
    panel->Back();  // back to the main buttons
    EXPECT_TRUE(Shown("mainPanel"));
    EXPECT_FALSE(UIQuery::Find(Path("mainPanel/requestExpertisePanel/expertiseText"))->activeSelf());
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/requestExpertisePanel/requestExpertiseButton")));
    // The second request shows the number again at no charge: the cash is still 19000, as after
    // the first.
    EXPECT_FLOAT_EQ(money->cash, 19000);
    EXPECT_EQ(Count(SteamStatsID::expertise_car), 0);
}

TEST_F(BuyingSceneTest, BuyingALiarsCarUninspectedIsAScamThatPaysTheClaimedPriceForTheRealCar) {
    Offered(true);
    money->cash = 20000;
    // The seller's claims live in newData and the true figures in the car's own record. The true
    // ones are kept here to show that the purchase does not overwrite them.
    const float claimed = seller->newData.customerSellPrice;
    const float realMileage = car->carData.mileage;
    const std::size_t realDamage = car->carData.damagedParts.size();
    // The claim lies 8 to 12 percent above the real price of 10000, with half a unit of slack for
    // rounding.
    ASSERT_GE(claimed, 10800 - 0.5f);
    ASSERT_LE(claimed, 11200 + 0.5f);
    Talk();
    EXPECT_FLOAT_EQ(panel->price, claimed);
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/buyButton")));
    Engine::Get().RunSeconds(1);
    EXPECT_FLOAT_EQ(money->cash, 20000 - claimed);
    EXPECT_FLOAT_EQ(car->carData.buyPrice, claimed);
    // The owned car carries (and saves) its real figures, not the seller's word.
    EXPECT_FLOAT_EQ(car->carData.mileage, realMileage);
    EXPECT_EQ(car->carData.damagedParts.size(), realDamage);
    EXPECT_EQ(Count(SteamStatsID::expertise_scam), 1);
    bool logged = false;
    for (const Log::Entry& e : Log::Entries()) logged |= e.text == "<color=red><b>SCAM!</b></color>";
    EXPECT_TRUE(logged);
}

TEST_F(BuyingSceneTest, AnInspectedLiarApologisesAndSellsAtTheRealPriceWithNoScam) {
    Offered(true);
    money->cash = 20000;
    // Remembered before the inspection moves the car, to check later that it is brought back to
    // the same spot.
    const glm::vec3 stood = car->transform().position();
    Talk();
    Inspect();
    // The fee is a share of the claimed price, which the panel still holds here. A claim of 11000
    // costs 1100 and leaves 18900; the price falls to 10000 only after the report is closed.
    EXPECT_FLOAT_EQ(money->cash, 20000 - panel->price * CarBuyPanel::kExpertiseShare);
    const float afterNumber = money->cash;
    ExpertiseRaport* report = panel->expertiseRaport.get();
    EXPECT_FALSE(report->IsResultOK);
    EXPECT_TRUE(report->resultNotOK->activeSelf());
    EXPECT_NEAR(car->transform().position().x, 50, 0.5f);  // at the inspection point
    // The rows show the seller's word and, where it differs, the real value in red.
    int mismatched = 0;
    // Each comparison adds 1 when a row shows its red text. Only a minimum is asked for, not which
    // figure the seller lied about.
    for (const auto& row : report->states) mismatched += row->state->text == row->redString;
    EXPECT_GE(mismatched, 1);
    Said();
    ASSERT_TRUE(UIQuery::Click("GameCanvas/ExpertiseRaport/GoBackToExpertise"));
    Engine::Get().RunSeconds(3);
    EXPECT_NEAR(glm::distance(car->transform().position(), stood), 0, 0.5f);
    const std::vector<std::string> said = Said();
    EXPECT_TRUE(Has(said, "> lookExpertise"));
    EXPECT_TRUE(Has(said, "> foundLie"));
    EXPECT_TRUE(Has(said, "apologize"));
    EXPECT_TRUE(Has(said, "newBuyPrice10,000 $"));
    EXPECT_FLOAT_EQ(panel->price, 10000);
    EXPECT_TRUE(Shown("acceptForm"));
    EXPECT_TRUE(Shown("mainPanel/openExpertiseRaportBttn"));
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/buyButton")));
    Engine::Get().RunSeconds(1);
    // The fee is not given back when the lie comes out: 18900 in the example above becomes 8900.
    EXPECT_FLOAT_EQ(money->cash, afterNumber - 10000);
    EXPECT_EQ(Count(SteamStatsID::expertise_scam), 0);
    EXPECT_EQ(Count(SteamStatsID::expertise_car), 1);
}

TEST_F(BuyingSceneTest, AnHonestSellersCarInspectedIsCleanAndKeepsItsPrice) {
    Offered(false);
    money->cash = 20000;
    Talk();
    Inspect();
    EXPECT_TRUE(panel->expertiseRaport->IsResultOK);
    // The report's pages turn.
    ASSERT_TRUE(UIQuery::Click("GameCanvas/ExpertiseRaport/nextPageButton"));
    // Pages count from 0, so one turn leads to page 1, and opening the report again below starts
    // back at 0.
    EXPECT_EQ(panel->expertiseRaport->book->currentPage(), 1);
    Said();
    ASSERT_TRUE(UIQuery::Click("GameCanvas/ExpertiseRaport/GoBackToExpertise"));
    Engine::Get().RunSeconds(3);
    const std::vector<std::string> said = Said();
    EXPECT_TRUE(Has(said, "> expertiseOK"));
    EXPECT_FALSE(Has(said, "apologize"));
    EXPECT_FLOAT_EQ(panel->price, 10000);
    // A second look opens the report again and Back leaves it.
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/openExpertiseRaportBttn")));
    EXPECT_TRUE(panel->expertise2);
    EXPECT_EQ(panel->expertiseRaport->book->currentPage(), 0);
    // Back closes only the second look and returns to the main buttons; the talk itself goes on.
    panel->Back();
    EXPECT_FALSE(panel->expertise2);
    EXPECT_TRUE(Shown("mainPanel"));
}

TEST_F(BuyingSceneTest, TheHonestyHintNeedsItsSkillAndIsWrongByItsChance) {
    Skill feeling;
    Offered(false);
    seller->showFeelingSkill = &feeling;
    seller->RandomData();
    // A new Skill starts locked, and a locked skill leaves the hint empty.
    EXPECT_TRUE(seller->feelState.empty());
    feeling.isLock = false;
    for (bool liar : {false, true}) {
        // Chances of 0 and 1 make the random draw certain, so all four combinations can be checked
        // exactly.
        for (float wrongChance : {0.0f, 1.0f}) {
            seller->lieRange = liar ? 1.0f : 0.0f;
            seller->showLieRange = wrongChance;
            seller->RandomData();
            // The hint says honest when truth and error agree: an honest seller read rightly, or a
            // liar read wrongly. A liar with a wrong chance of 1 gives true == true and so looks
            // honest.
            const bool saysHonest = (liar == (wrongChance > 0.5f));
            EXPECT_EQ(seller->feelState, saysHonest ? CarBuyingArea::kLooksHonest : CarBuyingArea::kLooksLiar);
        }
    }
}
