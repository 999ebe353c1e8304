#pragma once
// Enumerations of the cars and the body-part entry every car record lists.
//
// The body-part types belong to the Car component, which is not written yet; they live here at
// global scope as Car_Inner and the Car class will alias them (using CarPartID = Car_CarPartID;).
// Every enum is scoped because several share member names (None, Low, High, ABS...), which would
// clash in one scope. Saves store them as their numbers.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Body parts.
enum class Car_CarPartID : int {
    None = 0,
    Body = 1,
    FrontBumper = 2,
    BackBumper = 3,
    FrontLeftFender = 4,
    FrontRightFender = 5,
    BackLeftFender = 6,
    BackRightFender = 7,
    FrontLeftDoor = 8,
    FrontRightDoor = 9,
    BackLeftDoor = 10,
    BackRightDoor = 11,
    Hood = 12,
    Roof = 13,
    Trunk = 14,
};

enum class Car_CarPartState : int {
    None = 0,
    Original = 1,
    Changed = 2,  // damaged
    Painted = 3,
};

enum class Car_DamageType : int {
    None = 0,
    Low = 1,
    High = 2,
};

// One body part of one car. Copies of a record share these entries (the lists are new).
struct Car_CarPart {
    Car_CarPartID id = Car_CarPartID::None;
    Car_CarPartState state = Car_CarPartState::None;

    friend bool operator==(const Car_CarPart&, const Car_CarPart&) = default;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("state", state);
    }
};

// Driven wheels, numbered as the vehicle controller's wheel-type choice, which the car hands it.
enum class VehicleWheelType : int {
    FWD = 0,
    RWD = 1,
    AWD = 2,
    BIASED = 3,
};

// Member names by value, for texts, localisation keys and the catalogue file. An enum opts in with
// a specialisation holding `names`, indexed by value (values run from 0 without gaps).
template <class E>
struct CarEnumTraits;

template <class E>
constexpr std::string_view CarEnumName(E value) {
    const auto& names = CarEnumTraits<E>::names;
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

template <class E>
constexpr bool CarEnumIsKnown(E value) {
    return static_cast<int>(value) >= 0 &&
           static_cast<std::size_t>(value) < CarEnumTraits<E>::names.size();
}

template <class E>
constexpr std::optional<E> CarEnumFromName(std::string_view name) {
    const auto& names = CarEnumTraits<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <>
struct CarEnumTraits<Car_CarPartID> {
    static constexpr std::array<std::string_view, 15> names = {
        "None",          "Body",          "FrontBumper",    "BackBumper",      "FrontLeftFender",
        "FrontRightFender", "BackLeftFender", "BackRightFender", "FrontLeftDoor", "FrontRightDoor",
        "BackLeftDoor",  "BackRightDoor", "Hood",           "Roof",            "Trunk",
    };
};

template <>
struct CarEnumTraits<Car_CarPartState> {
    static constexpr std::array<std::string_view, 4> names = {"None", "Original", "Changed", "Painted"};
};

template <>
struct CarEnumTraits<Car_DamageType> {
    static constexpr std::array<std::string_view, 3> names = {"None", "Low", "High"};
};

template <>
struct CarEnumTraits<VehicleWheelType> {
    static constexpr std::array<std::string_view, 4> names = {"FWD", "RWD", "AWD", "BIASED"};
};
