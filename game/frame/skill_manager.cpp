/*
 * Turns experience into levels and levels into skill points, and moves both between the game and
 * its save. Requests arrive through the SkillEvents hooks that are registered while the component
 * is enabled. Both AddExp forms announce the gain and pass the amount to AddExpCount, which may
 * raise the level and then grants a point through AddSkillPoint. The lock flags live in the Skill
 * objects of the SkillData asset, so Load and Save read and write them there.
 */
#include "game/frame/skill_manager.h"

#include <limits>

#include "game/frame/event_manager.h"
#include "game/frame/time_seams.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

// Experience and points come from the developer panel too: a sum past the int range stays at its end.
static int AddClamped(int a, int b) {
    int sum = 0;
    // The builtin returns true when the sum does not fit. That can happen only if both numbers
    // have the same sign, so the sign of b tells which end was passed: the largest int plus 1
    // stays the largest int.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

// The level table is copied, so changing this manager's levels leaves the asset untouched.
SkillManager::SkillManager() : skills(&SkillData::Shipped()) { levels = skills->levels; }

void SkillManager::Awake() {
    if (skills) skills->Localize();
    // Sets the first threshold from the table; nextLevelExp starts as 0, which any experience
    // would reach.
    SetNextLevel();
}

void SkillManager::OnEnable() {
    // Hooks are registered under this, the same key OnDisable uses to remove them, so a hook added
    // here needs its Remove there.
    EventManager::SkillEvents.SkillManager.Add(this, [this] { return this; });
    EventManager::SkillEvents.AddExp.Add(this, [this](ExpData_ExpType type) { AddExp(type); });
    EventManager::SkillEvents.AddExpByInt.Add(this, [this](int amount) { AddExp(amount); });
    EventManager::SkillEvents.AddSkillPoint.Add(this, [this](int n) { AddSkillPoint(n); });
    languageListener_ = Localization::AddLanguageChangedListener([this] {
        if (skills) skills->Localize();
    });
}

void SkillManager::OnDisable() {
    EventManager::SkillEvents.SkillManager.Remove(this);
    EventManager::SkillEvents.AddExp.Remove(this);
    EventManager::SkillEvents.AddExpByInt.Remove(this);
    EventManager::SkillEvents.AddSkillPoint.Remove(this);
    Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

void SkillManager::AddExp(ExpData_ExpType type) {
    const ExpData* expData = skills ? skills->GetExpData(type) : nullptr;
    if (!expData) {
        Log::Error("SkillManager: no experience data for \"" + std::string(ExpTypeName(type)) + "\" (" +
                   std::to_string(static_cast<int>(type)) + "); no experience added");
        return;
    }
    const int points = expData->point;  // the notification may change the asset's texts
    EventManager::NewNotification.Invoke(
        expData->title + " (+" + std::to_string(points) + " " + skills->expLocalize + ")", 4.0f);
    AddExpCount(points);
}

void SkillManager::AddExp(int amount) {
    const std::string expText = skills ? skills->expLocalize : std::string();
    EventManager::NewNotification.Invoke("(+" + std::to_string(amount) + " " + expText + ") ", 4.0f);
    AddExpCount(amount);
}

void SkillManager::AddExpCount(int count) {
    if (AudioSource* source = skillSource.get()) source->Play();
    exp = AddClamped(exp, count);
    // One level at most per addition; the surplus completes the next level at the next addition.
    if (!isDone && exp >= nextLevelExp) {
        // With levels of 100 and 200, level 0 and 90 exp, adding 250 gives 340: level 1 is reached
        // and 240 stays. Adding 10 more makes 250, which passes the 200, leaves 50 and sets
        // isDone, as level now equals the table's size.
        level += 1;
        AddSkillPoint(1);
        // Must come before SetNextLevel, which replaces nextLevelExp with the threshold of the
        // following level.
        exp -= nextLevelExp;
        if (level == static_cast<int>(levels.size()))
            isDone = true;
        else
            SetNextLevel();
    }
}

void SkillManager::AddSkillPoint(int n) {
    skillPoint = AddClamped(skillPoint, n);
    const std::string pointText = skills ? skills->skillPointLocalize : std::string();
    EventManager::NewNotification.Invoke("+" + std::to_string(n) + " " + pointText, 2.0f);
    ShowIndicator(true);
}

void SkillManager::RemoveSkillPoint(int n) {
    skillPoint = AddClamped(skillPoint, -n);
    // The indicator stays while points remain: from 2 points, removing 1 keeps it and removing 2
    // hides it.
    if (skillPoint <= 0) ShowIndicator(false);
}

std::string SkillManager::GetLocalizeKeys() const { return skills ? skills->GetLocalizeKeys() : std::string(); }

void SkillManager::SetNextLevel() {
    const int count = static_cast<int>(levels.size());
    // Level must not be negative here; Load corrects a saved one before calling. Past the table's
    // end 300 stands in as the threshold, but isDone is then true and AddExpCount no longer
    // compares against it. An empty table counts as done at once.
    nextLevelExp = level < count ? levels[static_cast<std::size_t>(level)] : 300;
    isDone = level >= count;
}

void SkillManager::ShowIndicator(bool show) {
    if (GameObject* panel = skillPointPanel.get()) panel->SetActive(show);
}

void SkillManager::Load(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("loading skills");
    data = gameData.skillSave;
    skillPoint = data.skillPoint;
    level = data.level;
    exp = data.exp;
    if (level < 0) {
        Log::Error("SkillManager: saved level " + std::to_string(level) + " is not valid; starting from level 0");
        level = 0;
    }
    if (skills) {
        const std::vector<SkillSave>& saved = data.skills;
        for (std::size_t i = 0; i < skills->skills.size(); ++i) {
            Skill& skill = *skills->skills[i];
            // Saved entries are matched to skills by position, not by id, so the order of skills
            // in the asset must stay stable. If 5 entries were saved and there are now 7 skills,
            // the last two start locked and not openable.
            if (data.haveData == 1 && i < saved.size()) {
                // Stored inverted: 1 means unlocked, and 1 means not openable.
                skill.isLock = saved[i].isLock != 1;
                skill.isOpenable = saved[i].isOpenable != 1;
            } else {
                skill.isLock = true;
                skill.isOpenable = false;
            }
        }
        // Has to follow the loop, which has just overwritten isOpenable for every skill.
        for (Skill* start : skills->startSkills)
            if (start) start->isOpenable = true;
    }
    // Unset, the employee's wash skill is left as saved.
    if (Skill* washable = SkillSeams::EmployeeWashableSkill()) washable->isOpenable = true;
    Log::Info("loading all skills is done");
    Log::Info("loading skill exp");
    // The threshold and isDone are not saved; they are worked out again from the restored level.
    SetNextLevel();
    // Points saved unspent still wait to be spent.
    ShowIndicator(skillPoint > 0);
    Log::Info("loading skill exp is done");
    Log::Info("loading skills is done");
}

void SkillManager::Save(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("saving skills");
    SkillManagerSaveData record;
    record.haveData = 1;
    record.skillPoint = skillPoint;
    record.level = level;
    record.exp = exp;
    if (skills) {
        for (const auto& skill : skills->skills) {
            SkillSave entry;
            // An unlocked skill is stored as 1, and Load's test 1 != 1 gives isLock false again.
            // Entries are added in the order of skills, which Load relies on.
            entry.isLock = skill->isLock ? 0 : 1;
            entry.isOpenable = skill->isOpenable ? 0 : 1;
            record.skills.push_back(entry);
        }
    }
    gameData.skillSave = record;
    data = record;
    Log::Info("saving skills is done");
}
