/*
 * Draws one skill from its isLock and isOpenable flags and hands clicks to the panel. The panel
 * calls UpdateSlot on each redraw; Click does nothing until the panel has stored itself in the
 * slot.
 */
#include "game/frame/skill_slot.h"

#include "game/frame/skill.h"
#include "game/frame/skill_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void SkillSlot::Start() {
    if (Button* b = button.get()) {
        clickListener_ = b->onClick.AddListener([this] { Click(); });
        wiredButton_ = b;
    }
}

void SkillSlot::OnDestroy() {
    if (Button* b = wiredButton_.get()) b->onClick.RemoveListener(clickListener_);
    wiredButton_.reset();
}

void SkillSlot::UpdateSlot() {
    if (!skill) {
        Log::Warning("SkillSlot (" + name() + "): no skill set");
        return;
    }
    const bool locked = skill->isLock;
    const bool closed = locked && !skill->isOpenable;  // locked and not openable
    if (Image* i = icon.get()) {
        i->sprite = skill->skillIcon;
        i->color = closed ? isLockColor : Color::white();
    }
    // The body tells three states apart, the lines only two. A skill with isLock and isOpenable
    // both true gets isOpenableColor on the body, a white icon and no lock image, while its lines
    // stay in isLockColor.
    if (Image* b = body.get()) b->color = !locked ? isOpenColor : (skill->isOpenable ? isOpenableColor : isLockColor);
    for (const Ref<Image>& line : lines)
        if (Image* l = line.get()) l->color = locked ? isLockColor : isOpenColor;
    if (GameObject* lockObject = lockImage.get()) lockObject->SetActive(closed);
    if (Text* t = nameText.get()) t->text = skill->skillName;
}

void SkillSlot::Click() {
    if (SkillPanel* p = panel.get()) p->SelectSlots(this);
}
