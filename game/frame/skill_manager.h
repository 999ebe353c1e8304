#pragma once
// Experience, level and skill points; saves them with the skill flags and announces gains.
// Each level passed grants one skill point; points unlock skills on the skill panel.

#include <string>
#include <vector>

#include "game/frame/exp_data.h"
#include "game/frame/game_data.h"
#include "game/frame/i_saveable.h"
#include "game/frame/skill_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"

class SkillManager : public Component, public SavedManager<"Skills"> {
public:
    using SkillSave = SkillManager_SkillSave;
    using SkillManagerSaveData = SkillManager_SkillManagerSaveData;

    int skillPoint = 0;
    int level = 0;
    int exp = 0;
    int nextLevelExp = 0;
    bool isDone = false;  // the last level is reached
    // Entry n is the experience needed to pass level n; by default the shipped table.
    std::vector<int> levels;
    SkillData* skills = nullptr;  // by default the shipped asset; must outlive the manager
    SkillManagerSaveData data;

    // Set by the scene builder; each may be empty. The indicator is one of the interface's mini
    // panels, handed over by the builder until the interface manager exists.
    Ref<AudioSource> skillSource;      // played on every gain
    Ref<GameObject> skillPointPanel;   // shown while skill points wait to be spent

    SkillManager();

    // By kind: the points of that kind's experience data. A kind without data is logged and skipped.
    void AddExp(ExpData_ExpType type);
    // By amount (developer panel).
    void AddExp(int amount);
    void AddSkillPoint(int n);
    void RemoveSkillPoint(int n);

    // Developer copy of every localisation key of the skills.
    std::string GetLocalizeKeys() const;

    // ISaveable
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddExpCount(int count);
    void SetNextLevel();
    void ShowIndicator(bool show);

    Localization::ListenerId languageListener_ = 0;
};
