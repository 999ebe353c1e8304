#pragma once
// The whole progress of one game: the root record of the save file and the sub-records that the
// frame's own managers fill. Records nested in a manager live here at global scope as
// Manager_Record so that the manager can alias them (using GameManagerSave = ...) while other
// code includes only this header.
//
// The office, tax, bank and inventory sub-records belong to managers that arrive later; until
// then they are carried as the JSON they were read as and written back unchanged, so no stored
// data is lost. A new record holds the office's default record and an empty object for the rest.

#include <chrono>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/json.h"

// Money and house.
struct GameManager_GameManagerSave {
    int cash = -1;  // -1: never saved, the game starts with the start money
    int isHouseBuy = 0;

    template <class V>
    void Fields(V& v) {
        v("cash", cash);
        v("isHouseBuy", isHouseBuy);
    }
    bool operator==(const GameManager_GameManagerSave&) const = default;
};

struct TimeManager_TimeDataSave {
    int totalDay = 1;
    int day = 1;              // day of the month, 1..30
    int currentDayIndex = 1;  // weekday, 1..7
    int clock = 7;            // whole hour

    template <class V>
    void Fields(V& v) {
        v("totalDay", totalDay);
        v("day", day);
        v("currentDayIndex", currentDayIndex);
        v("clock", clock);
    }
    bool operator==(const TimeManager_TimeDataSave&) const = default;
};

// Both flags are stored inverted: isLock is 1 for an unlocked skill, isOpenable is 1 for a skill
// that cannot be opened.
struct SkillManager_SkillSave {
    int isLock = 0;
    int isOpenable = 0;

    template <class V>
    void Fields(V& v) {
        v("isLock", isLock);
        v("isOpenable", isOpenable);
    }
    bool operator==(const SkillManager_SkillSave&) const = default;
};

struct SkillManager_SkillManagerSaveData {
    int haveData = 0;  // 1 once skills were saved
    int skillPoint = 0;
    int level = 0;
    int exp = 0;
    std::vector<SkillManager_SkillSave> skills;  // one per skill, in the order of the skill table

    template <class V>
    void Fields(V& v) {
        v("haveData", haveData);
        v("skillPoint", skillPoint);
        v("level", level);
        v("exp", exp);
        v("skills", skills);
    }
    bool operator==(const SkillManager_SkillManagerSaveData&) const = default;
};

// The office's record of a new game, every field at its default (defined with the office).
Json DefaultOfficeData();

struct GameData {
    float saveID = 0;  // only the developer save tool sets it; 0 in every written file
    int firstLogin = 0;  // 1 once saved: there is a game to continue
    int isTutorialDone = 0;
    std::string saveDate;  // "dd.MM.yyyy"
    glm::vec3 playerPos{0, 0, 0};
    Json officeData = DefaultOfficeData();
    GameManager_GameManagerSave gameManagerSave;
    Json taxSave = Json::object();
    Json bankSave = Json::object();
    TimeManager_TimeDataSave timeSave;
    Json inventorySave = Json::object();
    SkillManager_SkillManagerSaveData skillSave;

    template <class V>
    void Fields(V& v) {
        v("saveID", saveID);
        v("firstLogin", firstLogin);
        v("isTutorialDone", isTutorialDone);
        v("saveDate", saveDate);
        v("playerPos", playerPos);
        v("officeData", officeData);
        v("gameManagerSave", gameManagerSave);
        v("taxSave", taxSave);
        v("bankSave", bankSave);
        v("timeSave", timeSave);
        v("inventorySave", inventorySave);
        v("skillSave", skillSave);
    }
    bool operator==(const GameData&) const = default;

    // The game's one date format, whatever the system locale: "dd.MM.yyyy".
    static std::string FormatSaveDate(std::chrono::year_month_day date);
    // Today by the local clock, in that format.
    static std::string Today();
};
