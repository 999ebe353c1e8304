/*
 * Writes the game record to disk as scrambled JSON and reads it back, falling back to a backup
 * when the save is unreadable. Saving turns GameData into text, scrambles it in place and writes
 * it; loading runs the same steps backwards with the same scrambling call, since applying the key
 * twice restores the text. The key is loaded on first need and shared by both directions; without
 * it nothing is written and an existing save is not read. A failed load leaves a notice behind,
 * which TakeNotice hands out once.
 */
#include "game/frame/save_manager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/utf8.h"

namespace fs = std::filesystem;

namespace {

std::string g_key;  // the scrambling key in use; empty until loaded
// Kept in bytes; zero until the first save of this run.
std::size_t g_lastSaveSize = 0;  // the next save is about as long

std::string Milestone(std::string_view text) { return TQHelper::Color(TQHelper::Bold(text), "green"); }

// Returns what is wrong with the key, or nullopt when it is usable. The digits-only rule matters
// beyond tidiness: '0' to '9' are 0x30 to 0x39, so XOR with them changes only the low six bits of
// a character, and LockFileInPlace depends on that to keep byte lengths.
std::optional<std::string> CheckKey(const Json& file) {
    if (!file.is_object() || !file.contains("lockNumber")) return "it has no \"lockNumber\"";
    const Json& value = file["lockNumber"];
    if (!value.is_string()) return "\"lockNumber\" is not a text";
    const std::string& key = value.get_ref<const std::string&>();
    if (key.size() != SaveManager::kKeyLength) return "\"lockNumber\" must be 7 digits, not " + std::to_string(key.size());
    for (char c : key)
        if (c < '0' || c > '9') return "\"lockNumber\" must be 7 digits: \"" + key + "\"";
    return std::nullopt;
}

// The scrambled file as JSON text, or why not.
std::optional<std::string> ReadSave(const fs::path& file, std::string& error) {
    // Refused unread: parsing a huge file would take many times its size in memory.
    if (const std::optional<std::uintmax_t> size = Files::SizeOf(file); size && *size > kJsonMaxBytes) {
        error = "the save file is too large (" + std::to_string(*size) + " bytes; at most " +
                std::to_string(kJsonMaxBytes) + ")";
        return std::nullopt;
    }
    std::optional<std::string> bytes = Files::ReadAll(file);
    if (!bytes) {
        // A file whose size could not be found out passes the check above and ends up here if it
        // cannot be read either.
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    if (bytes->empty()) {
        error = "the save file is empty";
        return std::nullopt;
    }
    // XOR undoes itself, so the call that scrambles a save also restores it: 'A' (0x41) with '1'
    // (0x31) gives 'p' (0x70), and 'p' with '1' gives 'A' again.
    if (!SaveManager::LockFileInPlace(*bytes)) {
        error = "the save file is not valid UTF-8";
        return std::nullopt;
    }
    return bytes;
}

// On false, data may be partly filled and should be dropped; error then holds the reason.
bool ReadRecord(const fs::path& file, GameData& data, std::string& error) {
    std::optional<std::string> text = ReadSave(file, error);
    return text && FromJsonText(*text, data, &error, file.string());
}

void KeepAside(const fs::path& file) {
    if (const std::optional<fs::path> aside = Files::MoveAside(file))
        Log::Warning("The unreadable save was kept as " + aside->string());
    else
        Log::Error("The unreadable save " + file.string() + " could not be moved aside");
}

// What the player is to be told about the last load, for the save file it concerns.
struct Notice {
    // Remembered so that a notice is not shown for a different save if SavePath has changed since.
    fs::path save;
    std::string key;
};
Notice g_notice;

void SetNotice(const char* key) { g_notice = {SaveManager::SavePath(), key}; }

}  // namespace

std::optional<std::string> SaveManager::LoadKey() { return LoadKey(Application::contentPath() / "save_settings.json"); }

// Success is nullopt, and a returned string is the reason for failure. The key in use is replaced
// only after the new one has passed its checks, so a failed call leaves the earlier key working.
std::optional<std::string> SaveManager::LoadKey(const fs::path& file) {
    const std::string where = "The save key file " + file.string();
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) return where + " cannot be read";
    std::string error;
    std::optional<Json> json = ParseJson(*text, &error);
    if (!json) return where + " is not JSON: " + error;
    if (std::optional<std::string> bad = CheckKey(*json)) return where + " is not usable: " + *bad;
    g_key = (*json)["lockNumber"].get<std::string>();
    return std::nullopt;
}

std::string SaveManager::lockNumber() { return g_key; }

const std::string& SaveManager::Key() {
    // While no key could be loaded, each call tries the file again and logs again; once loaded,
    // the file is not read any more.
    if (g_key.empty()) {
        if (std::optional<std::string> error = LoadKey()) Log::Error(*error);
    }
    return g_key;
}

fs::path SaveManager::SavePath() { return EventManager::GetSteamCloud(); }
fs::path SaveManager::OldSavePath() { return EventManager::GetGameSaveJson(); }
fs::path SaveManager::BackupPath() {
    fs::path backup = SavePath();
    // Appended to the whole name, not put in place of the extension: "a.json" gets the backup
    // "a.json.bak".
    backup += ".bak";
    return backup;
}

std::u16string SaveManager::LockFile(std::u16string_view text) {
    const std::string& key = Key();
    std::u16string out(text);
    // Without a key the text comes back unchanged, so code that needs it scrambled has to test
    // Key() first, as SaveSteamCloud does.
    if (key.empty()) return out;
    const std::size_t n = key.size();
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(out[i] ^ static_cast<char16_t>(key[i % n]));
    return out;
}

std::optional<std::string> SaveManager::LockFile(std::string_view utf8) {
    std::string out(utf8);
    // Works on a copy, so the caller's text is untouched when the input is not valid UTF-8.
    if (!LockFileInPlace(out)) return std::nullopt;
    return out;
}

// Utf16ToUtf8(LockFile(Utf8ToUtf16(utf8))) in one pass over the text itself: a scrambled
// character has the byte length of the original (see the header), so it is written where it was.
bool SaveManager::LockFileInPlace(std::string& utf8) {
    const std::string& key = Key();
    if (key.empty()) return true;
    const std::size_t n = key.size();
    // Advances per UTF-16 unit and not per byte, to match the u16string form: a three-byte
    // character uses one digit, a four-byte one uses two.
    std::size_t k = 0;  // key digit of the next code unit
    auto next = [&]() -> char32_t {
        const char32_t d = static_cast<unsigned char>(key[k]);
        if (++k == n) k = 0;
        return d;
    };

    // Eight plain characters at a time (most of a JSON text): the key repeated from each digit.
    std::vector<std::uint64_t> eight(n);
    // Entry from holds the eight digits that follow when the next one is key[from]. With seven
    // digits, entry 5 is made of digits 5, 6, 0, 1, 2, 3, 4, 5. Copying bytes instead of shifting
    // keeps this right for either byte order.
    for (std::size_t from = 0; from < n; ++from) {
        unsigned char digits[8];
        for (std::size_t j = 0; j < 8; ++j) digits[j] = static_cast<unsigned char>(key[(from + j) % n]);
        std::memcpy(&eight[from], digits, 8);
    }
    // How far eight characters move the key position: with seven digits, 8 % 7 = 1.
    const std::size_t eightStep = 8 % n;

    std::string encoded;  // one character; short enough to need no allocation
    auto* p = reinterpret_cast<unsigned char*>(utf8.data());
    auto* const end = p + utf8.size();
    while (p != end) {
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            // A set top bit marks a byte of a longer character. If one of the eight has it, the
            // code below handles a single character and the loop then tries again from there.
            if ((word & 0x8080808080808080ull) == 0) {
                word ^= eight[k];
                std::memcpy(p, &word, 8);
                p += 8;
                k += eightStep;
                // One subtraction is enough, because k and eightStep are both below n.
                if (k >= n) k -= n;
                continue;
            }
        }
        if (*p < 0x80) {
            *p = static_cast<unsigned char>(*p ^ next());
            ++p;
            continue;
        }
        unsigned char* const start = p;
        const unsigned char* read = p;
        char32_t cp;
        // On failure the characters before this one are already changed, so the caller must throw
        // the text away.
        if (!Utf8DecodeOne(read, static_cast<const unsigned char*>(end), cp)) return false;
        if (cp < 0x10000) {
            cp ^= next();
        } else {
            // Split into surrogates, because the key applies to UTF-16 units. U+1F600 is D83D
            // DE00; with the digits '1' and '2' it becomes D80C DE32, which is U+13232. Changing
            // the low six bits keeps each half in its own surrogate range, so the pair can be
            // joined again.
            char32_t high = 0xD800 + ((cp - 0x10000) >> 10);
            char32_t low = 0xDC00 + ((cp - 0x10000) & 0x3FF);
            high ^= next();
            low ^= next();
            cp = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
        }
        encoded.clear();
        Utf8Append(cp, encoded);
        // Writing back in place needs the same length. Digits guarantee it, as the UTF-8 length
        // limits 0x80, 0x800 and 0x10000 are multiples of 64 and the low six bits cannot cross
        // them.
        if (encoded.size() != static_cast<std::size_t>(read - start)) return false;
        p = std::copy(encoded.begin(), encoded.end(), start);
    }
    return true;
}

std::optional<std::u16string> SaveManager::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for the worst case: a byte of UTF-8 gives at most one unit, and a four-byte character
    // gives two.
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p != end) {
        char32_t cp;
        if (!Utf8DecodeOne(p, end, cp)) return std::nullopt;
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::string SaveManager::Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        // A high half counts as a pair only with a low half right after it; ++i then consumes that
        // second unit.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            Utf8Append(0x10000 + ((u - 0xD800) << 10) + (utf16[++i] - 0xDC00), out);
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A lone half has no UTF-8 form and becomes the replacement character, so such text
            // does not survive the round trip.
            Utf8Append(0xFFFD, out);
        } else {
            Utf8Append(u, out);
        }
    }
    return out;
}

bool SaveManager::SaveSteamCloud(const GameData& data) {
    Log::Info(Milestone("Saving Steam Data!"));
    const fs::path save = SavePath();
    // Checked before anything else, since an empty key would let the text through unscrambled.
    if (Key().empty()) {
        Log::Error("ERROR : Saving Steam Data failed: no usable save key, " + save.string() + " was not written");
        return false;
    }
    // The text is valid UTF-8 whatever the strings hold, so scrambling cannot fail here.
    std::string scrambled = ToJsonText(data, 4, g_lastSaveSize + g_lastSaveSize / 8);
    // Sets the size hint for the next save, which adds an eighth for growth: after 8000 bytes it
    // asks for 9000.
    g_lastSaveSize = scrambled.size();
    if (!LockFileInPlace(scrambled) || !Files::CreateFolder(EventManager::GetGameSavePath())) {
        Log::Error("ERROR : Saving Steam Data failed: " + save.string() + " was not written");
        return false;
    }
    // The backup takes the previous save only once the new one is whole on disk.
    if (!Files::WriteAll(save, scrambled, BackupPath())) {
        Log::Error("ERROR : Saving Steam Data failed: " + save.string() + " was not written");
        return false;
    }
    Log::Info(Milestone("Saving Steam Data is done!"));
    return true;
}

// Tries the current save, then the older plain JSON one, and otherwise returns a default record. A
// save that exists but fails does not lead to the older file; it leads to the backup.
GameData SaveManager::LoadSteamCloud() {
    Files::CreateFolder(EventManager::GetGameSavePath());
    const fs::path save = SavePath();
    const fs::path old = OldSavePath();

    if (Files::Exists(save)) {
        Log::Info("Found Steam Data");
        if (Key().empty()) {
            // Not the file's fault: leave it for a start with the right key.
            Log::Error("ERROR :no usable save key, the save file was not read");
            return GameData{};
        }
        GameData data;
        std::string error;
        if (ReadRecord(save, data, error)) return data;
        Log::Error("ERROR :" + error);
        // Has to come before LoadBackup, which writes the backup to this same path and would
        // otherwise overwrite the unreadable file.
        KeepAside(save);
        return LoadBackup();
    }

    if (Files::Exists(old)) {
        Log::Info("Found Old Data!");
        GameData data;
        std::string error;
        // The older format is not scrambled, so it is parsed as read, without ReadSave.
        std::optional<std::string> text = Files::ReadAll(old);
        if (!text) error = "cannot read " + old.string();
        if (!text || !FromJsonText(*text, data, &error)) {
            Log::Error("ERROR :" + error);
            Log::Warning("The older save " + old.string() + " was left as it is");
            return GameData{};
        }
        Log::Info("Save New Data");
        // The older file is deleted only after the new one is written. If writing fails, the
        // player still gets the data, and the next load converts the older file again.
        if (!SaveSteamCloud(data)) {
            Log::Warning("The older save " + old.string() + " is kept until the new one can be written");
            return data;
        }
        Log::Info("Remove Old Data");
        if (!Files::Delete(old)) Log::Warning("The older save " + old.string() + " could not be deleted");
        return data;
    }

    Log::Info("New Game, havent any data");
    return GameData{};
}

GameData SaveManager::LoadBackup() {
    const fs::path save = SavePath();
    const fs::path backup = BackupPath();
    if (!Files::Exists(backup)) {
        SetNotice(kNoticeNewGame);
        return GameData{};
    }
    GameData data;
    std::string error;
    if (!ReadRecord(backup, data, error)) {
        Log::Error("ERROR :the backup cannot be read either: " + error);
        // Moved aside as well, so that the next save does not replace it.
        KeepAside(backup);
        SetNotice(kNoticeNewGame);
        return GameData{};
    }
    Log::Warning("The save could not be read; the game goes on from the backup " + backup.string() +
                 " (the save before the last one)");
    // Put back as the save, so that every later read (the town after the menu) finds it; the
    // backup itself stays.
    const std::optional<std::string> bytes = Files::ReadAll(backup);
    // No backup path is passed here, so this write does not ask for the previous save to be kept.
    if (!bytes || !Files::WriteAll(save, *bytes))
        Log::Error("The backup could not be put back as " + save.string() + "; it is kept as it is");
    // Set even if putting the file back failed, since the game does go on from the backup's data.
    SetNotice(kNoticeRestored);
    return data;
}

std::optional<std::string> SaveManager::TakeNotice() {
    // A notice for another save path stays stored until that path is in use again or a newer
    // notice replaces it.
    if (g_notice.key.empty() || g_notice.save != SavePath()) return std::nullopt;
    std::string key = std::move(g_notice.key);
    // Cleared so that a second call returns nullopt.
    g_notice = {};
    return key;
}

bool SaveManager::RemoveAllData() {
    Prefs::DeleteAll();
    if (!Prefs::Save()) Log::Error("The wiped preferences could not be written");
    // The save is overwritten with a default record, not deleted. The result speaks for this write
    // alone; preferences that could not be written are just logged.
    return SaveSteamCloud(GameData{});
}

bool SaveManager::DataFolderWritable() {
    const fs::path folder = EventManager::GetGameSavePath();
    // Creates the folder if needed, so a missing one does not count as unwritable by itself.
    return Files::CreateFolder(folder) && Files::CanWriteIn(folder);
}
