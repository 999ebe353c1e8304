#pragma once
// A sliding door between two local positions. SetOpen and SetClose record where it stands now as
// the open or the closed position (for placing it in a scene).

#include <glm/vec3.hpp>

#include "game/player/i_interactable.h"
#include "platform/core/component.h"

class SecurityOfficeDoor : public Component, public IInteractable {
public:
    bool isInteractable = true;
    InteractID interactID = InteractID::Open;
    bool isOpen = false;
    glm::vec3 openPos{0.0f};
    glm::vec3 closePos{0.0f};
    float duration = 1;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
    void GoOpen();
    void GoClose();
    void SetOpen();
    void SetClose();
};
