#pragma once
// Keys of stored preferences; the key text is the member's name.

#include <string>

enum class SaveID : int {
    DriftRecord = 0,  // not used
    DailySpend = 1,   // float: money paid out today
    DailyEarning = 2, // float: money taken in today
};

inline std::string SaveIDKey(SaveID id) {
    switch (id) {
        case SaveID::DriftRecord: return "DriftRecord";
        case SaveID::DailySpend: return "DailySpend";
        case SaveID::DailyEarning: return "DailyEarning";
    }
    return std::string();
}
