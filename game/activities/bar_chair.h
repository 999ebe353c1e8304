#pragma once
// A bar chair: the player takes a seat (the walking player hidden, the chair's view shown) and
// gets up again with E; or a patron sits on it, and then the player cannot.

#include <string>

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform_ref.h"

class Transform;

class BarChair : public Component, public IInteractable {
public:
    InteractID interactID = InteractID::Sit;
    bool isInteractable = true;
    Ref<GameObject> cam;  // the seated view
    bool onInteract = false;
    TransformRef sitPoint;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable && !onInteract; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
    void StandUp();
    // Seats a patron built from that template (replacing any already there); none empties the
    // chair for the player. A chair the player sits on is left alone.
    void SitAI(const std::string& patronTemplate);
    // The patron on the chair, or nullptr.
    GameObject* Patron() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool justSat_ = false;
};
