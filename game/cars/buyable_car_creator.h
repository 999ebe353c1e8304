#pragma once
// Two early price generators kept as developer tools: they draw a car's condition and price and
// only write it to the log. Nothing in the game calls them.

#include <glm/vec2.hpp>

#include "game/cars/car_data.h"
#include "platform/core/component.h"

class BuyableCarCreator : public Component {
public:
    const CarData* data = nullptr;  // the template drawn from
    CarData newData;

    float minMil = 5000;
    float maxMil = 150000;
    float goodMilRange = 0.5f;
    float minFuel = 30;
    float maxFuel = 100;
    float goodFuelRange = 0.5f;
    float clearDirtRange = 0.6f;
    float minDirty = 30;
    float maxDirty = 100;
    float goodDirtyRange = 0.5f;
    float noDamageCarRange = 0.15f;
    float goodDamageRange = 0.5f;
    float damageOrPainted = 0.5f;
    float onDamageFixPrice = 5;
    float damageMultiplierFromMarketValue = 10;
    glm::vec2 priceDamageMultiplier{-1, 5};
    float onPaintFixPrice = 5;
    float paintMultiplierFromMarketValue = 10;
    glm::vec2 pricePaintMultiplier{-1, 5};
    // Not read.
    float goodYearRange = 0.5f;
    float damageFactor = 0.05f;
    float addABSRange = 0.5f;

    // Logs the drawn condition and "FINAL PRICE : " with the price; returns that price.
    float Create();
};

class NewBuyableCarCreator : public Component {
public:
    float marketValue = 10000;

    // Logs each drawn value and the price; returns the price.
    int Create();
};
