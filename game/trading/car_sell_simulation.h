#pragma once
// A designer's tool for tuning sale prices: from made-up numbers it computes the customers' price
// range, the five sale bands with the needle, how many customers a price draws, and (on demand) a
// list of visits. Nothing in play calls it.

#include <vector>

#include <glm/vec2.hpp>

#include "game/cars/car_states/customer_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Transform;

class CarSellSimulation : public Component {
public:
    float marketValue = 50000;
    float sellPrice = 75000;
    float expenseIncurred = 1000;
    float expenseIncurred_profit = 15;  // percent
    float damage = 15;
    float damageRepairPrice = 20;
    float damage_Profit = 5;  // percent
    float paint = 15;
    float paintRepairPrice = 20;
    float paint_Profit = 5;  // percent

    float avaregeSellPrice = 0;
    float minSellPrice = 0;
    float maxSellPrice = 0;
    float customerCountMin = 0;
    float customerCountMax = 0;
    glm::vec2 lowPrice{0.0f}, lowAverage{0.0f}, average{0.0f}, upAverage{0.0f}, highAverage{0.0f};
    std::vector<CustomerManager_CustomerData> customers;
    Ref<GameObject> point;  // the needle
    float needleAngle = 0;  // degrees about z

    // The per-frame figures, also callable at once.
    void Recalculate();
    // A fresh list of visits for the current figures.
    void Simulation();
    // (current - min) / (max - min); 0 for an empty range.
    static float GetOffest(float min, float max, float current);

protected:
    void Update() override { Recalculate(); }

private:
    void Averages();
};
