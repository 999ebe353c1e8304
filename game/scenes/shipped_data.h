#pragma once
// Reads one design-time record of the town's places from the content folder. A missing or
// unusable file is logged under the place's name and gives the record's built-in values, so a
// broken data file never keeps the town from being built.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

template <class T>
T ReadShippedData(std::string_view who, const std::filesystem::path& relative) {
    T data;
    const std::filesystem::path file = Application::contentPath() / relative;
    const std::optional<std::string> text = Files::ReadAll(file);
    std::string error;
    if (!text) {
        Log::Error(std::string(who) + ": cannot read " + file.string() + "; the built-in values are used");
    } else if (!FromJsonText(*text, data, &error, file.string())) {
        Log::Error(std::string(who) + ": " + file.string() + " is not valid (" + error +
                   "); the built-in values are used");
        data = T{};
    }
    return data;
}
