#pragma once
// The rules every concrete car is drawn from: condition ranges, the creation variants, a private
// seller's lies, plates and identity codes, the pricing rules, and the restoring of saved cars
// through their template. One creator is held by the catalogue (CarsData) and shared by all its
// templates; its values are the design-time settings in data/cars/catalogue.json.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/cars/car_data.h"
#include "game/cars/car_engine_sound_library.h"
#include "game/cars/car_enums.h"
#include "game/cars/car_save_database.h"
#include "platform/core/color.h"

class CarsData;

class CarCreator {
public:
    // Five money ranges, each (low, high); each upper edge is the next range's lower edge.
    struct SellPriceInformation {
        glm::vec2 veryLowPrice{0.0f};
        glm::vec2 lowPrice{0.0f};
        glm::vec2 averagePrice{0.0f};
        glm::vec2 highPrice{0.0f};
        glm::vec2 veryHighPrice{0.0f};
    };

    // One slot of a car's radial menu. Its title and text are the localised "circleMenu_" + id and
    // "circleMenu_" + id + "Desc".
    struct CircleMenuSlotData {
        std::string id;
        std::string icon;
        bool isLock = false;
    };

    // The wheel object of the cars; its rim models give the number of wheel models.
    struct CarWheel {
        std::string name;
        std::vector<std::string> rimModels;
    };

    // A saved car brought back: the record it came from (by index) and its restored data.
    struct LoadedCar {
        std::size_t recordIndex = 0;
        CarData data;
    };

    std::string colliderMaterial;   // physics material of car colliders
    std::string carsettingsPrefab;  // template of a car's scene objects
    CarEngineSoundLibrarys soundLibrarys;
    CarsData* carsData = nullptr;
    float multiplier = 1.5f;  // weight of each price factor
    int minPartCount = -3;  // kept; the variants use their own counts
    int maxPartCount = 7;
    float minFuel = 30;
    float maxFuel = 100;
    float minSuspension = 0.01f;
    float maxSuspension = 1;
    float minMileage = 5000;
    float maxMileage = 150000;
    float clearDirtRange = 0.6f;  // chance that a car is spotless
    float goodDirtyRange = 0.5f;  // chance that a dirty car is in the lower half
    float minDirty = 30;
    float maxDirty = 100;
    // The first entry is a placeholder that the part draw never takes.
    std::vector<Car_CarPartID> carDamagableParts;
    std::vector<::Color> colors;  // factory colours
    ::Color paintedColor;  // marks repainted parts
    float lieRatio = 20;  // kept; the lie rules do not read it
    std::vector<CircleMenuSlotData> circleMenu;
    std::vector<CircleMenuSlotData> circleTowMenu;
    std::string damageCarSkill;  // id of the skill that lowers damage
    std::string audioMixer;
    glm::vec2 randomSmoothes{0.4f, 0.9f};
    glm::vec2 randomMetallic{0.2f, 0.5f};
    CarWheel carWheelPrefab;
    std::vector<CarData::CarPart> requiredPartsToStartCar;

    // Fill a fresh copy of a template in place.
    void CreateData(CarData& record) const;
    void CreateAuctionData(CarData& record) const;
    void CreateRustData(CarData& record) const;
    void CreateDragRaceData(CarData& record) const;

    // A private seller's lies, drawn into `claimed`, which starts as a copy of `real`.
    void CreateLieData(const CarData& real, CarData& claimed) const;
    // The second argument plays no part.
    SellPriceInformation CreateSellPriceInformation(const CarData& record, float price = 0) const;
    float CreateBestSellPrice(const CarData& record) const;
    // The asking price normal creation gives a car of this model with this year, mileage and
    // damage plus paint points.
    float GetAskingPrice(const CarData& record, int year, float mileage, float totalPoints) const;

    // The template the save names, loaded with the saved state; none (logged) if no template has
    // that name.
    std::optional<CarData> GetLoadData(const CarSaveDatabase::CarSaveDatas& record) const;
    // Every record in order; those whose template is missing are logged and left out.
    std::vector<LoadedCar> GetLoadDatas(const std::vector<CarSaveDatabase::CarSaveDatas>& records) const;
    std::optional<CarData::CarDataLoadItem> GetLoadItem(const std::string& name) const;

    static std::string CreatePlateNumber();
    static int CreatePlateType();
    static std::string CreateSpecialID();
    float GetRandomDirty() const;
    std::string GetRandomColor() const;  // hex text; empty (logged) with no colours
    // Signed position of value in (min, max), from -1 at min to +1 at max, times weight.
    static float GetMultiplier(float min, float max, float value, float weight);
    static float GetOffest(float min, float max, float value);  // (value - min) / (max - min)

    // Design-time tool: every template of the catalogue shifts up 500 rpm below its limit.
    void SetRPM();

private:
    enum class Variant { Normal, Auction, Rust, DragRace };
    void Create(CarData& record, Variant variant) const;
    // The market value moved by the year's place in the model's range, the mileage's place in the
    // creator's range and the condition points against `pointsCentre`.
    float PriceByCondition(const CarData& record, int year, float mileage, float totalPoints,
                           float pointsCentre) const;
};
