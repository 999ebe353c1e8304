#pragma once
// The skill tree panel: points, experience bar, the slots, and the information box of the
// selected skill with its unlock button. One of the interface manager's panels (state Skill): the
// skill key opens it with Init, given the skill manager; escape and close go back to play.

#include <any>
#include <vector>

#include "platform/audio/audio_source.h"
#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class SkillManager;
class SkillSlot;

class SkillPanel : public UI_PanelBase {
public:
    SkillPanel() { id = State::Skill; }

    // Set by the scene builder; each may be empty.
    Ref<Text> skillPointText;
    Ref<Text> expCaptionText;
    Ref<Slider> expBar;
    Ref<Text> expText;
    Ref<Text> nextLevelExpText;
    std::vector<Ref<SkillSlot>> slots;
    Ref<GameObject> infoBox;
    Ref<Image> infoIcon;
    Ref<Text> infoName;
    Ref<Text> infoDesc;
    Ref<Text> infoCost;
    Ref<Button> unlockBttn;
    Ref<Text> unlockBttnText;
    Ref<Button> closeBttn;
    Ref<AudioSource> source;  // played on an unlock

    // The interface manager's opening: the argument is the SkillManager* (none: the panel opens
    // empty and unlocks nothing).
    void Init(const std::any& argument) override;
    void Init(SkillManager* manager);
    void UpdateSlots();
    void SelectSlots(SkillSlot* slot);
    void UnLockSkill();

    // Back and close hand the screen back to the game through the hub.
    void Back() override;
    void Close() override;

    SkillSlot* selected() const { return selected_.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TellSlots();

    Ref<SkillManager> manager_;
    Ref<SkillSlot> selected_;
    int unlockListener_ = 0, closeListener_ = 0;
    Ref<Button> wiredUnlock_, wiredClose_;
};
