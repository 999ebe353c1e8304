#pragma once
// The car catalogue: every model template, sorted into lists by price level, with look-up by name,
// and the one creator the templates share. The shipped catalogue is data/cars/catalogue.json, read
// and checked once at start-up.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cars/car_creator.h"
#include "game/cars/car_data.h"

class CarsData {
public:
    CarsData();
    CarsData(const CarsData&) = delete;
    CarsData& operator=(const CarsData&) = delete;
    // Templates and creator point at each other, so the catalogue stays where it was made.
    CarsData(CarsData&&) = delete;
    CarsData& operator=(CarsData&&) = delete;
    ~CarsData();

    CarCreator* carCreator;  // owned by the catalogue
    std::vector<CarData*> cars;  // every template
    std::vector<CarData*> highCars;
    std::vector<CarData*> midCars;
    std::vector<CarData*> lowCars;
    std::vector<CarData*> veryLowCars;
    std::vector<std::string> fakeCars;  // names of car-shaped scenery objects, without a record
    std::vector<CarData*> auctionHighCars;  // kept for auctions, out of the level lists

    // Uniform picks; an empty list gives nullptr (logged).
    const CarData* GetRandomCar() const;
    const CarData* GetRandomHighCar() const;
    const CarData* GetRandomMidCar() const;
    const CarData* GetRandomLowCar() const;
    const CarData* GetRandomVeryLowCar() const;
    const CarData* GetAuctionHighCar() const;
    std::string GetRandomFakeCar() const;  // empty (logged) with no fake cars
    const CarData* GetJunkyardCar() const;

    // The first template of `cars` whose GetName is exactly `name`; nullptr if none.
    const CarData* GetCarByName(std::string_view name) const;

    // The catalogue keeps the template and points it at its creator.
    CarData* AddTemplate(std::unique_ptr<CarData> carTemplate);
    // Design-time tools keeping the level lists in order.
    void AddToList(CarData* carTemplate, CarData::CarLevel level);
    void UpdateList();

    // A catalogue from its file's text, checked; nullptr and `error` naming each bad entry.
    static std::unique_ptr<CarsData> FromText(std::string_view text, std::string& error);
    static std::unique_ptr<CarsData> FromFile(const std::filesystem::path& file, std::string& error);

    // Reads <content>/cars/catalogue.json. The error text when it is missing or broken (start-up
    // stops on it); nullopt once it is in place.
    static std::optional<std::string> LoadShipped();
    // The shipped catalogue, loaded on first use; an empty one (the failure logged) if it is broken.
    static const CarsData& Shipped();
    static std::filesystem::path ShippedPath();

private:
    std::unique_ptr<CarCreator> creator_;
    std::vector<std::unique_ptr<CarData>> templates_;
};
