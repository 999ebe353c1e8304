#pragma once
// The skill tree asset: the skills in save order with their links, the skills openable from the
// start, the points of each kind of job, the level table, and the four interface texts of the
// skill panel. The shipped one is data/skills.json.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/exp_data.h"
#include "game/frame/skill.h"

class SkillData {
public:
    std::string skillPointID = "skill_skillPoint";
    std::string expID = "skill_exp";
    std::string unlockID = "skill_unlockBttn";
    std::string alreadyHaveID = "skill_alreadyHaveBttn";
    std::string skillPointLocalize;
    std::string expLocalize;
    std::string unlockLocalize;
    std::string alreadyHaveLocalize;

    std::vector<std::unique_ptr<Skill>> skills;  // save order; the skills stay where they are
    std::vector<ExpData> expDatas;
    std::vector<Skill*> startSkills;
    std::vector<int> levels;  // the level table a SkillManager starts with

    SkillData() = default;
    SkillData(const SkillData&) = delete;
    SkillData& operator=(const SkillData&) = delete;

    // Appends a skill (builders and tests); returns it.
    Skill* AddSkill(std::string id, int cost, std::string icon = std::string());
    Skill* GetSkill(std::string_view id) const;  // nullptr when there is none
    const ExpData* GetExpData(ExpData_ExpType type) const;  // nullptr when there is none

    // Re-reads the four texts, every skill's name and description and every experience title.
    void Localize();
    // Developer copy: the four keys, each skill's two keys, an empty line, the experience keys;
    // one per line.
    std::string GetLocalizeKeys() const;

    // The shipped asset, read once (not localised: SkillManager does that).
    static SkillData& Shipped();
    // A missing or unusable file is logged and gives an empty asset. Entries that cannot be used
    // (unknown link, unknown kind, a second skill with the same id) are logged and left out.
    static std::unique_ptr<SkillData> Load(const std::filesystem::path& file);
    static std::unique_ptr<SkillData> Parse(std::string_view jsonText, std::string* error = nullptr);
};
