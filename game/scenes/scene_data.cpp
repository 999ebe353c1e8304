/*
 * Loads the scene builders' records through ReadShippedData, then checks the two manager times and
 * the tip count before a builder sees them.
 */
#include "game/scenes/scene_data.h"

#include <cmath>
#include <string>

#include "game/scenes/shipped_data.h"
#include "platform/core/log.h"

namespace {

float Positive(float value, float fallback, const char* what) {
    // Infinity would pass the second test alone and give an interval that never runs out, hence
    // isfinite.
    if (std::isfinite(value) && value > 0) return value;
    Log::Error(std::string(what) + " must be more than 0 seconds; " + std::to_string(fallback) + " applies");
    return fallback;
}

}  // namespace

TownManagersData TownManagersData::Shipped() {
    TownManagersData data = ReadShippedData<TownManagersData>("TownManagers", "town/managers.json");
    // A fresh record still holds its member initialisers, 300 and 30 seconds, so the fallbacks
    // need no second copy of those numbers.
    const TownManagersData defaults;
    data.autoSaveInterval = Positive(data.autoSaveInterval, defaults.autoSaveInterval, "The autosave interval");
    data.busyTimeout = Positive(data.busyTimeout, defaults.busyTimeout, "The saver's busy time-out");
    return data;
}

LoadingScreenData LoadingScreenData::Shipped() {
    LoadingScreenData data = ReadShippedData<LoadingScreenData>("LoadingScreen", "scenes/loading.json");
    // Both ends are accepted: 1000 stays, while 1001 or -1 becomes 0 and not the nearest limit.
    if (data.tipCount < 0 || data.tipCount > 1000) {
        Log::Error("The loading screen's tip count " + std::to_string(data.tipCount) + " is out of range; no tips");
        data.tipCount = 0;
    }
    return data;
}

StoreLinks StoreLinks::Shipped() { return ReadShippedData<StoreLinks>("StoreLinks", "services/links.json"); }

InterfaceSoundsData InterfaceSoundsData::Shipped() {
    return ReadShippedData<InterfaceSoundsData>("InterfaceSounds", "scenes/interface_sounds.json");
}
