/*
 * Copies a live car record into a plain save record, field by field. Part entries are copied by
 * value and kits become ints, so later changes to the car's parts do not reach the saved ones. The
 * Transform overload only reads position and angles and passes them on to the other overload,
 * which does the copying. Apart from the dirt value, the numbers go over unchecked.
 */
#include "game/cars/car_save_database.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car_data.h"
#include "platform/core/transform.h"

namespace {

// Null entries are skipped, so the result can be shorter than the source: three entries with one
// null give two.
std::vector<Car_CarPart> Snapshot(const CarData::PartList& parts) {
    std::vector<Car_CarPart> out;
    out.reserve(parts.size());
    for (const auto& part : parts)
        if (part) out.push_back(*part);
    return out;
}

// Order and duplicates are kept; each kit is stored as its enum number.
std::vector<int> Numbers(const std::vector<CarData::CarKit>& kits) {
    std::vector<int> out;
    out.reserve(kits.size());
    for (CarData::CarKit kit : kits) out.push_back(static_cast<int>(kit));
    return out;
}

}  // namespace

CarSaveDatabase::CarSaveDatas CarSaveDatabase::CarSaveDatas::GetSave(const CarData& data, const glm::vec3& position,
                                                                     const glm::vec3& eulerAngles) {
    CarSaveDatas save;
    save.name = data.GetName();
    save.pos = position;
    save.rot = eulerAngles;
    save.mileage = data.mileage;
    save.year = data.year;
    save.gearType = static_cast<int>(data.gearType);
    save.damageValue = data.damageValue;
    save.paintValue = data.paintValue;
    // Dirt that is not a number (a record gone wrong) is saved as clean, never as "nan".
    save.dirtyValue = std::isfinite(data.dirtyValue) ? std::clamp(data.dirtyValue, 0.0f, 100.0f) : 0.0f;
    save.fuelValue = data.fuelValue;
    save.expenseIncurred = data.expenseIncurred;
    save.modifiedIncurred = data.modifiedIncurred;
    save.damagedParts = Snapshot(data.damagedParts);
    save.paintedParts = Snapshot(data.paintedParts);
    save.customerSellPrice = data.customerSellPrice;
    save.buyPrice = data.buyPrice;
    save.sellPrice = data.sellPrice;
    save.currentColorHex = data.currentColorHex;
    save.factoryColorHex = data.factoryColorHex;
    save.headLightColorHex = data.headLightColorHex;
    save.frontSuspension = data.frontSuspension;
    save.rearSuspension = data.rearSuspension;
    save.smoothes = data.smoothes;
    save.metallic = data.metallic;
    save.exactlyKits = Numbers(data.exactlyKits);
    save.addableKits = Numbers(data.addableKits);
    save.currentKits = Numbers(data.currentKits);
    save.currentWheelType = data.currentWheelType;
    save.wheelModelType = data.wheelModelType;
    save.plateNumber = data.plateNumber;
    save.plateType = data.plateType;
    save.postName = data.postName;
    return save;
}

CarSaveDatabase::CarSaveDatas CarSaveDatabase::CarSaveDatas::GetSave(const CarData& data, const Transform& transform) {
    // The angles are read as Euler degrees, the form in which the record keeps its rotation.
    return GetSave(data, transform.position(), transform.eulerAngles());
}
