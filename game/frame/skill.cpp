/*
 * Unlocks a skill, settling its flags and its successors' before openAction tells the subscribers,
 * and refetches its localized texts.
 */
#include "game/frame/skill.h"

#include "platform/core/localization.h"

void Skill::Unlock() {
    isLock = false;
    isOpenable = false;
    for (Skill* next : nextSkill)
        if (next) next->isOpenable = true;
    openAction.Invoke();
}

void Skill::Localize() {
    skillName = Localization::Get(NameKey());
    skillDesc = Localization::Get(DescKey());
}
