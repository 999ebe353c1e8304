#pragma once
// What the save keeps of one owned car: only what can change on a concrete car, and where it stands.
// Everything that belongs to the model is taken again from its catalogue template on load, found by
// the car's name. Every car carries one of these (empty) components; the record is the point.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/cars/car_enums.h"
#include "platform/core/component.h"

class CarData;
class Transform;

class CarSaveDatabase : public Component {
public:
    struct CarSaveDatas {
        std::string name;  // brand, one blank, model
        glm::vec3 pos{0.0f};
        glm::vec3 rot{0.0f};  // Euler angles in degrees
        float mileage = 0;
        int year = 0;
        int gearType = 0;  // CarData::GearType
        float damageValue = 0;
        float paintValue = 0;
        float dirtyValue = 0;
        float fuelValue = 0;
        float expenseIncurred = 0;
        float modifiedIncurred = 0;
        // Snapshots of the car's part entries: a save record is written out, never shared.
        std::vector<Car_CarPart> damagedParts;
        std::vector<Car_CarPart> paintedParts;
        float customerSellPrice = 0;
        float buyPrice = 0;
        float sellPrice = 0;  // above 0: the car is on sale
        std::string currentColorHex;
        std::string factoryColorHex;
        std::string headLightColorHex;
        float frontSuspension = 0;
        float rearSuspension = 0;
        float smoothes = 0;
        float metallic = 0;
        std::vector<int> exactlyKits;  // CarData::CarKit
        std::vector<int> addableKits;
        std::vector<int> currentKits;
        int currentWheelType = 0;
        int wheelModelType = 0;
        std::string plateNumber;
        int plateType = 0;
        std::string postName;

        // From a car's record and where the car stands.
        static CarSaveDatas GetSave(const CarData& data, const glm::vec3& position, const glm::vec3& eulerAngles);
        static CarSaveDatas GetSave(const CarData& data, const Transform& transform);

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("pos", pos);
            v("rot", rot);
            v("mileage", mileage);
            v("year", year);
            v("gearType", gearType);
            v("damageValue", damageValue);
            v("paintValue", paintValue);
            v("dirtyValue", dirtyValue);
            v("fuelValue", fuelValue);
            v("expenseIncurred", expenseIncurred);
            v("modifiedIncurred", modifiedIncurred);
            v("damagedParts", damagedParts);
            v("paintedParts", paintedParts);
            v("customerSellPrice", customerSellPrice);
            v("buyPrice", buyPrice);
            v("sellPrice", sellPrice);
            v("currentColorHex", currentColorHex);
            v("factoryColorHex", factoryColorHex);
            v("headLightColorHex", headLightColorHex);
            v("frontSuspension", frontSuspension);
            v("rearSuspension", rearSuspension);
            v("smoothes", smoothes);
            v("metallic", metallic);
            v("exactlyKits", exactlyKits);
            v("addableKits", addableKits);
            v("currentKits", currentKits);
            v("currentWheelType", currentWheelType);
            v("wheelModelType", wheelModelType);
            v("plateNumber", plateNumber);
            v("plateType", plateType);
            v("postName", postName);
        }
    };
};
