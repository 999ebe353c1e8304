/*
 * Turns JSON text into an asset of maps, actions and bindings, looks actions up by name, and saves
 * or restores rebinding as JSON. Loading runs through a Loader that checks each piece and keeps
 * the message of the first fault, so the caller gets either a complete asset or null. A
 * constructed asset registers with InputSystem and unregisters on destruction. Maps, actions and
 * bindings keep the order of the file, and both bare-name lookup and override indexes depend on
 * that order.
 */
#include "platform/input/input_action_asset.h"

#include <algorithm>
#include <optional>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"

namespace {
// The order of each list is the order in which the parts are appended to an action's bindings, so
// changing it shifts the indexes that saved overrides refer to. An empty result doubles as
// "unknown composite". The lists are static, so the returned reference stays valid.
const std::vector<std::string>& partsOf(const std::string& composite) {
    static const std::vector<std::string> vector2{"up", "down", "left", "right"};
    static const std::vector<std::string> axis{"negative", "positive"};
    static const std::vector<std::string> none;
    if (composite == "2DVector") return vector2;
    if (composite == "1DAxis") return axis;
    return none;
}

// A missing key and a value of another type both give nothing, so "type": 3 is treated as if
// "type" were absent. Callers check that `j` is an object first.
std::optional<std::string> stringField(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

struct Loader {
    std::string error;

    // Returns false every time, so a check can store its message and leave in one statement. With
    // an empty `where` the text reads "input actions: needs ..."; with "map 1" it reads "input
    // actions: map 1: is not an object".
    bool fail(const std::string& where, const std::string& what) {
        error = "input actions: " + where + (where.empty() ? "" : ": ") + what;
        return false;
    }

    // A '/' is refused because FindAction splits "Map/Action" at the first slash; a name
    // containing one could not be found by its path.
    bool name(const Json& j, const std::string& where, std::string& out) {
        std::optional<std::string> n = stringField(j, "name");
        if (!n || n->empty()) return fail(where, "needs a \"name\"");
        if (n->find('/') != std::string::npos) return fail(where, "the name '" + *n + "' may not contain '/'");
        out = *n;
        return true;
    }

    // The parsed control is dropped here: Parse serves as the check, and the binding keeps the
    // path as text.
    bool control(const Json& j, const std::string& where, std::string& out) {
        if (!j.is_string()) return fail(where, "needs a control path");
        out = j.get<std::string>();
        if (!InputControl::Parse(out)) return fail(where, "unknown control '" + out + "'");
        return true;
    }

    // Appends one entry for a plain path, or a composite's head followed by its parts. When both
    // "composite" and "path" are present, the composite is used and "path" is not read. A failure
    // may leave `out` partly filled, which does no harm because the caller then gives up the whole
    // asset.
    bool binding(const Json& j, const std::string& where, std::vector<InputBinding>& out) {
        if (!j.is_object()) return fail(where, "is not an object");
        const std::string bindingName = stringField(j, "name").value_or("");
        if (auto composite = j.find("composite"); composite != j.end()) {
            const std::string kind = composite->is_string() ? composite->get<std::string>() : "";
            const std::vector<std::string>& parts = partsOf(kind);
            if (parts.empty()) return fail(where, "unknown composite '" + kind + "' (2DVector or 1DAxis)");
            auto given = j.find("parts");
            if (given == j.end() || !given->is_object()) return fail(where, "a composite needs \"parts\"");
            // Unknown parts are refused here and absent ones in the loop below, so the given parts
            // must match the composite's list exactly.
            for (const auto& [part, path] : given->items()) {
                if (std::find(parts.begin(), parts.end(), part) == parts.end())
                    return fail(where, "a " + kind + " has no part '" + part + "'");
            }
            // The head stores the composite's kind, such as "2DVector", where other bindings store
            // a control path. A 2DVector therefore takes five indexes: the head at 0, up to right
            // at 1 to 4, and the action's next binding at 5.
            out.push_back({bindingName, kind, "", true, false});
            // Walks the fixed list and not the JSON object, so the order in which the file writes
            // its parts has no effect on the indexes.
            for (const std::string& part : parts) {
                auto p = given->find(part);
                if (p == given->end()) return fail(where, "the " + kind + " lacks its '" + part + "' part");
                std::string path;
                if (!control(*p, where + ", part '" + part + "'", path)) return false;
                out.push_back({part, path, "", false, true});
            }
            return true;
        }
        auto p = j.find("path");
        if (p == j.end()) return fail(where, "needs a \"path\" or a \"composite\"");
        std::string path;
        if (!control(*p, where, path)) return false;
        out.push_back({bindingName, path, "", false, false});
        return true;
    }
};
}  // namespace

// Registration happens before any map is loaded, so a load that fails halfway also passes through
// the destructor, which takes the asset out of InputSystem again.
InputActionAsset::InputActionAsset() { InputSystem::Register(this); }

InputActionAsset::~InputActionAsset() { InputSystem::Unregister(this); }

// The inner lambda lets every check return early while the error is copied out in one place. `bad`
// records a new message; a bare `return nullptr` follows a Loader call that has already recorded
// its own.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJsonText(std::string_view text, std::string* error) {
    Loader l;
    auto bad = [&l](const std::string& where, const std::string& what) {
        l.fail(where, what);
        return std::unique_ptr<InputActionAsset>();
    };
    std::unique_ptr<InputActionAsset> asset = [&]() -> std::unique_ptr<InputActionAsset> {
        std::string parseError;
        const std::optional<Json> doc = ParseJson(text, &parseError);
        if (!doc) return bad("", "not JSON (" + parseError + ")");
        auto maps = doc->is_object() ? doc->find("maps") : doc->end();
        if (!doc->is_object() || maps == doc->end() || !maps->is_array()) return bad("", "needs a \"maps\" list");
        std::unique_ptr<InputActionAsset> a(new InputActionAsset());
        for (size_t m = 0; m < maps->size(); ++m) {
            const Json& jm = (*maps)[m];
            // Messages use the 1-based position until the name has been read, then the name: "map
            // 1" becomes "map 'Player'". Actions follow the same scheme.
            std::string where = "map " + std::to_string(m + 1);
            std::string mapName;
            if (!jm.is_object()) return bad(where, "is not an object");
            if (!l.name(jm, where, mapName)) return nullptr;
            where = "map '" + mapName + "'";
            if (a->FindActionMap(mapName)) return bad(where, "appears twice");
            // The constructor is private to friends, which rules out make_unique. Actions receive
            // a raw pointer to this map; it stays valid when the unique_ptr moves into maps_,
            // since the map itself does not move.
            auto map = std::unique_ptr<InputActionMap>(new InputActionMap(a.get(), mapName));
            auto actions = jm.find("actions");
            if (actions == jm.end() || !actions->is_array()) return bad(where, "needs an \"actions\" list");
            for (size_t i = 0; i < actions->size(); ++i) {
                const Json& ja = (*actions)[i];
                std::string at = where + ", action " + std::to_string(i + 1);
                std::string actionName;
                if (!ja.is_object()) return bad(at, "is not an object");
                if (!l.name(ja, at, actionName)) return nullptr;
                at = where + ", action '" + actionName + "'";
                if (map->FindAction(actionName)) return bad(at, "appears twice");
                const std::string type = stringField(ja, "type").value_or("");
                // The default depends on "type": "Value" alone means an Axis, anything else means
                // Button. A missing "type" thus becomes '' with "Button" and ends in the error
                // branch, as does "Button" with "Axis".
                const std::string valueType = stringField(ja, "valueType").value_or(type == "Value" ? "Axis" : "Button");
                InputActionType t;
                InputValueType v;
                if (type == "Button" && valueType == "Button") {
                    t = InputActionType::Button;
                    v = InputValueType::Button;
                } else if (type == "Value" && (valueType == "Axis" || valueType == "Vector2")) {
                    t = InputActionType::Value;
                    v = valueType == "Axis" ? InputValueType::Axis : InputValueType::Vector2;
                } else {
                    return bad(at, "type '" + type + "' with valueType '" + valueType +
                                       "' (Button, or Value with Axis or Vector2)");
                }
                auto action = std::unique_ptr<InputAction>(new InputAction(map.get(), actionName, t, v));
                // "bindings" may be left out, giving an action without bindings, but if present it
                // must be a list.
                auto bindings = ja.find("bindings");
                if (bindings != ja.end() && !bindings->is_array()) return bad(at, "\"bindings\" is not a list");
                if (bindings != ja.end()) {
                    for (size_t b = 0; b < bindings->size(); ++b) {
                        std::vector<InputBinding> made;
                        if (!l.binding((*bindings)[b], at + ", binding " + std::to_string(b + 1), made)) return nullptr;
                        for (InputBinding& ib : made) action->addBinding(std::move(ib));
                    }
                }
                map->actions_.push_back(std::move(action));
            }
            a->maps_.push_back(std::move(map));
        }
        return a;
    }();
    if (!asset && error) *error = l.error;
    return asset;
}

// FromJsonText reports into a local string so that the file name can be put in front of its
// message. A file that cannot be read gets a message of its own.
std::unique_ptr<InputActionAsset> InputActionAsset::Load(const std::filesystem::path& file, std::string* error) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        if (error) *error = "input actions: cannot read " + file.string();
        return nullptr;
    }
    std::string why;
    std::unique_ptr<InputActionAsset> asset = FromJsonText(*text, &why);
    if (!asset && error) *error = file.string() + ": " + why;
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& m : maps_)
        if (m->name() == name) return m.get();
    return nullptr;
}

// "Car/NOS" looks for "NOS" in "Car" only; an unknown map gives nullptr without trying the others.
// A bare name goes through the maps in file order, so if two maps have the action, the earlier one
// wins.
InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    if (const size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->FindAction(nameOrPath)) return a;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps_) m->Disable();
}

void InputActionAsset::evaluate(std::uint64_t pass) {
    for (const auto& m : maps_)
        for (const auto& a : m->actions_) a->evaluate(pass);
}

// Which actions are enabled is kept, and the phase is set again from that flag. The fields are
// written directly instead of going through Disable and Enable. The pass stamps go back to 0 so
// that none from before the reset remains.
void InputActionAsset::resetStates() {
    for (const auto& m : maps_) {
        for (const auto& a : m->actions_) {
            a->resetState();
            a->phase_ = a->enabled_ ? InputActionPhase::Waiting : InputActionPhase::Disabled;
            a->initialCheck_ = a->enabled_;
            a->pressedPass_ = a->releasedPass_ = a->performedPass_ = 0;
        }
    }
}

// ---- overrides ----

std::string InputActionAsset::SaveBindingOverridesAsJson() const {
    Json list = Json::array();
    for (const auto& m : maps_) {
        for (const auto& a : m->actions()) {
            const std::vector<InputBinding>& bindings = a->bindings();
            for (size_t i = 0; i < bindings.size(); ++i) {
                // An empty overridePath means the binding has no override. With none at all the
                // result still holds an empty "bindings" list, which loads as a valid document and
                // clears the current overrides.
                if (bindings[i].overridePath.empty()) continue;
                Json entry = Json::object();
                entry["action"] = a->fullName();
                entry["index"] = i;
                entry["path"] = bindings[i].path;
                entry["overridePath"] = bindings[i].overridePath;
                list.push_back(std::move(entry));
            }
        }
    }
    Json doc = Json::object();
    doc["bindings"] = std::move(list);
    return Dump(doc);
}

// False is returned only for a document that cannot be used as a whole. Skipped entries are logged
// and still give true, so the result does not tell whether every override was applied.
bool InputActionAsset::LoadBindingOverridesFromJson(std::string_view json, std::string* error) {
    std::string parseError;
    const std::optional<Json> doc = ParseJson(json, &parseError);
    if (!doc) {
        if (error) *error = "binding overrides: not JSON (" + parseError + ")";
        return false;
    }
    auto list = doc->is_object() ? doc->find("bindings") : doc->end();
    if (!doc->is_object() || list == doc->end() || !list->is_array()) {
        if (error) *error = "binding overrides: needs a \"bindings\" list";
        return false;
    }
    // Placed after the document checks so that bad text leaves the current overrides alone, and
    // before the loop so that bindings not listed return to their own paths.
    RemoveAllBindingOverrides();
    for (const Json& entry : *list) {
        const std::optional<std::string> actionName = entry.is_object() ? stringField(entry, "action") : std::nullopt;
        const std::optional<std::string> overridePath =
            entry.is_object() ? stringField(entry, "overridePath") : std::nullopt;
        if (!actionName || !overridePath) {
            Log::Warning("Input: skipped a binding override without \"action\" and \"overridePath\": " + Dump(entry));
            continue;
        }
        InputAction* action = FindAction(*actionName);
        if (!action) {
            Log::Warning("Input: skipped the override of '" + *actionName + "': no such action");
            continue;
        }
        const std::vector<InputBinding>& bindings = action->bindings();
        const std::optional<std::string> path = stringField(entry, "path");
        int index = -1;
        // The range is tested on the wide integer before narrowing to int. A saved path must also
        // match the binding at that index; an entry without "path" is accepted on its index alone.
        if (auto i = entry.find("index"); i != entry.end() && i->is_number_integer()) {
            const long long n = i->get<long long>();
            if (n >= 0 && n < static_cast<long long>(bindings.size()) &&
                (!path || bindings[static_cast<size_t>(n)].path == *path))
                index = static_cast<int>(n);
        }
        // If a new binding was inserted before "<Keyboard>/space", the saved index 0 now holds
        // another path, and this search finds the binding at 1. Composite heads are passed over
        // because their path is a kind, not a control.
        if (index < 0 && path) {
            for (size_t b = 0; b < bindings.size(); ++b)
                if (!bindings[b].isComposite && bindings[b].path == *path) {
                    index = static_cast<int>(b);
                    break;
                }
        }
        if (index < 0) {
            Log::Warning("Input: skipped an override of '" + *actionName + "': the binding it was made for is gone");
            continue;
        }
        action->ApplyBindingOverride(index, *overridePath);
    }
    return true;
}

void InputActionAsset::RemoveAllBindingOverrides() {
    for (const auto& m : maps_)
        for (const auto& a : m->actions()) a->RemoveAllBindingOverrides();
}
