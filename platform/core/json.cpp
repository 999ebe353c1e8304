#include "platform/core/json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

std::string JsonPath::Text() const {
    std::vector<const JsonPath*> steps;
    for (const JsonPath* p = this; p && p->parent; p = p->parent) steps.push_back(p);
    std::string text;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const JsonPath& step = **it;
        if (step.isIndex) {
            text += '[' + std::to_string(step.index) + ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.name;
        }
    }
    return text.empty() ? std::string("(top level)") : text;
}

double FloatForJson(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, result);
    return result;
}

bool FloatFromJson(const Json& j, float& out) {
    if (j.is_number_integer()) {
        out = j.is_number_unsigned() ? static_cast<float>(j.get<std::uint64_t>())
                                     : static_cast<float>(j.get<std::int64_t>());
        return true;
    }
    if (!j.is_number_float()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    // Going through the decimal text rounds once, as the float was written, where double -> float
    // would round twice.
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, d);
    float f = 0;
    auto parsed = std::from_chars(text, written.ptr, f);
    if (parsed.ec == std::errc()) {
        if (!std::isfinite(f)) return false;  // beyond the float range (libstdc++ gives inf here)
        out = f;
        return true;
    }
    if (std::fabs(d) > 1.0) return false;  // out of range on the large side
    out = static_cast<float>(d);  // below the smallest float: as close as a float gets
    return true;
}

void JsonWarnNonFinite(const JsonPath& path) {
    Log::Warning("Json: field '" + path.Text() + "' is not a finite number; wrote 0");
}

void JsonReportReadFailure(const char* what, std::string* error) {
    Log::Error(std::string("Json: reading stopped: ") + what);
    if (error) *error = what;
}

std::string Dump(const Json& j, int indent) {
    try {
        return j.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error(std::string("Json: could not write: ") + e.what());
        return "null";
    }
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.data(), text.data() + text.size());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
