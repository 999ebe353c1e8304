/*
 * Formats a calendar date as the day-first text kept in the save record, either for a date passed
 * in or for today by the local clock; a failed clock conversion gives an empty string.
 */
#include "game/frame/game_data.h"

#include <cstdio>
#include <ctime>

std::string GameData::FormatSaveDate(std::chrono::year_month_day date) {
    char text[48];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

std::string GameData::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return FormatSaveDate(year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                                         day{static_cast<unsigned>(local.tm_mday)}});
}
