/*
 * Loads the key lists from JSON and rewrites the texts they hold in the language now in use.
 * Instance builds the shared asset through Load and links it to the dialogues and skills. Look-ups
 * such as GetLocalizeKey return what is stored, so Localize has to run first and again after a
 * language change.
 */
#include "game/frame/localize_keys.h"

#include <array>

#include "game/frame/skill_data.h"
#include "game/ui/dialogues.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"

std::string_view LocalizeKeys::LocalizeKeyName(LocalizeKey id) {
    // By number; 6 has no member.
    static constexpr std::array<std::string_view, 13> kNames = {
        "undamaged",          "mid_damage",      "high_damage",      "low_mil",      "mid_mil",
        "high_mil",           "",                "next_update_coming", "car_was_damaged",
        "car_part_damaged",   "cannot_sleep",    "car_name",         "car_year",
    };
    // A negative number turns into a huge index and fails the range check, as 13 does; 6 passes it
    // and finds the empty entry.
    const auto index = static_cast<std::size_t>(static_cast<int>(id));
    return index < kNames.size() ? kNames[index] : std::string_view();
}

LocalizeKeys& LocalizeKeys::Instance() {
    static LocalizeKeys asset = [] {
        LocalizeKeys shipped = Load(Application::contentPath() / "localize_keys.json");
        // The two pointers are not among the fields read from JSON, so they are set after loading,
        // even when the file gave no keys.
        shipped.dialogues = &Dialogues::Shipped();
        shipped.skills = &SkillData::Shipped();
        return shipped;
    }();
    return asset;
}

LocalizeKeys LocalizeKeys::Load(const std::filesystem::path& file) {
    LocalizeKeys asset;
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Error("Localize Keys: cannot read " + file.string() + "; no keys loaded");
        return asset;
    }
    std::string error;
    if (!FromJsonText(*text, asset, &error, file.string())) {
        Log::Error("Localize Keys: " + file.string() + " is not usable (" + error + "); no keys loaded");
        // A fresh object, because the failed parse may already have filled part of asset.
        return LocalizeKeys{};
    }
    return asset;
}

void LocalizeKeys::Localize() {
    if (dialogues) dialogues->Localize();
    if (skills) skills->Localize();
    for (CircleMenuData& entry : circleMenuDatas) entry.Localize();
    // The id picks the key and the stored value is overwritten, so a value from the file lasts
    // until the first Localize.
    for (Key& key : otherKeys) key.value = Localization::Get(std::string(LocalizeKeyName(key.id)));
    for (StringLibrary& library : stringLibrarys) library.Localize();
    LocalizeDragRaceMap();
}

void LocalizeKeys::LocalizeDragRaceMap() {
    LocalizeKeysSeams::LocalizeDragRaceMap();
}

std::string LocalizeKeys::GetLocalizeKey(LocalizeKey id) const {
    for (const Key& key : otherKeys)
        if (key.id == id) return key.value;
    return std::string();
}

StringLibrary* LocalizeKeys::GetStringLibrary(std::string_view id) {
    // The result points into the vector, so adding or removing libraries would leave earlier
    // results dangling.
    for (StringLibrary& library : stringLibrarys)
        if (library.id == id) return &library;
    return nullptr;
}

// The last line ends in a newline too; an empty list gives "".
static std::string OnePerLine(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

std::string LocalizeKeys::CopyKeys() const { return OnePerLine(keys); }

std::string LocalizeKeys::CopyDialogueKeys() const { return OnePerLine(keys); }

std::string LocalizeKeys::CopySkillsKeys() const { return skills ? skills->GetLocalizeKeys() : std::string(); }

std::string LocalizeKeys::CopyCircleMenuKeys() const {
    std::string out;
    for (const CircleMenuData& entry : circleMenuDatas) out += entry.GetCopyData() + "\n";
    return out;
}
