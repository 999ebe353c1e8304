#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The localisation tables: <contentPath>/localization/<LanguageName>.json, each a flat object
// {"key": "text"}. English is complete; another language falls back to English per key.
class Localization {
public:
    // Reads every .json file of the folder (replacing what was loaded); a bad file is logged and
    // skipped. False when the English table could not be read.
    static bool Load();
    static void LoadFromTables(std::map<std::string, std::map<std::string, std::string>> tables);  // tests
    // Current language, then English (also for a text left empty), else the key itself.
    static std::string Get(const std::string& key);
    static bool Has(const std::string& key);  // in the English table
    static std::string CurrentLanguage();  // "English" until told otherwise
    // False (and logged) for a language with no table; the notice is raised only on a real change.
    static bool SetLanguage(const std::string& name);
    static std::vector<std::string> Languages();

    using ListenerId = int;
    static ListenerId AddLanguageChangedListener(std::function<void()> listener);
    static void RemoveLanguageChangedListener(ListenerId id);

    static void Reset();  // tests: no tables, English, no listeners
};
