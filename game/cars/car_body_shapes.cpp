/*
 * Turns the car body JSON into checked shapes that are looked up by template name. FromText parses
 * the text, has ReadShape check each model, and gives back either a complete set or a message
 * listing the problems it collected. LoadShipped passes the content file through it and keeps the
 * result in a static slot shared by the whole program, which Shipped fills on first use if it is
 * still empty. An unknown name, or a file that did not load, yields the default CarBodyShape.
 */
#include "game/cars/car_body_shapes.h"

#include <cmath>
#include <set>
#include <vector>

#include "game/cars/cars_data.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/json_fields.h"
#include "platform/core/log.h"

namespace {

using Errors = std::vector<std::string>;

// For messages: to_string gives six decimals, so 2.6 comes as "2.600000" and is cut to "2.6", and
// 8 goes from "8.000000" by "8." to "8".
std::string Number(float v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// One model's entry: every field a number, no unknown fields, and a body that can be built.
CarBodyShape ReadShape(const Json& json, const std::string& where, Errors& errors) {
    CarBodyShape s;
    // errors is shared by all models, so only its growth since here tells whether this entry
    // failed.
    const std::size_t before = errors.size();
    auto fail = [&](const std::string& what) { errors.push_back(where + ": " + what); };
    if (!json.is_object()) {
        fail("must be an object");
        return s;
    }
    struct Field {
        const char* name;
        float* value;
        float min, max;  // what a car body can be
    };
    const Field fields[] = {
        {"length", &s.length, 2.0f, 8.0f},          {"width", &s.width, 1.2f, 2.6f},
        {"height", &s.height, 0.9f, 3.2f},          {"bodyHeight", &s.bodyHeight, 0.2f, 1.5f},
        {"wheelbase", &s.wheelbase, 1.5f, 5.0f},    {"cabinLength", &s.cabinLength, 0.5f, 7.0f},
        {"cabinOffset", &s.cabinOffset, -3.0f, 3.0f}, {"wheelRadius", &s.wheelRadius, 0.2f, 0.6f},
        {"mass", &s.mass, 400.0f, 5000.0f},
    };
    // doors starts out known but is not in the table, so it may be left out and then stays 4.
    std::set<std::string> known{"doors"};
    for (const Field& f : fields) {
        known.insert(f.name);
        auto it = json.find(f.name);
        if (it == json.end()) {
            fail(std::string("missing field '") + f.name + "'");
            continue;
        }
        // NaN would slip through the range test below, where both comparisons with it are false.
        if (!FloatFromJson(*it, *f.value) || !std::isfinite(*f.value)) {
            fail(std::string("'") + f.name + "' must be a number");
            continue;
        }
        if (*f.value < f.min || *f.value > f.max)
            fail(std::string("'") + f.name + "' " + Number(*f.value) + " is outside " + Number(f.min) + " to " + Number(f.max));
    }
    if (auto it = json.find("doors"); it != json.end())
        if (!JsonReadInteger(*it, s.doors) || (s.doors != 2 && s.doors != 4)) fail("'doors' must be 2 or 4");
    for (const auto& [key, value] : json.items())
        if (!known.count(key)) fail("unknown field '" + key + "'");
    // A missing or wrong field leaves a default or bad value in s, and the fit checks would then
    // complain about sizes the entry never gave.
    if (errors.size() != before) return s;

    // Parts that must fit one another.
    if (s.wheelbase + 2 * s.wheelRadius > s.length)
        fail("wheelbase " + Number(s.wheelbase) + " with its wheels does not fit in length " + Number(s.length));
    // The slack lets a cabin flush with an end pass despite float rounding. With the defaults, 0.2
    // + 2.1 / 2 = 1.25 is held against 4.2 / 2 = 2.1.
    if (std::abs(s.cabinOffset) + s.cabinLength / 2 > s.length / 2 + 1e-4f)
        fail("the cabin (length " + Number(s.cabinLength) + ", offset " + Number(s.cabinOffset) +
             ") reaches past the body's ends");
    // The cabin needs at least 0.1 m between window line and roof. By default the roof is at 1.45
    // - 0.33 = 1.12 and the window line at 0.1 + 0.55 = 0.65.
    if (s.roof() < s.beltLine() + 0.1f)
        fail("height " + Number(s.height) + " leaves no room for the cabin above the body (bodyHeight " +
             Number(s.bodyHeight) + ", wheelRadius " + Number(s.wheelRadius) + ")");
    return s;
}

std::unique_ptr<CarBodyShapes>& ShippedSlot() {
    static std::unique_ptr<CarBodyShapes> shipped;
    return shipped;
}

}  // namespace

const CarBodyShape& CarBodyShapes::Find(std::string_view carPrefab) const {
    // Static, so the returned reference outlives the call.
    static const CarBodyShape fallback;
    auto it = models.find(carPrefab);
    return it == models.end() ? fallback : it->second;
}

std::string CarBodyShapes::Missing(const CarsData& catalogue) const {
    std::string out;
    // Models may share a prefab, and a car may be in both lists; each name is reported once.
    std::set<std::string> told;
    for (const auto* list : {&catalogue.cars, &catalogue.auctionHighCars})
        for (const CarData* model : *list)
            if (model && !Has(model->carPrefab) && told.insert(model->carPrefab).second)
                out += (out.empty() ? "" : "\n") + std::string("no body for \"") + model->carPrefab + "\"";
    return out;
}

std::unique_ptr<CarBodyShapes> CarBodyShapes::FromText(std::string_view text, std::string& error) {
    std::string parseError;
    std::optional<Json> json = ParseJson(text, &parseError);
    if (!json) {
        error = "not JSON: " + parseError;
        return nullptr;
    }
    auto shapes = std::make_unique<CarBodyShapes>();
    Errors errors;
    const auto models = json->is_object() ? json->find("models") : json->end();
    if (!json->is_object() || models == json->end() || !models->is_object()) {
        error = "the top level must be an object with the object 'models'";
        return nullptr;
    }
    for (const auto& [key, value] : json->items())
        if (key != "models") errors.push_back("unknown field '" + key + "'");
    for (const auto& [name, entry] : models->items())
        shapes->models[name] = ReadShape(entry, "models \"" + name + "\"", errors);
    if (shapes->models.empty()) errors.push_back("'models' holds no body");
    if (!errors.empty()) {
        // The separator depends on error being empty, so old text of the caller must go first.
        error.clear();
        for (const std::string& line : errors) error += (error.empty() ? "" : "\n") + line;
        return nullptr;
    }
    return shapes;
}

std::filesystem::path CarBodyShapes::ShippedPath() { return Application::contentPath() / "cars" / "car_bodies.json"; }

std::optional<std::string> CarBodyShapes::LoadShipped() {
    if (ShippedSlot()) return std::nullopt;
    const std::filesystem::path file = ShippedPath();
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) return "car bodies " + file.string() + " cannot be read";
    std::string why;
    std::unique_ptr<CarBodyShapes> shapes = FromText(*text, why);
    if (!shapes) return "car bodies " + file.string() + " are broken:\n" + why;
    ShippedSlot() = std::move(shapes);
    return std::nullopt;
}

const CarBodyShapes& CarBodyShapes::Shipped() {
    static const CarBodyShapes none;
    static bool told = false;
    if (!ShippedSlot()) {
        // After one failure, later calls neither read the file nor log again. A LoadShipped that
        // succeeds later still wins, since the slot is looked at first.
        if (told) return none;
        if (std::optional<std::string> problem = LoadShipped()) {
            // Start-up stops on this; a test or tool that asks first gets default bodies.
            Log::Error(*problem);
            told = true;
            return none;
        }
    }
    return *ShippedSlot();
}
