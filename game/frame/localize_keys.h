#pragma once
// The game's own lists of localisation keys, one asset read from data/localize_keys.json
// ("Localize Keys") on first use. Localize() re-reads every text it holds in the current language.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/string_library.h"
#include "platform/core/seam.h"
#include "game/ui/circle_menu_data.h"

class SkillData;
struct Dialogues;

// The drag race's scene data re-reads its texts through this; unset, Localize logs once that
// there is nothing to re-read.
struct LocalizeKeysSeams {
    static inline Seam<void()> LocalizeDragRaceMap{"LocalizeKeysSeams::LocalizeDragRaceMap"};

    static void Reset() { LocalizeDragRaceMap.Reset(); }
};

class LocalizeKeys {
public:
    // The key text is the member's name (LocalizeKeyName).
    enum class LocalizeKey : int {
        undamaged = 0,
        mid_damage = 1,
        high_damage = 2,
        low_mil = 3,
        mid_mil = 4,
        high_mil = 5,
        next_update_coming = 7,
        car_was_damaged = 8,
        car_part_damaged = 9,
        cannot_sleep = 10,
        car_name = 11,
        car_year = 12,
    };
    static std::string_view LocalizeKeyName(LocalizeKey id);  // "" for a number with no member

    struct Key {
        LocalizeKey id = LocalizeKey::undamaged;
        std::string value;  // its text in the current language

        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("value", value);
        }
    };

    std::vector<std::string> keys;
    std::vector<std::string> titles;
    std::vector<CircleMenuData> circleMenuDatas;
    std::vector<Key> otherKeys;
    std::vector<StringLibrary> stringLibrarys;
    // The shipped asset points at the shipped dialogues and skill tree; either may be empty.
    Dialogues* dialogues = nullptr;
    SkillData* skills = nullptr;

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
        v("titles", titles);
        v("circleMenuDatas", circleMenuDatas);
        v("otherKeys", otherKeys);
        v("stringLibrarys", stringLibrarys);
    }

    // The shipped asset, read once from <content>/localize_keys.json. A missing or broken file is
    // logged and leaves the asset empty.
    static LocalizeKeys& Instance();
    static LocalizeKeys Load(const std::filesystem::path& file);

    // In this order: the dialogues, the skills, every radial-menu entry, otherKeys, every string
    // library, then the drag race's scene data.
    void Localize();
    // Only the drag race's scene data.
    void LocalizeDragRaceMap();
    // The value of the first otherKeys entry with that id; "" when there is none.
    std::string GetLocalizeKey(LocalizeKey id) const;
    // A string library by its id (nullptr if none); stable while the asset lives.
    StringLibrary* GetStringLibrary(std::string_view id);

    // Developer actions: the text they put on the clipboard, one key per line.
    std::string CopyKeys() const;
    std::string CopyDialogueKeys() const;
    std::string CopySkillsKeys() const;      // the skill tree's keys ("" without skills)
    std::string CopyCircleMenuKeys() const;  // each radial-menu entry's two keys
};
