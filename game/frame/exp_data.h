#pragma once
// Experience: the kinds of job that give points and the points each gives.
//
// The kind is declared opaque by the hub, so it lives at global scope (unscoped, int based);
// write it as ExpData::ExpType::sellCar.

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class ExpData_ExpType : int {
    None = 0,
    clearOneDirty = 1,
    clearOneCar = 2,
    buyCar = 3,
    sellCar = 4,
    throwOneTrash = 5,
    clearAllOffice = 6,
    upgradeOffice1 = 7,
    upgradeOffice2 = 8,
    upgradeSecurity1 = 9,
    upgradeSecurity2 = 10,
    upgradeSecurity3 = 11,
    upgradeTowSlot1 = 12,
    upgradeTowSlot2 = 13,
    upgradeTowSlot3 = 14,
};

inline constexpr std::array<std::string_view, 15> kExpTypeNames = {
    "None",          "clearOneDirty",    "clearOneCar",      "buyCar",           "sellCar",
    "throwOneTrash", "clearAllOffice",   "upgradeOffice1",   "upgradeOffice2",   "upgradeSecurity1",
    "upgradeSecurity2", "upgradeSecurity3", "upgradeTowSlot1", "upgradeTowSlot2", "upgradeTowSlot3",
};

// "" for a number with no member.
constexpr std::string_view ExpTypeName(ExpData_ExpType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(kExpTypeNames.size()) ? kExpTypeNames[static_cast<std::size_t>(index)]
                                                                           : std::string_view();
}

constexpr std::optional<ExpData_ExpType> ExpTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kExpTypeNames.size(); ++i)
        if (kExpTypeNames[i] == name) return static_cast<ExpData_ExpType>(i);
    return std::nullopt;
}

// One per kind of job.
struct ExpData {
    using ExpType = ExpData_ExpType;

    ExpType expType = ExpType::None;
    int point = 0;      // points granted (design time)
    std::string title;  // text of "exp_" + the kind's name

    std::string TitleKey() const { return "exp_" + std::string(ExpTypeName(expType)); }
};
