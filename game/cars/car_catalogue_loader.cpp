/*
 * Builds the car catalogue from JSON text and refuses it whole if a check fails. Entry wraps one
 * JSON object, reads its fields by kind and remembers which were asked for; ForEachObject and
 * WithObject make an Entry for a nested object, hand it to a reader and then report the fields
 * left unread. They all add to one shared error list, so a single load can name many mistakes.
 * LoadCarCatalogue reads the creator settings before the cars, whose sounds are checked against
 * them, and then resolves the auction names against the cars.
 */
#include "game/cars/car_catalogue_loader.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "game/cars/cars_data.h"
#include "game/frame/tq_helper.h"
#include "platform/core/json.h"

namespace {

using Errors = std::vector<std::string>;

std::string Quoted(std::string_view s) {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "\"" + std::string(s) at -O2.
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

std::string Number(float v) {
    std::string text = std::to_string(v);
    // 2010.000000 -> 2010, 0.500000 -> 0.5
    if (text.find('.') != std::string::npos) {
        // The search stops at the point at the latest, so the digits before it stay: "2010.000000"
        // becomes "2010." and the next line drops the point. Text with no point, such as "inf",
        // does not get here.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// 'key', for messages about a field.
std::string Named(std::string_view key) {
    std::string out;
    out.reserve(key.size() + 2);
    out += '\'';
    out += key;
    out += '\'';
    return out;
}

// Digits only, with no leading #: "#FF0000" fails by its length of 7, and "#FFF", 4 long, fails at
// its first character.
bool IsHexColour(std::string_view hex) {
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// One object of the file. Each field is read by its kind; a field of the wrong kind, and any field
// the object does not have (a misspelt name), is an error naming where it is.
class Entry {
public:
    // Keeps references to json and errors, so both must outlive the Entry. json must be an object;
    // the callers check that first, because Field and Finish work by field name.
    Entry(const Json& json, std::string where, Errors& errors) : json_(json), where_(std::move(where)), errors_(errors) {}

    const std::string& where() const { return where_; }
    Errors& errors() const { return errors_; }
    void Fail(const std::string& what) const { errors_.push_back(where_ + ": " + what); }

    // The typed readers below go through here, since it also marks the key as seen for Finish.
    // Null means the key is absent, which is reported only if required; otherwise the pointer
    // leads into the parsed document and is good only as long as that lives.
    const Json* Field(std::string_view key, bool required) {
        seen_.insert(std::string(key));
        auto it = json_.find(std::string(key));
        if (it == json_.end()) {
            if (required) Fail("missing field '" + std::string(key) + "'");
            return nullptr;
        }
        return &*it;
    }

    // An absent field leaves out as it was, so the value the struct was built with serves as the
    // default.
    void Float(std::string_view key, float& out, bool required = false) {
        if (const Json* j = Field(key, required))
            if (!FloatFromJson(*j, out)) Fail(Named(key) + " must be a number");
    }
    void Int(std::string_view key, int& out, bool required = false) {
        if (const Json* j = Field(key, required))
            if (!JsonReadInteger(*j, out)) Fail(Named(key) + " must be a whole number");
    }
    void Flag(std::string_view key, bool& out) {
        if (const Json* j = Field(key, false)) {
            if (j->is_boolean())
                out = j->get<bool>();
            else
                Fail(Named(key) + " must be true or false");
        }
    }
    void Text(std::string_view key, std::string& out, bool required = false) {
        if (const Json* j = Field(key, required)) {
            if (j->is_string())
                out = j->get<std::string>();
            else
                Fail(Named(key) + " must be a text");
        }
    }
    // A list in the file replaces the default entries and does not add to them, while an absent
    // key keeps them. Reading stops at the first item that is not a text; out may then be half
    // filled, which does not matter because any error rejects the catalogue.
    void TextList(std::string_view key, std::vector<std::string>& out, bool required = false) {
        const Json* j = Field(key, required);
        if (!j) return;
        if (!j->is_array()) return Fail(Named(key) + " must be a list of texts");
        out.clear();
        for (const Json& item : *j) {
            if (!item.is_string()) return Fail(Named(key) + " must be a list of texts");
            out.push_back(item.get<std::string>());
        }
    }
    template <class E>
    void Enum(std::string_view key, E& out, bool required = false) {
        const Json* j = Field(key, required);
        if (!j) return;
        if (!j->is_string()) return Fail(Named(key) + " must be a name");
        if (auto value = CarEnumFromName<E>(j->get<std::string>()))
            out = *value;
        else
            Fail(Named(key) + " has unknown value " + Quoted(j->get<std::string>()));
    }
    template <class E>
    void EnumList(std::string_view key, std::vector<E>& out, bool required = false) {
        std::vector<std::string> names;
        // errors_ may already hold mistakes from elsewhere in the file, so a grown count, not a
        // filled list, shows that TextList failed.
        const std::size_t before = errors_.size();
        TextList(key, names, required);
        if (errors_.size() != before) return;
        out.clear();
        for (const std::string& name : names) {
            if (auto value = CarEnumFromName<E>(name))
                out.push_back(*value);
            else
                Fail(Named(key) + " has unknown value " + Quoted(name));
        }
    }
    // [min, max]
    void Range(std::string_view key, glm::vec2& out) {
        const Json* j = Field(key, false);
        if (!j) return;
        // The size test comes before the reads, so [0] and [1] exist. A min above max is not
        // looked at here; ReadCreator does that with CheckRange.
        if (!j->is_array() || j->size() != 2 || !FloatFromJson((*j)[0], out.x) || !FloatFromJson((*j)[1], out.y))
            Fail(Named(key) + " must be [min, max]");
    }

    // Every field read; the rest are unknown.
    void Finish() const {
        // Has to run after the last read of this object, or fields still to be read would be
        // reported as unknown. ForEachObject and WithObject call it after their callback; for the
        // top level LoadCarCatalogue calls it itself.
        for (const auto& [key, value] : json_.items())
            if (!seen_.count(key)) Fail("unknown field '" + key + "'");
    }

private:
    const Json& json_;
    std::string where_;
    Errors& errors_;
    std::set<std::string> seen_;
};

// Equal ends pass, so a range may be a single fixed value. With 30 and 20 the message reads
// "minFuel 30 is above maxFuel 20".
void CheckRange(const Entry& entry, std::string_view minName, float min, std::string_view maxName, float max) {
    if (min > max)
        entry.Fail(std::string(minName) + " " + Number(min) + " is above " + std::string(maxName) + " " + Number(max));
}

void CheckChance(const Entry& entry, std::string_view name, float value) {
    if (value < 0 || value > 1) entry.Fail(std::string(name) + " " + Number(value) + " is not a chance from 0 to 1");
}

void CheckNotBelow(const Entry& entry, std::string_view name, float value, float floor) {
    if (value < floor) entry.Fail(std::string(name) + " " + Number(value) + " is below " + Number(floor));
}

void CheckPositive(const Entry& entry, std::string_view name, float value) {
    // Written as a negation so that NaN fails too, since NaN > 0 is false.
    if (!(value > 0)) entry.Fail(std::string(name) + " " + Number(value) + " must be above 0");
}


// Builds the paths seen in messages: the top level has an empty path, so "carCreator" stands
// alone, and a list inside it becomes "carCreator.circleMenu".
std::string ChildPath(const Entry& owner, std::string_view key) {
    return owner.where().empty() ? std::string(key) : owner.where() + "." + std::string(key);
}

// Calls fn(entry, index) for each object of the list `key`; name(item) labels the item in
// messages beside its index (empty: the index alone).
template <class Name, class Fn>
void ForEachObject(Entry& owner, std::string_view key, bool required, Name name, Fn fn) {
    const Json* j = owner.Field(key, required);
    if (!j) return;
    if (!j->is_array()) return owner.Fail(Named(key) + " must be a list");
    for (std::size_t i = 0; i < j->size(); ++i) {
        const Json& item = (*j)[i];
        std::string where = ChildPath(owner, key) + "[" + std::to_string(i) + "]";
        // A wrong item is reported and skipped, so the items after it are still checked. The test
        // also has to come before name(item), which looks up fields.
        if (!item.is_object()) {
            owner.errors().push_back(where + ": must be an object");
            continue;
        }
        const std::string label = name(item);
        if (!label.empty()) where += " " + Quoted(label);
        Entry entry(item, where, owner.errors());
        fn(entry, i);
        entry.Finish();
    }
}

// The single-object counterpart of ForEachObject: fn runs only if the key is there and holds an
// object, so after a failure here the caller's target keeps its defaults.
template <class Fn>
void WithObject(Entry& owner, std::string_view key, bool required, Fn fn) {
    const Json* j = owner.Field(key, required);
    if (!j) return;
    if (!j->is_object()) return owner.Fail(Named(key) + " must be an object");
    Entry entry(*j, ChildPath(owner, key), owner.errors());
    fn(entry);
    entry.Finish();
}

// Serves to label an item before its Entry exists. A missing or wrong field gives an empty text
// without an error, because the real read reports it.
std::string TextField(const Json& item, const char* key) {
    auto it = item.find(key);
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads one radial menu. A slot with a bad id is still added, so it counts towards minimumSlots
// and does not bring a second message about too few slots.
std::vector<CarCreator::CircleMenuSlotData> ReadMenu(Entry& owner, std::string_view key, std::size_t minimumSlots) {
    std::vector<CarCreator::CircleMenuSlotData> slots;
    std::set<std::string> ids;
    ForEachObject(owner, key, true, [](const Json& item) { return TextField(item, "id"); },
                  [&](Entry& e, std::size_t) {
                      CarCreator::CircleMenuSlotData slot;
                      e.Text("id", slot.id, true);
                      e.Text("icon", slot.icon);
                      e.Flag("isLock", slot.isLock);
                      if (slot.id.empty()) e.Fail("a slot needs an id");
                      if (!ids.insert(slot.id).second) e.Fail("slot id is used twice");
                      slots.push_back(std::move(slot));
                  });
    if (slots.size() < minimumSlots)
        owner.Fail(Named(key) + " needs at least " + std::to_string(minimumSlots) + " slots, has " +
                   std::to_string(slots.size()));
    return slots;
}

::Color ReadColour(const Entry& e, std::string_view name, const std::string& hex) {
    // Checked here so that GetColorByHex sees only text of a known form. The colour returned on
    // failure just fills the gap, as the error rejects the catalogue.
    if (!IsHexColour(hex)) {
        e.Fail(std::string(name) + " " + Quoted(hex) + " is not a hex colour (RGB, RGBA, RRGGBB or RRGGBBAA)");
        return ::Color();
    }
    return TQHelper::GetColorByHex(hex);
}

// Reads the sound sets and horns that the car templates later name by text. Ids and horns must be
// unique, so that a name in a template points to just one entry.
void ReadSoundLibrarys(Entry& e, CarEngineSoundLibrarys& sounds) {
    std::set<std::string> ids;
    ForEachObject(e, "library", true, [](const Json& item) { return TextField(item, "id"); },
                  [&](Entry& s, std::size_t) {
                      CarEngineSoundLibrary set;
                      s.Text("id", set.id, true);
                      s.Int("audioType", set.audioType);
                      s.Text("EngineStart", set.EngineStart);
                      s.Text("EngineIdle", set.EngineIdle, true);
                      s.Text("EngineLowOn", set.EngineLowOn);
                      s.Text("EngineMidOn", set.EngineMidOn);
                      s.Text("EngineHighOn", set.EngineHighOn);
                      s.Text("EngineLowOff", set.EngineLowOff);
                      s.Text("EngineMidOff", set.EngineMidOff);
                      s.Text("EngineHighOff", set.EngineHighOff);
                      s.Flag("autoCreateOffSounds", set.autoCreateOffSounds);
                      s.Text("folder", set.folder);
                      if (set.id.empty()) s.Fail("a sound set needs an id");
                      if (!ids.insert(set.id).second) s.Fail("sound set id is used twice");
                      sounds.library.push_back(std::move(set));
                  });
    e.TextList("hornSounds", sounds.hornSounds, true);
    if (sounds.library.empty()) e.Fail("'library' holds no sound set");
    if (sounds.hornSounds.empty()) e.Fail("'hornSounds' holds no horn");
    std::set<std::string> horns;
    for (const std::string& horn : sounds.hornSounds)
        if (horn.empty() || !horns.insert(horn).second) e.Fail("horn " + Quoted(horn) + " is empty or listed twice");
}

// The most parts one creation variant draws: normal creation takes up to 10.
constexpr std::size_t kMostPartsDrawn = 10;
// The car's radial menu: information, three tow slots, two repair areas, refuelling.
constexpr std::size_t kCarMenuSlots = 7;

// Fills creator first and then compares the fields with one another. The checks also run on
// defaults, so a file that gives only minFuel has it held against the default maxFuel.
void ReadCreator(Entry& c, CarCreator& creator) {
    c.Text("colliderMaterial", creator.colliderMaterial);
    c.Text("carsettingsPrefab", creator.carsettingsPrefab);
    WithObject(c, "soundLibrarys", true, [&](Entry& s) { ReadSoundLibrarys(s, creator.soundLibrarys); });
    c.Float("multiplier", creator.multiplier);
    c.Int("minPartCount", creator.minPartCount);
    c.Int("maxPartCount", creator.maxPartCount);
    c.Float("minFuel", creator.minFuel);
    c.Float("maxFuel", creator.maxFuel);
    c.Float("minSuspension", creator.minSuspension);
    c.Float("maxSuspension", creator.maxSuspension);
    c.Float("minMileage", creator.minMileage);
    c.Float("maxMileage", creator.maxMileage);
    c.Float("clearDirtRange", creator.clearDirtRange);
    c.Float("goodDirtyRange", creator.goodDirtyRange);
    c.Float("minDirty", creator.minDirty);
    c.Float("maxDirty", creator.maxDirty);
    c.EnumList("carDamagableParts", creator.carDamagableParts, true);

    std::vector<std::string> colours;
    c.TextList("colors", colours, true);
    for (const std::string& hex : colours) creator.colors.push_back(ReadColour(c, "colour", hex));
    std::string painted;
    c.Text("paintedColor", painted, true);
    if (!painted.empty()) creator.paintedColor = ReadColour(c, "paintedColor", painted);

    c.Float("lieRatio", creator.lieRatio);
    creator.circleMenu = ReadMenu(c, "circleMenu", kCarMenuSlots);
    creator.circleTowMenu = ReadMenu(c, "circleTowMenu", 1);
    c.Text("damageCarSkill", creator.damageCarSkill);
    c.Text("audioMixer", creator.audioMixer);
    c.Range("randomSmoothes", creator.randomSmoothes);
    c.Range("randomMetallic", creator.randomMetallic);
    WithObject(c, "carWheelPrefab", true, [&](Entry& w) {
        w.Text("name", creator.carWheelPrefab.name, true);
        w.TextList("rimModels", creator.carWheelPrefab.rimModels, true);
        if (creator.carWheelPrefab.rimModels.empty()) w.Fail("'rimModels' holds no rim model");
    });
    c.EnumList("requiredPartsToStartCar", creator.requiredPartsToStartCar);

    // Ranges the creation draws from.
    CheckRange(c, "minPartCount", static_cast<float>(creator.minPartCount), "maxPartCount",
               static_cast<float>(creator.maxPartCount));
    // Together these three tests keep the fuel draw inside 0 to 100: the floor is tested on
    // minFuel, the ceiling on maxFuel, and the order of the two covers the rest. Dirt below
    // follows the same pattern.
    CheckRange(c, "minFuel", creator.minFuel, "maxFuel", creator.maxFuel);
    CheckNotBelow(c, "minFuel", creator.minFuel, 0);
    if (creator.maxFuel > 100) c.Fail("maxFuel " + Number(creator.maxFuel) + " is above a full tank (100)");
    CheckRange(c, "minSuspension", creator.minSuspension, "maxSuspension", creator.maxSuspension);
    CheckRange(c, "minMileage", creator.minMileage, "maxMileage", creator.maxMileage);
    CheckNotBelow(c, "minMileage", creator.minMileage, 0);
    CheckRange(c, "minDirty", creator.minDirty, "maxDirty", creator.maxDirty);
    CheckNotBelow(c, "minDirty", creator.minDirty, 0);
    if (creator.maxDirty > 100) c.Fail("maxDirty " + Number(creator.maxDirty) + " is above 100");
    CheckChance(c, "clearDirtRange", creator.clearDirtRange);
    CheckChance(c, "goodDirtyRange", creator.goodDirtyRange);
    // x holds the minimum and y the maximum, so [0.9, 0.5] gives "randomSmoothes min 0.9 is above
    // max 0.5".
    CheckRange(c, "randomSmoothes min", creator.randomSmoothes.x, "max", creator.randomSmoothes.y);
    CheckRange(c, "randomMetallic min", creator.randomMetallic.x, "max", creator.randomMetallic.y);
    if (creator.colors.empty()) c.Fail("'colors' holds no colour");

    // The draw never takes the first entry and takes each part once.
    const auto& parts = creator.carDamagableParts;
    // The empty test guards front(); an empty list is then caught by the size test below.
    if (!parts.empty() && parts.front() != Car_CarPartID::None)
        c.Fail("carDamagableParts must start with the placeholder \"None\", not " + Quoted(CarEnumName(parts.front())));
    // With the placeholder never drawn, 10 parts need 10 + 1 = 11 entries; fewer would leave a
    // draw of 10 without enough different parts.
    if (parts.size() < kMostPartsDrawn + 1)
        c.Fail("carDamagableParts needs at least " + std::to_string(kMostPartsDrawn + 1) +
               " entries with its placeholder, has " + std::to_string(parts.size()));
    std::set<Car_CarPartID> seen;
    // Starts at 1 to leave out the placeholder. A repeated part would pass the size test above yet
    // leave fewer different parts to draw.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == Car_CarPartID::None) c.Fail("carDamagableParts holds \"None\" past its first entry");
        else if (!seen.insert(parts[i]).second)
            c.Fail("carDamagableParts lists " + Quoted(CarEnumName(parts[i])) + " twice");
    }
}

// The label for an item of 'cars', such as "Koda Octavo". It is made from the raw texts, so it
// names the template even when its brand is unknown to the enum.
std::string TemplateName(const Json& item) {
    const std::string brand = TextField(item, "brand");
    const std::string model = TextField(item, "model");
    return brand.empty() && model.empty() ? std::string() : brand + " " + model;
}

void CheckKitList(const Entry& e, std::string_view name, const std::vector<CarData::CarKit>& kits) {
    std::set<CarData::CarKit> seen;
    for (CarData::CarKit kit : kits) {
        if (kit == CarData::CarKit::None) e.Fail(std::string(name) + " holds \"None\"");
        else if (!seen.insert(kit).second)
            e.Fail(std::string(name) + " lists " + Quoted(CarEnumName(kit)) + " twice");
    }
}

// Reads one template and returns it even when it has errors, so the caller can go on with its name
// and id. sounds must already be filled, or the engine sound and horn would be reported as
// unknown.
std::unique_ptr<CarData> ReadTemplate(Entry& e, const CarEngineSoundLibrarys& sounds) {
    auto t = std::make_unique<CarData>();
    e.Int("id", t->id, true);
    e.Enum("level", t->level, true);
    e.Enum("brand", t->brand, true);
    e.Text("model", t->model, true);
    e.TextList("icons", t->icons);
    e.Float("marketValue", t->marketValue, true);
    e.Int("minYear", t->minYear, true);
    e.Int("maxYear", t->maxYear, true);
    e.Int("gearCount", t->gearCount);
    e.Float("maxSpeed", t->maxSpeed);
    e.Float("brakeTorque", t->brakeTorque);
    e.Float("gearShiftUp", t->gearShiftUp);
    e.Float("gearShiftDown", t->gearShiftDown);
    e.Float("maxEngineTorque", t->maxEngineTorque);
    e.Float("maxEngineTorqueRPM", t->maxEngineTorqueRPM);
    e.Float("lowRPM", t->lowRPM);
    e.Float("maxRPM", t->maxRPM);
    e.Float("fuelConsumptionRate", t->fuelConsumptionRate);
    e.Enum("wheelType", t->wheelType);
    e.Flag("useExhaustFlame", t->useExhaustFlame);
    e.Text("engineSounds", t->engineSounds, true);
    e.Text("hornClip", t->hornClip, true);
    e.EnumList("exactlyKits", t->exactlyKits);
    e.EnumList("addableKits", t->addableKits);
    e.Text("carPrefab", t->carPrefab, true);

    // Enum takes whatever name CarEnumFromName knows, so the value None needs its own refusal.
    if (t->brand == CarData::CarBrand::None) e.Fail("brand \"None\" is not a maker");
    if (t->model.empty()) e.Fail("model name is empty");
    if (t->id <= 0) e.Fail("id " + std::to_string(t->id) + " must be above 0");
    CheckPositive(e, "marketValue", t->marketValue);
    if (t->minYear > t->maxYear)
        e.Fail("minYear " + std::to_string(t->minYear) + " is after maxYear " + std::to_string(t->maxYear));
    if (t->gearCount < 1) e.Fail("gearCount " + std::to_string(t->gearCount) + " must be at least 1");
    CheckPositive(e, "maxSpeed", t->maxSpeed);
    CheckPositive(e, "brakeTorque", t->brakeTorque);
    CheckPositive(e, "maxEngineTorque", t->maxEngineTorque);
    CheckNotBelow(e, "fuelConsumptionRate", t->fuelConsumptionRate, 0);
    // Idle, shift points and peak torque all sit inside the engine's speed range.
    CheckRange(e, "lowRPM", t->lowRPM, "gearShiftDown", t->gearShiftDown);
    CheckRange(e, "gearShiftDown", t->gearShiftDown, "gearShiftUp", t->gearShiftUp);
    // For example lowRPM 800, gearShiftDown 2500, gearShiftUp 6000 and maxRPM 7000 pass; with
    // gearShiftUp 7500 this call reports "gearShiftUp 7500 is above maxRPM 7000". Peak torque is
    // held only against the two ends, not against the shift points.
    CheckRange(e, "gearShiftUp", t->gearShiftUp, "maxRPM", t->maxRPM);
    CheckRange(e, "lowRPM", t->lowRPM, "maxEngineTorqueRPM", t->maxEngineTorqueRPM);
    CheckRange(e, "maxEngineTorqueRPM", t->maxEngineTorqueRPM, "maxRPM", t->maxRPM);
    if (!t->engineSounds.empty() && !sounds.Find(t->engineSounds))
        e.Fail("engineSounds " + Quoted(t->engineSounds) + " is not a sound set of soundLibrarys");
    if (!t->hornClip.empty() &&
        std::find(sounds.hornSounds.begin(), sounds.hornSounds.end(), t->hornClip) == sounds.hornSounds.end())
        e.Fail("hornClip " + Quoted(t->hornClip) + " is not a horn of soundLibrarys");
    if (t->carPrefab.empty()) e.Fail("carPrefab is empty");
    CheckKitList(e, "exactlyKits", t->exactlyKits);
    CheckKitList(e, "addableKits", t->addableKits);
    return t;
}

std::string Join(const Errors& errors) {
    std::string text;
    for (const std::string& line : errors) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

std::unique_ptr<CarsData> LoadCarCatalogue(std::string_view text, std::string& error) {
    std::string parseError;
    std::optional<Json> json = ParseJson(text, &parseError);
    if (!json) {
        error = "not JSON: " + parseError;
        return nullptr;
    }
    if (!json->is_object()) {
        error = "the top level must be an object";
        return nullptr;
    }

    auto catalogue = std::make_unique<CarsData>();
    Errors errors;
    // The empty path makes top's own messages start with ": "; the loop near the end puts
    // "catalogue" before them, as in "catalogue: missing field 'cars'".
    Entry top(*json, std::string(), errors);
    // Fields are looked up by name, so their order in the file does not matter, but the order here
    // does: ReadTemplate needs the sounds read by this call.
    WithObject(top, "carCreator", true, [&](Entry& c) { ReadCreator(c, *catalogue->carCreator); });

    std::set<std::string> names;
    std::set<int> ids;
    ForEachObject(top, "cars", true, TemplateName, [&](Entry& e, std::size_t) {
        std::unique_ptr<CarData> t = ReadTemplate(e, catalogue->carCreator->soundLibrarys);
        // Auction cars are picked by GetName, so of two templates with one name only the first
        // could be found.
        if (!names.insert(t->GetName()).second) e.Fail("another template has the name " + Quoted(t->GetName()));
        if (!ids.insert(t->id).second) e.Fail("another template has the id " + std::to_string(t->id));
        // The template is handed over here, and t is empty afterwards. One with errors is added
        // too, so an auction entry naming it does not cause a further message.
        catalogue->AddTemplate(std::move(t));
    });
    if (catalogue->cars.empty()) top.Fail("'cars' holds no template");

    std::vector<std::string> auctionNames;
    top.TextList("auctionHighCars", auctionNames, true);
    std::set<std::string> auctionSeen;
    for (const std::string& name : auctionNames) {
        // All templates have been read by now, so a name not found is an error. The auction list
        // gets a plain pointer to the same template that cars holds, not a copy.
        auto found = std::find_if(catalogue->cars.begin(), catalogue->cars.end(),
                                  [&](const CarData* t) { return t->GetName() == name; });
        CarData* t = found == catalogue->cars.end() ? nullptr : *found;
        if (!t)
            top.Fail("auctionHighCars names " + Quoted(name) + ", which no template of 'cars' has");
        else if (!auctionSeen.insert(name).second)
            top.Fail("auctionHighCars lists " + Quoted(name) + " twice");
        else
            catalogue->auctionHighCars.push_back(t);
    }

    top.TextList("fakeCars", catalogue->fakeCars, true);
    std::set<std::string> fakes;
    for (const std::string& fake : catalogue->fakeCars)
        if (fake.empty() || !fakes.insert(fake).second) top.Fail("fakeCars: " + Quoted(fake) + " is empty or listed twice");
    // Only now have the four top-level keys been read: carCreator, cars, auctionHighCars and
    // fakeCars.
    top.Finish();

    if (errors.empty()) {
        // Runs only on a catalogue with no errors so far, and before the empty-list tests, which
        // judge the lists as it leaves them.
        catalogue->UpdateList();
        // Every list something draws from must have a car in it.
        const std::pair<const char*, const std::vector<CarData*>*> lists[] = {
            {"highCars", &catalogue->highCars},     {"midCars", &catalogue->midCars},
            {"lowCars", &catalogue->lowCars},       {"veryLowCars", &catalogue->veryLowCars},
            {"auctionHighCars", &catalogue->auctionHighCars},
        };
        for (const auto& [name, list] : lists)
            if (list->empty()) errors.push_back(std::string(name) + " holds no template");
        if (catalogue->fakeCars.empty()) errors.push_back("fakeCars holds no scenery car");
    }

    // Paths in the messages read "carCreator.colors", "cars[3] \"Koda Octavo\"", or the top level.
    for (std::string& line : errors)
        if (line.rfind(": ", 0) == 0) line = "catalogue" + line;
    // Errors are tested a second time because the empty-list tests may have added some. On failure
    // the catalogue is freed and the caller gets only the messages.
    if (!errors.empty()) {
        error = Join(errors);
        return nullptr;
    }
    return catalogue;
}
