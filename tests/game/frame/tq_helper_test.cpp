/*
 * Checks a set of static helpers for text markup, number and money formatting, random draws, list
 * clean-up, interface objects, colours and translation keys. Most tests are tables of inputs and
 * exact results, where the edge rows matter most: halves, negative zero, NaN, numeric limits and
 * malformed text. The random tests seed the shared generator first, so their sequences repeat from
 * run to run. Tests that use the engine or the language tables reset that global state themselves,
 * since there is no common fixture for the whole file.
 */
#include "game/frame/tq_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/language.h"
#include "platform/core/engine.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace {

TEST(TQHelperText, RichTextMarkup) {
    EXPECT_EQ(TQHelper::Bold("Saved"), "<b>Saved</b>");
    EXPECT_EQ(TQHelper::Italic("x"), "<i>x</i>");
    EXPECT_EQ(TQHelper::Color("5 $", "#FF8000"), "<color=#FF8000>5 $</color>");
    EXPECT_EQ(TQHelper::Size("big", 42), "<size=42>big</size>");
    // The milestone log line: bold inside green.
    EXPECT_EQ(TQHelper::Color(TQHelper::Bold("Oyun yüklendi"), "green"),
              "<color=green><b>Oyun yüklendi</b></color>");
}

TEST(TQHelperText, GetFormatRoundsToWholeNumbersWithGroups) {
    struct Case {
        float value;
        const char* text;
    };
    // Rounding happens before grouping, so 999.5 becomes 1000 and gains a comma. A negative value
    // that rounds to zero loses its sign, and NaN gets a text of its own instead of digits.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {999.5f, "1,000"},  // halves go away from zero
        {0.5f, "1"},
        {-1234.5f, "-1,235"},
        {-0.4f, "0"},  // not "-0"
        {-999999, "-999,999"},
        {1e9f, "1,000,000,000"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(TQHelper::GetFormat(c.value), c.text) << c.value;

    // The widest float keeps every digit and a comma every three.
    const std::string widest = TQHelper::GetFormat(std::numeric_limits<float>::max());
    // The largest float is about 3.4 x 10^38, which has 39 digits. They form 13 groups of three,
    // so 12 commas separate them.
    EXPECT_EQ(widest.size(), 39u + 12u);
    EXPECT_EQ(widest.substr(0, 8), "340,282,");
}

// Gives each money test a fresh set of languages to select, and clears them afterwards so that
// later tests do not inherit the last choice.
class TQHelperMoney : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables stay empty because the currency sign depends on the language's name, not on a
        // translated text. An entry is there so that the language can be selected.
        std::map<std::string, std::map<std::string, std::string>> tables;
        for (std::string_view name : kLanguageNames) tables[std::string(name)] = {};
        tables["Klingon"] = {};  // has a table, but is not one of the game's languages
        Localization::Reset();
        Localization::LoadFromTables(tables);
    }
    void TearDown() override { Localization::Reset(); }
};

TEST_F(TQHelperMoney, SignFollowsTheInterfaceLanguageAndTheForm) {
    struct Case {
        const char* language;
        std::string decimalText;  // float form of 1234567
        std::string wholeText;    // int form of 1234567
    };
    // The float form knows fewer languages: from Czech downwards it falls back to the dollar sign,
    // while the int form has a sign of its own for most of them. Chinese, for example, gives $ for
    // a float and ¥ for an int.
    const Case cases[] = {
        {"English", "1,234,567 $", "1,234,567 $"},
        {"Turkish", "1,234,567 ₺", "1,234,567 ₺"},
        {"German", "1,234,567 £", "1,234,567 £"},
        {"Russian", "1,234,567 ₽", "1,234,567 ₽"},
        {"French", "1,234,567 €", "1,234,567 €"},
        {"Spanish", "1,234,567 €", "1,234,567 €"},
        {"Italian", "1,234,567 €", "1,234,567 €"},
        {"Japanese", "1,234,567 ¥", "1,234,567 ¥"},
        {"Czech", "1,234,567 $", "1,234,567 Kč"},
        {"Ukrainian", "1,234,567 $", "1,234,567 ₴"},
        {"Brazillian", "1,234,567 $", "1,234,567 R$"},
        {"Chinese", "1,234,567 $", "1,234,567 ¥"},
        {"Hungarian", "1,234,567 $", "1,234,567 Ft"},
        {"Dutch", "1,234,567 $", "1,234,567 €"},
        {"Greece", "1,234,567 $", "1,234,567 €"},
        {"Portuguese", "1,234,567 $", "1,234,567 €"},
        {"Sweden", "1,234,567 $", "1,234,567 kr"},
        {"Norway", "1,234,567 $", "1,234,567 kr"},
        {"Arabian", "1,234,567 $", "1,234,567 ر.س"},
        {"Slovak", "1,234,567 $", "1,234,567 Sk"},
        {"Lithuanian", "1,234,567 $", "1,234,567 Lt"},
        {"Polish", "1,234,567 $", "1,234,567 $"},
        {"Klingon", "1,234,567 $", "1,234,567 $"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Localization::SetLanguage(c.language));
        // The argument's type picks the overload, so the .0f matters. 1234567 is below 2^24, so a
        // float holds it exactly and both forms show the same digits.
        EXPECT_EQ(TQHelper::GetFormatWithDollar(1234567.0f), c.decimalText) << c.language;
        EXPECT_EQ(TQHelper::GetFormatWithDollar(1234567), c.wholeText) << c.language;
    }
}

TEST_F(TQHelperMoney, NegativeAndExtremeWholeAmounts) {
    ASSERT_TRUE(Localization::SetLanguage("Turkish"));
    EXPECT_EQ(TQHelper::GetFormatWithDollar(-2500), "-2,500 ₺");
    // The magnitude 2,147,483,648 does not fit in an int, so the formatter cannot simply negate
    // the amount.
    EXPECT_EQ(TQHelper::GetFormatWithDollar(std::numeric_limits<int>::min()), "-2,147,483,648 ₺");
    EXPECT_EQ(TQHelper::GetFormatWithDollar(-0.25f), "0 ₺");
}

TEST(TQHelperRandom, WholeRangeUsesWholePartsAndExcludesTheTop) {
    Random::InitState(11);
    // The upper end is excluded, which leaves 3 as the one possible result; a single 4 in 200
    // draws would fail.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(TQHelper::GetRandomIntByVector2({3, 4}), 3);

    std::set<int> seen;
    // The limits are cut to 3 and 6, not rounded to 4 and 6, and 6 itself is excluded. With 500
    // draws, each of the three values turns up.
    for (int i = 0; i < 500; ++i) seen.insert(TQHelper::GetRandomIntByVector2({3.9f, 6.2f}));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));

    for (int i = 0; i < 500; ++i) {
        const float f = TQHelper::GetRandomFloatByVector2({0.8f, 1.2f});
        ASSERT_GE(f, 0.8f);
        // Unlike the whole-number version, the float draw may return its upper limit.
        ASSERT_LE(f, 1.2f);
    }
}

TEST(TQHelperRandom, BoolAndQuaternionDraws) {
    Random::InitState(3);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(TQHelper::GetBoolByRandom01(0));
        hits += TQHelper::GetBoolByRandom01(0.25f) ? 1 : 0;
    }
    // A chance of 0.25 over 1000 draws gives 250 on average with a standard deviation of about 14,
    // so 60 leaves more than four deviations.
    EXPECT_NEAR(hits, 250, 60);

    // Three whole angles from 0 to 179, drawn x, y, z; the argument plays no part.
    Random::InitState(9);
    // The argument is a half turn about x, not the identity, so a result that used it would differ
    // from the expected rotation.
    const glm::quat q = TQHelper::RandomQuaternion(glm::quat(0, 1, 0, 0));
    Random::InitState(9);
    // Same seed, same sequence: these three draws repeat the helper's own. Separate statements
    // keep the order x, y, z, on which the result depends.
    const float x = static_cast<float>(Random::Range(0, 180));
    const float y = static_cast<float>(Random::Range(0, 180));
    const float z = static_cast<float>(Random::Range(0, 180));
    const glm::quat expected = Transform::FromEuler({x, y, z});
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-6f);
}

TEST(TQHelperLists, RemoveNullKeepsTheOthersInOrder) {
    int a = 1, b = 2, c = 3;
    // Two nulls in a row and one at the end are the places where removing entries while stepping
    // through a list tends to skip one.
    std::vector<int*> list = {&a, nullptr, nullptr, &b, &c, nullptr};
    TQHelper::RemoveNullToList(list);
    EXPECT_EQ(list, (std::vector<int*>{&a, &b, &c}));

    // Objects destroyed by the engine read as empty entries.
    Engine::Reset();
    std::vector<Ref<GameObject>> objects;
    for (const char* name : {"Car 0", "Car 1", "Car 2", "Car 3"}) objects.emplace_back(GameObject::Create(name));
    Destroy(objects[1].get());
    Destroy(objects[2].get());
    // No frame runs after Destroy, so the references must read as empty from that call on.
    TQHelper::RemoveNullToList(objects);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->name(), "Car 0");
    EXPECT_EQ(objects[1]->name(), "Car 3");
    Engine::Reset();
}

TEST(TQHelperLists, RandomPickAndRemoval) {
    Random::InitState(5);
    const std::vector<std::string> empty;
    // An empty list gives a default-constructed item, here the empty string, so callers cannot
    // tell it from a stored empty string.
    EXPECT_EQ(TQHelper::GetRandomItemToList(empty), "");

    std::vector<std::string> list = {"sedan", "pickup", "coupe", "van"};
    const std::vector<std::string> original = list;
    std::set<std::string> picked;
    for (int i = 0; i < 200; ++i) picked.insert(TQHelper::GetRandomItemToList(list));
    EXPECT_EQ(picked, std::set<std::string>(original.begin(), original.end()));

    std::multiset<std::string> removed;
    while (!list.empty()) {
        // The removed item is found by comparing with a copy taken before the call. That works
        // because the four names are distinct; with duplicates, the loop below would miss a
        // removal.
        std::vector<std::string> before = list;
        TQHelper::RemoveRandomItemToList(list);
        // Exactly one item must go each time. As an ASSERT it also ends the test if nothing is
        // removed, where the while loop would otherwise run forever.
        ASSERT_EQ(list.size() + 1, before.size());
        for (const std::string& s : before)
            if (std::find(list.begin(), list.end(), s) == list.end()) removed.insert(s);
    }
    EXPECT_EQ(removed, std::multiset<std::string>(original.begin(), original.end()));
    TQHelper::RemoveRandomItemToList(list);  // empty: left alone
}

TEST(TQHelperInterface, BarAndActiveListInAScene) {
    Engine::Reset();
    GameObject* bar = GameObject::Create("Fill");
    TQHelper::SetUIBar(&bar->transform(), 0.25f);
    EXPECT_EQ(bar->transform().localScale(), glm::vec3(0.25f, 1, 1));
    // A missing bar is ignored; the call just has to return.
    TQHelper::SetUIBar(nullptr, 0.5f);

    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    TQHelper::SetActiveList({a, nullptr, b}, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    TQHelper::SetActiveList({a, b}, true);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_TRUE(b->activeInHierarchy());
    Engine::Reset();
}

TEST(TQHelperInterface, HexColours) {
    struct Case {
        const char* hex;
        Color colour;
    };
    // Three or four digits are doubled one by one, so F80 means FF8800, and hex 88 is 136. Six or
    // eight are read in pairs, with alpha last and 1 if absent. Any other length or a non-hex
    // character gives the clear colour.
    const Case cases[] = {
        {"FF0000", Color(1, 0, 0, 1)},
        {"00ff00", Color(0, 1, 0, 1)},
        {"0000FF80", Color(0, 0, 1, 128 / 255.0f)},
        {"F80", Color(1, 136 / 255.0f, 0, 1)},
        {"F808", Color(1, 136 / 255.0f, 0, 136 / 255.0f)},
        {"", Color::clear()},
        {"#FF0000", Color::clear()},  // the "#" is added, not expected
        {"GG0000", Color::clear()},
        {"FF00", Color(1, 1, 0, 0)},  // four digits: RGBA
        {"FF000", Color::clear()},
        {"red", Color::clear()},
    };
    for (const Case& c : cases) {
        const Color got = TQHelper::GetColorByHex(c.hex);
        EXPECT_NEAR(got.r, c.colour.r, 1e-6f) << c.hex;
        EXPECT_NEAR(got.g, c.colour.g, 1e-6f) << c.hex;
        EXPECT_NEAR(got.b, c.colour.b, 1e-6f) << c.hex;
        EXPECT_NEAR(got.a, c.colour.a, 1e-6f) << c.hex;
    }

    // Alpha is left out of the text. Half of 255 is 127.5, which becomes 128, or 80 in hex.
    EXPECT_EQ(TQHelper::GetHexByColor(Color(1, 0.5f, 0, 0.2f)), "FF8000");
    // Channels are limited to 0 and 1 first, so -1 gives 00 and 2 gives FF; NaN counts as 0.
    EXPECT_EQ(TQHelper::GetHexByColor(Color(-1, 2, std::nanf(""))), "00FF00");
    EXPECT_EQ(TQHelper::GetHexByColor(TQHelper::GetColorByHex("1a2b3c")), "1A2B3C");
}

TEST(TQHelperLocalize, KeysOfPartsAndKits) {
    Localization::Reset();
    Localization::LoadFromTables({{"English",
                                   {{"car_name", "Car"},
                                    {"carPart_frontbumper", "Front bumper"},
                                    {"carKit_Turbo", "Turbo kit"}}}});
    EXPECT_EQ(TQHelper::GetLocalize("car_name"), "Car");
    // Part names are lowercased before the prefix is added: FrontBumper is looked up as
    // carPart_frontbumper, so table keys for parts must be in lower case.
    EXPECT_EQ(TQHelper::GetLocalizeCarPart("FrontBumper"), "Front bumper");
    EXPECT_EQ(TQHelper::GetLocalizeCarKit("Turbo"), "Turbo kit");
    // A key with no entry comes back unchanged, so a missing translation shows up as the raw key.
    EXPECT_EQ(TQHelper::GetLocalizeCarKit("turbo"), "carKit_turbo");  // kits keep their case
    Localization::Reset();
}

}  // namespace
