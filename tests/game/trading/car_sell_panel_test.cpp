// The sale talk in a headless street, played through the panel's widgets: the opening, counter-
// offers against the tolerance of each trading level, the anger ladder, refused entries, and the
// sale itself (money, the day's earnings, the car tax, the office told, the car gone) exactly once.

#include <algorithm>

#include "game/frame/save_id.h"
#include "game/frame/time_seams.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/widgets/input_field.h"
#include "tests/game/trading/trading_scene.h"

namespace {
// Plays the sale of a car to a customer through the panel's widgets and checks both the exact
// words spoken and what the sale leaves behind. A test puts up a car with CarWithCustomer, giving
// the asking price, the customer's price and the number of failed offers tolerated, then opens the
// talk and types or clicks. An offer makes the customer think for some game time before the answer
// comes, whereas Click_Sell pays at once. Sales, taxes and advertisements are collected in lists
// and counters, so a second booking of the same sale would show.
bool Has(const std::vector<std::string>& said, const std::string& line) {
    return std::find(said.begin(), said.end(), line) != said.end();
}
}  // namespace

TEST_F(TradingSceneTest, TheOpeningNamesBothPricesAndWithoutTheTradeSkillOnlySellingOrRefusingIsLeft) {
    CarWithCustomer(12000, 10000, 3);
    customer->OnInteract();
    Engine::Get().RunSeconds(0.5);
    EXPECT_FALSE(Shown("mainPanel"));  // no buttons during the opening
    Engine::Get().RunSeconds(7);
    const std::vector<std::string> said = Said();
    // The list must be long enough before its first entries and its last one are read. Lines with
    // the "> " mark are the player's; the customer's have none.
    ASSERT_GE(said.size(), 5u);
    EXPECT_EQ(said[0], "> hi");
    EXPECT_EQ(said[1], "hi");
    EXPECT_TRUE(Has(said, "> carPrice12,000 $"));
    EXPECT_EQ(said.back(), "bargainPrice10,000 $");
    EXPECT_FLOAT_EQ(panel->currentTradePrice, 10000);

    EXPECT_TRUE(Shown("mainPanel"));
    EXPECT_TRUE(Shown("informationSlot0"));
    EXPECT_TRUE(Shown("bargainState0"));
    EXPECT_FALSE(Shown("bargainState1"));
    // With the trading skill locked the bargaining button stays visible but faded, and a click is
    // refused.
    EXPECT_FLOAT_EQ(panel->openBargainCG->alpha, CarSellPanel::kDisabledAlpha);
    std::string why;
    EXPECT_FALSE(UIQuery::Click(Path("mainPanel/openBargainButton"), &why));
    EXPECT_EQ(why, "not interactable");
    EXPECT_FALSE(Shown("tradePanel"));
}

TEST_F(TradingSceneTest, ACustomerPayingTheAskingPriceAgreesAtOnceAndAVisitWithoutAPriceSellsAtTheAskingPrice) {
    // 12000 equals the asking price, so there is nothing to bargain about. 0 stands for a visit
    // that carries no price, and the panel falls back to the asking price instead of selling for
    // nothing.
    for (float price : {12000.0f, 0.0f}) {
        CarWithCustomer(12000, price, 3);
        Talk();
        EXPECT_EQ(LastSaid(), "sellDirectOK") << price;
        EXPECT_FLOAT_EQ(panel->currentTradePrice, 12000) << price;
        ASSERT_TRUE(UIQuery::Click(Path("mainPanel/Click_Sell")));
        Frames(1);
        // The reference turns empty once the car is destroyed, a frame after the sale.
        EXPECT_FALSE(car) << price;
    }
    // Both rows sell at 12000 on top of the starting 10000, which makes 34000.
    EXPECT_FLOAT_EQ(money->cash, 10000 + 2 * 12000);
}

TEST_F(TradingSceneTest, ACounterOfferIsAcceptedUpToTheToleranceOfTheTradingLevelAndNeverAboveTheAskingPrice) {
    struct Case {
        // The customer's own price is 10000, and the most they will pay is 10700, 11200 or 11700
        // as the level rises. The asking price caps this: with 11000 asked, 11001 is refused at
        // the highest level although it lies below 11700.
        int level;  // trading skills unlocked beyond the first
        float asking, offer;
        bool accepted;
    } cases[] = {
        {0, 12000, 9000, true},   {0, 12000, 10700, true},  {0, 12000, 10701, false},
        {1, 12000, 11200, true},  {1, 12000, 11201, false}, {2, 12000, 11700, true},
        {2, 12000, 11701, false}, {2, 11700, 11700, true},  {2, 11000, 11001, false},
        {2, 11000, 11000, true},
    };
    // The first skill only opens bargaining and stays unlocked for all the rows; the level of a
    // row counts the two skills beyond it.
    trade1.isLock = false;
    for (const Case& c : cases) {
        trade2.isLock = c.level < 1;
        trade3.isLock = c.level < 2;
        const float before = money->cash;
        const std::size_t soldBefore = sold.size();
        CarWithCustomer(c.asking, 10000, 5);
        Talk();
        EXPECT_TRUE(Shown("bargainState" + std::to_string(c.level))) << c.offer;
        Said();
        // The cast to int makes the typed text 10700 and not 10700.000000, which to_string gives
        // for a float.
        ASSERT_TRUE(Offer(std::to_string(static_cast<int>(c.offer)))) << c.offer;
        Engine::Get().RunSeconds(4);
        const std::vector<std::string> said = Said();
        if (c.accepted) {
            EXPECT_TRUE(Has(said, "buyDone")) << c.offer;
            EXPECT_FLOAT_EQ(money->cash, before + c.offer) << c.offer;
            EXPECT_EQ(sold.size(), soldBefore + 1) << c.offer;
            EXPECT_FALSE(car) << c.offer;
            EXPECT_EQ(ui->state, UI_Manager::State::Game) << c.offer;
        } else {
            // The two refusals sound different: an offer above the asking price is answered with
            // upToStartPrice, one that is merely too high with the customer's own price again.
            EXPECT_TRUE(Has(said, c.offer > c.asking ? "upToStartPrice" : "bargainPrice10,000 $")) << c.offer;
            EXPECT_EQ(customer->bargainCount, 1) << c.offer;
            EXPECT_FLOAT_EQ(money->cash, before) << c.offer;
            EXPECT_TRUE(car) << c.offer;
            EXPECT_TRUE(Shown("tradePanel")) << c.offer;
            panel->Back();  // out of the entry
            panel->Back();  // out of the talk
            EXPECT_EQ(ui->state, UI_Manager::State::Game) << c.offer;
            EXPECT_TRUE(customer->IsInteractable()) << c.offer;  // still at the car, counters kept
            // A refused car still exists, so it is taken off sale before the next row puts up
            // another.
            car->carSellableState->UnSell();
        }
    }
}

TEST_F(TradingSceneTest, TwoFailedOffersUseUpACustomerThatToleratesTwo) {
    trade1.isLock = false;
    CarWithCustomer(12000, 10000, 2);
    Talk();
    Said();
    ASSERT_TRUE(Offer("11500"));
    Engine::Get().RunSeconds(4);
    // The whole list is compared, so the order counts and no extra line may appear. One failure is
    // left after this offer, which is why the anger starts here.
    EXPECT_EQ(Said(), (std::vector<std::string>{"> carPrice11,500 $", "think", "bargainPrice10,000 $", "startAngry",
                                                 "priceDown"}));
    EXPECT_TRUE(Shown("tradePanel"));
    // The entry is emptied after a failed offer, unlike after a text that was no number, which
    // stays as typed.
    EXPECT_EQ(UIQuery::Find(Path("tradePanel/tradeField"))->GetComponent<InputField>()->text, "");

    // Lower than the first offer but still above the 10700 this level allows, so it uses up the
    // second and last try.
    ASSERT_TRUE(Offer("11000"));
    Engine::Get().RunSeconds(5);
    EXPECT_EQ(Said(), (std::vector<std::string>{"> carPrice11,000 $", "think", "bargainPrice10,000 $",
                                                 "dontWantBargain", "10,000 $ ?"}));
    EXPECT_EQ(customer->bargainCount, 2);
    EXPECT_TRUE(Shown("mainPanel"));
    EXPECT_FALSE(Shown("tradePanel"));
    EXPECT_FALSE(UIQuery::Click(Path("mainPanel/openBargainButton")));
    // Selling is still possible, at the customer's own price.
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/Click_Sell")));
    // The failed offers did not change the deal: the customer's 10000 is added to the starting
    // 10000.
    EXPECT_FLOAT_EQ(money->cash, 20000);
}

TEST_F(TradingSceneTest, AnOfferThatIsNotAPlainPositiveNumberIsRefusedAndTheEntryStaysOpen) {
    trade1.isLock = false;
    CarWithCustomer(12000, 10000, 3);
    Talk();
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/openBargainButton")));
    std::string why;
    EXPECT_FALSE(UIQuery::Click(Path("tradePanel/offerButton"), &why));  // nothing typed yet
    EXPECT_EQ(why, "not interactable");
    Said();
    // Some of these look like numbers to a looser reader: the C function strtof would take inf,
    // nan and 1e4, and would read 10 from "10,700" and 10700 from "10700abc". The whole text has
    // to be a plain positive number.
    for (const char* text : {"10,700", "10700abc", "abc", "0", "-5", "inf", "nan", "1e4", "10 700"}) {
        ASSERT_TRUE(UIQuery::Type(Path("tradePanel/tradeField"), text)) << text;
        ASSERT_TRUE(UIQuery::Click(Path("tradePanel/offerButton"))) << text;
        Engine::Get().RunSeconds(1);
        EXPECT_FALSE(panel->IsThinking()) << text;
        EXPECT_TRUE(Shown("tradePanel")) << text;
        EXPECT_NE(UIQuery::TextOf(Path("tradePanel/tradeInfoText")), "") << text;
        EXPECT_EQ(UIQuery::Find(Path("tradePanel/tradeField"))->GetComponent<InputField>()->text, text);
    }
    // A refused text is no offer: the customer says nothing and loses no patience.
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(customer->bargainCount, 0);
    // A plain number with blanks around it or a fraction is read.
    ASSERT_TRUE(Offer(" 10500.5 "));
    Engine::Get().RunSeconds(4);
    EXPECT_FLOAT_EQ(money->cash, 10000 + 10500.5f);
}

TEST_F(TradingSceneTest, ASalePaysBooksAndRemovesTheCarOnceEvenWhenSellIsPressedTwiceOrDuringThinking) {
    std::vector<std::string> events;
    TimeSeams::AnalyticsEvent = [&](const std::string& e) { events.push_back(e); };
    int ads = 0;
    CarSellSeams::sellCarInterstitialAd = [&] { ++ads; };
    // Earnings from earlier in the day, so that the sale must add to them: 500 plus 10000 gives
    // 10500.
    Prefs::SetFloat(SaveIDKey(SaveID::DailyEarning), 500);
    CarWithCustomer(12000, 10000, 3);
    // A second customer waiting for the same car, to see what happens to those left over when it
    // is sold.
    Customer* other = GameObject::Create("Other")->AddComponent<Customer>();
    other->Init(nullptr, {car.get(), 11, 9000, false});
    Talk();

    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/Click_Sell")));
    EXPECT_FALSE(UIQuery::Click(Path("mainPanel/Click_Sell")));  // the panel is gone
    // The widget is already out of reach, so these calls go straight to the panel. The finished
    // sale itself has to refuse them, or money, tax and advertisement would be booked again.
    panel->Click_Sell();
    panel->OnSellCar();
    Frames(1);
    EXPECT_FLOAT_EQ(money->cash, 20000);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(SaveIDKey(SaveID::DailyEarning)), 10500);
    ASSERT_EQ(taxes.size(), 1u);
    EXPECT_EQ(taxes[0].first, kTaxTypeCar);
    EXPECT_FLOAT_EQ(taxes[0].second, 10000);
    EXPECT_EQ(sold.size(), 1u);
    EXPECT_FALSE(car);
    EXPECT_FALSE(customer);  // the buyer vanished
    EXPECT_EQ(events, std::vector<std::string>{"Car_sell_successfully"});
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(ui->state, UI_Manager::State::Game);
    // The other customer of the car was sent home (and, with no walking yet, is gone).
    Frames(1);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);

    // During the customer's thinking nothing else can end the talk.
    trade1.isLock = false;
    CarWithCustomer(12000, 10000, 3);
    Talk();
    ASSERT_TRUE(Offer("10500"));
    // Short enough to stay within the thinking time, which the next line makes sure of before the
    // talk is disturbed.
    Engine::Get().RunSeconds(0.2);
    ASSERT_TRUE(panel->IsThinking());
    EXPECT_FALSE(UIQuery::Click(Path("mainPanel/Click_Sell")));
    panel->Click_Sell();
    panel->Click_DontSell();
    ui->ClickEscape();  // the escape key ends at the panel's Back
    EXPECT_EQ(ui->state, UI_Manager::State::CarSelling);
    // The cash still holds only the first sale. When the thinking ends, the offer of 10500 is
    // accepted and brings it to 30500.
    EXPECT_FLOAT_EQ(money->cash, 20000);
    Engine::Get().RunSeconds(4);
    EXPECT_FLOAT_EQ(money->cash, 30500);
    EXPECT_EQ(sold.size(), 2u);
}

TEST_F(TradingSceneTest, DuringTheTutorialASaleAsksForNoAdvertisement) {
    int ads = 0;
    CarSellSeams::sellCarInterstitialAd = [&] { ++ads; };
    // The sale asks this hook whether the tutorial is running; the sale still goes through and
    // only the advertisement is left out.
    TimeSeams::IsTutorial = [] { return true; };
    CarWithCustomer(12000, 10000, 3);
    Talk();
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/Click_Sell")));
    EXPECT_EQ(ads, 0);
    EXPECT_TRUE(Log::Contains("Tutorial Disbale Ads"));
}

TEST_F(TradingSceneTest, RefusingSendsTheCustomerAwayAndHalfItsPatienceBringsAWarningOnce) {
    CarWithCustomer(12000, 10000, 3);
    Talk();
    Said();
    // Sets the clock one past the half mark, 31 for an angryTime of 60. Two frames then run, and
    // the comparison with a list of exactly one line shows that the second does not repeat the
    // warning.
    customer->currentAngryTime = customer->angryTime / 2 + 1;
    Frames(2);
    EXPECT_EQ(Said(), std::vector<std::string>{"igoing"});
    EXPECT_TRUE(customer->halfAngryTime);
    ASSERT_TRUE(UIQuery::Click(Path("mainPanel/Click_DontSell")));
    Frames(1);
    EXPECT_FALSE(customer);
    EXPECT_TRUE(car);
    // Refusing removes the customer from the car's waiting list but leaves the car itself in
    // place, with no money moved.
    EXPECT_TRUE(car->carSellableState->toComesCustomers.empty());
    EXPECT_EQ(ui->state, UI_Manager::State::Game);
    EXPECT_FLOAT_EQ(money->cash, 10000);
}
