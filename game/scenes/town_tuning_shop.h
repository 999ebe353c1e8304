#pragma once
// The tuning bay at the layout's "tuningBay" anchor (trigger, master, car place, camera, plate
// preview) and its panel under the interface canvas. Prices and the skill are
// data/business/tuning_shop.json.

#include <string>
#include <vector>

class Transform;
struct TownLayout;

struct TuningShopData {
    std::string anchor = "tuningBay";
    // DefaultKit, RacingKit, DriftKit, ABS, TCS, ESP, Turbo, Nos.
    std::vector<float> kitPrices{150, 900, 700, 400, 450, 500, 1500, 1200};
    float kitPricesDiscount = 20;
    std::vector<float> wheelPrices{50, 150, 200, 250, 300, 400};
    float wheelPricesDiscount = 20;
    float suspensionPrice = 120, suspensionDiscount = 20;
    float lightPrice = 80, lightDiscound = 20;
    float platePrice = 30, plateDiscound = 100;
    std::string priceSkill = "tuningPrice";
    std::string kitSound = "tuning_kit";

    template <class V>
    void Fields(V& v) {
        v("anchor", anchor);
        v("kitPrices", kitPrices);
        v("kitPricesDiscount", kitPricesDiscount);
        v("wheelPrices", wheelPrices);
        v("wheelPricesDiscount", wheelPricesDiscount);
        v("suspensionPrice", suspensionPrice);
        v("suspensionDiscount", suspensionDiscount);
        v("lightPrice", lightPrice);
        v("lightDiscound", lightDiscound);
        v("platePrice", platePrice);
        v("plateDiscound", plateDiscound);
        v("priceSkill", priceSkill);
        v("kitSound", kitSound);
    }

    static TuningShopData Shipped();
};

void BuildTuningShop(const TownLayout& layout);
void BuildTuningPanel(Transform* canvas);
