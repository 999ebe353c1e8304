/*
 * Derives a fair price A from the cost, market and repair figures, then places sellPrice against
 * it. Averages does the shared arithmetic; Recalculate adds the bands and turns the needle, and
 * Simulation draws a list of visits. Both call Averages first, so they work on the current inputs.
 */
#include "game/trading/car_sell_simulation.h"

#include <algorithm>
#include <cmath>

#include "game/trading/customer_manager.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

namespace {
constexpr float kFirstHour = 7;
constexpr float kLastHour = 20;
}  // namespace

float CarSellSimulation::GetOffest(float min, float max, float current) {
    const float range = max - min;
    // A zero, infinite or NaN range gives 0 instead of a meaningless quotient. The result is not
    // clamped: 25 between 10 and 20 gives 1.5.
    if (!(range != 0) || !std::isfinite(range)) return 0;
    return (current - min) / range;
}

void CarSellSimulation::Averages() {
    // The header's starting values give 1000 + 70000 + 150 - 285 - 285 = 70580, so B is 7058. A
    // sellPrice of 75000 lies below A + B = 77638 and draws 6 to 7 customers; from A + 4B upward
    // none come.
    const float A = expenseIncurred + marketValue * 1.40f + expenseIncurred * expenseIncurred_profit / 100.0f -
                    damage * damageRepairPrice * (1 - damage_Profit / 100.0f) -
                    paint * paintRepairPrice * (1 - paint_Profit / 100.0f);
    avaregeSellPrice = A;
    minSellPrice = 0.93f * A;
    maxSellPrice = 1.07f * A;
    const float B = 0.10f * A;
    customerCountMin = 0;
    customerCountMax = 0;
    if (sellPrice < A + B) {
        customerCountMin = 6, customerCountMax = 7;
    } else if (sellPrice < A + 2 * B) {
        customerCountMin = 5, customerCountMax = 6;
    } else if (sellPrice < A + 3 * B) {
        customerCountMin = 2, customerCountMax = 3;
    } else if (sellPrice < A + 4 * B) {
        customerCountMin = 1, customerCountMax = 1;
    }
}

void CarSellSimulation::Recalculate() {
    Averages();
    const float A = avaregeSellPrice;
    lowPrice = {0.70f * A, 0.85f * A};
    lowAverage = {0.85f * A, 0.93f * A};
    average = {0.93f * A, 1.07f * A};
    upAverage = {1.07f * A, 1.15f * A};
    highAverage = {1.15f * A, 1.30f * A};
    // Unclamped, as the tool shows how far off a price is; an empty range leaves the needle at 0.
    const float span = 0.60f * A;
    // 0.70 A is angle 0 and 1.30 A is -180. With A = 70580, a price of 75000 gives about -108.8
    // degrees.
    needleAngle = (span != 0 && std::isfinite(span)) ? -180.0f * (sellPrice - 0.70f * A) / span : 0.0f;
    if (GameObject* needle = point.get()) needle->transform().setLocalEulerAngles(glm::vec3(0, 0, needleAngle));
}

void CarSellSimulation::Simulation() {
    Averages();
    customers.clear();
    const int low = static_cast<int>(customerCountMin);
    const int high = static_cast<int>(customerCountMax);
    // Equal bounds, such as 1 and 1 or 0 and 0, bypass the random draw and are used as they are.
    const int count = high > low ? Random::Range(low, high) : low;
    for (int i = 0; i < count; ++i) {
        const float hour = Random::Range(kFirstHour, kLastHour);
        CustomerManager_CustomerData visit = CustomerManager::CreateCustomerData(nullptr, minSellPrice, maxSellPrice,
                                                                                 false, hour);
        // A visitor's price is capped at sellPrice, so no visit in the list offers more than is
        // asked.
        visit.tradePrice = std::min(visit.tradePrice, sellPrice);
        customers.push_back(visit);
    }
}
