/*
 * Fills the skill screen from the SkillManager and spends its points on the selected skill.
 * Control runs from Init to a slot's click in SelectSlots, then through the unlock button to
 * UnLockSkill, which redraws everything with UpdateSlots. The manager and the selected slot are
 * held as Ref and looked up again at each use, so a null result ends the action early. Widgets are
 * optional too: an absent one is skipped and the rest still update.
 */
#include "game/frame/skill_panel.h"

#include <string>

#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/skill_manager.h"
#include "game/frame/skill_slot.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void SkillPanel::Start() {
    TellSlots();
    // The button that got the listener is kept in wiredUnlock_, so OnDestroy unhooks that same one
    // even if unlockBttn has been pointed elsewhere since.
    if (Button* b = unlockBttn.get()) {
        unlockListener_ = b->onClick.AddListener([this] { UnLockSkill(); });
        wiredUnlock_ = b;
    }
    if (Button* b = closeBttn.get()) {
        closeListener_ = b->onClick.AddListener([this] { Close(); });
        wiredClose_ = b;
    }
}

void SkillPanel::OnDestroy() {
    if (Button* b = wiredUnlock_.get()) b->onClick.RemoveListener(unlockListener_);
    if (Button* b = wiredClose_.get()) b->onClick.RemoveListener(closeListener_);
}

void SkillPanel::TellSlots() {
    for (const Ref<SkillSlot>& slot : slots)
        if (SkillSlot* s = slot.get()) s->panel = this;
}

void SkillPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null instead of throwing when the argument is empty or
    // holds another type. A stored null pointer is caught by the second test; both cases carry on
    // with no manager.
    const auto* manager = std::any_cast<SkillManager*>(&argument);
    if (!manager || !*manager) Log::Warning("SkillPanel: opened without a skill manager");
    Init(manager ? *manager : nullptr);
}

void SkillPanel::Init(SkillManager* manager) {
    Open();
    manager_ = manager;
    TellSlots();  // the panel may not have started yet when it is first opened
    if (GameObject* box = infoBox.get()) box->SetActive(false);
    UpdateSlots();
}

void SkillPanel::Back() { EventManager::UIEvents.ToGame.Invoke(); }

void SkillPanel::Close() { EventManager::UIEvents.ToGame.Invoke(); }

void SkillPanel::UpdateSlots() {
    SkillManager* manager = manager_.get();
    if (!manager) return;
    const SkillData* data = manager->skills;
    const std::string pointCaption = data ? data->skillPointLocalize : std::string();
    if (Text* t = skillPointText.get())
        t->text = pointCaption + " : " + TQHelper::Color(TQHelper::Bold(std::to_string(manager->skillPoint)), "orange");
    if (Text* t = expCaptionText.get()) t->text = data ? data->expLocalize : std::string();
    for (const Ref<SkillSlot>& slot : slots)
        if (SkillSlot* s = slot.get()) s->UpdateSlot();
    if (Slider* bar = expBar.get()) {
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(manager->nextLevelExp);
        bar->setValue(static_cast<float>(manager->exp), false);
    }
    if (Text* t = expText.get()) t->text = std::to_string(manager->exp);
    if (Text* t = nextLevelExpText.get()) t->text = std::to_string(manager->nextLevelExp);
}

void SkillPanel::SelectSlots(SkillSlot* slot) {
    // A slot without a skill changes nothing: the earlier selection and its box stay.
    if (!slot || !slot->skill) return;
    selected_ = slot;
    const Skill& skill = *slot->skill;
    const SkillManager* manager = manager_.get();
    const SkillData* data = manager ? manager->skills : nullptr;
    if (GameObject* box = infoBox.get()) box->SetActive(true);
    if (Image* i = infoIcon.get()) i->sprite = skill.skillIcon;
    if (Text* t = infoName.get()) t->text = skill.skillName;
    if (Text* t = infoDesc.get()) t->text = skill.skillDesc;
    if (Text* t = infoCost.get()) t->text = std::to_string(skill.skillCost);
    // The price plays no part here. A skill that costs more than the points left keeps its button
    // enabled, and UnLockSkill then returns without a change.
    if (Button* b = unlockBttn.get()) b->interactable = skill.isLock && skill.isOpenable;
    if (Text* t = unlockBttnText.get())
        t->text = data ? (skill.isLock ? data->unlockLocalize : data->alreadyHaveLocalize) : std::string();
}

void SkillPanel::UnLockSkill() {
    SkillManager* manager = manager_.get();
    SkillSlot* slot = selected_.get();
    if (!manager || !slot || !slot->skill) return;
    Skill& skill = *slot->skill;
    // The button is disabled for such a skill; a late click must not charge twice.
    if (!skill.isLock || !skill.isOpenable) return;
    if (manager->skillPoint < skill.skillCost) return;
    // Unlocking and paying come before UpdateSlots so that the redraw shows the new state. With 3
    // points and a cost of 3 the test above passes and 0 are left.
    skill.Unlock();
    manager->RemoveSkillPoint(skill.skillCost);
    UpdateSlots();
    selected_.reset();
    if (AudioSource* s = source.get()) s->Play();
    if (GameObject* box = infoBox.get()) box->SetActive(false);
}
