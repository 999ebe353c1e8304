/*
 * Shipped loads on its first call and hands out that same object from then on, so a later edit of
 * the file shows only in the next run.
 */
#include "game/frame/data_container.h"

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

const DataContainer& DataContainer::Shipped() {
    static const DataContainer shipped = Load(Application::contentPath() / "tuning.json");
    return shipped;
}

DataContainer DataContainer::Load(const std::filesystem::path& file) {
    DataContainer data;
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Error("DataContainer: cannot read " + file.string() + "; using the default tuning");
        return data;
    }
    std::string error;
    if (!FromJsonText(*text, data, &error, file.string())) {
        Log::Error("DataContainer: " + file.string() + " is not usable (" + error + "); using the default tuning");
        // A fresh object, so that whatever FromJsonText wrote into data before failing is dropped.
        return DataContainer{};
    }
    return data;
}
