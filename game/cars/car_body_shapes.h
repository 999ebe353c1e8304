#pragma once
// The size and shape of each car model's body, by its template name (carPrefab), read from
// data/cars/car_bodies.json. Car frame: +z forward, y up from the wheel centres, the wheels set
// half the wheelbase ahead of and behind the middle. Like the catalogue, the file is checked whole
// and a mistake in it stops the start with every bad entry named.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CarsData;

struct CarBodyShape {
    float length = 4.2f;      // bumper to bumper, metres
    float width = 1.8f;
    float height = 1.45f;     // ground to roof
    float bodyHeight = 0.55f; // sill to the window line
    float wheelbase = 2.7f;
    float cabinLength = 2.1f;
    float cabinOffset = -0.2f;  // the cabin's middle, ahead of the car's middle (negative: behind)
    float wheelRadius = 0.33f;
    float mass = 1200;  // kilograms
    int doors = 4;      // 2 or 4

    // Heights in the car frame (y 0 at the wheel centres).
    static constexpr float kSill = 0.1f;
    float beltLine() const { return kSill + bodyHeight; }
    float roof() const { return height - wheelRadius; }
};

class CarBodyShapes {
public:
    std::map<std::string, CarBodyShape, std::less<>> models;

    // The model's shape, or the default one for a name the file does not have.
    const CarBodyShape& Find(std::string_view carPrefab) const;
    bool Has(std::string_view carPrefab) const { return models.find(carPrefab) != models.end(); }
    // Every catalogue model needs a body: the names of those without one, one a line (empty: none).
    std::string Missing(const CarsData& catalogue) const;

    // nullptr with `error` listing every problem, one a line.
    static std::unique_ptr<CarBodyShapes> FromText(std::string_view text, std::string& error);
    static std::filesystem::path ShippedPath();
    // Reads the shipped file once; the problem, if it cannot be used.
    static std::optional<std::string> LoadShipped();
    // The shipped shapes (none, so every model gets the default, when the file is broken).
    static const CarBodyShapes& Shipped();
};
