#pragma once
// The dealership's bin. Using it throws away the trash the player carries; the employee throws
// his pieces in the same way, for no experience. A second after each throw the bin asks for the
// trash count, so the notice and the clean-office experience follow.

#include <glm/gtc/quaternion.hpp>

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AudioSource;
class TrashObj;
class Transform;

class TrashBox : public Component, public IInteractable {
public:
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kReportDelay = 1.0f;

    bool isInteractable = true;
    InteractID interactID = InteractID::TrashBox;
    Ref<GameObject> cover;  // the lid (its hinge)
    glm::quat closeRot{1, 0, 0, 0}, openRot{1, 0, 0, 0};  // local rotations of the lid
    Ref<AudioSource> clip;  // the throw
    Ref<GameObject> point;  // where thrown trash lands (else the bin itself)

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    // The inventory throws what it carries (PlayerEvents.TrashToBox).
    void OnInteract() override;

    // The piece hops into the bin and is gone; experience for a throw unless the employee threw it.
    // A null piece only opens the lid.
    void ThrowTrash(TrashObj* trash, bool byEmployee);
};
