#pragma once
// The office's part of the save: its name, upgrades, sign, tow lot, employee flag and every owned
// car. Nested in Office (Office::OfficeSaveData); it lives here at global scope so that the save
// code can use it without the office component.

#include <string>
#include <vector>

#include "game/cars/car_save_database.h"
#include "platform/core/json.h"

struct Office_OfficeSaveData {
    std::string officeName = "torvane";
    int subOfficeIndex = 0;
    float letterSpace = 0.6f;
    float letterSize = 0.8f;
    float letterSizeMultiplier = 100;
    std::string letterColorID = "FFFFFF";
    int towSlotID = -1;  // -1: no tow slot bought
    int haveEmployee = 0;
    std::vector<CarSaveDatabase::CarSaveDatas> carsData;

    template <class V>
    void Fields(V& v) {
        v("officeName", officeName);
        v("subOfficeIndex", subOfficeIndex);
        v("letterSpace", letterSpace);
        v("letterSize", letterSize);
        v("letterSizeMultiplier", letterSizeMultiplier);
        v("letterColorID", letterColorID);
        v("towSlotID", towSlotID);
        v("haveEmployee", haveEmployee);
        v("carsData", carsData);
    }
};

// Writes the record into the saved office JSON over what was read there, so fields this version
// does not know are kept (anything but an object there is replaced).
void WriteOfficeRecord(const Office_OfficeSaveData& record, Json& officeData);
