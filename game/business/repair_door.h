#pragma once
// The service building's door: it does not open, it only tells the player so.

#include "game/frame/language_senteces.h"
#include "game/player/i_interactable.h"
#include "platform/core/component.h"

class RepairDoor : public Component, public IInteractable {
public:
    static constexpr float kNoticeSeconds = 2;

    bool isInteractable = true;
    InteractID interactID = InteractID::Enter;
    LanguageSenteces::Senteces senteces = LanguageSenteces::Senteces::next_update_coming;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
};
