/*
 * Checks how texts are found for a language and how the starting language is chosen from the
 * environment. The first fixture loads three small tables from memory and notes the current
 * language at each change notice, so its tests can compare the exact list of changes; one of them
 * goes through real files in a temporary content folder instead. The second fixture clears the
 * locale variables before a test and puts them back afterwards. Both work on process-wide state,
 * which is why their TearDown has to undo what a test has set.
 */
#include "platform/core/localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        Localization::Reset();
        // The tables are uneven: "close" is only in English and German holds nothing but "open",
        // so lookups in the other languages have to fall back.
        Localization::LoadFromTables({
            {"English", {{"open", "Open"}, {"close", "Close"}, {"sell", "Sell"}}},
            {"Turkish", {{"open", "Açık"}, {"sell", ""}}},
            {"German", {{"open", "Offen"}}},
        });
        // Added after the tables are loaded, so a notice sent by that load could not end up in
        // notices_. The lambda captures this, so it must not be called once the fixture object is
        // gone.
        Localization::AddLanguageChangedListener([this] { notices_.push_back(Localization::CurrentLanguage()); });
    }
    void TearDown() override {
        Localization::Reset();
        Application::SetContentPath({});
        Log::SetEcho(true);
    }
    std::vector<std::string> notices_;
};

// Get looks in the current language, then in English, and at last returns the key itself. In
// Turkish "open" gives its own text, "close" gives the English "Close", and "no_such_key" comes
// back unchanged.
TEST_F(LocalizationTest, TextsFallBackToEnglishThenToTheKey) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    ASSERT_TRUE(Localization::SetLanguage("Turkish"));
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"open", "Açık"}, Case{"close", "Close"}, Case{"sell", "Sell"},
                          Case{"no_such_key", "no_such_key"}})
        EXPECT_EQ(Localization::Get(c.key), c.text) << c.key;
    // Has counts the English fallback too: the Turkish table has no "close".
    EXPECT_TRUE(Localization::Has("close"));
    EXPECT_FALSE(Localization::Has("no_such_key"));
    // The names come back sorted, not in the order of loading, which was English, Turkish, German.
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "German", "Turkish"}));
}

TEST_F(LocalizationTest, NoticeOnlyOnARealChange) {
    // True means that the language is available, not that something changed: English is already
    // current here, so no listener is called.
    EXPECT_TRUE(Localization::SetLanguage("English"));
    EXPECT_TRUE(notices_.empty());

    EXPECT_TRUE(Localization::SetLanguage("German"));
    EXPECT_TRUE(Localization::SetLanguage("German"));
    EXPECT_EQ(notices_, std::vector<std::string>{"German"});

    // A refused name leaves both the current language and the list of notices as they were. Names
    // are compared with their case, so "german" does not find "German".
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_FALSE(Localization::SetLanguage("german"));
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(notices_, std::vector<std::string>{"German"});
    EXPECT_TRUE(Log::Contains("Klingon"));

    // Tables without the current language put it back to English, with a notice.
    Localization::LoadFromTables({{"English", {{"open", "Open"}}}});
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // The listener reads CurrentLanguage() while it is being called, so this "English" also shows
    // that the switch is complete before the notice goes out.
    EXPECT_EQ(notices_, (std::vector<std::string>{"German", "English"}));
}

TEST_F(LocalizationTest, ListenersMayRemoveThemselvesAndOthersDuringANotice) {
    int second = 0, third = 0;
    // Both ids are declared ahead of the lambdas and captured by reference, because an id is known
    // only after the listener has been added. The lambda reads them when the notice arrives, and
    // by then both are set.
    Localization::ListenerId thirdId = 0;
    Localization::ListenerId secondId = 0;
    secondId = Localization::AddLanguageChangedListener([&] {
        ++second;
        Localization::RemoveLanguageChangedListener(secondId);
        Localization::RemoveLanguageChangedListener(thirdId);
    });
    thirdId = Localization::AddLanguageChangedListener([&] { ++third; });

    ASSERT_TRUE(Localization::SetLanguage("Turkish"));
    // A second change shows that the removal lasts: second stays at 1 while the fixture's own
    // listener gets both notices.
    ASSERT_TRUE(Localization::SetLanguage("German"));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);  // removed before its turn: never called
    EXPECT_EQ(notices_, (std::vector<std::string>{"Turkish", "German"}));
}

TEST_F(LocalizationTest, LoadReadsTheFolderAndSkipsBadFiles) {
    // The process id keeps test runs that share the temporary folder apart, and remove_all clears
    // what an earlier process with the same id may have left.
    const fs::path content = fs::temp_directory_path() / ("torvane_loc_test_" + std::to_string(::getpid()));
    fs::remove_all(content);
    const fs::path folder = content / "localization";
    // WriteAll has to create the missing folders itself, since remove_all has just deleted them.
    // The number under "count" is the one entry of this file that is ignored.
    ASSERT_TRUE(Files::WriteAll(folder / "English.json", R"({"open": "Open", "count": 3, "close": "Close"})"));
    ASSERT_TRUE(Files::WriteAll(folder / "Turkish.json", R"({"open": "Açık"})"));
    ASSERT_TRUE(Files::WriteAll(folder / "English.cars.json", R"({"car_door": "Door", "open": "Opened"})"));
    // Broken.json is cut off, while List.json is valid JSON but not an object. Each is named in
    // the log and adds no language, and Load still succeeds.
    ASSERT_TRUE(Files::WriteAll(folder / "Broken.json", R"({"open": )"));
    ASSERT_TRUE(Files::WriteAll(folder / "List.json", R"(["open"])"));
    ASSERT_TRUE(Files::WriteAll(folder / "readme.txt", "not a table"));
    Application::SetContentPath(content);

    EXPECT_TRUE(Localization::Load());
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Turkish"}));
    EXPECT_TRUE(Log::Contains("Broken.json"));
    EXPECT_TRUE(Log::Contains("List.json"));
    EXPECT_TRUE(Log::Contains("English.json: ignored 1"));
    // A number is not turned into text; its key is left out altogether.
    EXPECT_FALSE(Localization::Has("count"));
    ASSERT_TRUE(Localization::SetLanguage("Turkish"));
    EXPECT_EQ(Localization::Get("open"), "Açık");
    EXPECT_EQ(Localization::Get("close"), "Close");
    EXPECT_EQ(Localization::Get("car_door"), "Door");  // an area file joins its language's table
    EXPECT_TRUE(Log::Contains("repeats the key \"open\""));

    // English.json itself is required: Turkish.json and English.cars.json are still in the folder,
    // yet Load fails.
    fs::remove(folder / "English.json");
    EXPECT_FALSE(Localization::Load());
    fs::remove_all(content);
    EXPECT_FALSE(Localization::Load());
}

// The system language picks the first language the game starts in, so its names must be the
// table names above.
class SystemLanguageTest : public ::testing::Test {
protected:
    // The position matters: saved_[i] holds the value of kVariables[i].
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, as the pointer from getenv may not stay valid
            // after it. An empty optional records that the variable was not set at all, which
            // differs from being set to an empty text.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                ::setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kVariables[i]);
        }
        Application::SetSystemLanguageOverride(std::nullopt);
    }
    std::vector<std::optional<std::string>> saved_;
};

// The language part decides, whatever its case and whatever follows: "TR_tr" is Turkish and
// "de_DE@euro" is German. The region counts for Portuguese, where "pt_BR" and "pt-BR" differ from
// "pt_PT" and plain "pt". Codes are matched whole, so "ukr" is not taken for "uk" and gives
// English, as other unknown codes do.
TEST_F(SystemLanguageTest, LocaleCodesMapToTheGamesLanguageNames) {
    struct Case {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "English"}, {"tr_TR.UTF-8", "Turkish"}, {"de", "German"},     {"ru_RU", "Russian"},
        {"fr_CA.UTF-8", "French"},  {"it_IT", "Italian"},       {"ja_JP.eucJP", "Japanese"},
        {"es_MX", "Spanish"},       {"el_GR.UTF-8", "Greece"},  {"nl_BE", "Dutch"},   {"ar_EG", "Arabian"},
        {"cs_CZ", "Czech"},         {"zh_TW.UTF-8", "Chinese"}, {"pt_PT", "Portuguese"}, {"pt", "Portuguese"},
        {"pt_BR.UTF-8", "Brazillian"}, {"pt-BR", "Brazillian"}, {"pl_PL", "Polish"},  {"hu_HU", "Hungarian"},
        {"sv_SE", "Sweden"},        {"nb_NO.UTF-8", "Norway"},  {"nn_NO", "Norway"},  {"no", "Norway"},
        {"lt_LT", "Lithuanian"},    {"sk_SK", "Slovak"},        {"uk_UA.UTF-8", "Ukrainian"},
        {"de_DE@euro", "German"},   {"TR_tr", "Turkish"},       {"C", "English"},     {"C.UTF-8", "English"},
        {"POSIX", "English"},       {"eo", "English"},          {"", "English"},      {"ukr", "English"},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::LanguageForLocale(c.locale), c.language) << c.locale;
}

// Each step sets a stronger variable while the weaker ones stay set, so a changed answer proves
// the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
TEST_F(SystemLanguageTest, VariablesAreReadInTheirOrder) {
    EXPECT_EQ(Application::systemLanguage(), "English");
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), "German");
    ::setenv("LC_MESSAGES", "C", 1);
    // "C" is an answer of its own, English, and does not pass the choice on to the German in LANG.
    EXPECT_EQ(Application::systemLanguage(), "English");
    ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), "Turkish");
    ::setenv("LANGUAGE", "eo:pt_BR:fr", 1);  // the first the game knows
    // "eo" is skipped and "pt_BR" is taken, so "fr" is not reached.
    EXPECT_EQ(Application::systemLanguage(), "Brazillian");
    ::setenv("LANGUAGE", "eo", 1);  // none known: the locale decides
    // An unknown code in LANGUAGE does not mean English, as it would in LanguageForLocale: LC_ALL
    // is still set and gives Turkish.
    EXPECT_EQ(Application::systemLanguage(), "Turkish");
    // The override is a language name, not a locale code, and it wins over the variables, all four
    // of which are still set.
    Application::SetSystemLanguageOverride("Japanese");
    EXPECT_EQ(Application::systemLanguage(), "Japanese");
}

}  // namespace
