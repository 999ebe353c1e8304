#pragma once
// An alarm bell: once set off it rings for a few seconds, or until the player switches it off.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AudioSource;

class HouseAlarm : public Component, public IInteractable {
public:
    static constexpr float kRingSeconds = 5;

    bool isInteractable = false;
    InteractID interactID = InteractID::TrashBox;
    Ref<AudioSource> alarm;
    bool isOpen = false;  // ringing
    float timer = 0;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    // Switches a ringing alarm off.
    void OnInteract() override;

    void Open();
    void Close();

protected:
    void Update() override;
};
