/*
 * Keeps one text table per language in memory and answers key lookups, with English as the
 * fallback. Loading builds the new tables without the lock, swaps them in under it, and only then
 * tells listeners if the current language had to change. The shared state sits behind one
 * non-recursive mutex, so listeners are run only after it is released and can call back in.
 */
#include "platform/core/localization.h"

#include <exception>
#include <mutex>
#include <optional>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {

using Table = std::map<std::string, std::string>;
const std::string kEnglish = "English";

// The mutex guards the other members. A current language other than English has a table at all
// times; English may be current without one.
struct LocalizationState {
    std::mutex mutex;
    std::map<std::string, Table> tables;
    std::string current = kEnglish;
    std::map<Localization::ListenerId, std::function<void()>> listeners;
    Localization::ListenerId nextId = 1;
};

// Never deleted, so static destructors that read texts or remove listeners at exit still find it.
LocalizationState& State() {
    static LocalizationState* state = new LocalizationState;
    return *state;
}

// Called without the lock, each listener looked up just before its call: a listener may remove
// another (or itself), read texts or switch the language again.
void RaiseLanguageChanged() {
    // A snapshot of ids: a listener added during the round waits for the next change, and one
    // removed before its turn is skipped.
    std::vector<Localization::ListenerId> ids;
    {
        LocalizationState& s = State();
        std::lock_guard lock(s.mutex);
        for (const auto& entry : s.listeners) ids.push_back(entry.first);
    }
    for (Localization::ListenerId id : ids) {
        std::function<void()> listener;
        {
            LocalizationState& s = State();
            std::lock_guard lock(s.mutex);
            auto it = s.listeners.find(id);
            if (it == s.listeners.end()) continue;
            // Calling a copy keeps the function alive even if the listener removes itself while
            // running.
            listener = it->second;
        }
        try {
            listener();
        } catch (const std::exception& e) {
            Log::Error(std::string("Localization: language-changed listener failed: ") + e.what());
        }
    }
}

// Installs new tables; a current language they lack goes back to English. True if it changed.
bool Install(std::map<std::string, Table> tables) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    s.tables = std::move(tables);
    // With German current, new tables for English and French switch to English and return true. If
    // German is among them it stays and the result is false, even though its texts may differ.
    if (s.current == kEnglish || s.tables.count(s.current)) return false;
    s.current = kEnglish;
    return true;
}

// Gives nullopt for an unreadable file or a root that is not an object; an empty object gives an
// empty table. Values that are not strings are only counted, so one bad entry does not lose the
// file.
std::optional<Table> ReadTable(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Error("Localization: cannot read " + file.string());
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Log::Error("Localization: " + file.string() + " is not a JSON object" +
                   (error.empty() ? std::string() : ": " + error));
        return std::nullopt;
    }
    Table table;
    std::size_t skipped = 0;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string())
            table.insert_or_assign(key, value.get<std::string>());
        else
            ++skipped;
    }
    if (skipped)
        Log::Warning("Localization: " + file.string() + ": ignored " + std::to_string(skipped) +
                     " entries that are not texts");
    return table;
}

}  // namespace

bool Localization::Load() {
    const std::filesystem::path folder = Application::contentPath() / "localization";
    std::map<std::string, Table> tables;
    bool haveEnglish = false;  // English.json itself: the complete table every language falls back to
    for (const std::filesystem::path& file : Files::List(folder)) {
        if (file.extension() != ".json") continue;
        // "English.json" and "English.cars.json" both feed the English table: each area of the
        // game keeps its texts in a file of its own.
        const std::string name = file.filename().string();
        // Cut at the first dot, so both names above give "English".
        const std::string language = name.substr(0, name.find('.'));
        std::optional<Table> table = ReadTable(file);
        if (!table) continue;
        // An area file such as English.cars.json does not count. Without the main file, whatever
        // was read is still installed, but Load returns false.
        if (name == kEnglish + ".json") haveEnglish = true;
        Table& into = tables[language];
        for (auto& [key, text] : *table) {
            if (into.count(key)) Log::Warning("Localization: " + name + " repeats the key \"" + key + "\"");
            into.insert_or_assign(key, std::move(text));
        }
    }
    if (!haveEnglish) Log::Error("Localization: no readable " + kEnglish + ".json in " + folder.string());
    if (Install(std::move(tables))) RaiseLanguageChanged();
    return haveEnglish;
}

void Localization::LoadFromTables(std::map<std::string, std::map<std::string, std::string>> tables) {
    if (Install(std::move(tables))) RaiseLanguageChanged();
}

std::string Localization::Get(const std::string& key) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    // The pointer leads into the tables and is valid only under the lock, so Get copies the text
    // out before releasing it.
    auto find = [&](const std::string& language) -> const std::string* {
        auto table = s.tables.find(language);
        if (table == s.tables.end()) return nullptr;
        auto text = table->second.find(key);
        return text == table->second.end() ? nullptr : &text->second;
    };
    const std::string* text = find(s.current);
    // An empty text is an untranslated row of the table; English is better than a blank label.
    if (!text || text->empty()) {
        if (const std::string* english = find(kEnglish)) text = english;
    }
    // The key comes back only if neither table has a row; a row empty in the current language and
    // absent from English gives the empty text.
    return text ? *text : key;
}

bool Localization::Has(const std::string& key) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    auto table = s.tables.find(kEnglish);
    return table != s.tables.end() && table->second.count(key) > 0;
}

std::string Localization::CurrentLanguage() {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    return s.current;
}

bool Localization::SetLanguage(const std::string& name) {
    bool known = false;
    bool changed = false;
    {
        LocalizationState& s = State();
        std::lock_guard lock(s.mutex);
        // The current name passes even with no table, so choosing English right after Reset
        // succeeds without a notice.
        known = name == s.current || s.tables.count(name) > 0;
        if (known && name != s.current) {
            s.current = name;
            changed = true;
        }
    }
    if (!known) {
        Log::Warning("Localization: unknown language '" + name + "'");
        return false;
    }
    // Kept outside the locked block because RaiseLanguageChanged takes the same mutex.
    if (changed) RaiseLanguageChanged();
    return true;
}

std::vector<std::string> Localization::Languages() {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> names;
    for (const auto& entry : s.tables) names.push_back(entry.first);
    return names;
}

Localization::ListenerId Localization::AddLanguageChangedListener(std::function<void()> listener) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    // An empty function uses up an id without being stored; removing that id later does nothing.
    ListenerId id = s.nextId++;
    if (listener) s.listeners.emplace(id, std::move(listener));
    return id;
}

void Localization::RemoveLanguageChangedListener(ListenerId id) {
    // A captured object's destructor may call Localization, which would deadlock if it ran under
    // the mutex.
    std::function<void()> removed;  // destroyed after the lock is released
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.listeners.find(id);
    if (it == s.listeners.end()) return;
    removed = std::move(it->second);
    s.listeners.erase(it);
}

void Localization::Reset() {
    std::map<ListenerId, std::function<void()>> removed;
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    s.tables.clear();
    s.current = kEnglish;
    // Swapped out so that the listeners, too, are destroyed after the unlock. nextId keeps
    // counting, so an id from before the reset does not match a listener added later.
    removed.swap(s.listeners);
}
