#include "game/ui/dialogue_panel.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"

void DialogueSlot::Init(const std::string& s, bool isLeft) {
    Text* t = text ? text.get() : GetComponentInChildren<Text>(/*includeInactive=*/true);
    if (!t) return;
    t->text = s;
    t->alignment = isLeft ? Text::Align::Left : Text::Align::Right;
}

void DialoguePanel::AddDialogue(const std::string& text, bool isLeft) {
    Transform* under = parent ? &parent->transform() : &transform();
    GameObject* bubble = Templates::Instantiate(slotPrefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), under);
    if (!bubble) return;  // the template's absence is logged by Templates
    DialogueSlot* slot = bubble->GetComponentInChildren<DialogueSlot>(/*includeInactive=*/true);
    if (!slot) {
        Log::Warning("DialoguePanel: the template '" + slotPrefab + "' has no DialogueSlot");
        Destroy(bubble);
        return;
    }
    bubble->transform().SetAsLastSibling();
    slot->Init(text, isLeft);
    lastSlots.push_back(slot);
    bubbles_.push_back(bubble);
    StartCoroutine(UpdatePanel());
}

void DialoguePanel::RemoveAllDialogue() {
    for (const Ref<GameObject>& bubble : bubbles_)
        if (bubble) Destroy(bubble.get());
    bubbles_.clear();
    lastSlots.clear();
}

// Off and on again, so the list is laid out with the new bubble.
Routine DialoguePanel::UpdatePanel() {
    if (VerticalLayoutGroup* group = verticalLayoutGroup.get()) group->setEnabled(false);
    co_await WaitForSeconds{kRelayoutSeconds};
    if (VerticalLayoutGroup* group = verticalLayoutGroup.get()) group->setEnabled(true);
}

// A routine stopped half-way would leave the list without its layout.
void DialoguePanel::OnDisable() {
    if (VerticalLayoutGroup* group = verticalLayoutGroup.get()) group->setEnabled(true);
}
