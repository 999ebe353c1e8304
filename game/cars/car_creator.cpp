/*
 * Turns a copy of a model template into one particular car by random draws, prices cars, and
 * restores saved ones through their templates. The public creation methods differ only in the
 * variant they pass to Create, which draws mileage, fuel, parts, kits and year before it prices
 * the car, since the price depends on several of them, and stores the results last. Asking price
 * and best sell price share PriceByCondition and differ in how many condition points they treat as
 * neutral. CreateLieData is a separate step that works on a copy of a finished car. Template
 * lookups go through carsData and give no result while it is null.
 */
#include "game/cars/car_creator.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "game/cars/cars_data.h"
#include "game/frame/tq_helper.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

using CarKit = CarData::CarKit;

constexpr std::string_view kDigits = "1234567890";
// Plates: S and I twice, no E or H. ASCII only: a plate is read by people and shown in any font.
constexpr std::string_view kPlateLetters = "QWRTYUIOPASDFGJKLSIZXCVBNM";
// Identity codes: every letter but E and H, once.
constexpr std::string_view kSpecialIdLetters = "QWRTYUOPASDFGJKLIZXCVBNM";
static_assert(kPlateLetters.size() == 26);
static_assert(kSpecialIdLetters.size() == 24);

char DrawCharacter(std::string_view letters) {
    // The set is chosen first, so half the characters are digits on average, although the letters
    // outnumber them. On a plate a given digit comes up 1 time in 20, a letter 1 in 52, and the
    // doubled S and I 1 in 26.
    const std::string_view set = Random::Range(0, 2) == 1 ? kDigits : letters;
    return set[static_cast<std::size_t>(Random::Range(0, static_cast<int>(set.size())))];
}

std::string DrawCode(int length, std::string_view letters) {
    std::string code;
    code.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) code += DrawCharacter(letters);
    return code;
}

// Does nothing when the model does not take the kit or already has it, so a roll can be spent
// without effect.
void FitIfAddable(CarData& record, CarKit kit) {
    if (record.AddableKit(kit)) record.AddKit(kit);
}

}  // namespace

// ---- creation ----

void CarCreator::CreateData(CarData& record) const { Create(record, Variant::Normal); }

void CarCreator::CreateAuctionData(CarData& record) const { Create(record, Variant::Auction); }

void CarCreator::CreateRustData(CarData& record) const { Create(record, Variant::Rust); }

void CarCreator::CreateDragRaceData(CarData& record) const { Create(record, Variant::DragRace); }

// Needs a fresh copy of a template. The part draw appends to the record's lists while the points
// are overwritten, so a second run on the same record would leave more parts listed than the
// points account for.
void CarCreator::Create(CarData& record, Variant variant) const {
    // 1. Mileage and fuel.
    float mileage = 0;
    float fuel = 0;
    // With the header's default ranges, auction and drag cars get 5000 to 5750 in mileage, and
    // rust cars 120000 to 150000 with 3 to 30 fuel. Drag cars start with 90 to 100 fuel.
    switch (variant) {
        case Variant::Normal:
            mileage = Random::Range(minMileage, maxMileage);
            fuel = Random::Range(minFuel, maxFuel);
            break;
        case Variant::Auction:
            mileage = Random::Range(minMileage, minMileage * 1.15f);
            fuel = Random::Range(minFuel, maxFuel);
            break;
        case Variant::Rust:
            mileage = Random::Range(maxMileage * 0.8f, maxMileage);
            fuel = Random::Range(minFuel / 10.0f, minFuel);
            break;
        case Variant::DragRace:
            mileage = Random::Range(minMileage, minMileage * 1.15f);
            fuel = Random::Range(maxFuel - 10.0f, maxFuel);
            break;
    }

    // 2. The model's own kits are always fitted, and always addable.
    for (CarKit kit : record.exactlyKits) {
        // Done before the kit rolls so that AddableKit already answers false for these kits: a
        // model that owns Nos falls through to Turbo in step 4.
        record.AddKit(kit);
        if (!record.AddableKitForTuning(kit)) record.addableKits.push_back(kit);
    }

    // 3. Damaged and repainted parts; the list's first entry is never drawn.
    int partCount = 0;
    // Whole-number ranges leave out their upper end. A normal car draws -3 to 10, so 4 results in
    // 14 mean no parts at all; auction and drag cars draw -3 to 2, at most two parts. Rust takes
    // the whole list but its placeholder, and an empty list gives -1, which skips the block.
    switch (variant) {
        case Variant::Normal: partCount = Random::Range(-3, 11); break;
        case Variant::Auction:
        case Variant::DragRace: partCount = Random::Range(-3, 3); break;
        case Variant::Rust: partCount = static_cast<int>(carDamagableParts.size()) - 1; break;
    }
    float damagePoints = 0;
    float paintPoints = 0;
    if (partCount > 0) {
        std::vector<Car_CarPartID> working = carDamagableParts;
        int drawn = 0;
        for (; drawn < partCount; ++drawn) {
            // Only the placeholder is left, so the draw from index 1 would have nothing to pick. A
            // rust car stops just short of this: with 12 entries it draws 11 parts and the loop
            // ends by its own count.
            if (working.size() < 2) {
                Log::Warning("CarCreator: carDamagableParts has " + std::to_string(carDamagableParts.size()) +
                             " entries with its placeholder, too few for " + std::to_string(partCount) +
                             " parts; " + record.GetName() + " gets " + std::to_string(drawn));
                break;
            }
            const auto index = static_cast<std::size_t>(Random::Range(1, static_cast<int>(working.size())));
            // Rust parts are damaged 5 times in 6 and otherwise repainted; the other variants
            // split evenly.
            const bool damaged = variant == Variant::Rust ? Random::Range(0, 6) != 0 : Random::Range(0, 2) == 1;
            if (damaged) {
                record.damagedParts.push_back(
                    std::make_shared<Car_CarPart>(Car_CarPart{working[index], Car_CarPartState::Changed}));
                damagePoints += 10;
            } else {
                record.paintedParts.push_back(
                    std::make_shared<Car_CarPart>(Car_CarPart{working[index], Car_CarPartState::Painted}));
                paintPoints += 10;
            }
            // Taken out of the working copy so that no entry is drawn twice; the creator's own
            // list, shared by all templates, stays whole.
            working.erase(working.begin() + static_cast<std::ptrdiff_t>(index));
        }
        // The remainder goes with drawn parts only: a car without any keeps 0 points.
        if (drawn > 0) {
            // Adds 0 to 6 points to each side. Three damaged and two repainted parts give 30 to 36
            // damage and 20 to 26 paint points, and a side that drew no part can still get up to
            // 6.
            damagePoints += static_cast<float>(Random::Range(0, 7));
            paintPoints += static_cast<float>(Random::Range(0, 7));
        }
    }

    // 4. Performance kits.
    const int performanceRoll = variant == Variant::Auction || variant == Variant::DragRace ? 30 : 70;
    // The roll runs from 0 to 99, so above 70 is 29 chances in 100, and above 30, for auction and
    // drag cars, is 69.
    if (Random::Range(0, 100) > performanceRoll) {
        const int d = Random::Range(0, 100);
        // Below 40 prefers Nos and falls back to Turbo, below 80 tries Turbo alone, and the rest
        // fits both or nothing: a model that takes just one of them gets neither from that last
        // branch.
        if (d < 40) {
            if (record.AddableKit(CarKit::Nos))
                record.AddKit(CarKit::Nos);
            else
                FitIfAddable(record, CarKit::Turbo);
        } else if (d < 80) {
            FitIfAddable(record, CarKit::Turbo);
        } else if (record.AddableKit(CarKit::Nos) && record.AddableKit(CarKit::Turbo)) {
            record.AddKit(CarKit::Nos);
            record.AddKit(CarKit::Turbo);
        }
    }

    // 5. Standard wheels.
    record.AddKit(CarKit::DefaultKit);
    // The standard kit is fitted without asking addableKits, so wheel type 0 has its kit on each
    // created car. Step 6 may move the index on but leaves this kit in the list.
    record.currentWheelType = 0;

    // 6. Racing or drift wheels.
    if (Random::Range(0, 100) > 70) {
        const int coin = Random::Range(0, 2);
        // Coin 0 falls through to drift wheels when the racing kit cannot be added; coin 1 never
        // turns to racing wheels.
        if (coin == 0 && record.AddableKit(CarKit::RacingKit)) {
            record.AddKit(CarKit::RacingKit);
            record.currentWheelType = 1;
        } else if (record.AddableKit(CarKit::DriftKit)) {
            record.AddKit(CarKit::DriftKit);
            record.currentWheelType = 2;
        }
    }

    // 7. Driving aids.
    if (record.AddableKit(CarKit::ABS) && Random::Range(0, 100) > 20) record.AddKit(CarKit::ABS);
    if (record.AddableKit(CarKit::ESP) && Random::Range(0, 100) > 40) record.AddKit(CarKit::ESP);
    if (record.AddableKit(CarKit::TCS) && Random::Range(0, 100) > 40) record.AddKit(CarKit::TCS);

    // 8. Year.
    const int year = Random::Range(record.minYear, record.maxYear + 1);

    // 9. Asking price.
    const float totalPoints = damagePoints + paintPoints;
    // Year, mileage and points must be settled by now. The record's own fields for them are still
    // the template's until step 10, so the drawn values are passed as arguments.
    const float askingPrice = PriceByCondition(record, year, mileage, totalPoints, 50.0f);

    // 10. Store.
    record.plateNumber = CreatePlateNumber();
    record.plateType = CreatePlateType();
    record.specialID = CreateSpecialID();
    record.mileage = mileage;
    record.year = year;
    record.customerSellPrice = askingPrice;
    record.gearType = Random::Range(0, 2) == 0 ? CarData::GearType::Manuel : CarData::GearType::Automatic;
    record.fuelValue = fuel;
    // Holds the sum of the two values below; CreateBestSellPrice reads this total, not the parts.
    record.totalDamageValue = totalPoints;
    record.damageValue = damagePoints;
    record.paintValue = paintPoints;
    record.dirtyValue = GetRandomDirty();
    const float suspension = Random::Range(minSuspension, maxSuspension);
    record.frontSuspension = suspension;
    record.rearSuspension = suspension;
    if (variant == Variant::Rust) {
        record.smoothes = 0;
        record.metallic = 0;
    } else {
        record.smoothes = TQHelper::GetRandomFloatByVector2(randomSmoothes);
        record.metallic = TQHelper::GetRandomFloatByVector2(randomMetallic);
    }
    record.wheelModelType = Random::Range(0, static_cast<int>(carWheelPrefab.rimModels.size()));
    const std::string colour = GetRandomColor();
    // Both colours start equal, and both are empty when the creator has no colours.
    record.currentColorHex = colour;
    record.factoryColorHex = colour;
}

// ---- prices ----

float CarCreator::PriceByCondition(const CarData& record, int year, float mileage, float totalPoints,
                                   float pointsCentre) const {
    // Each factor moves the price by a tenth of the market value times its weight. At 10000 and
    // weight 1.5, the newest year, lowest mileage and 0 points give 10000 + 1000 * (1.5 + 1.5 +
    // 1.5) = 14500; the oldest year, highest mileage and 100 points against a centre of 50 give
    // 5500.
    const float value = record.marketValue;
    const float yearFactor = GetMultiplier(static_cast<float>(record.minYear), static_cast<float>(record.maxYear),
                                           static_cast<float>(year), multiplier);
    // All variants weigh mileage against the creator's full range.
    const float mileageFactor = GetMultiplier(minMileage, maxMileage, mileage, multiplier);
    const float damageFactor = multiplier * ((totalPoints - pointsCentre) / pointsCentre);
    return value + value * 10.0f / 100.0f * (yearFactor - damageFactor - mileageFactor);
}

float CarCreator::GetAskingPrice(const CarData& record, int year, float mileage, float totalPoints) const {
    return PriceByCondition(record, year, mileage, totalPoints, 50.0f);
}

// Reads the stored year, mileage and total, so those must be up to date. The centre of 100 is
// kinder to worn cars than the asking price's 50: with 50 points and weight 1.5 the result is 7.5%
// of market value higher, with 0 points the two are equal.
float CarCreator::CreateBestSellPrice(const CarData& record) const {
    return PriceByCondition(record, record.year, record.mileage, record.totalDamageValue, 100.0f);
}

CarCreator::SellPriceInformation CarCreator::CreateSellPriceInformation(const CarData& record, float) const {
    const float v = record.marketValue;
    const float i = record.modifiedIncurred;
    const float d = record.damageValue;
    const float p = record.paintValue;
    // Amounts to 1.4 v + 1.05 i - 14.25 d - 14.25 p. For v 10000, i 1000, d 20 and p 10 that is
    // 14000 + 1050 - 285 - 142.5 = 14622.5.
    float base = v + v * 40.0f / 100.0f + i + i * 5.0f / 100.0f - (15.0f * d - 15.0f * d * 5.0f / 100.0f) -
                 (15.0f * p - 15.0f * p * 5.0f / 100.0f);
    // A cheap car in ruins would otherwise be offered at a negative price.
    base = std::max(base, 0.0f);
    SellPriceInformation info;
    info.veryLowPrice = {base * 0.70f, base * 0.85f};
    info.lowPrice = {base * 0.85f, base * 0.93f};
    info.averagePrice = {base * 0.93f, base * 1.07f};
    info.highPrice = {base * 1.07f, base * 1.15f};
    info.veryHighPrice = {base * 1.15f, base * 1.30f};
    return info;
}

float CarCreator::GetMultiplier(float min, float max, float value, float weight) {
    // A range of one value has no sides; its only value sits in the middle.
    if (!(max > min)) return 0.0f;
    // For years 2000 to 2010 and weight 1.5 the middle is 2005, so 2008 gives 3 / 5 * 1.5 = 0.9
    // and 2002 gives -0.9. The result is not clamped: mileage beyond maxMileage goes on lowering
    // the price.
    const float mid = (min + max) / 2.0f;
    if (value > mid) return (value - mid) / (max - mid) * weight;
    if (value < mid) return -(value - mid) / (min - mid) * weight;
    return 0.0f;
}

float CarCreator::GetOffest(float min, float max, float value) {
    // Avoids dividing by zero. Otherwise 15 between 10 and 20 gives 0.5, and values outside the
    // range fall below 0 or above 1.
    if (max == min) return 0.0f;
    return (value - min) / (max - min);
}

// ---- lies ----

void CarCreator::CreateLieData(const CarData& real, CarData& claimed) const {
    enum Lie { HideDamage = 0, LowerMileage = 1, InventKits = 2 };

    std::vector<CarKit> missingKits;
    // Walks the numeric values from DriftKit to Turbo, so the kits a seller can invent depend on
    // the order in which CarKit declares them.
    for (int kit = static_cast<int>(CarKit::DriftKit); kit <= static_cast<int>(CarKit::Turbo); ++kit)
        if (!claimed.CheckHaveKit(static_cast<CarKit>(kit))) missingKits.push_back(static_cast<CarKit>(kit));

    // Only lies that would change something are offered, and one at most is told.
    std::vector<Lie> possible;
    if (!real.damagedParts.empty()) possible.push_back(HideDamage);
    if (real.mileage > 100000) possible.push_back(LowerMileage);
    if (!missingKits.empty()) possible.push_back(InventKits);

    if (!possible.empty()) {
        switch (TQHelper::GetRandomItemToList(possible)) {
            case HideDamage: {
                const int count = Random::Range(1, 3);
                // One or two parts are hidden. Erasing touches the claimed list alone, but the
                // entries may be shared with the real car and must not be edited here.
                for (int i = 0; i < count && !claimed.damagedParts.empty(); ++i) {
                    TQHelper::RemoveRandomItemToList(claimed.damagedParts);
                    // Matches the 10 points creation adds for each damaged part.
                    claimed.damageValue -= 10;
                }
                break;
            }
            case LowerMileage:
                // A real 200000 is claimed as somewhere between 170000 and 190000.
                claimed.mileage = real.mileage - Random::Range(real.mileage * 0.05f, real.mileage * 0.15f);
                break;
            case InventKits: {
                const int count = Random::Range(1, 3);
                for (int i = 0; i < count && !missingKits.empty(); ++i) {
                    const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(missingKits.size())));
                    claimed.AddKit(missingKits[index]);
                    missingKits.erase(missingKits.begin() + static_cast<std::ptrdiff_t>(index));
                }
                break;
            }
        }
    }

    // Applied even when there was nothing to lie about: a car really worth 10000 to its seller is
    // offered for 10800 to 11200.
    claimed.customerSellPrice =
        real.customerSellPrice + Random::Range(real.customerSellPrice * 0.08f, real.customerSellPrice * 0.12f);
}

// ---- saved cars ----

std::optional<CarData> CarCreator::GetLoadData(const CarSaveDatabase::CarSaveDatas& record) const {
    // A creator without a catalogue is treated like an unknown name.
    const CarData* carTemplate = carsData ? carsData->GetCarByName(record.name) : nullptr;
    if (!carTemplate) {
        Log::Warning("car creator datayı bulamadi");
        Log::Warning("CarCreator: no car template is named \"" + record.name + "\"");
        return std::nullopt;
    }
    return carTemplate->Load(record);
}

std::vector<CarCreator::LoadedCar> CarCreator::GetLoadDatas(
    const std::vector<CarSaveDatabase::CarSaveDatas>& records) const {
    std::vector<LoadedCar> cars;
    cars.reserve(records.size());
    // The index is kept because skipped records shift positions: if record 1 of three has no
    // template, the result holds indices 0 and 2.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (std::optional<CarData> data = GetLoadData(records[i])) cars.push_back({i, std::move(*data)});
    return cars;
}

// Gives the sounds, horn and prefab from the template alone, without building a car.
std::optional<CarData::CarDataLoadItem> CarCreator::GetLoadItem(const std::string& name) const {
    const CarData* carTemplate = carsData ? carsData->GetCarByName(name) : nullptr;
    if (!carTemplate) {
        Log::Warning("data not found!");
        return std::nullopt;
    }
    return CarData::CarDataLoadItem{carTemplate->engineSounds, carTemplate->hornClip, carTemplate->carPrefab};
}

// ---- small draws ----

std::string CarCreator::CreatePlateNumber() { return DrawCode(7, kPlateLetters); }

// Gives 0 to 13.
int CarCreator::CreatePlateType() { return Random::Range(0, 14); }

std::string CarCreator::CreateSpecialID() { return DrawCode(3, kSpecialIdLetters); }

float CarCreator::GetRandomDirty() const {
    if (TQHelper::GetBoolByRandom01(clearDirtRange)) return 0.0f;
    const float mid = (minDirty + maxDirty) / 2.0f;
    if (TQHelper::GetBoolByRandom01(goodDirtyRange)) return Random::Range(minDirty, mid);
    return Random::Range(mid, maxDirty);
}

std::string CarCreator::GetRandomColor() const {
    if (colors.empty()) {
        Log::Warning("CarCreator: no factory colours to draw from");
        return std::string();
    }
    return TQHelper::GetHexByColor(TQHelper::GetRandomItemToList(colors));
}

void CarCreator::SetRPM() {
    // Changes the templates themselves: a limit of 7000 shifts up at 6500. Cars already copied
    // keep their old value, while saved cars loaded later take the new one.
    if (!carsData) return;
    for (CarData* carTemplate : carsData->cars)
        if (carTemplate) carTemplate->gearShiftUp = carTemplate->maxRPM - 500.0f;
}
