#pragma once
// A pile of dirt on the grounds, cleared in one go: experience, the tutorial's trash step, and a
// puff of dust left behind.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AudioSource;

class BigTrash : public Component, public IInteractable {
public:
    bool isInteractable = true;
    InteractID interactID = InteractID::Collect_Trash;
    Ref<AudioSource> clip;
    Ref<GameObject> particleSystem;  // the dust, or none

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
};
