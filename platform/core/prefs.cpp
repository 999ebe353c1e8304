/*
 * Keeps typed settings in one mutex-guarded map and converts them to and from a JSON object on
 * disk. The getters and setters touch memory alone, so a change reaches the file when Save runs,
 * and Load discards whatever was not saved. Save copies the map into JSON under the lock and
 * writes the file after releasing it; Load reads and parses first and takes the lock just to
 * replace the map.
 */
#include "platform/core/prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::mutex mutex;
    std::map<std::string, Value> values;
};

PrefsState& State() {
    static PrefsState* state = new PrefsState;
    return *state;
}

template <class T> T Get(const std::string& key, const T& def) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    const T* value = std::get_if<T>(&it->second);
    // Copied while the lock is held, because another thread may erase the entry right after. Types
    // are not converted: a stored int 3 read with GetFloat(key, 1.5f) gives 1.5.
    return value ? *value : def;
}

void Set(const std::string& key, Value value) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    // Replaces the type along with the value: SetString on a key that held an int makes GetInt
    // return its default from then on.
    s.values.insert_or_assign(key, std::move(value));
}

// The JSON number kind carries the type: an int is written 3, a float always with a point or an
// exponent (3.0), which the parser reads back as a float.
Json ToJsonValue(const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) {
        if (std::isfinite(*f)) return FloatForJson(*f);
        Log::Warning("Prefs: '" + key + "' is not a finite number; saved 0");
        // A double zero keeps the key a float after Load. Just the saved copy is zeroed; the map
        // still holds the non-finite value.
        return 0.0;
    }
    return std::get<std::string>(value);
}

std::optional<Value> FromJsonValue(const Json& j) {
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_number_integer()) {
        int i = 0;
        if (JsonReadInteger(j, i)) return Value(i);
        // Not turned into a float instead: Load skips the key with a warning.
        return std::nullopt;
    }
    if (j.is_number_float()) {
        float f = 0;
        if (FloatFromJson(j, f)) return Value(f);
    }
    // Reached by booleans, nulls, arrays and objects, and by a float that FloatFromJson rejects.
    return std::nullopt;
}

// A value quoted in the log, cut to a readable length.
std::string Shortened(std::string text) {
    constexpr std::size_t kMax = 80;
    if (text.size() <= kMax) return text;
    text.resize(kMax);
    // A text of 200 bytes becomes 83: the first 80 and the dots.
    return text + "...";
}

}  // namespace

int Prefs::GetInt(const std::string& key, int def) { return Get<int>(key, def); }
void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
float Prefs::GetFloat(const std::string& key, float def) { return Get<float>(key, def); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& def) { return Get<std::string>(key, def); }
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Prefs::HasKey(const std::string& key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return s.values.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.erase(key);
}

void Prefs::DeleteAll() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
}

void Prefs::Reset() { DeleteAll(); }

std::filesystem::path Prefs::FilePath() { return Application::persistentDataPath() / "prefs.json"; }

bool Prefs::Save() {
    Json file = Json::object();
    {
        PrefsState& s = State();
        std::lock_guard lock(s.mutex);
        for (const auto& [key, value] : s.values) file[key] = ToJsonValue(key, value);
    }
    return Files::WriteAll(FilePath(), Dump(file, 2) + "\n");
}

void Prefs::Load() {
    const std::filesystem::path path = FilePath();
    std::map<std::string, Value> loaded;

    if (Files::Exists(path)) {
        // A huge file is refused before it is read: parsing would take many times its size.
        const std::optional<std::uintmax_t> size = Files::SizeOf(path);
        const bool tooLarge = size && *size > kJsonMaxBytes;
        std::optional<std::string> text = tooLarge ? std::nullopt : Files::ReadAll(path);
        std::string error;
        std::optional<Json> file;
        // Tested before text, which is also empty for a file refused by size and would otherwise
        // be reported as unreadable.
        if (tooLarge) {
            error = "too large: " + std::to_string(*size) + " bytes";
        } else if (!text) {
            error = "cannot be read";
        } else if (file = ParseJson(*text, &error); file && !file->is_object()) {
            error = "is not a JSON object";
            // Valid JSON such as [1, 2] is dropped here so that it takes the same path as a parse
            // failure.
            file.reset();
        }
        if (!file) {
            // Kept aside rather than overwritten by the next Save, so nothing is lost for good; a
            // file kept aside before stays as it is.
            const std::optional<std::filesystem::path> aside = Files::MoveAside(path);
            Log::Error("Prefs: " + path.string() + " is damaged (" + error + "); " +
                       (aside ? "moved to " + aside->string() : std::string("could not move it aside")) +
                       "; starting with empty preferences");
        } else {
            for (const auto& [key, j] : file->items()) {
                if (std::optional<Value> value = FromJsonValue(j))
                    loaded.insert_or_assign(key, std::move(*value));
                else
                    Log::Warning("Prefs: ignored '" + key + "' in " + path.string() + ": unsupported value " +
                                 Shortened(Dump(j)));
            }
        }
    }

    // With no file or a damaged one, loaded is empty and this clears the table. The map is
    // replaced whole, so a value set by another thread during the parsing is lost.
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.values = std::move(loaded);
}
