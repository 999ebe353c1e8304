/*
 * Checks that stored settings survive a restart with their types, and what happens when the file
 * is absent, damaged or cannot be written. Each test gets its own data folder, and a restart is
 * played by dropping the values in memory and loading the file again. Values live in memory until
 * Save writes them to prefs.json, so a test has to save before it restarts. Problems are read from
 * the log capture, which the fixture empties first.
 */
#include "platform/core/prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include <unistd.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        folder_ = fs::temp_directory_path() /
                  ("torvane_prefs_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        Application::SetPersistentDataPath(folder_);
        Prefs::Reset();
    }
    void TearDown() override {
        Prefs::Reset();
        Application::SetPersistentDataPath({});
        fs::remove_all(folder_);
        Log::SetEcho(true);
    }
    // What the next start of the game sees.
    static void Restart() {
        // Reset drops the values in memory, so whatever is found after Load can have come only
        // from the file.
        Prefs::Reset();
        Prefs::Load();
    }
    fs::path File() const { return folder_ / "prefs.json"; }
    fs::path folder_;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    Prefs::SetInt("level", 3);
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    Prefs::SetInt("big", -2147483647 - 1);
    Prefs::SetFloat("volume", 1.0f);  // a whole float must come back a float
    Prefs::SetFloat("music", 0.7f);
    Prefs::SetString("name", "İstanbul Oto Galeri ğüşöç");
    // Digits in a string must not turn into a number on the way through the file.
    Prefs::SetString("number-like", "12");
    ASSERT_TRUE(Prefs::Save());
    Restart();

    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_EQ(Prefs::GetInt("big"), -2147483647 - 1);
    EXPECT_EQ(Prefs::GetFloat("volume", -1), 1.0f);
    EXPECT_EQ(Prefs::GetFloat("music"), 0.7f);
    EXPECT_EQ(Prefs::GetString("name"), "İstanbul Oto Galeri ğüşöç");
    EXPECT_EQ(Prefs::GetString("number-like"), "12");
    // Another type reads as the default.
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    // Even the whole number 3 is not converted to a float: a getter answers only for the type that
    // was stored.
    EXPECT_EQ(Prefs::GetFloat("level", -1), -1.0f);
    EXPECT_EQ(Prefs::GetString("level", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("number-like", -1), -1);
    EXPECT_EQ(Prefs::GetInt("missing", 8), 8);
    // The float is written in the short form that reads back to the same value, not widened to a
    // double first, which would give 0.69999998 and more digits.
    EXPECT_NE(Files::ReadAll(File()).value_or("").find("\"music\": 0.7"), std::string::npos);
    EXPECT_FALSE(Log::Contains("Prefs"));
}

TEST_F(PrefsTest, KeysCanBeReplacedAndDeleted) {
    Prefs::SetInt("a", 1);
    // A key has one value of one type, so the text replaces the number and GetInt falls back to
    // its default.
    Prefs::SetString("a", "now text");
    Prefs::SetInt("b", 2);
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    EXPECT_EQ(Prefs::GetString("a"), "now text");
    Prefs::DeleteKey("b");
    EXPECT_FALSE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST_F(PrefsTest, NoFileMeansEmptyAndNoComplaint) {
    // Load replaces what is in memory instead of adding to it, so "stale" is gone even though
    // there is no file. A missing file is normal for a first start and logs nothing.
    Prefs::SetInt("stale", 1);
    Prefs::Load();
    EXPECT_FALSE(Prefs::HasKey("stale"));
    EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    // Text that is not complete JSON and valid JSON that is not an object are treated alike.
    for (const std::string& damaged : {std::string("{\"level\": 3,"), std::string(), std::string("[1, 2]"),
                                      std::string("\"text\"")}) {
        Log::ClearCapture();
        // Frees the name for this round; with the earlier file still there, the next one would be
        // stored as prefs.json.bad.2.
        fs::remove(folder_ / "prefs.json.bad");
        ASSERT_TRUE(Files::WriteAll(File(), damaged));
        Prefs::SetInt("stale", 1);
        Prefs::Load();

        EXPECT_FALSE(Prefs::HasKey("stale")) << damaged;
        // The file is moved, not copied, so its place is free for the next Save, and its content
        // is kept byte for byte.
        EXPECT_FALSE(Files::Exists(File())) << damaged;
        EXPECT_EQ(Files::ReadAll(folder_ / "prefs.json.bad"), damaged);
        const auto entries = Log::Entries();
        ASSERT_EQ(entries.size(), 1u) << damaged;
        EXPECT_EQ(entries[0].level, LogLevel::Error);
        EXPECT_NE(entries[0].text.find("prefs.json.bad"), std::string::npos) << entries[0].text;

        Prefs::SetInt("fresh", 2);
        ASSERT_TRUE(Prefs::Save());
        Restart();
        EXPECT_EQ(Prefs::GetInt("fresh"), 2);
    }
}

TEST_F(PrefsTest, ALaterDamagedFileIsKeptBesideTheFirstAndItsErrorIsLoggedShort) {
    // A string that never ends: the parser's error quotes all it read.
    const std::string cutOff = "{\"name\": \"" + std::string(100000, 'a');
    // Properly closed brackets, 100000 levels deep: this one is refused for its depth and not for
    // its syntax.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string damaged[] = {"{\"level\": 3,", cutOff, deep};
    for (const std::string& text : damaged) {
        Log::ClearCapture();
        // The Load of the round before has moved its file away, so each text is written to a free
        // prefs.json.
        ASSERT_TRUE(Files::WriteAll(File(), text));
        Prefs::Load();
        const auto entries = Log::Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_LT(entries[0].text.size(), 600u) << "the error is shortened";
    }
    // The names count upwards and an earlier file is not overwritten, so the first damaged file
    // can still be recovered.
    EXPECT_EQ(Files::ReadAll(folder_ / "prefs.json.bad"), damaged[0]);
    EXPECT_EQ(Files::ReadAll(folder_ / "prefs.json.bad.2"), damaged[1]);
    EXPECT_EQ(Files::ReadAll(folder_ / "prefs.json.bad.3"), damaged[2]);
    // The capture is cleared in every round, so this message can only come from the third file.
    EXPECT_TRUE(Log::Contains("nested deeper than"));
}

TEST_F(PrefsTest, UnusableEntriesAreSkippedTheRestLoads) {
    ASSERT_TRUE(Files::WriteAll(
        File(), R"({"ok": 5, "flag": true, "none": null, "list": [1], "huge": 4294967296, "f": 2.5, "s": "x"})"));
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("ok"), 5);
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(Prefs::GetString("s"), "x");
    // 4294967296 is 2^32 and does not fit an int; it is skipped instead of wrapping to 0. Each
    // skipped key is named in the log.
    for (const char* key : {"flag", "none", "list", "huge"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_TRUE(Log::Contains(std::string("'") + key + "'")) << key;
    }
    // One unusable entry does not make the file a damaged one, so it stays where it is.
    EXPECT_TRUE(Files::Exists(File()));
}

TEST_F(PrefsTest, NonFiniteFloatIsSavedAsZero) {
    // JSON has no way to write NaN. Save puts 0 in its place and names the key in the log, so
    // after the restart the key exists and gives 0, not the default of -1.
    Prefs::SetFloat("bad", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("good", 0.25f);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(Log::Contains("'bad'"));
    Restart();
    EXPECT_EQ(Prefs::GetFloat("bad", -1), 0.0f);
    EXPECT_EQ(Prefs::GetFloat("good"), 0.25f);
}

TEST_F(PrefsTest, SaveFailureIsReported) {
    ASSERT_TRUE(Files::WriteAll(folder_ / "file", "x"));
    // Nothing can be created below a plain file, so Save has to fail. It returns false and also
    // logs the failure.
    Application::SetPersistentDataPath(folder_ / "file");  // a data folder that is a file
    Prefs::SetInt("a", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Log::Entries().empty());
}

}  // namespace
