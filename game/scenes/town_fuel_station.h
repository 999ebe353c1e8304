#pragma once
// The fuel pump at the layout's "fuelStation" anchor (pump, attendant, trigger, car place) and
// its panel under the interface canvas. Prices, flow and the skill are data/business/fuel_station.json.

#include <string>

class Transform;
struct TownLayout;

struct FuelStationData {
    std::string anchor = "fuelStation";
    float fuelLowPrice = 0.5f;
    float fuelHighPrice = 1;
    float addValue = 2;
    std::string priceSkill = "tuningPrice";
    std::string workSound = "fuel_pump";

    template <class V>
    void Fields(V& v) {
        v("anchor", anchor);
        v("fuelLowPrice", fuelLowPrice);
        v("fuelHighPrice", fuelHighPrice);
        v("addValue", addValue);
        v("priceSkill", priceSkill);
        v("workSound", workSound);
    }

    static FuelStationData Shipped();
};

void BuildFuelStation(const TownLayout& layout);
void BuildFuelPanel(Transform* canvas);
