#pragma once
// Reading whole-money values back from a saved sub-record. A value that a player's file cannot
// mean (negative, not a number, past the game's money ceiling, the wrong type) is clamped and
// named in a warning instead of stopping the load or wrapping round.

#include <string>

#include "platform/core/json.h"

struct SavedMoney {
    // Far above anything a game reaches, and well inside an int.
    static constexpr int kMax = 1'000'000'000;

    // The field `key` of `record` as whole money in [0, kMax]; missing gives 0 silently.
    // `owner` names the manager in the warning.
    static int Read(const Json& record, const char* key, const std::string& owner);
    // Money rounded to whole units and kept in [0, kMax]; non-finite gives 0.
    static float Whole(float value);
};
