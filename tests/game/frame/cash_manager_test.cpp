/*
 * Checks the rules CashManager keeps for money: the balance stays finite and never negative,
 * payment and saving have defined results at the extremes, and labels follow the balance while
 * enabled. The manager is static, so each test starts from a reset one and, where it needs money,
 * installs its own asset with Money. The fixture hooks PlayCash and counts the requests, which
 * tells a booked amount from a refused one. Labels come from MakeLabel and are read through their
 * text.
 */
#include "game/frame/cash_manager.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/frame/cash_displayer.h"
#include "game/frame/event_manager.h"
#include "game/frame/language.h"
#include "platform/core/localization.h"
#include "platform/core/prefs.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

class CashManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CashManager::Reset();
        Localization::Reset();
        // Hooked under this fixture's address, the key by which TearDown withdraws it. Left in
        // place, the hook would call into a fixture that no longer exists.
        EventManager::AudioEvents.PlayCash.Add(this, [this] { ++cashSounds; });
    }
    void TearDown() override {
        EventManager::AudioEvents.PlayCash.Remove(this);
        EngineTest::TearDown();
        // Reset comes after the scene is gone, so nothing in the scene can add to the static state
        // again.
        CashManager::Reset();
    }

    // Puts the asset in place directly, without InitCash, so no label is told. The returned
    // pointer shares the asset with the manager, and tests read the balance through it.
    std::shared_ptr<Cash> Money(float amount, bool infinity = false) {
        auto asset = std::make_shared<Cash>();
        asset->cash = amount;
        asset->infinity = infinity;
        CashManager::cash = asset;
        return asset;
    }

    // A money label in the scene.
    struct Label {
        Text* text;
        CashDisplayer* displayer;
    };
    static Label MakeLabel(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        Engine::Get().BeginBatch();  // as a scene builder would: fields first, then OnEnable
        Text* text = go->AddComponent<Text>();
        CashDisplayer* displayer = go->AddComponent<CashDisplayer>();
        displayer->text = text;
        Engine::Get().EndBatch();
        return {text, displayer};
    }

    int cashSounds = 0;
};

struct AddCase {
    float start, add, expected;
    bool sound;
};

TEST_F(CashManagerTest, AddCashKeepsMoneyFiniteAndNeverBelowZero) {
    // An amount that isn't finite is refused without a sound, even -infinity, which could have
    // been taken as overdrawn. A finite amount is booked and the sum then held in range: 500 - 900
    // becomes 0 and kMax + kMax stays kMax.
    const AddCase cases[] = {
        {500, -900, 0, true},            // overdrawn: 0, and the sound still plays
        {500, -500, 0, true},
        {500, 250.5f, 750.5f, true},
        {0, -1, 0, true},
        {500, kNaN, 500, false},         // refused
        {500, kInf, 500, false},
        {500, -kInf, 500, false},
        {kMax, kMax, kMax, true},        // the sum overflows: held at the largest amount
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        auto asset = Money(c.start);
        // Back to zero for each row, so the check below sees only this row's request.
        cashSounds = 0;
        CashManager::AddCash(c.add);
        EXPECT_EQ(asset->cash, c.expected);
        EXPECT_TRUE(std::isfinite(asset->cash));
        EXPECT_EQ(cashSounds, c.sound ? 1 : 0);
    }
    EXPECT_TRUE(Log::Contains("not a number"));
}

TEST_F(CashManagerTest, CheckCashComparesWithTheMoneyUnlessInfinite) {
    // The limit itself is payable: 500 pays 500, but 499.5 doesn't. Infinite money pays 1e9 from a
    // balance of 0. A price of NaN is not payable, as any ordering comparison with NaN is false.
    struct Case {
        float cash;
        bool infinity;
        float price;
        bool payable;
    } cases[] = {
        {500, false, 500, true},
        {499.5f, false, 500, false},
        {500, false, 0, true},
        {0, true, 1e9f, true},
        {500, false, kNaN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cash) + " pays " + std::to_string(c.price));
        Money(c.cash, c.infinity);
        EXPECT_EQ(CashManager::CheckCash(c.price), c.payable);
    }
}

TEST_F(CashManagerTest, WithoutAMoneyAssetNothingChangesAndTheTextIsAQuestionMark) {
    auto label = MakeLabel("Money");
    CashManager::AddCash(100);
    CashManager::InitCash(100);
    EXPECT_EQ(cashSounds, 0);
    // Without an asset even a price of 0 can't be paid.
    EXPECT_FALSE(CashManager::CheckCash(0));
    EXPECT_EQ(CashManager::GetCash(), "?");
    // The label keeps its empty text; the question mark is what GetCash returns when asked.
    EXPECT_EQ(label.text->text, "");
    EXPECT_FALSE(CashManager::CashForSave().has_value());
}

TEST_F(CashManagerTest, MoneyForTheSaveDropsTheFractionAndStaysInTheIntRange) {
    // Converting a float beyond the int range is undefined in C++, so the value has to be limited
    // first. The largest int, 2147483647, has no exact float: near there floats lie 128 apart, so
    // 2147483520 is followed directly by 2147483648, which must already be held at the limit.
    struct Case {
        float cash;
        int saved;
    } cases[] = {
        {1234.75f, 1234},
        {0, 0},
        {0.99f, 0},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {2147483648.0f, std::numeric_limits<int>::max()},
        {3e9f, std::numeric_limits<int>::max()},
        {kMax, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cash));
        Money(c.cash);
        // The fallback matches no expected value, so an empty result fails instead of passing as
        // some amount.
        EXPECT_EQ(CashManager::CashForSave().value_or(-12345), c.saved);
    }
    EXPECT_EQ(CashManager::ToWhole(kNaN), 0);
    EXPECT_EQ(CashManager::ToWhole(-kInf), std::numeric_limits<int>::min());
    // The fraction is cut towards zero: -500.9 gives -500, where rounding down would give -501.
    EXPECT_EQ(CashManager::ToWhole(-500.9f), -500);
}

TEST_F(CashManagerTest, InitCashRefusesAmountsThatAreNotMoney) {
    auto asset = Money(10);
    // A negative amount is raised to 0, and the NaN that follows must not replace that 0.
    CashManager::InitCash(-250);
    EXPECT_EQ(asset->cash, 0);
    CashManager::InitCash(kNaN);
    EXPECT_EQ(asset->cash, 0);
    EXPECT_TRUE(Log::Contains("is not a valid amount"));
    CashManager::InitCash(7500);
    EXPECT_EQ(asset->cash, 7500);
    EXPECT_EQ(cashSounds, 0);  // loading is not a payment
}

TEST_F(CashManagerTest, TheDaysTotalsTakeOnlyFiniteAmountsOfZeroOrMore) {
    struct Case {
        float stored, amount;
        bool booked;
        float after;
    };
    const Case cases[] = {
        {100, 50, true, 150},    {100, 0, true, 100},     {100, -5, false, 100},
        {100, kNaN, false, 100}, {100, kInf, false, 100}, {100, -kInf, false, 100},
        {kNaN, 30, true, 30},    {kMax, kMax, true, kMax},  // a broken sum starts again; a huge one stays finite
    };
    // Both totals follow the same rules, so the whole table runs for each key.
    for (SaveID id : {SaveID::DailySpend, SaveID::DailyEarning}) {
        const std::string key = SaveIDKey(id);
        for (const Case& c : cases) {
            SCOPED_TRACE(key + " " + std::to_string(c.stored) + " + " + std::to_string(c.amount));
            Prefs::Reset();
            // Written straight to the preferences, which is how a broken total such as NaN gets
            // there for the test.
            Prefs::SetFloat(key, c.stored);
            // The result tells whether the amount was booked: 0 counts as booked although the
            // total stays at 100, while -5 is refused.
            EXPECT_EQ(CashManager::AddDailyTotal(id, c.amount), c.booked);
            EXPECT_FLOAT_EQ(Prefs::GetFloat(key), c.after);
        }
    }
    Prefs::Reset();
}

TEST_F(CashManagerTest, DisplayersFollowTheMoneyWhileEnabled) {
    auto early = MakeLabel("Early");  // enabled before a game is loaded
    EXPECT_EQ(early.text->text, "");

    auto asset = Money(0);
    // Money alone leaves the label empty; InitCash is what refreshes the displayers.
    CashManager::InitCash(7500);
    EXPECT_EQ(early.text->text, "7,500 $");

    auto late = MakeLabel("Late");  // enabled after loading: shows the money at once
    EXPECT_EQ(late.text->text, "7,500 $");

    // 7500 - 1234.5 = 6265.5, shown as 6,266. The balance keeps its half: after the later 1000 and
    // 1 it is 7266.5, shown as 7,267, so halves go up.
    CashManager::AddCash(-1234.5f);
    EXPECT_EQ(early.text->text, "6,266 $");  // nearest whole number
    EXPECT_EQ(late.text->text, "6,266 $");

    late.displayer->setEnabled(false);
    CashManager::AddCash(1000);
    EXPECT_EQ(late.text->text, "6,266 $");
    EXPECT_EQ(early.text->text, "7,266 $");

    late.displayer->setEnabled(true);  // back: listed once, refreshed at once
    EXPECT_EQ(late.text->text, "7,266 $");
    // It was listed again when enabled, so adding it once more must leave the count at 2.
    CashManager::AddCashDisplayer(late.displayer);
    EXPECT_EQ(CashManager::displayers.size(), 2u);

    Destroy(early.displayer->gameObject());
    // The destroyed label is given a frame to go before the list is counted.
    Frames(1);
    EXPECT_EQ(CashManager::displayers.size(), 1u);
    CashManager::AddCash(1);  // no stale displayer is touched
    EXPECT_EQ(late.text->text, "7,267 $");
}

TEST_F(CashManagerTest, TheMoneyTextUsesTheSignOfTheInterfaceLanguage) {
    // The tables hold nothing but the key "k", so the sign can't come from them; it has to follow
    // from the language chosen.
    Localization::LoadFromTables({{"English", {{"k", "k"}}}, {"Turkish", {{"k", "k"}}}});
    Money(1234567);
    ASSERT_TRUE(Localization::SetLanguage("Turkish"));
    EXPECT_EQ(CashManager::GetCash(), "1,234,567 ₺");
    Localization::Reset();
}

}  // namespace
