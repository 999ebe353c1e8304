#pragma once

// The machinery behind ToJson/FromJson (platform/core/json.h): a writer and a reader visitor that a
// record's `template <class V> void Fields(V& v)` is called with, and the per-type conversions.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Where a value sits in the record being written ("car.wheels[2].x"); built into text only for a
// warning, so the happy path costs nothing.
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
    bool isIndex = false;

    std::string Text() const;
};

// The double whose shortest text equals the float's shortest text, so 0.7f is written as 0.7.
double FloatForJson(float value);
// Reads a JSON number into a float exactly as it was written; false if it does not fit a float.
bool FloatFromJson(const Json& j, float& out);
void JsonWarnNonFinite(const JsonPath& path);

template <class T> Json JsonWriteValue(const T& value, const JsonPath& path);
// Gives `out` what JsonWriteValue(value) gives, reusing the nodes `out` already holds where their
// shape matches (the same record written over its last writing allocates almost nothing).
template <class T> void JsonWriteOver(const T& value, Json& out, const JsonPath& path);
template <class T> bool JsonReadValue(const Json& j, T& value, const JsonPath& path = JsonPath{});

// A value present but unusable for its field (wrong kind, a fraction or a number out of range for
// an integer): noted for the read in progress (JsonMismatchScope), so that the loader can say which
// field kept its default. Null counts as missing.
void JsonNoteMismatch(const Json& j, const JsonPath& path);

// Collects the mismatches of the reads made on this thread while it lives.
class JsonMismatchScope {
public:
    JsonMismatchScope();
    ~JsonMismatchScope();
    JsonMismatchScope(const JsonMismatchScope&) = delete;
    JsonMismatchScope& operator=(const JsonMismatchScope&) = delete;

    static constexpr std::size_t kKept = 8;  // field names kept; the rest are only counted
    std::vector<std::string> fields;
    std::size_t count = 0;

private:
    JsonMismatchScope* outer_;
};

// Passed to Fields() by ToJson: adds each field to an object, in the order Fields() names them.
class JsonWriter {
public:
    JsonWriter(Json& object, const JsonPath& path) : object_(object.get_ref<Json::object_t&>()), path_(path) {}

    template <class T> void operator()(std::string_view name, const T& value) {
        JsonPath here{&path_, name};
        // A record names each field once, so the key lookup an insert would do is skipped.
        object_.emplace_back(std::string(name), JsonWriteValue(value, here));
    }

private:
    Json::object_t& object_;
    const JsonPath& path_;
};

// Counts a record's fields, so that its object is allocated once.
struct JsonFieldCounter {
    std::size_t count = 0;
    template <class T> void operator()(std::string_view, const T&) { ++count; }
};

// Passed to Fields() by JsonWriteOver: writes each field over the one at its place in the object;
// from the first field that is not where it should be on, the rest are written anew.
class JsonOverWriter {
public:
    JsonOverWriter(Json::object_t& object, const JsonPath& path) : object_(object), path_(path) {}

    template <class T> void operator()(std::string_view name, const T& value) {
        const JsonPath here{&path_, name};
        const auto at = object_.begin() + static_cast<std::ptrdiff_t>(next_);
        if (next_ < object_.size() && at->first == name) {
            JsonWriteOver(value, at->second, here);
        } else {
            if (next_ < object_.size()) object_.erase(at, object_.end());
            object_.emplace_back(std::string(name), JsonWriteValue(value, here));
        }
        ++next_;
    }
    // After the last field: what the object held beyond the record's fields goes.
    void Finish() {
        if (next_ < object_.size()) object_.erase(object_.begin() + static_cast<std::ptrdiff_t>(next_), object_.end());
    }

private:
    Json::object_t& object_;
    const JsonPath& path_;
    std::size_t next_ = 0;
};

// Passed to Fields() by FromJson: each field present with a usable value is set, the rest are left.
class JsonReader {
public:
    JsonReader(const Json::object_t& object, const JsonPath& path) : object_(object), path_(path) {}

    template <class T> void operator()(std::string_view name, T& value) {
        if (const Json* j = Find(name)) {
            const JsonPath here{&path_, name};
            if (!JsonReadValue(*j, value, here)) JsonNoteMismatch(*j, here);
        }
    }

    // Fields usually come in the order they were written: try the next one before searching.
    const Json* Find(std::string_view name) {
        auto begin = object_.begin(), end = object_.end();
        auto next = begin + static_cast<std::ptrdiff_t>(next_);
        if (next != end && next->first == name) {
            ++next_;
            return &next->second;
        }
        for (auto it = begin; it != end; ++it) {
            if (it->first == name) {
                next_ = static_cast<std::size_t>(it - begin) + 1;
                return &it->second;
            }
        }
        return nullptr;
    }

private:
    const Json::object_t& object_;
    const JsonPath& path_;
    std::size_t next_ = 0;
};

// Reads the top level of a tree that is thrown away afterwards: a field that is Json itself takes
// its value out of the tree instead of copying it (a carried sub-record can be most of a save).
class JsonTakingReader {
public:
    explicit JsonTakingReader(Json::object_t& object) : reader_(object, root_) {}

    template <class T> void operator()(std::string_view name, T& value) {
        if constexpr (std::is_same_v<T, Json>) {
            // The tree is not const (see the constructor); the reader only hands out const views.
            if (const Json* j = reader_.Find(name)) value = std::move(const_cast<Json&>(*j));
        } else {
            reader_(name, value);
        }
    }

private:
    JsonPath root_;
    JsonReader reader_;
};

template <class T>
concept JsonRecord = requires(T& record, JsonWriter& writer, JsonReader& reader) {
    record.Fields(writer);
    record.Fields(reader);
};

template <class T> struct JsonIsVector : std::false_type {};
template <class T, class A> struct JsonIsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct JsonIsArray : std::false_type {};
template <class T, std::size_t N> struct JsonIsArray<std::array<T, N>> : std::true_type {};
template <class T> struct JsonIsOptional : std::false_type {};
template <class T> struct JsonIsOptional<std::optional<T>> : std::true_type {};
template <class T> struct JsonIsStringMap : std::false_type {};
template <class T, class C, class A> struct JsonIsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct JsonIsGlmVec : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q> struct JsonIsGlmVec<glm::vec<L, T, Q>> : std::true_type {};
template <class T> struct JsonIsGlmQuat : std::false_type {};
template <class T, glm::qualifier Q> struct JsonIsGlmQuat<glm::qua<T, Q>> : std::true_type {};
template <class> inline constexpr bool kJsonUnsupported = false;

inline constexpr const char* kJsonAxes[] = {"x", "y", "z", "w"};

// std::in_range refuses char types, which are fields like any other integer here.
template <class I> constexpr bool JsonFits(std::uint64_t v) {
    return v <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
}
template <class I> constexpr bool JsonFits(std::int64_t v) {
    if (v >= 0) return JsonFits<I>(static_cast<std::uint64_t>(v));
    return std::is_signed_v<I> && v >= static_cast<std::int64_t>(std::numeric_limits<I>::min());
}

template <class I> bool JsonReadInteger(const Json& j, I& out) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (!JsonFits<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (!JsonFits<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_float()) {
        // A whole number written as 1500.0 is still that number; 12.9 is not an integer.
        double d = j.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) return false;
        if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d >= std::ldexp(1.0, std::numeric_limits<I>::digits))
            return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}

template <class T> Json JsonWriteValue(const T& value, const JsonPath& path) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(value)) {
            JsonWarnNonFinite(path);
            return 0;
        }
        return FloatForJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!std::isfinite(value)) {
            JsonWarnNonFinite(path);
            return 0;
        }
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        JsonFieldCounter counter;
        const_cast<T&>(value).Fields(counter);
        object.template get_ref<Json::object_t&>().reserve(counter.count);
        JsonWriter writer(object, path);
        // Fields() is one template for reading and writing, hence not const; the writer only reads.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else if constexpr (JsonIsVector<T>::value || JsonIsArray<T>::value) {
        Json array = Json::array();
        auto& items = array.template get_ref<Json::array_t&>();
        items.reserve(value.size());
        std::size_t i = 0;
        for (const auto& item : value) items.push_back(JsonWriteValue(item, JsonPath{&path, {}, i++, true}));
        return array;
    } else if constexpr (JsonIsOptional<T>::value) {
        if (!value) return nullptr;
        return JsonWriteValue(*value, path);
    } else if constexpr (JsonIsStringMap<T>::value) {
        Json object = Json::object();
        auto& items = object.template get_ref<Json::object_t&>();
        for (const auto& [key, item] : value) items.emplace_back(key, JsonWriteValue(item, JsonPath{&path, key}));
        return object;
    } else if constexpr (JsonIsGlmVec<T>::value) {
        Json object = Json::object();
        auto& items = object.template get_ref<Json::object_t&>();
        for (glm::length_t i = 0; i < value.length(); ++i)
            items.emplace_back(kJsonAxes[i], JsonWriteValue(value[i], JsonPath{&path, kJsonAxes[i]}));
        return object;
    } else if constexpr (JsonIsGlmQuat<T>::value) {
        // By name: glm's storage order of a quaternion depends on a configuration macro.
        Json object = Json::object();
        auto& items = object.template get_ref<Json::object_t&>();
        items.emplace_back("x", JsonWriteValue(value.x, JsonPath{&path, "x"}));
        items.emplace_back("y", JsonWriteValue(value.y, JsonPath{&path, "y"}));
        items.emplace_back("z", JsonWriteValue(value.z, JsonPath{&path, "z"}));
        items.emplace_back("w", JsonWriteValue(value.w, JsonPath{&path, "w"}));
        return object;
    } else {
        static_assert(kJsonUnsupported<T>, "this field type cannot be written as JSON");
    }
}

template <class T> void JsonWriteOver(const T& value, Json& out, const JsonPath& path) {
    if constexpr (JsonRecord<T>) {
        if (!out.is_object()) out = Json::object();
        JsonOverWriter writer(out.template get_ref<Json::object_t&>(), path);
        const_cast<T&>(value).Fields(writer);  // the writer only reads
        writer.Finish();
    } else if constexpr (JsonIsVector<T>::value || JsonIsArray<T>::value) {
        if (!out.is_array()) out = Json::array();
        auto& items = out.template get_ref<Json::array_t&>();
        items.resize(value.size());
        std::size_t i = 0;
        for (const auto& item : value) {
            JsonWriteOver(item, items[i], JsonPath{&path, {}, i, true});
            ++i;
        }
    } else if constexpr (JsonIsGlmVec<T>::value) {
        if (!out.is_object()) out = Json::object();
        JsonOverWriter writer(out.template get_ref<Json::object_t&>(), path);
        for (glm::length_t i = 0; i < value.length(); ++i) writer(kJsonAxes[i], value[i]);
        writer.Finish();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (out.is_string())
            out.template get_ref<std::string&>() = value;
        else
            out = value;
    } else {
        out = JsonWriteValue(value, path);
    }
}

// Sets `value` from `j` when `j` holds something of the right kind; otherwise leaves it and returns
// false. An element of a list or map that cannot be read becomes a default-constructed element, so
// positions and keys survive.
template <class T> bool JsonReadValue(const Json& j, T& value, const JsonPath& path) {
    if constexpr (std::is_same_v<T, Json>) {
        value = j;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        value = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!JsonReadInteger(j, raw)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return JsonReadInteger(j, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatFromJson(j, value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.is_number()) return false;
        value = j.get<double>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        value = j.template get_ref<const std::string&>();
        return true;
    } else if constexpr (JsonRecord<T>) {
        if (!j.is_object()) return false;
        JsonReader reader(j.template get_ref<const Json::object_t&>(), path);
        value.Fields(reader);
        return true;
    } else if constexpr (JsonIsVector<T>::value) {
        if (!j.is_array()) return false;
        T items;
        items.reserve(j.size());
        std::size_t i = 0;
        for (const Json& e : j) {
            typename T::value_type item{};
            const JsonPath here{&path, {}, i++, true};
            if (!JsonReadValue(e, item, here)) JsonNoteMismatch(e, here);
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (JsonIsArray<T>::value) {
        // Fixed size: as many elements as both have; the rest keep their values.
        if (!j.is_array()) return false;
        for (std::size_t i = 0; i < value.size() && i < j.size(); ++i) {
            const JsonPath here{&path, {}, i, true};
            if (!JsonReadValue(j[i], value[i], here)) JsonNoteMismatch(j[i], here);
        }
        return true;
    } else if constexpr (JsonIsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type item = value ? *value : typename T::value_type{};
        if (!JsonReadValue(j, item, path)) return false;
        value = std::move(item);
        return true;
    } else if constexpr (JsonIsStringMap<T>::value) {
        if (!j.is_object()) return false;
        T items;
        for (const auto& [key, e] : j.items()) {
            typename T::mapped_type item{};
            const JsonPath here{&path, key};
            if (!JsonReadValue(e, item, here)) JsonNoteMismatch(e, here);
            items.insert_or_assign(key, std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (JsonIsGlmVec<T>::value) {
        if (!j.is_object()) return false;
        JsonReader reader(j.template get_ref<const Json::object_t&>(), path);
        for (glm::length_t i = 0; i < value.length(); ++i) reader(kJsonAxes[i], value[i]);
        return true;
    } else if constexpr (JsonIsGlmQuat<T>::value) {
        if (!j.is_object()) return false;
        JsonReader reader(j.template get_ref<const Json::object_t&>(), path);
        reader("x", value.x);
        reader("y", value.y);
        reader("z", value.z);
        reader("w", value.w);
        return true;
    } else {
        static_assert(kJsonUnsupported<T>, "this field type cannot be read from JSON");
    }
}
