#pragma once
// Using things by looking at them. Every frame while the player walks (and has no tablet in hand)
// a ray of 5 m goes from the camera through the centre of the screen; a usable IInteractable on
// the collider it meets becomes the target: the cross-hair grows and the prompt shows the interact
// key with the target's localised verb ("interact_" + the lower-case InteractID name). The
// interact action uses the target and hides the prompt.
//
// The target is held by a checked handle: one destroyed (or being destroyed) in the meantime is
// dropped, never used.

#include "game/player/i_interactable.h"
#include "game/player/input_reader.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/physics.h"

class Camera;
class InputDisplayer;
class Text;

class PlayerInteract : public Component {
public:
    static constexpr float kInteractDistance = 5;

    InputReader* input = &InputReader::Shared();
    int interactLayer = Physics::kAllLayers;  // the ray's layers
    int carLayer = 0;                         // the car-trigger layer, left out of the ray
    Ref<GameObject> crossHair;
    float bigCross = 1.5f;
    float smallCross = 1;
    Ref<Camera> cam;
    // The prompt and its verb (its third child's text). Taken from the interface manager at
    // start when there is one, else as the scene set them.
    Ref<InputDisplayer> keyPanel;
    Ref<Text> keyText;

    // The object under the cross-hair, or nullptr (also once it is destroyed).
    IInteractable* triggerInteract() const;

    void ClickInteract();
    void InteractRaycast();
    void OpenInteractPanel();
    void CloseInteractPanel();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool HoldsTablet() const;
    bool Held() const { return held_ != nullptr; }

    Ref<Component> heldOwner_;  // the component behind the target, watched for its end
    IInteractable* held_ = nullptr;
};
