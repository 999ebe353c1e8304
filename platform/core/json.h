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
#include <memory>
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
// Logs what stopped a write (out of memory); the text written is then "null", as Dump gives.
void JsonReportWriteFailure(const char* what);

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

// Writes the record's fields into `object` (made an object if it is not one) as ToJson writes them:
// a field it holds already is written over in place, reusing the nodes of the same shape, a new one
// is added at the end, and keys the record does not know stay where they are.
template <class T> void ToJsonOver(const T& record, Json& object) {
    if (!object.is_object()) object = Json::object();
    const JsonPath root;
    auto merge = [&](std::string_view name, const auto& value) {
        JsonWriteOver(value, object[std::string(name)], JsonPath{&root, name});
    };
    const_cast<T&>(record).Fields(merge);  // only read
}

// Writes the text of a record one field at a time: the same text as Dump(ToJson(record), indent),
// but a field that is Json itself (a carried sub-record, possibly large) is written where it lies
// instead of being copied into a whole tree first. Field names are plain identifiers.
class JsonTextWriter {
public:
    JsonTextWriter(std::string& out, int indent);
    ~JsonTextWriter();
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    template <class T> void operator()(std::string_view name, const T& value) {
        Key(name);
        if constexpr (std::is_same_v<T, Json>) {
            Value(value);
        } else {
            const JsonPath root;
            Value(JsonWriteValue(value, JsonPath{&root, name}));
        }
    }
    void Close();  // after the last field

private:
    void Key(std::string_view name);
    void Value(const Json& value);

    struct Output;
    std::string& out_;
    std::unique_ptr<Output> output_;
    int indent_;
    bool empty_ = true;
};

// `expectedSize` (when known, as the last save's size) saves growing the text step by step.
template <class T> std::string ToJsonText(const T& record, int indent = -1, std::size_t expectedSize = 0) {
    if constexpr (JsonRecord<T>) {
        std::string text;
        try {
            text.reserve(expectedSize);
            JsonTextWriter writer(text, indent);
            const_cast<T&>(record).Fields(writer);  // the writer only reads
            writer.Close();
            return text;
        } catch (const std::exception& e) {
            JsonReportWriteFailure(e.what());
            return "null";
        }
    } else {
        return Dump(ToJson(record), indent);
    }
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
        bool read = false;
        if constexpr (JsonRecord<T>) {
            if (j->is_object()) {
                JsonTakingReader reader(j->template get_ref<Json::object_t&>());
                record.Fields(reader);
                read = true;
            }
        } else {
            read = JsonReadValue(*j, record);
        }
        if (read) {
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
