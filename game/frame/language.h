#pragma once
// The game's languages. The member names are also the names the localisation tables go by.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/core/localization.h"

enum class Language : int {
    English = 0,
    Turkish = 1,
    German = 2,
    Russian = 3,
    French = 4,
    Italian = 5,
    Japanese = 6,
    Spanish = 7,
    Greece = 8,
    Dutch = 9,
    Arabian = 10,
    Czech = 11,
    Chinese = 12,
    Portuguese = 13,
    Polish = 14,
    Hungarian = 15,
    Brazillian = 16,
    Sweden = 17,
    Norway = 18,
    Lithuanian = 19,
    Slovak = 20,
    Ukrainian = 21,
};

// Indexed by the enum's value.
inline constexpr std::array<std::string_view, 22> kLanguageNames = {
    "English", "Turkish",    "German", "Russian",    "French", "Italian",   "Japanese", "Spanish",
    "Greece",  "Dutch",      "Arabian", "Czech",     "Chinese", "Portuguese", "Polish",  "Hungarian",
    "Brazillian", "Sweden",  "Norway", "Lithuanian", "Slovak", "Ukrainian",
};

constexpr std::string_view LanguageName(Language language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kLanguageNames.size() ? kLanguageNames[index] : std::string_view();
}

constexpr std::optional<Language> LanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
        if (kLanguageNames[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}

// The interface language; English when the table in use is not one of the game's languages.
inline Language InterfaceLanguage() {
    return LanguageFromName(Localization::CurrentLanguage()).value_or(Language::English);
}
