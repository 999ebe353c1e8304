#pragma once
// An unlockable skill. Other parts read isLock to choose between two prices or durations (while
// locked: the worse one) and subscribe to openAction to apply the skill when it is unlocked.

#include <string>
#include <vector>

#include "game/frame/hooks.h"

class Skill {
public:
    std::string skillID;
    std::string skillName;  // text of "skill_" + id
    std::string skillDesc;  // text of "skill_" + id + "Desc"
    int skillCost = 1;      // skill points
    std::string skillIcon;  // sprite name
    bool isLock = true;      // not unlocked yet
    bool isOpenable = false; // may be unlocked now
    std::vector<Skill*> nextSkill;  // become openable when this one is unlocked
    Action<> openAction;            // raised when it is unlocked

    Skill() = default;
    Skill(const Skill&) = delete;  // other skills point at this one
    Skill& operator=(const Skill&) = delete;

    void Unlock();
    void Localize();

    std::string NameKey() const { return "skill_" + skillID; }
    std::string DescKey() const { return "skill_" + skillID + "Desc"; }
};
