#pragma once
// Reads, writes and wipes the save file: the GameData record as indented JSON, scrambled with a
// fixed key, in <data>/Data/gamesaves.trvn5. Also moves an older plain save
// (<data>/Data/GameSaves.json) into the new form once.
//
// Scrambling works on UTF-16 code units: unit i is XORed with key digit i % 7 (the digits as
// characters, 48..57). The file holds the UTF-8 of the scrambled units. XOR with a value below 64
// keeps every unit in its UTF-8 length class and surrogates stay surrogates, so the scrambled
// text is valid UTF-8 of the same byte length (a character equal to its key digit becomes byte 0).
//
// Nothing the player has is lost by a failure here:
//   - writes are atomic and the previous save becomes <save>.bak only once the new one is whole
//     (a full disk keeps both older generations);
//   - a save that cannot be read (not UTF-8, bad scrambling, not JSON, empty, over kJsonMaxBytes or
//     nested too deep) is moved aside to <save>.bad (.bad.2... when taken); the game then goes on
//     from the backup, which is put back as the save, and only when that cannot be read either
//     (it is moved aside too) with a new record;
//   - the older plain save is deleted only after the new file was written, and stays where it is
//     when it cannot be parsed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/frame/game_data.h"

class SaveManager {
public:
    SaveManager() = delete;

    static constexpr std::size_t kKeyLength = 7;

    // Reads the key ("lockNumber", a string of 7 decimal digits) from <content>/save_settings.json
    // and uses it from then on. Returns what is wrong, or nothing when the key is in use. A bad
    // file leaves the key that was in use before.
    static std::optional<std::string> LoadKey();
    static std::optional<std::string> LoadKey(const std::filesystem::path& file);
    // Empty until a key was loaded; the save calls load the shipped one on first use.
    static std::string lockNumber();

    // False (logged) when the file could not be written; the previous file is then unchanged.
    static bool SaveSteamCloud(const GameData& data);
    static GameData LoadSteamCloud();
    // Wipes every stored preference and writes a new record. The settings file is not touched.
    static bool RemoveAllData();
    // A file can be created in <data>/Data (tried).
    static bool DataFolderWritable();

    // Localisation keys of what the player is told after a load that found the save unreadable.
    static constexpr const char* kNoticeRestored = "save_restoredFromBackup";
    static constexpr const char* kNoticeNewGame = "save_unreadableNewGame";
    // The notice of the last load of the current save file, once; nothing when it read well.
    static std::optional<std::string> TakeNotice();

    // One function for both directions; the result has the input's length.
    static std::u16string LockFile(std::u16string_view text);
    // The same on UTF-8 text (what the file holds); nothing when `utf8` is not valid UTF-8.
    static std::optional<std::string> LockFile(std::string_view utf8);
    // The same where the text lies (the length does not change); false when it is not valid
    // UTF-8, the text then partly scrambled.
    static bool LockFileInPlace(std::string& utf8);

    // Strict: overlong forms, encoded surrogates, code points past U+10FFFF and cut sequences fail.
    static std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
    // A lone surrogate (never made by LockFile from valid text) is written as U+FFFD.
    static std::string Utf16ToUtf8(std::u16string_view utf16);

    static std::filesystem::path SavePath();    // <data>/Data/gamesaves.trvn5
    static std::filesystem::path BackupPath();  // the previous save: <save>.bak
    static std::filesystem::path OldSavePath(); // <data>/Data/GameSaves.json

private:
    static const std::string& Key();
    static GameData LoadBackup();
};
