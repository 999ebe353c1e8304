#pragma once
// The game's own lists of localisation keys, one asset read from data/localize_keys.json
// ("Localize Keys") on first use. Localize() re-reads every text it holds in the current language.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/string_library.h"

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
    // circleMenuDatas and dialogues come with the radial menu and dialogue code, skills with the
    // skill data, dragRaceSceneSo with the drag race; each joins Localize() in its place then.
    std::vector<Key> otherKeys;
    std::vector<StringLibrary> stringLibrarys;

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
        v("titles", titles);
        v("otherKeys", otherKeys);
        v("stringLibrarys", stringLibrarys);
    }

    // The shipped asset, read once from <content>/localize_keys.json. A missing or broken file is
    // logged and leaves the asset empty.
    static LocalizeKeys& Instance();
    static LocalizeKeys Load(const std::filesystem::path& file);

    void Localize();
    // The value of the first otherKeys entry with that id; "" when there is none.
    std::string GetLocalizeKey(LocalizeKey id) const;
    // A string library by its id (nullptr if none); stable while the asset lives.
    StringLibrary* GetStringLibrary(std::string_view id);

    // Developer actions: the text they put on the clipboard, one key per line.
    std::string CopyKeys() const;
    std::string CopyDialogueKeys() const;
};
