/*
 * Brings money from saves or float sums into the range 0 to kMax.
 */
#include "game/business/saved_money.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

int SavedMoney::Read(const Json& record, const char* key, const std::string& owner) {
    if (!record.is_object()) return 0;
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) return 0;
    if (!it->is_number()) {
        Log::Warning(owner + ": the saved " + key + " is not a number; it is read as 0");
        return 0;
    }
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < 0) {
        Log::Warning(owner + ": the saved " + key + " (" + Dump(*it) + ") is not a sum of money; it is read as 0");
        return 0;
    }
    // Tested before rounding, since a huge double may not fit the long that lround returns.
    if (value > kMax) {
        Log::Warning(owner + ": the saved " + key + " (" + Dump(*it) + ") is past the money limit; it is read as " +
                     std::to_string(kMax));
        return kMax;
    }
    return static_cast<int>(std::lround(value));
}

float SavedMoney::Whole(float value) {
    // Must come first: std::clamp would let NaN through. Infinity also gives 0, not kMax.
    if (!std::isfinite(value)) return 0;
    return std::clamp(std::round(value), 0.0f, static_cast<float>(kMax));
}
