#pragma once
// A police officer who brings the papers of a car: shown with a car's name, he hands the papers
// over when the player talks to him and then fades away downwards.

#include <string>
#include <vector>

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

class BoxCollider;
class Renderer;

class Police : public Component, public IInteractable {
public:
    static constexpr const char* kCutoffHeight = "_Cutoff_Height";

    bool isInteractable = true;
    std::string carName;
    std::vector<Ref<Renderer>> renderers;
    Ref<BoxCollider> collider;
    float materialValue = 3;  // the height below which the officer is drawn

    InteractID Interact_ID() const override { return InteractID::Talk; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

    // Shows the officer with the papers of `name`.
    void Init(const std::string& name);

protected:
    void OnDestroy() override { fade_.Kill(); }

private:
    void WriteMaterials();
    Tween fade_;
};
