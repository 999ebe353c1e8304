#pragma once
// The desktop store's statistics; the store name of each is the member's name. The store client
// that counts them comes later; the game raises them through the hub's AddStats.

#include <array>
#include <cstddef>
#include <string_view>

enum class SteamStatsID : int {
    dataIsReady = 0,
    sold_car = 1,
    bought_car = 2,
    bargain_count = 3,
    success_bargain_count = 4,
    repair_car = 5,
    tuning_car = 6,
    wash_car = 7,
    paint_car = 8,
    fuel_car = 9,
    decoration = 10,
    drift_score = 11,
    expertise_car = 12,
    sell_metal = 13,
    expertise_scam = 14,
    tow_car = 15,
    dragRace_totalRace = 16,
    dragRace_winCount = 17,
    dragRace_loseCount = 18,
    dragRace_wonCarCount = 19,
};

inline constexpr std::array<std::string_view, 20> kSteamStatsNames = {
    "dataIsReady",   "sold_car",       "bought_car",     "bargain_count",      "success_bargain_count",
    "repair_car",    "tuning_car",     "wash_car",       "paint_car",          "fuel_car",
    "decoration",    "drift_score",    "expertise_car",  "sell_metal",         "expertise_scam",
    "tow_car",       "dragRace_totalRace", "dragRace_winCount", "dragRace_loseCount", "dragRace_wonCarCount",
};

constexpr std::string_view SteamStatsName(SteamStatsID id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kSteamStatsNames.size() ? kSteamStatsNames[i] : std::string_view();
}
