#include "game/scenes/scene_data.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {

template <class T>
T Read(const std::filesystem::path& relative) {
    T record;
    const std::filesystem::path file = Application::contentPath() / relative;
    std::string error = "cannot read the file";
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text || !FromJsonText(*text, record, &error)) {
        Log::Error(file.string() + " is not usable (" + error + "); its defaults apply");
        return T{};
    }
    return record;
}

float Positive(float value, float fallback, const char* what) {
    if (std::isfinite(value) && value > 0) return value;
    Log::Error(std::string(what) + " must be more than 0 seconds; " + std::to_string(fallback) + " applies");
    return fallback;
}

}  // namespace

TownManagersData TownManagersData::Shipped() {
    TownManagersData data = Read<TownManagersData>("town/managers.json");
    const TownManagersData defaults;
    data.autoSaveInterval = Positive(data.autoSaveInterval, defaults.autoSaveInterval, "The autosave interval");
    data.busyTimeout = Positive(data.busyTimeout, defaults.busyTimeout, "The saver's busy time-out");
    return data;
}

LoadingScreenData LoadingScreenData::Shipped() {
    LoadingScreenData data = Read<LoadingScreenData>("scenes/loading.json");
    if (data.tipCount < 0 || data.tipCount > 1000) {
        Log::Error("The loading screen's tip count " + std::to_string(data.tipCount) + " is out of range; no tips");
        data.tipCount = 0;
    }
    return data;
}

StoreLinks StoreLinks::Shipped() { return Read<StoreLinks>("services/links.json"); }

InterfaceSoundsData InterfaceSoundsData::Shipped() { return Read<InterfaceSoundsData>("scenes/interface_sounds.json"); }
