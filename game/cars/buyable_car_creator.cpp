/*
 * Draws a random condition for a used car and derives a price from it. BuyableCarCreator works on
 * a copy of the template, rolls mileage, fuel, dirt and damage into it and takes the repair costs
 * off the market value. NewBuyableCarCreator needs no template: it draws plain numbers and weighs
 * them in a single formula. Both log what they drew and return the price.
 */
#include "game/cars/buyable_car_creator.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "game/cars/car_creator.h"
#include "game/frame/tq_helper.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

// to_chars writes the shortest digits that read back as the same float and adds no terminator,
// hence the string is built from the returned end.
std::string Text(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string Text(bool value) { return value ? "True" : "False"; }

// The lower or the upper half of [min, max].
float DrawHalf(float min, float max, bool lower) {
    // For 5000 to 150000 the middle is 77500, so the lower half is 5000 to 77500.
    const float mid = (min + max) / 2.0f;
    return lower ? Random::Range(min, mid) : Random::Range(mid, max);
}

}  // namespace

float BuyableCarCreator::Create() {
    Log::Info("---------------------------------------------------------------");
    if (!data) {
        Log::Warning("BuyableCarCreator: no template to draw from");
        return 0;
    }
    newData = CarData::CreateCopyData(*data);

    const bool goodMileage = TQHelper::GetBoolByRandom01(goodMilRange);
    const float mileage = DrawHalf(minMil, maxMil, goodMileage);
    Log::Info(goodMileage ? "güzel mil" : "kötü mil");

    const bool goodFuel = TQHelper::GetBoolByRandom01(goodFuelRange);
    // More fuel is better, so a good draw takes the upper half, 65 to 100 by default; for mileage
    // and dirt the good half is the lower one.
    const float fuel = DrawHalf(minFuel, maxFuel, !goodFuel);
    Log::Info(goodFuel ? "güzel fuel" : "kötü fuel");

    float dirt = 0;
    // A hit here leaves the dirt at 0; otherwise a second roll picks between 30 to 65 and 65 to
    // 100 by default.
    if (TQHelper::GetBoolByRandom01(clearDirtRange))
        Log::Info("tertemiz");
    else
        dirt = DrawHalf(minDirty, maxDirty, TQHelper::GetBoolByRandom01(goodDirtyRange));

    float damage = 0, paint = 0;
    if (TQHelper::GetBoolByRandom01(noDamageCarRange)) {
        Log::Info("tertemiz damage ve paint");
    } else {
        // The cast rounds down: the default 0.5 gives 6.5, so the limit is 6.
        const int limit = static_cast<int>(goodDamageRange * 13);
        Log::Info(std::to_string(limit) + " parca sorun olabilir.");
        const int count = Random::Range(0, limit);
        Log::Info(std::to_string(count) + " parcada sorun var!");
        std::vector<Car_CarPartID> parts;
        // The list's first entry is left out of the draw; the check for an empty list keeps
        // begin() + 1 valid.
        if (data->carCreator && !data->carCreator->carDamagableParts.empty())
            parts.assign(data->carCreator->carDamagableParts.begin() + 1, data->carCreator->carDamagableParts.end());
        int damaged = 0, painted = 0;
        // Each pass removes an entry from the local copy, so no entry counts twice and the loop
        // stops early when they run out. Only the two counts are kept, not which parts were hit.
        for (int i = 0; i < count && !parts.empty(); ++i) {
            TQHelper::RemoveRandomItemToList(parts);
            if (TQHelper::GetBoolByRandom01(damageOrPainted))
                ++damaged;
            else
                ++painted;
        }
        Log::Info(std::to_string(damaged) + " hasarlı parca");
        Log::Info(std::to_string(painted) + " boyalı parca");
        // Ten points a part, so three damaged parts give 30. The random extra is added only above
        // zero, which keeps a car without damage at exactly 0.
        damage = 10.0f * damaged;
        paint = 10.0f * painted;
        if (damage > 0) damage += static_cast<float>(Random::Range(0, 6));
        if (paint > 0) paint += static_cast<float>(Random::Range(0, 6));
    }

    newData.mileage = mileage;
    newData.totalDamageValue = damage + paint;
    newData.damageValue = damage;
    newData.dirtyValue = dirt;
    newData.fuelValue = fuel;
    newData.paintValue = paint;

    const float value = newData.marketValue;
    // With a market value of 10000, damage 20 and a drawn multiplier of 2, the default cost is 20
    // * 5 = 100 plus 10000 * 10 / 100 * 2 = 2000, together 2100. Paint is reckoned the same way.
    float damageCost = damage * onDamageFixPrice;
    if (damage > 0)
        damageCost += value * damageMultiplierFromMarketValue / 100.0f * TQHelper::GetRandomFloatByVector2(priceDamageMultiplier);
    float paintCost = paint * onPaintFixPrice;
    if (paint > 0)
        paintCost += value * paintMultiplierFromMarketValue / 100.0f * TQHelper::GetRandomFloatByVector2(pricePaintMultiplier);
    // The multipliers may be drawn below zero, which turns a cost into a gain; the minimum keeps
    // the price from rising above the market value.
    const float price = std::min(value, value - damageCost - paintCost);
    Log::Info(TQHelper::Color(TQHelper::Bold("FINAL PRICE : " + Text(price)), "green"));
    return price;
}

int NewBuyableCarCreator::Create() {
    const int damage = Random::Range(0, 100);
    // The limits of km and year come back in the loss formula as 5000, 145000 and 2011, so change
    // them together: 77500 km adds 0.5 and the year 2000 adds 1.
    const int km = Random::Range(5000, 150000);
    const int year = Random::Range(2000, 2011);
    const int features = Random::Range(0, 4);
    const bool abs = TQHelper::GetBoolByRandom01(0.5f);
    const bool tcs = TQHelper::GetBoolByRandom01(0.5f);
    const bool esp = TQHelper::GetBoolByRandom01(0.5f);
    const float cleanliness = Random::Range(0.0f, 100.0f);
    const float fuel = Random::Range(0.0f, 100.0f);
    // In decimals throughout: whole-number division would drop the mileage and age terms.
    const float loss = 0.05f * damage + (km - 5000) / 145000.0f + (2011 - year) / 11.0f + 0.05f * features -
                       0.05f * cleanliness + 0.05f * fuel;
    // loss is a share of marketValue: 0.25 of 10000 leaves 7500, and the cast drops any fraction.
    const int price = static_cast<int>(marketValue - loss * marketValue);
    Log::Info("Aracın piyasa değeri: " + Text(marketValue));
    Log::Info("Hasar miktarı: " + std::to_string(damage));
    Log::Info("Kat edilen km: " + std::to_string(km));
    Log::Info("Model yılı: " + std::to_string(year));
    Log::Info("Özellik sayısı: " + std::to_string(features));
    Log::Info("ABS var mı: " + Text(abs));
    Log::Info("TCS var mı: " + Text(tcs));
    Log::Info("ESP var mı: " + Text(esp));
    Log::Info("Temizlik oranı: " + Text(cleanliness));
    Log::Info("Benzin miktarı: " + Text(fuel));
    Log::Info("Aracın satış fiyatı: " + std::to_string(price));
    return price;
}
