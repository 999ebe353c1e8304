/*
 * Builds a catalogue of three models with fixed names and prices, with the creator's parts,
 * colours, wheels and kits filled in. Each call makes a new catalogue that the caller owns, so
 * changes to it stay within one test.
 */
#pragma once
// A small catalogue built in code, for tests that need a creator and templates without the shipped
// content.

#include <memory>
#include <string>

#include "game/cars/cars_data.h"

// The full body-part list with its placeholder first, as the shipped creator has it.
inline std::vector<Car_CarPartID> AllDamageableParts() {
    std::vector<Car_CarPartID> parts;
    // Counts on the ids running without gaps from 0 to Trunk; a part numbered after Trunk would be
    // left out.
    for (int id = 0; id <= static_cast<int>(Car_CarPartID::Trunk); ++id) parts.push_back(static_cast<Car_CarPartID>(id));
    return parts;
}

inline std::vector<CarData::CarKit> AllTuningKits() {
    using K = CarData::CarKit;
    return {K::DefaultKit, K::RacingKit, K::DriftKit, K::ABS, K::TCS, K::ESP, K::Nos, K::Turbo, K::MusicSet};
}

inline std::unique_ptr<CarsData> MakeTestCatalogue() {
    auto catalogue = std::make_unique<CarsData>();
    CarCreator& creator = *catalogue->carCreator;
    creator.carDamagableParts = AllDamageableParts();
    creator.colors = {::Color(1, 0, 0), ::Color(0, 0, 1), ::Color(1, 1, 1)};
    creator.carWheelPrefab = {"wheel", {"rim_a", "rim_b", "rim_c"}};
    creator.requiredPartsToStartCar = {CarData::CarPart::Bla0, CarData::CarPart::Bla1, CarData::CarPart::Bla2};

    auto add = [&](CarData::CarBrand brand, const std::string& model, float value, CarData::CarLevel level) {
        auto t = std::make_unique<CarData>();
        // The size is read before the template is added, so ids start at 1: the first is 0 + 1.
        t->id = static_cast<int>(catalogue->cars.size()) + 1;
        t->brand = brand;
        t->model = model;
        t->marketValue = value;
        t->minYear = 2000;
        t->maxYear = 2020;
        t->level = level;
        t->addableKits = AllTuningKits();
        t->carPrefab = "car_" + model;
        t->engineSounds = "engine_i4";
        t->hornClip = "horn_standard";
        // t is empty after the move, so its fields must be filled in before this.
        catalogue->AddTemplate(std::move(t));
    };
    // Tests pick templates by index, so this order matters: cars[0] is Koda Oktavo and cars[1] is
    // Tofask Sahin.
    add(CarData::CarBrand::Koda, "Oktavo", 10000, CarData::CarLevel::Mid);
    add(CarData::CarBrand::Tofask, "Sahin", 2500, CarData::CarLevel::VeryLow);
    add(CarData::CarBrand::BMM, "Seria5", 50000, CarData::CarLevel::High);
    catalogue->UpdateList();
    return catalogue;
}
