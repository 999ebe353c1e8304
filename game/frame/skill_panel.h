#pragma once
// The skill tree panel: points, experience bar, the slots, and the information box of the
// selected skill with its unlock button. The interface manager opens it with Init.

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class SkillManager;
class SkillSlot;

class SkillPanel : public Component {
public:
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

    void Init(SkillManager* manager);
    void UpdateSlots();
    void SelectSlots(SkillSlot* slot);
    void UnLockSkill();

    // Panel operations; back and close hand the screen back to the game through the hub.
    void Open();
    void Back();
    void Close();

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
