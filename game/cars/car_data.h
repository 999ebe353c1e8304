#pragma once
// The record of one car. A catalogue template (one per model, owned by CarsData) and the record of a
// concrete car share this type; a concrete car is always made from a template through one of the
// Create... entries or Load, never by a plain copy (copies would drag the seller along and share
// more than they should), so the copy constructor is deleted.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "game/cars/car_enums.h"
#include "game/cars/car_save_database.h"

class CarCreator;
class CarBuyingArea;

class CarData {
public:
    enum class CarLevel : int { None = 0, High = 1, Mid = 2, Low = 3, VeryLow = 4 };
    // Spelled so: the name is the gearbox text.
    enum class GearType : int { Manuel = 0, Automatic = 1 };
    enum class CarKit : int {
        None = 0,
        DefaultKit = 1,
        DriftKit = 2,
        RacingKit = 3,
        ABS = 4,
        TCS = 5,
        ESP = 6,
        Nos = 7,
        Turbo = 8,
        MusicSet = 9,
    };
    // A line of information about a car.
    enum class CarDataItem : int {
        None = 0,
        Kit = 1,
        Name = 2,
        Mileage = 3,
        Year = 4,
        Gear = 5,
        Damage = 6,
        Paint = 7,
        ABS = 8,
        TCS = 9,
        ESP = 10,
        DefaultKit = 11,
        RacingKit = 12,
        DriftKit = 13,
        Turbo = 14,
        NoS = 15,
    };
    // Engine parts for the start test.
    enum class CarPart : int { Bla0 = 0, Bla1 = 1, Bla2 = 2, Bla3 = 3, Bla4 = 4, Bla5 = 5 };
    enum class CarBrand : int {
        None = 0,
        Pejot = 1,
        Delivery = 2,
        Rissan = 3,
        Saz = 4,
        Ctroaen = 5,
        Rada = 6,
        Tesra = 7,
        Yotaya = 8,
        Rongqi = 9,
        Lord = 10,
        Doge = 11,
        Nercedes = 12,
        NG5 = 13,
        BMM = 14,
        Volksgan = 15,
        Koda = 16,
        Aoudi = 17,
        Honrda = 18,
        Kiya = 19,
        Unday = 20,
        Fiyat = 21,
        Buck = 22,
        Lamrgoni = 23,
        Lerrari = 24,
        Chevlet = 25,
        Porch = 26,
        Tofask = 27,
        Mizda = 28,
    };

    // What a save needs from a template besides data.
    struct CarDataLoadItem {
        std::string engineSounds;
        std::string hornClip;
        std::string carPrefab;
    };

    using PartList = std::vector<std::shared_ptr<Car_CarPart>>;

    CarCreator* carCreator = nullptr;  // the catalogue's one creator
    CarBuyingArea* carSeller = nullptr;  // the seller offering the car; never copied
    int id = 0;
    CarLevel level = CarLevel::None;
    CarBrand brand = CarBrand::None;
    std::string model;
    std::vector<std::string> icons;  // picture names
    float marketValue = 0;
    float mileage = 0;  // km
    int year = 0;
    GearType gearType = GearType::Manuel;
    float totalDamageValue = 0;  // damageValue + paintValue
    float damageValue = 0;
    float paintValue = 0;
    float dirtyValue = 0;  // 0-100
    float fuelValue = 0;   // 0-100
    float expenseIncurred = 0;
    float modifiedIncurred = 0;
    PartList damagedParts;  // state Changed
    PartList paintedParts;  // state Painted
    float customerSellPrice = 0;  // what the selling party asks
    float buyPrice = 0;
    float sellPrice = 0;  // 0 while not on sale
    std::string currentColorHex;
    std::string factoryColorHex;
    std::string headLightColorHex;  // empty: the standard colour
    float frontSuspension = 0;
    float rearSuspension = 0;
    float smoothes = 0;
    float metallic = 0;
    std::vector<CarKit> exactlyKits;  // every car of the model has them
    std::vector<CarKit> addableKits;  // the model can take them
    std::vector<CarKit> currentKits;  // fitted now
    int currentWheelType = 0;  // 0 standard, 1 racing, 2 drift
    int wheelModelType = 0;
    std::string plateNumber;
    int plateType = 0;  // 0-13
    std::string postName;
    std::vector<CarPart> currentParts;
    int gearCount = 5;
    float maxSpeed = 250;
    float brakeTorque = 2000;
    float gearShiftUp = 6500;
    float gearShiftDown = 3500;
    float maxEngineTorque = 300;
    float maxEngineTorqueRPM = 5500;
    float lowRPM = 1000;
    float maxRPM = 7000;
    float fuelConsumptionRate = 0.1f;  // kept; the vehicle controller uses its own rate
    VehicleWheelType wheelType = VehicleWheelType::RWD;
    bool useExhaustFlame = true;
    std::string engineSounds;  // id of a CarEngineSoundLibrary
    std::string hornClip;
    std::string specialID;  // 3 characters
    int minYear = 2004;
    int maxYear = 2023;
    std::string carPrefab;  // name of the car's object template
    bool isLastStart = false;

    CarData() = default;
    CarData(const CarData&) = delete;
    CarData& operator=(const CarData&) = delete;
    CarData(CarData&&) = default;
    CarData& operator=(CarData&&) = default;

    // New records made from `source` (usually a template).
    static CarData CreateCopyData(const CarData& source);
    static CarData CreateBuyableData(const CarData& source);
    static CarData CreateLieData(const CarData& source);
    static CarData CreateAuctionData(const CarData& source);
    static CarData CreateRustData(const CarData& source);
    static CarData CreateDragRaceData(const CarData& source);
    // Called on the template the save names: the template's model data with the saved condition.
    CarData Load(const CarSaveDatabase::CarSaveDatas& record) const;

    // Brand, one blank, model: the key by which saves find their template.
    std::string GetName() const;
    std::string GetMileage() const;
    std::string GetMarketValue() const;
    std::string GetBuyPrice() const;
    std::string GetSellPrice() const;
    std::string GetCustomerSellPrice() const;

    // Something good to say about the car, drawn at random; None when nothing holds.
    CarDataItem GetGoodPart() const;
    std::string GetDataValue(CarDataItem item) const;

    void AddKit(CarKit kit);
    bool AddableKit(CarKit kit) const;  // the model can take it and it is not fitted
    bool AddableKitForTuning(CarKit kit) const;
    bool CheckHaveKit(CarKit kit) const;

    void UpdateTotalDamageValue();
    // Adds the part as damaged (once) and tells the player; the damage points are not changed here.
    void AddDamagedPart(Car_CarPartID partId);
    // Design-time tool: damages one more random part of the creator's list.
    void AddRandomDamageablePart();

    bool IsHavePart(CarPart part) const;
    // The engine-assembly start test; nothing in the game fills currentParts yet.
    bool IsCarStartable();

    glm::vec2 GetPolishData() const { return {smoothes, metallic}; }
    void SetPolishData(glm::vec2 polish) {
        smoothes = polish.x;
        metallic = polish.y;
    }

    void UpdateIcons();  // drops empty picture names
    std::string GetCarIcon();  // the first picture, or empty
};

template <>
struct CarEnumTraits<CarData::CarLevel> {
    static constexpr std::array<std::string_view, 5> names = {"None", "High", "Mid", "Low", "VeryLow"};
};

template <>
struct CarEnumTraits<CarData::GearType> {
    static constexpr std::array<std::string_view, 2> names = {"Manuel", "Automatic"};
};

template <>
struct CarEnumTraits<CarData::CarKit> {
    static constexpr std::array<std::string_view, 10> names = {
        "None", "DefaultKit", "DriftKit", "RacingKit", "ABS", "TCS", "ESP", "Nos", "Turbo", "MusicSet",
    };
};

template <>
struct CarEnumTraits<CarData::CarDataItem> {
    static constexpr std::array<std::string_view, 16> names = {
        "None", "Kit",       "Name",      "Mileage",  "Year",  "Gear", "Damage", "Paint",
        "ABS",  "TCS",       "ESP",       "DefaultKit", "RacingKit", "DriftKit", "Turbo", "NoS",
    };
};

template <>
struct CarEnumTraits<CarData::CarPart> {
    static constexpr std::array<std::string_view, 6> names = {"Bla0", "Bla1", "Bla2", "Bla3", "Bla4", "Bla5"};
};

template <>
struct CarEnumTraits<CarData::CarBrand> {
    static constexpr std::array<std::string_view, 29> names = {
        "None",    "Pejot", "Delivery", "Rissan",   "Saz",     "Ctroaen", "Rada",   "Tesra",
        "Yotaya",  "Rongqi", "Lord",    "Doge",     "Nercedes", "NG5",    "BMM",    "Volksgan",
        "Koda",    "Aoudi", "Honrda",   "Kiya",     "Unday",   "Fiyat",   "Buck",   "Lamrgoni",
        "Lerrari", "Chevlet", "Porch",  "Tofask",   "Mizda",
    };
};
