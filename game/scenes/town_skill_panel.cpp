/*
 * Turns the skill list into a ready-made but hidden SkillPanel. BuildSkillPanel makes the widgets
 * and hands their pointers to the panel component, and BuildSlot does the same for the SkillSlot
 * of each skill. Texts that depend on the player's progress are created empty here, while titles
 * and skill names are filled in at once. The slots keep pointers to the caller's skills, so the
 * skill data has to outlive the panel.
 */
#include "game/scenes/town_skill_panel.h"

#include <string>

#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "game/frame/skill_panel.h"
#include "game/frame/skill_slot.h"
#include "game/scenes/scene_widgets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace {

// A full row spans 6 * 230 + 200 = 1580 units, which fits the 1700 of the "slots" panel; a higher
// count or a wider step has to be checked against that width.
constexpr int kSlotsPerRow = 7;
const glm::vec2 kSlotSize(200, 110);
const glm::vec2 kSlotStep(230, 150);

Image* Picture(Transform* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    Image* image = SceneWidgets::Add<Image>(parent, name, position, size);
    // The pictures lie over the slot's button, so they must not catch the pointer in its place.
    image->raycastTarget = false;
    return image;
}

// One slot: the button is the slot itself ("slot_" + the skill's id), drawn as its body, icon,
// lock and name.
SkillSlot* BuildSlot(Transform* parent, Skill& skill, glm::vec2 position) {
    Button* button = SceneWidgets::Add<Button>(parent, "slot_" + skill.skillID, position, kSlotSize);
    Transform* t = &button->transform();
    SkillSlot* slot = button->gameObject()->AddComponent<SkillSlot>();
    // Held by address, not copied: the slot refers to the same Skill object as the skill data.
    slot->skill = &skill;
    slot->button = button;
    slot->body = Picture(t, "body", glm::vec2(0), kSlotSize);
    slot->icon = Picture(t, "icon", glm::vec2(0, 15), glm::vec2(56, 56));
    slot->lockImage = Picture(t, "lock", glm::vec2(70, 30), glm::vec2(30, 30))->gameObject();
    slot->nameText = SceneWidgets::MakeText(t, "Text", skill.skillName, glm::vec2(0, -35), glm::vec2(190, 36), 20);
    return slot;
}

}  // namespace

SkillPanel* BuildSkillPanel(Transform* canvas, const SkillData& skills, AudioSource* unlockSound) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "SkillPanel", glm::vec2(0), glm::vec2(1920, 1080));
    SkillPanel* panel = root->AddComponent<SkillPanel>();
    Transform* t = &root->transform();
    SceneWidgets::MakeText(t, "skillTitle", Localization::Get("skill_title"), glm::vec2(0, 480), glm::vec2(800, 60),
                           36);
    panel->skillPointText = SceneWidgets::MakeText(t, "skillPointText", "", glm::vec2(-600, 400), glm::vec2(500, 50));
    panel->expCaptionText = SceneWidgets::MakeText(t, "expCaptionText", "", glm::vec2(-100, 400), glm::vec2(120, 50));
    Slider* bar = SceneWidgets::Add<Slider>(t, "expBar", glm::vec2(200, 400), glm::vec2(400, 30));
    // The bar only displays experience; the player must not be able to drag it.
    bar->interactable = false;
    panel->expBar = bar;
    panel->expText = SceneWidgets::MakeText(t, "expText", "", glm::vec2(450, 400), glm::vec2(100, 50));
    panel->nextLevelExpText = SceneWidgets::MakeText(t, "nextLevelExpText", "", glm::vec2(570, 400), glm::vec2(100, 50));

    GameObject* tree = SceneWidgets::MakePanel(t, "slots", glm::vec2(0, 120), glm::vec2(1700, 500));
    // Centres a full row on x = 0 and puts the first row one step above the middle: -230 * 6 / 2 =
    // -690, so the first slot is at (-690, 150).
    const glm::vec2 first(-kSlotStep.x * (kSlotsPerRow - 1) / 2.0f, kSlotStep.y);
    int index = 0;
    for (const auto& skill : skills.skills) {
        // The remainder gives the column and the integer division the row. Index 8 is column 1,
        // row 1: (-690 + 230, 150 - 150) = (-460, 0). Three rows, 21 skills, stay inside the
        // panel's height of 500; a fourth would be centred at y = -300, below its edge at -250.
        const glm::vec2 at = first + glm::vec2(kSlotStep.x * static_cast<float>(index % kSlotsPerRow),
                                               -kSlotStep.y * static_cast<float>(index / kSlotsPerRow));
        panel->slots.push_back(BuildSlot(&tree->transform(), *skill, at));
        ++index;
    }

    GameObject* info = SceneWidgets::MakePanel(t, "infoBox", glm::vec2(0, -330), glm::vec2(1000, 260));
    Transform* i = &info->transform();
    panel->infoBox = info;
    panel->infoIcon = Picture(i, "infoIcon", glm::vec2(-420, 40), glm::vec2(100, 100));
    panel->infoName = SceneWidgets::MakeText(i, "infoName", "", glm::vec2(0, 90), glm::vec2(700, 50), 30);
    panel->infoDesc = SceneWidgets::MakeText(i, "infoDesc", "", glm::vec2(0, 30), glm::vec2(700, 70), 22);
    panel->infoCost = SceneWidgets::MakeText(i, "infoCost", "", glm::vec2(-420, -50), glm::vec2(100, 50));
    Button* unlock = SceneWidgets::MakeButton(i, "unlockBttn", "", glm::vec2(0, -80), glm::vec2(360, 70), nullptr);
    panel->unlockBttn = unlock;
    // MakeButton returns just the button, so its label is looked up among the children; with
    // several texts the last one would win.
    for (Transform* child : unlock->transform().children())
        if (Text* label = child->gameObject()->GetComponent<Text>()) panel->unlockBttnText = label;
    info->SetActive(false);

    panel->closeBttn = SceneWidgets::MakeButton(t, "closeBttn", Localization::Get("skill_close"), glm::vec2(820, 480),
                                                glm::vec2(200, 60), nullptr);
    panel->source = unlockSound;
    panel->showCursor = true;
    panel->useGamePanel = false;
    root->SetActive(false);
    return panel;
}
