#pragma once
// A bed the player sleeps in: using it runs the night's sleep and the summary, and the bed cannot
// be used again for a short while. Its exit point is where a continued game without a saved
// position puts the player (the container's bed, or the house's once the house is bought).

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class CanvasGroup;
class GameObject;
class TimeManager;

class Bed : public Component, public IInteractable {
public:
    bool isInteractable = true;
    Ref<TimeManager> timeManager;  // taken from the hub when the scene starts
    Ref<GameObject> exitPoint;     // its transform is where a player waking here stands
    Ref<CanvasGroup> canvasGroup;
    int minSleepTime = 15;  // seconds before the bed can be used again

    InteractID Interact_ID() const override { return InteractID::Sleep; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

protected:
    void Start() override;
};
