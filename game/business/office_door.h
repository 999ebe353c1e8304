#pragma once
// The office's front door: opening it opens the business for customers, closing it closes it.
// The door leaf swings and the office's state line follows.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AudioSource;
class Office;
class Transform;

class OfficeDoor : public Component, public IInteractable {
public:
    static constexpr float kOpenAngle = 90;  // degrees about y
    static constexpr float kSwingSeconds = 0.5f;

    bool isInteractable = true;
    InteractID interactID = InteractID::Open_Office;
    Ref<Office> office;  // else the hub's
    bool isOpen = false;
    // The stand-in for the door's animator: the leaf turns open or shut on the "open" flag.
    Ref<GameObject> anim;
    Ref<AudioSource> source;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
    void Open();
    void Close();

protected:
    void Start() override;

private:
    void SetDoor(bool open);
    void SetAnimOpen(bool open, bool instantly);
};
