/*
 * Maps store statistics to the fields that hold them and supplies names for the player and for
 * computer opponents. Field gives out a pointer into the container, so a caller can write a
 * statistic by its id without knowing the member. PlayerName reads the one container that Shared
 * creates.
 */
#include "game/store/name_container.h"

#include "platform/core/random.h"

// The pointer is valid as long as this container lives. A new statistic needs a case here, or it
// ends at the null return, which callers must check for.
int* NameContainer::Field(SteamStatsID id) {
    switch (id) {
        case SteamStatsID::dataIsReady: return &dataIsReady;
        case SteamStatsID::sold_car: return &soldCarCount;
        case SteamStatsID::bought_car: return &boughtCarCount;
        case SteamStatsID::bargain_count: return &bargainCount;
        case SteamStatsID::success_bargain_count: return &successBargainCount;
        case SteamStatsID::repair_car: return &repairCarCount;
        case SteamStatsID::tuning_car: return &tuningCarCount;
        case SteamStatsID::wash_car: return &washCarCount;
        case SteamStatsID::paint_car: return &paintCarCount;
        case SteamStatsID::fuel_car: return &fuelCarCount;
        case SteamStatsID::decoration: return &decorationCount;
        case SteamStatsID::drift_score: return &driftScore;
        case SteamStatsID::expertise_car: return &expertiseCarCount;
        case SteamStatsID::sell_metal: return &sellScrapCount;
        case SteamStatsID::expertise_scam: return &expertiseScamCount;
        case SteamStatsID::tow_car: return &towCarCount;
        case SteamStatsID::dragRace_totalRace: return &dragRaceTotalRace;
        case SteamStatsID::dragRace_winCount: return &dragRaceWinCount;
        case SteamStatsID::dragRace_loseCount: return &dragRaceLoseCount;
        case SteamStatsID::dragRace_wonCarCount: return &dragRaceWonCarCount;
    }
    return nullptr;
}

// Splits the text anew on each call, dropping carriage returns and blank lines: "Kaan\r\n\nEce"
// yields Kaan and Ece.
std::string NameContainer::GetRandomName() const {
    std::vector<std::string> lines;
    size_t start = 0;
    // Start may equal the size when the text ends in a newline; substr then gives an empty line,
    // which is skipped, and the loop ends.
    while (start <= randomNames.size()) {
        const size_t end = randomNames.find('\n', start);
        std::string line = randomNames.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (lines.empty()) return {};
    return lines[static_cast<size_t>(Random::Range(0, static_cast<int>(lines.size())))];
}

std::string NameContainer::PlayerName() {
    const std::string& name = Shared().steamName;
    return name.empty() ? "Player" : name;
}

// Built on the first call and kept until the program ends, so references to it can be held.
NameContainer& NameContainer::Shared() {
    static NameContainer container;
    return container;
}
