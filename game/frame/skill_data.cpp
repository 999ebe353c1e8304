/*
 * Builds the skill tree from JSON text and answers lookups in it. Load reads the file and Parse
 * converts it in two stages: first into plain records that hold ids and names, then into Skill
 * objects whose links are pointers. Each Skill is owned through a unique_ptr, so the pointers in
 * nextSkill and startSkills stay valid while the skills vector grows. A text that cannot be
 * converted makes Parse return nullptr, which Load turns into an empty asset.
 */
#include "game/frame/skill_data.h"

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"

namespace {

// The file's form: skills and links by id, kinds by name.
struct SkillRecord {
    std::string skillID;
    int skillCost = 1;
    std::string skillIcon;
    std::vector<std::string> nextSkill;

    // Pairs each JSON key with its member for the visitor. A member added to the record also needs
    // a line here, or it is never visited.
    template <class V>
    void Fields(V& v) {
        v("skillID", skillID);
        v("skillCost", skillCost);
        v("skillIcon", skillIcon);
        v("nextSkill", nextSkill);
    }
};

struct ExpRecord {
    std::string expType;
    int point = 0;

    template <class V>
    void Fields(V& v) {
        v("expType", expType);
        v("point", point);
    }
};

struct SkillDataFile {
    // These four repeat the defaults of SkillData, because Parse copies them over that object's
    // own values without a test; the two sets have to be kept equal.
    std::string skillPointID = "skill_skillPoint";
    std::string expID = "skill_exp";
    std::string unlockID = "skill_unlockBttn";
    std::string alreadyHaveID = "skill_alreadyHaveBttn";
    std::vector<SkillRecord> skills;
    std::vector<std::string> startSkills;
    std::vector<ExpRecord> expDatas;
    std::vector<int> levels;

    template <class V>
    void Fields(V& v) {
        v("skillPointID", skillPointID);
        v("expID", expID);
        v("unlockID", unlockID);
        v("alreadyHaveID", alreadyHaveID);
        v("skills", skills);
        v("startSkills", startSkills);
        v("expDatas", expDatas);
        v("levels", levels);
    }
};

}  // namespace

// Does not check for an id already in use; Parse does that before calling. The returned pointer
// stays valid for as long as the entry remains in skills, since only the unique_ptr moves when the
// vector grows.
Skill* SkillData::AddSkill(std::string id, int cost, std::string icon) {
    auto skill = std::make_unique<Skill>();
    skill->skillID = std::move(id);
    skill->skillCost = cost;
    skill->skillIcon = std::move(icon);
    skills.push_back(std::move(skill));
    return skills.back().get();
}

Skill* SkillData::GetSkill(std::string_view id) const {
    for (const auto& skill : skills)
        if (skill->skillID == id) return skill.get();
    return nullptr;
}

const ExpData* SkillData::GetExpData(ExpData_ExpType type) const {
    for (const ExpData& data : expDatas)
        if (data.expType == type) return &data;
    return nullptr;
}

void SkillData::Localize() {
    skillPointLocalize = Localization::Get(skillPointID);
    expLocalize = Localization::Get(expID);
    unlockLocalize = Localization::Get(unlockID);
    alreadyHaveLocalize = Localization::Get(alreadyHaveID);
    for (const auto& skill : skills) skill->Localize();
    for (ExpData& data : expDatas) data.title = Localization::Get(data.TitleKey());
}

std::string SkillData::GetLocalizeKeys() const {
    std::string out = skillPointID + "\n" + expID + "\n" + unlockID + "\n" + alreadyHaveID + "\n";
    for (const auto& skill : skills) out += skill->NameKey() + "\n" + skill->DescKey() + "\n";
    out += "\n";
    for (const ExpData& data : expDatas) out += data.TitleKey() + "\n";
    return out;
}

SkillData& SkillData::Shipped() {
    // Loaded on the first call and kept until the program ends. Load returns an object even when
    // the file is missing or unusable, so the dereference below never meets a null pointer.
    static std::unique_ptr<SkillData> shipped = Load(Application::contentPath() / "skills.json");
    return *shipped;
}

std::unique_ptr<SkillData> SkillData::Load(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Error("SkillData: cannot read " + file.string() + "; no skills loaded");
        return std::make_unique<SkillData>();
    }
    std::string error;
    std::unique_ptr<SkillData> data = Parse(*text, &error);
    if (!data) {
        Log::Error("SkillData: " + file.string() + " is not usable (" + error + "); no skills loaded");
        return std::make_unique<SkillData>();
    }
    return data;
}

std::unique_ptr<SkillData> SkillData::Parse(std::string_view jsonText, std::string* error) {
    SkillDataFile file;
    // Only a failure here gives nullptr, with the reason in error. Single bad entries further down
    // are logged and skipped, and the rest of the tree is still used.
    if (!FromJsonText(jsonText, file, error)) return nullptr;

    auto data = std::make_unique<SkillData>();
    data->skillPointID = file.skillPointID;
    data->expID = file.expID;
    data->unlockID = file.unlockID;
    data->alreadyHaveID = file.alreadyHaveID;
    data->levels = file.levels;

    // Skills first, links once every skill exists.
    std::vector<const SkillRecord*> kept;
    for (const SkillRecord& record : file.skills) {
        // The first entry with an id wins. For the ids a, b, a the third entry is logged and also
        // stays out of kept, so its links are not added to the first a.
        if (record.skillID.empty() || data->GetSkill(record.skillID)) {
            Log::Error("SkillData: skill id \"" + record.skillID + "\" is empty or used twice; left out");
            continue;
        }
        data->AddSkill(record.skillID, record.skillCost, record.skillIcon);
        // Points into file.skills, which is not changed again in this function, so the pointers
        // hold through the link pass.
        kept.push_back(&record);
    }
    for (const SkillRecord* record : kept) {
        Skill* skill = data->GetSkill(record->skillID);
        // Every kept skill exists by now, so a link may name a skill that stands later in the
        // file. An unknown id costs only that one link.
        for (const std::string& id : record->nextSkill) {
            if (Skill* next = data->GetSkill(id))
                skill->nextSkill.push_back(next);
            else
                Log::Error("SkillData: skill \"" + record->skillID + "\" links to unknown skill \"" + id + "\"");
        }
    }
    for (const std::string& id : file.startSkills) {
        if (Skill* start = data->GetSkill(id))
            data->startSkills.push_back(start);
        else
            Log::Error("SkillData: unknown start skill \"" + id + "\"");
    }
    for (const ExpRecord& record : file.expDatas) {
        const std::optional<ExpData_ExpType> type = ExpTypeFromName(record.expType);
        // None is a value of the enumeration but not a kind that can carry points, so an entry
        // naming it is refused like an unknown name.
        if (!type || *type == ExpData_ExpType::None) {
            Log::Error("SkillData: unknown experience kind \"" + record.expType + "\"; left out");
            continue;
        }
        if (data->GetExpData(*type)) {
            Log::Error("SkillData: experience kind \"" + record.expType + "\" given twice; the first is used");
            continue;
        }
        // The title is not set here; Localize fills it from the title key.
        ExpData exp;
        exp.expType = *type;
        exp.point = record.point;
        data->expDatas.push_back(exp);
    }
    return data;
}
