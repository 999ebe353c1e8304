/*
 * Checks writing, reading and recovery of the save record on real files in a temporary folder. A
 * typical test puts bytes at the paths SaveManager reports, calls its load or save, and compares
 * the record, the files left behind and the captured log lines. The key, the preferences and the
 * data path are static state that outlives a test, so the fixture sets them anew around each one.
 * The scrambling is its own inverse, so the helpers use LockFile both to plant readable content in
 * a save and to read one back.
 */
#include "game/frame/save_manager.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/frame/event_manager.h"
#include "game/frame/tq_steam_cloud.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

// A fresh data folder per test; the engine and the stored preferences start empty.
class SaveManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Process id and test name together keep parallel runs out of each other's folder. It is
        // removed first as well, since a run that was killed leaves its files behind.
        folder_ = fs::temp_directory_path() / ("torvane_save_test_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        Application::SetPersistentDataPath(folder_);
        Prefs::Reset();
        // Called without a path, LoadKey brings back the default key. Some tests load another one
        // and end with it in force, so each test has to start by restoring it.
        ASSERT_EQ(SaveManager::LoadKey(), std::nullopt);
    }
    void TearDown() override {
        Prefs::Reset();
        Application::SetPersistentDataPath({});
        fs::remove_all(folder_);
        EngineTest::TearDown();
    }

    // The first file kept aside ends in ".bad" with no number, the second in ".bad.2". The +=
    // appends to the file name itself, where / would make a child path.
    static fs::path Bad(int n = 1) {
        fs::path p = SaveManager::SavePath();
        p += n == 1 ? std::string(".bad") : ".bad." + std::to_string(n);
        return p;
    }
    // A missing file reads as a marker text, so a comparison fails with a readable message instead
    // of an empty optional being opened.
    static std::string Bytes(const fs::path& file) { return Files::ReadAll(file).value_or("<missing>"); }
    static void WriteScrambled(const std::string& json) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Files::WriteAll(SaveManager::SavePath(), SaveManager::LockFile(json).value()));
    }
    static std::string Unscrambled(const fs::path& file) {
        return SaveManager::LockFile(Bytes(file)).value_or("<not UTF-8>");
    }
    // Index of the first log line holding `text`, or -1.
    static long LineOf(std::string_view text) {
        const auto lines = Log::Lines();
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(text) != std::string::npos; });
        return it == lines.end() ? -1 : it - lines.begin();
    }

    fs::path folder_;
};

// Every field away from its default, with text that the scrambling has to carry through intact.
GameData FullRecord() {
    GameData d;
    d.saveID = 412;
    d.firstLogin = 1;
    d.isTutorialDone = 1;
    d.saveDate = "05.03.2024";
    d.playerPos = {12.5f, -0.1f, 301.7f};
    // The text mixes two-byte letters with an emoji that needs a surrogate pair. The seven 4s span
    // one full turn of the seven-digit key, so wherever the run starts, each key digit meets a 4
    // once, and a key digit 4 turns it into a byte 0.
    d.officeData = Json::parse(R"({
        "officeName": "Çınar Oto Galeri İş",
        "officeLevel": 3,
        "signText": "4444444 🚗 ğüşöç",
        "carsData": [{"carName": "Falcon", "mileage": 182345, "price": 7450.5},
                     {"carName": "Kartal", "fuel": 0.25, "parts": [1, 0, 2]}]
    })");
    d.gameManagerSave = {15250, 1};
    d.taxSave = Json::parse(R"({"taxes": [{"type": 1, "amount": 320.0}], "weekDay": 5})");
    d.bankSave = Json::parse(R"({"loan": 20000, "weeks": 3})");
    d.timeSave = {12, 28, 7, 19};
    d.inventorySave = Json::parse(R"({"haveLockpick": 1, "metal": 14})");
    d.skillSave = {1, 2, 4, 350, {{1, 0}, {0, 1}, {1, 1}}};
    return d;
}

TEST_F(SaveManagerTest, FullRecordComesBackEqualFromAScrambledFile) {
    const GameData written = FullRecord();
    ASSERT_TRUE(SaveManager::SaveSteamCloud(written));
    EXPECT_GE(LineOf("Saving Steam Data is done!"), 0);
    EXPECT_EQ(Log::Lines().front(), "<color=green><b>Saving Steam Data!</b></color>");

    const std::string bytes = Bytes(SaveManager::SavePath());
    // The indent of 4 has to match what the save writes: both the size check and the comparison of
    // the unscrambled text depend on it.
    const std::string json = Dump(ToJson(written), 4);
    // Same length as the indented JSON, nothing readable left, no byte order mark; the run of
    // equal digits meets its key digit, so a byte 0 is in there too.
    EXPECT_EQ(bytes.size(), json.size());
    EXPECT_EQ(bytes.find("firstLogin"), std::string::npos);
    EXPECT_EQ(bytes.find("Galeri"), std::string::npos);
    // rfind with position 0 looks only at the very start, so a result of 0 would mean the file
    // begins with the mark.
    EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(bytes.find('\0'), std::string::npos);
    EXPECT_EQ(Unscrambled(SaveManager::SavePath()), json);

    // Dropping the lines of the save makes index 0 below mean the first line logged by the load.
    Log::ClearCapture();
    const GameData read = SaveManager::LoadSteamCloud();
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.officeData["officeName"], "Çınar Oto Galeri İş");
    // Compared exactly: -0.1f has no exact binary form, so the JSON has to carry enough digits to
    // give the same float back.
    EXPECT_EQ(read.playerPos.y, -0.1f);
    EXPECT_EQ(LineOf("Found Steam Data"), 0);
    EXPECT_EQ(LineOf("ERROR"), -1);
}

TEST_F(SaveManagerTest, NewRecordWritesEverySubRecordAndMissingFieldsKeepDefaults) {
    ASSERT_TRUE(SaveManager::SaveSteamCloud(GameData{}));
    const auto file = ParseJson(Unscrambled(SaveManager::SavePath()));
    ASSERT_TRUE(file);
    std::vector<std::string> keys;
    for (const auto& [key, value] : file->items()) keys.push_back(key);
    // The keys are compared as a list, so their order in the file counts as well as their
    // presence; an added or moved field fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"saveID", "firstLogin", "isTutorialDone", "saveDate", "playerPos",
                                              "officeData", "gameManagerSave", "taxSave", "bankSave", "timeSave",
                                              "inventorySave", "skillSave"}));
    EXPECT_EQ((*file)["officeData"], DefaultOfficeData());
    EXPECT_EQ((*file)["gameManagerSave"]["cash"], -1);
    EXPECT_EQ((*file)["timeSave"]["clock"], 7);

    // A file from an older build with fewer fields, and one the record does not know.
    WriteScrambled(R"({"firstLogin": 1, "timeSave": {"day": 9}, "futureField": [1, 2]})");
    // Sub-records are filled field by field: day becomes 9 while the rest of timeSave keeps its
    // defaults. The unknown futureField is dropped without failing the load.
    GameData expected;
    expected.firstLogin = 1;
    expected.timeSave.day = 9;
    EXPECT_EQ(SaveManager::LoadSteamCloud(), expected);
}

TEST_F(SaveManagerTest, UnreadableSaveIsKeptAsideAndTheGameStartsNew) {
    std::string otherKeyFile;
    {
        // A save scrambled with another key is as foreign as any other file.
        const fs::path keyFile = folder_ / "other_key.json";
        ASSERT_TRUE(Files::WriteAll(keyFile, R"({"lockNumber": "1111111"})"));
        // The key is switched just long enough to write one save under it, then put back. Only the
        // bytes are kept for the table below, and the file is deleted so the loop starts without a
        // save.
        ASSERT_EQ(SaveManager::LoadKey(keyFile), std::nullopt);
        ASSERT_TRUE(SaveManager::SaveSteamCloud(FullRecord()));
        otherKeyFile = Bytes(SaveManager::SavePath());
        ASSERT_EQ(SaveManager::LoadKey(), std::nullopt);
        Files::Delete(SaveManager::SavePath());
    }
    const std::string scrambled = SaveManager::LockFile(Dump(ToJson(FullRecord()), 4)).value();
    // The cases fail at different stages. The PNG header needs its length of 16 because it
    // contains zero bytes that would end a plain literal early. The deep one is well formed, with
    // 100000 brackets opened and closed, so only its depth can refuse it. The large one is a
    // single byte over the limit.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"zero length", ""},
        {"foreign binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"plain JSON", R"({"firstLogin": 1})"},
        {"cut short", scrambled.substr(0, scrambled.size() / 2)},
        {"not an object", SaveManager::LockFile(std::string("[1, 2, 3]")).value()},
        {"another key", otherKeyFile},
        {"nested too deep", SaveManager::LockFile("{\"officeData\": " + std::string(100000, '[') +
                                                  std::string(100000, ']') + "}").value()},
        {"too large", std::string(kJsonMaxBytes + 1, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log::ClearCapture();
        // Without this, the file kept aside by the previous case would still hold the plain ".bad"
        // name and this one would get a number.
        Files::Delete(Bad());
        ASSERT_TRUE(Files::WriteAll(SaveManager::SavePath(), c.bytes));

        // No backup exists at any point of this loop: the save written at the end of each round
        // finds the path empty, so it replaces nothing. The load therefore has only a default
        // record to return.
        EXPECT_EQ(SaveManager::LoadSteamCloud(), GameData{});
        EXPECT_GE(LineOf("ERROR :"), 0);
        EXPECT_FALSE(Files::Exists(SaveManager::SavePath()));
        // The damaged file is moved as it was, byte for byte, so its content can still be examined
        // or recovered.
        EXPECT_EQ(Bytes(Bad()), c.bytes);

        // The next save writes a new file and leaves the damaged one alone.
        ASSERT_TRUE(SaveManager::SaveSteamCloud(FullRecord()));
        EXPECT_EQ(Bytes(Bad()), c.bytes);
        Files::Delete(SaveManager::SavePath());
    }
}

TEST_F(SaveManagerTest, ASecondDamagedSaveDoesNotReplaceTheFirstOneKeptAside) {
    ASSERT_TRUE(Files::WriteAll(SaveManager::SavePath(), "first damage"));
    SaveManager::LoadSteamCloud();
    ASSERT_TRUE(Files::WriteAll(SaveManager::SavePath(), "second damage"));
    // The name ".bad" is taken by now, so this file goes to ".bad.2". Reusing the name would
    // destroy the first one, which may be the more valuable of the two.
    SaveManager::LoadSteamCloud();
    EXPECT_EQ(Bytes(Bad(1)), "first damage");
    EXPECT_EQ(Bytes(Bad(2)), "second damage");
}

TEST_F(SaveManagerTest, PreviousSaveIsKeptAsTheBackup) {
    GameData first = FullRecord();
    GameData second = FullRecord();
    second.gameManagerSave.cash = 99;
    ASSERT_TRUE(SaveManager::SaveSteamCloud(first));
    // The first save finds nothing to replace, so it makes no backup.
    EXPECT_FALSE(Files::Exists(SaveManager::BackupPath()));
    const std::string firstBytes = Bytes(SaveManager::SavePath());

    ASSERT_TRUE(SaveManager::SaveSteamCloud(second));
    EXPECT_EQ(Bytes(SaveManager::BackupPath()), firstBytes);
    EXPECT_EQ(SaveManager::LoadSteamCloud(), second);

    // After saving first, second and first again, the save holds first and the backup holds second
    // with cash 99. These are the only two files in the folder.
    ASSERT_TRUE(SaveManager::SaveSteamCloud(first));
    GameData backup;
    ASSERT_TRUE(FromJsonText(Unscrambled(SaveManager::BackupPath()), backup));
    EXPECT_EQ(backup, second);  // one backup: the save just replaced
    // No temporary files are left beside the save.
    EXPECT_EQ(Files::List(folder_ / "Data").size(), 2u);
}

TEST_F(SaveManagerTest, AnUnreadableSaveGoesOnFromTheBackupAndOnlyBothUnreadableStartAnew) {
    GameData older = FullRecord();
    // The cash amounts tell the records apart: after both saves, 222 is in the save and 111 in the
    // backup, so a load that returns 111 came from the backup.
    older.gameManagerSave.cash = 111;
    GameData newer = FullRecord();
    newer.gameManagerSave.cash = 222;
    ASSERT_TRUE(SaveManager::SaveSteamCloud(older));
    ASSERT_TRUE(SaveManager::SaveSteamCloud(newer));
    const std::string backupBytes = Bytes(SaveManager::BackupPath());
    ASSERT_TRUE(Files::WriteAll(SaveManager::SavePath(), "damaged"));

    EXPECT_EQ(SaveManager::LoadSteamCloud(), older);
    EXPECT_EQ(Bytes(Bad()), "damaged");
    EXPECT_GE(LineOf("goes on from the backup"), 0);
    // Taking the notice also clears it, so a caller that needs the text twice has to keep it.
    EXPECT_EQ(SaveManager::TakeNotice(), std::string(SaveManager::kNoticeRestored));
    EXPECT_EQ(SaveManager::TakeNotice(), std::nullopt) << "told once";
    // The backup is back in the save's place, so the next read (the town after the menu) finds it.
    EXPECT_EQ(Bytes(SaveManager::SavePath()), backupBytes);
    EXPECT_EQ(Bytes(SaveManager::BackupPath()), backupBytes);
    EXPECT_EQ(SaveManager::LoadSteamCloud(), older);
    EXPECT_EQ(SaveManager::TakeNotice(), std::nullopt);

    // Both damaged: both are kept aside, and the game starts anew.
    ASSERT_TRUE(Files::WriteAll(SaveManager::SavePath(), "damaged again"));
    ASSERT_TRUE(Files::WriteAll(SaveManager::BackupPath(), "backup damaged"));
    // The save goes to ".bad.2" because the first damage above still holds ".bad". The backup is
    // set aside under its own name, so its numbering starts separately.
    EXPECT_EQ(SaveManager::LoadSteamCloud(), GameData{});
    EXPECT_EQ(Bytes(Bad(2)), "damaged again");
    fs::path backupAside = SaveManager::BackupPath();
    backupAside += ".bad";
    EXPECT_EQ(Bytes(backupAside), "backup damaged");
    EXPECT_FALSE(Files::Exists(SaveManager::BackupPath()));
    EXPECT_EQ(SaveManager::TakeNotice(), std::string(SaveManager::kNoticeNewGame));

    // No backup at all: a new game, said so.
    ASSERT_TRUE(Files::WriteAll(SaveManager::SavePath(), "damaged a third time"));
    // The load before this one moved the damaged backup away, so this save has nothing behind it.
    EXPECT_EQ(SaveManager::LoadSteamCloud(), GameData{});
    EXPECT_EQ(SaveManager::TakeNotice(), std::string(SaveManager::kNoticeNewGame));
}

TEST_F(SaveManagerTest, AFullDiskCostsNeitherTheSaveNorTheBackup) {
    GameData older = FullRecord();
    older.gameManagerSave.cash = 111;
    GameData newer = FullRecord();
    newer.gameManagerSave.cash = 222;
    ASSERT_TRUE(SaveManager::SaveSteamCloud(older));
    ASSERT_TRUE(SaveManager::SaveSteamCloud(newer));
    const std::string saveBytes = Bytes(SaveManager::SavePath());
    const std::string backupBytes = Bytes(SaveManager::BackupPath());
    {
        // The record is far longer than the limit, so its write cannot complete. The block
        // confines the limit to the one save that has to fail.
        const FileSizeLimit full(100);
        EXPECT_FALSE(SaveManager::SaveSteamCloud(FullRecord()));
    }
    EXPECT_EQ(Bytes(SaveManager::SavePath()), saveBytes);
    // This pins the order inside a save: if the old save became the backup before the new bytes
    // were complete, the backup would now hold the 222 record and the 111 one would be lost.
    EXPECT_EQ(Bytes(SaveManager::BackupPath()), backupBytes);
    EXPECT_EQ(Files::List(folder_ / "Data").size(), 2u) << "no temporary is left";
}

TEST_F(SaveManagerTest, FailedWriteIsReportedAndNotAnnouncedAsDone) {
    // A folder where the file should be: the write cannot replace it.
    ASSERT_TRUE(Files::CreateFolder(SaveManager::SavePath()));
    EXPECT_FALSE(SaveManager::SaveSteamCloud(FullRecord()));
    // The done line may follow only a write that succeeded, because other code and tests wait for
    // such lines as proof.
    EXPECT_EQ(LineOf("Saving Steam Data is done!"), -1);
    EXPECT_GE(LineOf("ERROR : Saving Steam Data failed"), 0);
    EXPECT_TRUE(Files::IsFolder(SaveManager::SavePath()));
}

TEST_F(SaveManagerTest, OlderPlainSaveMovesIntoTheNewFileOnce) {
    const GameData old = FullRecord();
    // The older format is plain JSON at a path of its own, so nothing is scrambled here.
    ASSERT_TRUE(Files::WriteAll(SaveManager::OldSavePath(), Dump(ToJson(old), 2)));

    EXPECT_EQ(SaveManager::LoadSteamCloud(), old);
    EXPECT_FALSE(Files::Exists(SaveManager::OldSavePath()));
    ASSERT_TRUE(Files::Exists(SaveManager::SavePath()));
    // The order is the point: the old file goes only after the new one is reported written, so an
    // interruption in between still leaves at least one complete copy.
    const long found = LineOf("Found Old Data!"), saved = LineOf("Save New Data"), done = LineOf("Saving Steam Data is done!"),
               removed = LineOf("Remove Old Data");
    EXPECT_TRUE(found >= 0 && found < saved && saved < done && done < removed) << found << saved << done << removed;

    Log::ClearCapture();
    EXPECT_EQ(SaveManager::LoadSteamCloud(), old);
    EXPECT_EQ(LineOf("Found Steam Data"), 0);
}

TEST_F(SaveManagerTest, OlderSaveIsIgnoredAndKeptWhileTheNewFileExists) {
    GameData current = FullRecord();
    // A day count of 40 differs from the older file's record, so the result shows which of the two
    // files was read.
    current.timeSave.totalDay = 40;
    ASSERT_TRUE(SaveManager::SaveSteamCloud(current));
    const std::string oldText = Dump(ToJson(FullRecord()), 2);
    ASSERT_TRUE(Files::WriteAll(SaveManager::OldSavePath(), oldText));

    EXPECT_EQ(SaveManager::LoadSteamCloud(), current);
    EXPECT_EQ(Bytes(SaveManager::OldSavePath()), oldText);
    EXPECT_EQ(LineOf("Found Old Data!"), -1);
}

TEST_F(SaveManagerTest, UnparsableOlderSaveStaysWhereItIs) {
    const std::string broken = R"({"firstLogin": 1, "officeData": {)";
    ASSERT_TRUE(Files::WriteAll(SaveManager::OldSavePath(), broken));

    // Unlike a damaged save in the new format, this file is not renamed. No new save is written
    // either, so the next load meets the same file again.
    EXPECT_EQ(SaveManager::LoadSteamCloud(), GameData{});
    EXPECT_GE(LineOf("ERROR :"), 0);
    EXPECT_EQ(Bytes(SaveManager::OldSavePath()), broken);
    EXPECT_FALSE(Files::Exists(SaveManager::SavePath()));
    EXPECT_EQ(LineOf("Remove Old Data"), -1);
}

TEST_F(SaveManagerTest, NoFilesMeansANewGame) {
    EXPECT_EQ(SaveManager::LoadSteamCloud(), GameData{});
    EXPECT_GE(LineOf("New Game, havent any data"), 0);
    // The load leaves the Data folder in place even when it finds no save in it.
    EXPECT_TRUE(Files::IsFolder(folder_ / "Data"));
}

TEST_F(SaveManagerTest, RemoveAllDataWipesPreferencesAndLeavesTheSettingsFile) {
    ASSERT_TRUE(SaveManager::SaveSteamCloud(FullRecord()));
    Prefs::SetFloat("DailySpend", 1250.5f);
    Prefs::SetInt("DailyEarning", 300);
    // The preferences are written out first, so that the check on the stored file below has
    // something that the wipe must remove.
    ASSERT_TRUE(Prefs::Save());
    const std::string settings = R"({"languageIndex":1,"mainVolume":0.4})";
    ASSERT_TRUE(Files::WriteAll(EventManager::GetSettingsSaveJson(), settings));

    ASSERT_TRUE(SaveManager::RemoveAllData());
    EXPECT_EQ(Prefs::GetFloat("DailySpend"), 0);
    EXPECT_EQ(Prefs::GetInt("DailyEarning"), 0);
    // Reset drops the values in memory and Load reads the file again, so HasKey answers for the
    // file and not for what the wipe left in memory.
    Prefs::Reset();
    Prefs::Load();  // the wipe reached the file too
    EXPECT_FALSE(Prefs::HasKey("DailySpend"));

    const GameData after = SaveManager::LoadSteamCloud();
    EXPECT_EQ(after, GameData{});
    EXPECT_EQ(after.firstLogin, 0);
    EXPECT_EQ(Bytes(EventManager::GetSettingsSaveJson()), settings);
}

TEST_F(SaveManagerTest, ScramblingTwiceGivesTheTextBack) {
    const std::string key = SaveManager::lockNumber();
    ASSERT_EQ(key.size(), 7u);
    // The text with a zero byte is given its length of 10, since the literal would otherwise end
    // at "nul". The last text starts with the key twice over, so it scrambles to 14 zero bytes and
    // one more.
    const std::string texts[] = {
        "", "{", "plain ascii with digits 0123456789", "Çınar Oto Galeri İş ğüşöç", "₺ € ¥ ر.س",
        "cars 🚗🏁 outside the basic plane 𝄞", std::string("nul\0inside", 10), key + key + "x",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::u16string units = SaveManager::Utf8ToUtf16(text).value();
        EXPECT_EQ(SaveManager::LockFile(SaveManager::LockFile(units)), units);
        EXPECT_EQ(SaveManager::Utf16ToUtf8(units), text);

        const std::string once = SaveManager::LockFile(text).value();
        // The one-pass UTF-8 form is exactly: to UTF-16, scramble, back to UTF-8.
        EXPECT_EQ(once, SaveManager::Utf16ToUtf8(SaveManager::LockFile(units)));
        // The size holds because key digits are 0x30 to 0x39, and XOR with them touches only the
        // low six bits of a unit. With the digit '1', U+00C7 becomes U+00F6: still two bytes in
        // UTF-8. A key with other characters could break this.
        EXPECT_EQ(once.size(), text.size());
        EXPECT_EQ(SaveManager::LockFile(once).value(), text);
    }
    // Unit i goes with key digit i % 7: the key scrambled with itself is all zeros.
    const std::u16string keyUnits(key.begin(), key.end());
    EXPECT_EQ(SaveManager::LockFile(keyUnits + keyUnits), std::u16string(14, u'\0'));
    EXPECT_EQ(SaveManager::LockFile(std::u16string(u"A")), std::u16string(1, char16_t(u'A' ^ key[0])));
    // A surrogate pair takes two key digits and stays a pair.
    const std::u16string pair = SaveManager::LockFile(std::u16string(u"🚗"));
    ASSERT_EQ(pair.size(), 2u);
    // The emoji is D83D DE97 in UTF-16. Changing the low six bits keeps each half in its surrogate
    // range: D83D with the digit '1' gives D80C, still a high half.
    EXPECT_EQ(pair[0], char16_t(0xD83D ^ key[0]));
    EXPECT_EQ(pair[1], char16_t(0xDE97 ^ key[1]));
}

TEST_F(SaveManagerTest, InvalidUtf8IsRefused) {
    const std::string bad[] = {
        "\x80",              // continuation without a lead
        "\xC0\xAF",          // overlong '/'
        "\xE0\x80\xAF",      // overlong, three bytes
        "\xED\xA0\x80",      // an encoded surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xF8\x88\x80\x80",  // five-byte lead
        "ok\xE2\x82",        // cut off at the end
        "\xC3(",             // lead followed by a non-continuation
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(SaveManager::Utf8ToUtf16(text), std::nullopt);
        // The cast selects the UTF-8 form of LockFile, which refuses bad input with an empty
        // result rather than scrambling part of it.
        EXPECT_EQ(SaveManager::LockFile(std::string_view(text)), std::nullopt);
    }
    // In the other direction nothing is refused: half a surrogate pair becomes the replacement
    // character U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(SaveManager::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST_F(SaveManagerTest, KeyFileMustHoldSevenDigits) {
    const std::string shipped = SaveManager::lockNumber();
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "lockNumber=1234567"},       {"no key", R"({"key": "1234567"})"},
        {"a number", R"({"lockNumber": 1234567})"}, {"six digits", R"({"lockNumber": "123456"})"},
        {"eight digits", R"({"lockNumber": "12345678"})"}, {"letters", R"({"lockNumber": "12a4567"})"},
        {"empty", R"({"lockNumber": ""})"},
    };
    const fs::path file = folder_ / "save_settings.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteAll(file, c.text));
        // LoadKey returns an error text, so a value here means failure and an empty optional means
        // success.
        const auto error = SaveManager::LoadKey(file);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
        // A refused file must leave the key in force untouched; a half-taken key would make
        // existing saves unreadable.
        EXPECT_EQ(SaveManager::lockNumber(), shipped);
    }
    EXPECT_TRUE(SaveManager::LoadKey(folder_ / "missing.json"));
    // The leading zeros show that the key is handled as text: as a number it would shrink to 1.
    // This key stays in force when the test ends, and the next SetUp replaces it.
    ASSERT_TRUE(Files::WriteAll(file, R"({"lockNumber": "0000001"})"));
    EXPECT_EQ(SaveManager::LoadKey(file), std::nullopt);
    EXPECT_EQ(SaveManager::lockNumber(), "0000001");
}

TEST_F(SaveManagerTest, SaveDateIsDayMonthYear) {
    using namespace std::chrono;
    // Day and month are padded to two digits, so the length is fixed at 10, which is all that can
    // be checked for today's date.
    EXPECT_EQ(GameData::FormatSaveDate(2024y / March / 5), "05.03.2024");
    EXPECT_EQ(GameData::FormatSaveDate(1999y / December / 31), "31.12.1999");
    EXPECT_EQ(GameData::Today().size(), 10u);
}

TEST_F(SaveManagerTest, DeveloperToolLoadsEditsAndWritesTheSave) {
    ASSERT_TRUE(SaveManager::SaveSteamCloud(FullRecord()));
    auto* tool = GameObject::Create("Steam Cloud")->AddComponent<TQ_SteamCloud>();
    // Adding the component does not read the file yet; the record is still the default one until
    // the first frame.
    EXPECT_EQ(tool->SteamStorage, GameData{});
    Frames(1);  // Start loads the file
    EXPECT_EQ(tool->SteamStorage, FullRecord());

    Random::InitState(3);
    tool->Random();
    EXPECT_GE(tool->v, 0);
    EXPECT_LE(tool->v, 999);
    // v is a float that must hold a whole number, so the cast to int and back may not change it.
    EXPECT_EQ(tool->v, static_cast<float>(static_cast<int>(tool->v)));
    EXPECT_EQ(tool->LocalStorage.saveID, tool->v);
    // Random touches only LocalStorage; the record read from the file keeps its ID 412.
    EXPECT_EQ(tool->SteamStorage.saveID, FullRecord().saveID);

    tool->SteamStorage.gameManagerSave.cash = 1;
    ASSERT_TRUE(tool->Save());
    // LoadEditor reads the file again, so the 1 survives only if Save wrote it; otherwise the
    // 15250 from the first save would return.
    tool->LoadEditor();
    EXPECT_EQ(tool->SteamStorage.gameManagerSave.cash, 1);
}

}  // namespace
