#pragma once
// One skill on the skill panel: its look follows the skill's flags; a click selects it.

#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class Skill;
class SkillPanel;

class SkillSlot : public Component {
public:
    Skill* skill = nullptr;  // from the skill asset, which outlives the slot
    Ref<SkillPanel> panel;   // learned when the panel starts

    // Set by the scene builder; each may be empty.
    Ref<Image> body;
    Ref<Image> icon;
    Ref<GameObject> lockImage;
    Ref<Text> nameText;  // the skill's name in the current language
    std::vector<Ref<Image>> lines;  // connections to the next skills
    Ref<Button> button;
    Color isOpenColor{0.3f, 0.8f, 0.35f, 1};
    Color isOpenableColor{0.95f, 0.75f, 0.2f, 1};
    Color isLockColor{0.4f, 0.4f, 0.4f, 1};

    void UpdateSlot();
    void Click();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int clickListener_ = 0;
    Ref<Button> wiredButton_;
};
