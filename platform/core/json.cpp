#include "platform/core/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

namespace {

thread_local JsonMismatchScope* g_mismatches = nullptr;

std::string Shortened(std::string text) {
    if (text.size() <= kJsonMaxErrorLength) return text;
    std::size_t cut = kJsonMaxErrorLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    text.resize(cut);
    return text + "...";
}

}  // namespace

JsonMismatchScope::JsonMismatchScope() : outer_(g_mismatches) { g_mismatches = this; }
JsonMismatchScope::~JsonMismatchScope() { g_mismatches = outer_; }

void JsonNoteMismatch(const Json& j, const JsonPath& path) {
    JsonMismatchScope* scope = g_mismatches;
    if (!scope || j.is_null()) return;
    if (scope->count++ < JsonMismatchScope::kKept) {
        try {
            scope->fields.push_back(path.Text());
        } catch (...) {
            // Out of memory: the count still tells.
        }
    }
}

void JsonReportMismatches(const JsonMismatchScope& scope, std::string_view source) {
    if (scope.count == 0) return;
    std::string line = "Json: ";
    line += source.empty() ? std::string_view("a record") : source;
    line += scope.count == 1 ? ": a field holds a value it cannot take and keeps its default:"
                             : ": " + std::to_string(scope.count) + " fields hold values they cannot take and keep their defaults:";
    for (std::size_t i = 0; i < scope.fields.size(); ++i) line += (i ? ", '" : " '") + scope.fields[i] + "'";
    if (scope.count > scope.fields.size()) line += ", ...";
    Log::Warning(line);
}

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
    // Whole numbers below 2^24 are exact in both types and print alike: no text round trip (a
    // save is mostly prices, counts and zeros).
    if (std::fabs(value) < 16777216.0f && value == std::trunc(value)) return value;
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
    // Whole numbers below 2^24 are exact as floats: the text would give the same.
    if (std::fabs(d) < 16777216.0 && d == std::trunc(d)) {
        out = static_cast<float>(d);
        return true;
    }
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

void JsonReportWriteFailure(const char* what) { Log::Error(std::string("Json: could not write: ") + what); }

std::string Dump(const Json& j, int indent) {
    try {
        return j.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        JsonReportWriteFailure(e.what());
        return "null";
    }
}

// nlohmann's own serializer (what Json::dump uses), so that values come out exactly as dump()
// writes them; it appends to the text unbuffered, so the writer's own characters can go between.
struct JsonTextWriter::Output {
    explicit Output(std::string& out)
        : serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' ', Json::error_handler_t::replace) {}
    nlohmann::detail::serializer<Json> serializer;
};

JsonTextWriter::JsonTextWriter(std::string& out, int indent) : out_(out), output_(std::make_unique<Output>(out)), indent_(indent) {}

JsonTextWriter::~JsonTextWriter() = default;

// The layout of dump(): {"a":1,"b":2} without an indent, else one field a line.
void JsonTextWriter::Key(std::string_view name) {
    out_ += empty_ ? '{' : ',';
    empty_ = false;
    if (indent_ >= 0) {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(indent_), ' ');
    }
    out_ += '"';
    out_ += name;
    out_ += indent_ >= 0 ? "\": " : "\":";
}

void JsonTextWriter::Value(const Json& value) {
    const bool pretty = indent_ >= 0;
    const auto step = static_cast<unsigned>(pretty ? indent_ : 0);
    output_->serializer.dump(value, pretty, false, step, step);
}

void JsonTextWriter::Close() {
    if (empty_) {
        out_ += "{}";
        return;
    }
    if (indent_ >= 0) out_ += '\n';
    out_ += '}';
}

bool JsonNestedDeeperThan(std::string_view text, int maxDepth) {
    // What each byte is to the scan; most are nothing and are passed over in a tight loop.
    enum : unsigned char { kOther, kQuote, kOpen, kClose };
    static constexpr std::array<unsigned char, 256> kKind = [] {
        std::array<unsigned char, 256> kind{};
        kind['"'] = kQuote;
        kind['['] = kind['{'] = kOpen;
        kind[']'] = kind['}'] = kClose;
        return kind;
    }();
    int depth = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        const unsigned char kind = kKind[*p++];
        if (kind == kOther) continue;
        if (kind == kQuote) {  // to the closing quote, over escaped characters
            while (p != end) {
                const unsigned char c = *p++;
                if (c == '"') break;
                if (c == '\\' && p != end) ++p;
            }
        } else if (kind == kOpen) {
            if (++depth > maxDepth) return true;
        } else {
            --depth;
        }
    }
    return false;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (text.size() > kJsonMaxBytes) {
        if (error)
            *error = "the text is too large (" + std::to_string(text.size()) + " bytes; at most " +
                     std::to_string(kJsonMaxBytes) + ")";
        return std::nullopt;
    }
    if (JsonNestedDeeperThan(text, kJsonMaxDepth)) {
        if (error) *error = "the text is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.data(), text.data() + text.size());
    } catch (const std::exception& e) {
        if (error) *error = Shortened(e.what());
        return std::nullopt;
    }
}
