#pragma once
// One piece of trash on the dealership grounds. The player picks it up (the inventory carries it
// to a bin), or the employee does. A piece that falls out of the world tells the trash count and
// goes.

#include <string>

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AudioSource;
class Transform;

class TrashObj : public Component, public IInteractable {
public:
    static constexpr float kFallLimit = -5.0f;  // below this height the piece is gone
    static constexpr float kJumpPower = 1.1f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kTurnSeconds = 0.3f;

    bool isInteractable = true;
    InteractID interactID = InteractID::Collect_Trash;
    Ref<AudioSource> clip;  // the pick-up sound
    Ref<GameObject> rightHandIK, leftHandIK;  // where hands hold it, or none

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    // The player takes it: the inventory hears PlayerEvents.CollectTrash.
    void OnInteract() override;

    // Taken into a hand: no longer usable, parented to the hand, its body still, then it hops onto
    // the hand's origin and turns upright. A null hand keeps it where it is (still not usable).
    void SetupCarry(Transform* hand);
    // Let go where it is: usable again, its body free to fall.
    void Release();
    // Its collider off and its body kinematic (carried or thrown), or both back.
    void SetPhysicsActive(bool active);

protected:
    void Update() override;
};
