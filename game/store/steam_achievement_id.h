/*
 * Gives each achievement id the text the store knows it by. The enumerators have no explicit
 * values, so they count up from 0 and serve as positions in the name table. SteamAchievementName
 * joins the two, so the enum and the table must keep the same order.
 */
#pragma once
// The desktop store's achievements; the store name of each is the member's name.

#include <array>
#include <cstddef>
#include <string_view>

enum class SteamAchievementID : int {
    sellcar_1, sellcar_10, sellcar_50, sellcar_100, buycar_1, buycar_10, buycar_50, buycar_100,
    repaircar_1, repaircar_10, repaircar_50, repaircar_100, tuningcar_1, tuningcar_10, tuningcar_50, tuningcar_100,
    washcar_1, washcar_10, washcar_50, washcar_100, paintcar_1, paintcar_10, paintcar_50, paintcar_100,
    gascar_1, gascar_10, gascar_50, gascar_100, towcar_1, drinkbeer, bj_1k, bj_50k, bj_100k, buyahouse,
    decoration_1, driift_start, drift_start2, expertise_1, sellmetal_10, sellmetal_100, changePlateNumber, fraud,
    officeUG_2, officeUG_3, bargain_1, bargain_10, bargain_50, bargain_100, hireEmployee,
};

// The size is fixed at 49: a name too many does not compile, while one too few leaves an empty
// last entry unnoticed.
inline constexpr std::array<std::string_view, 49> kSteamAchievementNames = {
    "sellcar_1",    "sellcar_10",   "sellcar_50",    "sellcar_100",   "buycar_1",      "buycar_10",
    "buycar_50",    "buycar_100",   "repaircar_1",   "repaircar_10",  "repaircar_50",  "repaircar_100",
    "tuningcar_1",  "tuningcar_10", "tuningcar_50",  "tuningcar_100", "washcar_1",     "washcar_10",
    "washcar_50",   "washcar_100",  "paintcar_1",    "paintcar_10",   "paintcar_50",   "paintcar_100",
    "gascar_1",     "gascar_10",    "gascar_50",     "gascar_100",    "towcar_1",      "drinkbeer",
    "bj_1k",        "bj_50k",       "bj_100k",       "buyahouse",     "decoration_1",  "driift_start",
    "drift_start2", "expertise_1",  "sellmetal_10",  "sellmetal_100", "changePlateNumber", "fraud",
    "officeUG_2",   "officeUG_3",   "bargain_1",     "bargain_10",    "bargain_50",    "bargain_100",
    "hireEmployee",
};

// A negative id becomes a huge size_t, so the single bound check catches both ends and gives an
// empty view. sellcar_50 has the value 2 and reads entry 2.
constexpr std::string_view SteamAchievementName(SteamAchievementID id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kSteamAchievementNames.size() ? kSteamAchievementNames[i] : std::string_view();
}

enum class SteamLeaderboardID : int { playerRank = 0 };
