/*
 * Copies, creates, restores and describes the data of one car. A template is itself a CarData: the
 * creation functions copy it and let the shared CarCreator draw a condition into the copy, while
 * Load, called on a template, joins its model values with the condition from a save. The kit
 * methods keep currentKits free of duplicates and are what the creator relies on while drawing.
 * Part lists hold shared entries, which copies have in common with their source. Texts, notices
 * and the start check work on the finished record.
 */
#include "game/cars/car_data.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car_creator.h"
#include "game/cars/car_text.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/log.h"

// ---- copies and creation ----

CarData CarData::CreateCopyData(const CarData& source) {
    // Copied field by field, so a field added to CarData has to be added here as well, and to Load
    // if saved cars need it; otherwise it silently keeps its default.
    CarData copy;
    copy.id = source.id;
    // A plain pointer to the shared creator: the copy draws by the same settings, does not own it,
    // and needs it to stay alive.
    copy.carCreator = source.carCreator;
    copy.level = source.level;
    copy.brand = source.brand;
    copy.model = source.model;
    // icons: a copy starts with none
    copy.marketValue = source.marketValue;
    copy.mileage = source.mileage;
    copy.year = source.year;
    copy.gearType = source.gearType;
    copy.totalDamageValue = source.totalDamageValue;
    copy.damageValue = source.damageValue;
    copy.paintValue = source.paintValue;
    copy.dirtyValue = source.dirtyValue;
    copy.fuelValue = source.fuelValue;
    copy.expenseIncurred = source.expenseIncurred;
    copy.modifiedIncurred = source.modifiedIncurred;
    // New lists, the same part entries.
    copy.damagedParts = source.damagedParts;
    // Adding or removing entries on one car leaves the other's list alone, but a change to the id
    // or state inside an entry would show on both.
    copy.paintedParts = source.paintedParts;
    copy.exactlyKits = source.exactlyKits;
    copy.addableKits = source.addableKits;
    copy.currentKits = source.currentKits;
    copy.customerSellPrice = source.customerSellPrice;
    copy.buyPrice = source.buyPrice;
    copy.sellPrice = source.sellPrice;
    copy.currentColorHex = source.currentColorHex;
    copy.factoryColorHex = source.factoryColorHex;
    copy.headLightColorHex = source.headLightColorHex;
    copy.frontSuspension = source.frontSuspension;
    copy.rearSuspension = source.rearSuspension;
    copy.smoothes = source.smoothes;
    copy.metallic = source.metallic;
    copy.currentWheelType = source.currentWheelType;
    copy.wheelModelType = source.wheelModelType;
    copy.plateNumber = source.plateNumber;
    copy.plateType = source.plateType;
    copy.postName = source.postName;
    copy.gearCount = source.gearCount;
    copy.maxSpeed = source.maxSpeed;
    copy.brakeTorque = source.brakeTorque;
    copy.gearShiftUp = source.gearShiftUp;
    copy.gearShiftDown = source.gearShiftDown;
    copy.maxEngineTorque = source.maxEngineTorque;
    copy.maxEngineTorqueRPM = source.maxEngineTorqueRPM;
    copy.lowRPM = source.lowRPM;
    copy.maxRPM = source.maxRPM;
    copy.fuelConsumptionRate = source.fuelConsumptionRate;
    copy.wheelType = source.wheelType;
    copy.useExhaustFlame = source.useExhaustFlame;
    copy.engineSounds = source.engineSounds;
    copy.hornClip = source.hornClip;
    // Creation overwrites this with a newly drawn code; a plain copy keeps the source's.
    copy.specialID = source.specialID;
    copy.minYear = source.minYear;
    copy.maxYear = source.maxYear;
    copy.carPrefab = source.carPrefab;
    // Not copied: carSeller, currentParts, isLastStart.
    return copy;
}

namespace {

using CreateStep = void (CarCreator::*)(CarData&) const;

// The member pointer selects the creation variant. The source is never changed, so one template
// can serve many cars. Without a creator the caller still gets a usable record, with the
// template's own values in place of drawn ones.
CarData CopyAndCreate(const CarData& source, CreateStep step) {
    CarData record = CarData::CreateCopyData(source);
    if (record.carCreator)
        (record.carCreator->*step)(record);
    else
        Log::Error("CarData: " + source.GetName() + " has no car creator; the copy is left as the template");
    return record;
}

}  // namespace

CarData CarData::CreateBuyableData(const CarData& source) { return CopyAndCreate(source, &CarCreator::CreateData); }

// Draws an ordinary car exactly as CreateBuyableData does. The false claims come from
// CarCreator::CreateLieData, which needs a real and a claimed record side by side.
CarData CarData::CreateLieData(const CarData& source) { return CopyAndCreate(source, &CarCreator::CreateData); }

CarData CarData::CreateAuctionData(const CarData& source) {
    return CopyAndCreate(source, &CarCreator::CreateAuctionData);
}

CarData CarData::CreateRustData(const CarData& source) { return CopyAndCreate(source, &CarCreator::CreateRustData); }

CarData CarData::CreateDragRaceData(const CarData& source) {
    return CopyAndCreate(source, &CarCreator::CreateDragRaceData);
}

namespace {

// A save written by another version, or edited by hand, may name kits or parts this one does not
// know; those entries are dropped (and said so) rather than carried as values nothing can show.
std::vector<CarData::CarKit> LoadKits(const std::vector<int>& saved, const std::string& carName, const char* list) {
    // Known kits keep their saved order; the values are not checked for duplicates here.
    std::vector<CarData::CarKit> kits;
    kits.reserve(saved.size());
    for (int value : saved) {
        const auto kit = static_cast<CarData::CarKit>(value);
        if (CarEnumIsKnown(kit))
            kits.push_back(kit);
        else
            Log::Warning("CarData: saved car " + carName + " lists unknown kit " + std::to_string(value) + " in " +
                         list + "; it is dropped");
    }
    return kits;
}

CarData::PartList LoadParts(const std::vector<Car_CarPart>& saved, const std::string& carName, const char* list) {
    CarData::PartList parts;
    parts.reserve(saved.size());
    for (const Car_CarPart& part : saved) {
        // None is a known id but not a body part, so it is turned away separately. Accepted parts
        // get new entries, which share nothing with the save record.
        if (CarEnumIsKnown(part.id) && part.id != Car_CarPartID::None && CarEnumIsKnown(part.state))
            parts.push_back(std::make_shared<Car_CarPart>(part));
        else
            Log::Warning("CarData: saved car " + carName + " lists unknown part " +
                         std::to_string(static_cast<int>(part.id)) + " in " + list + "; it is dropped");
    }
    return parts;
}

}  // namespace

// Call it on the template the save names. Model values come from that template, so a change in the
// catalogue reaches cars saved before it, while the car's own condition and agreed prices stay as
// saved. Icons, seller, engine parts and the start flag are not filled in.
CarData CarData::Load(const CarSaveDatabase::CarSaveDatas& record) const {
    CarData data;
    // The model, from the template as it is now.
    data.id = id;
    data.carCreator = carCreator;
    data.level = level;
    data.brand = brand;
    data.model = model;
    // Prices worked out after loading follow the catalogue's current market value, whereas the
    // customer, buying and selling prices below come from the save.
    data.marketValue = marketValue;
    data.gearCount = gearCount;
    data.maxSpeed = maxSpeed;
    data.brakeTorque = brakeTorque;
    data.gearShiftUp = gearShiftUp;
    data.gearShiftDown = gearShiftDown;
    data.maxEngineTorque = maxEngineTorque;
    data.maxEngineTorqueRPM = maxEngineTorqueRPM;
    data.lowRPM = lowRPM;
    data.maxRPM = maxRPM;
    data.fuelConsumptionRate = fuelConsumptionRate;
    data.wheelType = wheelType;
    data.useExhaustFlame = useExhaustFlame;
    data.engineSounds = engineSounds;
    data.hornClip = hornClip;
    data.minYear = minYear;
    data.maxYear = maxYear;
    data.carPrefab = carPrefab;

    // The car's own condition, from the save.
    const std::string name = GetName();
    data.mileage = record.mileage;
    data.year = record.year;
    data.gearType = static_cast<GearType>(record.gearType);
    // Replaced rather than dropped, as a car must have some gearbox; the warning prints the saved
    // number because the field is about to lose it.
    if (!CarEnumIsKnown(data.gearType)) {
        Log::Warning("CarData: saved car " + name + " has unknown gearbox " + std::to_string(record.gearType) +
                     "; it is read as Manuel");
        data.gearType = GearType::Manuel;
    }
    data.damageValue = record.damageValue;
    data.paintValue = record.paintValue;
    data.dirtyValue = record.dirtyValue;
    data.fuelValue = record.fuelValue;
    data.expenseIncurred = record.expenseIncurred;
    data.modifiedIncurred = record.modifiedIncurred;
    data.damagedParts = LoadParts(record.damagedParts, name, "damagedParts");
    data.paintedParts = LoadParts(record.paintedParts, name, "paintedParts");
    data.exactlyKits = LoadKits(record.exactlyKits, name, "exactlyKits");
    // The kits a car can take come from the save, not the template, so a kit added to the model
    // later does not become available on cars already saved.
    data.addableKits = LoadKits(record.addableKits, name, "addableKits");
    data.currentKits = LoadKits(record.currentKits, name, "currentKits");
    data.customerSellPrice = record.customerSellPrice;
    data.buyPrice = record.buyPrice;
    data.sellPrice = record.sellPrice;
    data.currentColorHex = record.currentColorHex;
    data.factoryColorHex = record.factoryColorHex;
    data.headLightColorHex = record.headLightColorHex;
    data.frontSuspension = record.frontSuspension;
    data.rearSuspension = record.rearSuspension;
    data.smoothes = record.smoothes;
    data.metallic = record.metallic;
    data.currentWheelType = record.currentWheelType;
    data.wheelModelType = record.wheelModelType;
    data.plateNumber = record.plateNumber;
    data.plateType = record.plateType;
    data.postName = record.postName;
    // Worked out from the two saved values instead of being read, so the total cannot disagree
    // with them.
    data.totalDamageValue = record.damageValue + record.paintValue;
    // A restored car has no identity code, and nothing in the loading draws a new one.
    data.specialID.clear();
    return data;
}

// ---- texts ----

std::string CarData::GetName() const { return std::string(CarEnumName(brand)) + " " + model; }

std::string CarData::GetMileage() const { return TQHelper::GetFormat(mileage); }

std::string CarData::GetMarketValue() const { return TQHelper::GetFormatWithDollar(marketValue); }

std::string CarData::GetBuyPrice() const { return TQHelper::GetFormatWithDollar(buyPrice); }

std::string CarData::GetSellPrice() const { return TQHelper::GetFormatWithDollar(sellPrice); }

std::string CarData::GetCustomerSellPrice() const { return TQHelper::GetFormatWithDollar(customerSellPrice); }

// Picks one selling point at random among those that hold. Mileage 60000, damage 30 and a single
// kit leave only Mileage; a car with none of them gives None, which callers must expect.
CarData::CarDataItem CarData::GetGoodPart() const {
    std::vector<CarDataItem> good;
    if (mileage < 75000) good.push_back(CarDataItem::Mileage);
    if (damageValue < 25) good.push_back(CarDataItem::Damage);
    // Creation always fits DefaultKit, so a created car needs something beyond it to pass.
    if (currentKits.size() > 1) good.push_back(CarDataItem::Kit);
    if (good.empty()) return CarDataItem::None;
    return TQHelper::GetRandomItemToList(good);
}

std::string CarData::GetDataValue(CarDataItem item) const {
    auto kitSign = [this](CarKit kit) { return std::string(CheckHaveKit(kit) ? "+" : "-"); };
    // Truncated towards zero, as a whole number.
    auto whole = [](float value) {
        // Converting NaN or infinity to an integer is undefined, so those show as 0. A damage of
        // 34.9 shows as 34, not 35.
        return std::isfinite(value) ? std::to_string(static_cast<long long>(value)) : std::string("0");
    };
    switch (item) {
        case CarDataItem::Mileage: return GetMileage();
        case CarDataItem::Year: return std::to_string(year);
        case CarDataItem::Gear: return std::string(CarEnumName(gearType));
        case CarDataItem::Damage: return whole(damageValue);
        case CarDataItem::Paint: return whole(paintValue);
        case CarDataItem::ABS: return kitSign(CarKit::ABS);
        case CarDataItem::TCS: return kitSign(CarKit::TCS);
        case CarDataItem::ESP: return kitSign(CarKit::ESP);
        case CarDataItem::DefaultKit: return kitSign(CarKit::DefaultKit);
        case CarDataItem::RacingKit: return kitSign(CarKit::RacingKit);
        case CarDataItem::DriftKit: return kitSign(CarKit::DriftKit);
        case CarDataItem::Turbo: return kitSign(CarKit::Turbo);
        case CarDataItem::NoS: return kitSign(CarKit::Nos);
        // Reached by None, the value GetGoodPart returns when it finds nothing, and by items
        // without a case above.
        default: return "no have data!";
    }
}

// ---- kits ----

void CarData::AddKit(CarKit kit) {
    // Does not ask whether the model takes the kit; callers for whom that matters ask AddableKit
    // first. Adding a fitted kit again changes nothing.
    if (!CheckHaveKit(kit)) currentKits.push_back(kit);
}

// True only while the kit can still be fitted, so it turns false after AddKit.
bool CarData::AddableKit(CarKit kit) const { return AddableKitForTuning(kit) && !CheckHaveKit(kit); }

// Asks what the model takes, whether or not the kit is fitted already.
bool CarData::AddableKitForTuning(CarKit kit) const {
    return std::find(addableKits.begin(), addableKits.end(), kit) != addableKits.end();
}

bool CarData::CheckHaveKit(CarKit kit) const {
    return std::find(currentKits.begin(), currentKits.end(), kit) != currentKits.end();
}

// ---- damage ----

void CarData::UpdateTotalDamageValue() { totalDamageValue = damageValue + paintValue; }

namespace {

bool Holds(const CarData::PartList& parts, Car_CarPartID id) {
    // Empty entries are stepped over, so a null pointer in a list is not followed.
    return std::any_of(parts.begin(), parts.end(), [id](const auto& part) { return part && part->id == id; });
}

void Notify(const std::string& text, float seconds) {
    // Without a listener the notice is dropped, so parts can be damaged while no UI is attached.
    if (EventManager::NewNotification.isSet()) EventManager::NewNotification.Invoke(text, seconds);
}

std::string LowerCase(std::string_view s) {
    std::string out(s);
    // Changes A to Z only and ignores the locale, so the text keys built from part names are the
    // same on every machine.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

// Lists the part and tells the player, but leaves damageValue to the caller;
// CarDamageManager::AddDamage has added its points by then. A part already listed brings neither a
// second entry nor a notice.
void CarData::AddDamagedPart(Car_CarPartID partId) {
    if (Holds(damagedParts, partId)) return;
    damagedParts.push_back(std::make_shared<Car_CarPart>(Car_CarPart{partId, Car_CarPartState::Changed}));
    const std::string partName = TQHelper::GetLocalizeCarPart(CarEnumName(partId));
    Notify(CarText::Format(TQHelper::GetLocalize("car_partWasDamaged"), partName), 3.0f);
}

// Damages one more part from the creator's list. Like AddDamagedPart it adds no points, and it
// leaves the car unchanged when it cannot choose.
void CarData::AddRandomDamageablePart() {
    if (!carCreator) {
        Log::Warning("CarData: " + GetName() + " has no car creator to take damageable parts from");
        return;
    }
    // Filtering keeps the creator's order, so an unlisted placeholder stays at index 0, where the
    // draw below skips it.
    std::vector<Car_CarPartID> intact;
    for (Car_CarPartID id : carCreator->carDamagableParts)
        if (!Holds(damagedParts, id)) intact.push_back(id);
    // The first entry is the placeholder the draw skips, so one real part needs two entries.
    if (intact.size() < 2) {
        Log::Warning("CarData: " + GetName() + " has no undamaged part left to damage");
        return;
    }
    // With five entries left the index is 1 to 4.
    const Car_CarPartID id = intact[static_cast<std::size_t>(Random::Range(1, static_cast<int>(intact.size())))];
    damagedParts.push_back(std::make_shared<Car_CarPart>(Car_CarPart{id, Car_CarPartState::Changed}));
    const std::string partName = TQHelper::GetLocalize("car_" + LowerCase(CarEnumName(id)));
    Notify(CarText::Format(TQHelper::GetLocalize("car_part_damaged"), partName), 3.0f);
}

// ---- engine parts ----

bool CarData::IsHavePart(CarPart part) const {
    return std::find(currentParts.begin(), currentParts.end(), part) != currentParts.end();
}

bool CarData::IsCarStartable() {
    // One success settles the question: the parts are not looked at again for this record. Copies
    // do not inherit the flag, so they are checked for themselves.
    if (isLastStart) return true;
    Log::Info("Toplam parca sayisi : " + std::to_string(currentParts.size()));
    // Refused before the required list is read, so a car without parts cannot start even if that
    // list is empty.
    if (currentParts.empty()) return false;
    if (!carCreator) {
        Log::Warning("CarData: " + GetName() + " has no car creator to list the parts needed to start");
        return false;
    }
    for (CarPart part : carCreator->requiredPartsToStartCar) {
        // Stops at the first missing part, so the log names one part even when several are
        // missing.
        if (!IsHavePart(part)) {
            Log::Info(TQHelper::Color(TQHelper::Bold(std::string(CarEnumName(part)) + " eksik!"), "red"));
            return false;
        }
    }
    isLastStart = true;
    return true;
}

// ---- pictures ----

void CarData::UpdateIcons() {
    // Removes blank names for good, not just for this call, and keeps the order of the rest.
    std::erase_if(icons, [](const std::string& icon) { return icon.empty(); });
}

std::string CarData::GetCarIcon() {
    // Cleaning first makes front() the first real picture; this is why the getter is not const. A
    // record from CreateCopyData starts without icons, so it gives an empty string until some are
    // added.
    UpdateIcons();
    return icons.empty() ? std::string() : icons.front();
}
