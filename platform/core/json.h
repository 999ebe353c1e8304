#pragma once

// Records as JSON (nlohmann::ordered_json, so fields keep the order a record declares them in).
//
// A record lists its fields once, in order, with a member template used for both directions:
//     struct Foo {
//         int a = 1; float b = 0.5f; std::vector<Bar> bars;
//         template <class V> void Fields(V& v) { v("a", a); v("b", b); v("bars", bars); }
//     };
// Field types: bool, integers, float, double, std::string, enums (as their integer), records,
// std::vector, std::array, std::optional (null/missing = empty), glm vectors and quaternions
// ({"x","y","z","w"}), std::map<std::string, T>, and Json itself (carried as it stands).

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json_fields.h"

using Json = nlohmann::ordered_json;

// Floats are written in the float's shortest form (0.7f -> 0.7) and read back exactly. Non-finite
// numbers are written as 0 with a warning naming the field.
template <class T> Json ToJson(const T& record) {
    return JsonWriteValue(record, JsonPath{});
}

// Tolerant: a missing, null or wrong-typed field keeps its current value, as does an integer field
// given a fraction or a number out of its range; unknown fields are ignored. Never throws. Fields
// that were present but unusable are logged in one warning naming `source` (the file) and them.
template <class T> void FromJson(const Json& j, T& record, std::string_view source = {});

// Never throws: invalid UTF-8 in strings is written as U+FFFD.
std::string Dump(const Json& j, int indent = -1);

// What ParseJson accepts. Copying, writing and comparing JSON recurse once per level of nesting,
// so a deeper text would overflow the stack; a bigger one costs many times its size in memory.
inline constexpr int kJsonMaxDepth = 256;
inline constexpr std::size_t kJsonMaxBytes = 64u * 1024 * 1024;
inline constexpr std::size_t kJsonMaxErrorLength = 200;  // a parse error past this is shortened

// Never throws; on failure `error` (if given) tells why, in at most about kJsonMaxErrorLength
// characters. A text past kJsonMaxBytes or nested deeper than kJsonMaxDepth is refused unread.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
// True when `text` opens more than `maxDepth` arrays or objects inside each other.
bool JsonNestedDeeperThan(std::string_view text, int maxDepth);

template <class T> std::string ToJsonText(const T& record, int indent = -1) {
    return Dump(ToJson(record), indent);
}

// False (with `error`) when the text is not JSON or its top level is not the kind `T` needs
// (an object for a record); the record is then untouched. Unusable fields are logged as FromJson
// does.
template <class T>
bool FromJsonText(std::string_view text, T& record, std::string* error = nullptr, std::string_view source = {});

// Reports an exception that escaped reading (out of memory); keeps the templates below small.
void JsonReportReadFailure(const char* what, std::string* error);
// Logs the fields a read could not use, once, naming the source.
void JsonReportMismatches(const JsonMismatchScope& scope, std::string_view source);

template <class T> void FromJson(const Json& j, T& record, std::string_view source) {
    try {
        JsonMismatchScope mismatches;
        JsonReadValue(j, record);
        JsonReportMismatches(mismatches, source);
    } catch (const std::exception& e) {
        JsonReportReadFailure(e.what(), nullptr);
    } catch (...) {
        JsonReportReadFailure("unknown exception", nullptr);
    }
}

template <class T> bool FromJsonText(std::string_view text, T& record, std::string* error, std::string_view source) {
    std::optional<Json> j = ParseJson(text, error);
    if (!j) return false;
    try {
        JsonMismatchScope mismatches;
        if (JsonReadValue(*j, record)) {
            JsonReportMismatches(mismatches, source);
            return true;
        }
        if (error) *error = std::string("unexpected JSON ") + j->type_name() + " at the top level";
        return false;
    } catch (const std::exception& e) {
        JsonReportReadFailure(e.what(), error);
    } catch (...) {
        JsonReportReadFailure("unknown exception", error);
    }
    return false;
}
