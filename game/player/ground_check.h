#pragma once
// The player's ground probe, at the feet. Each frame it looks straight down: through the walking
// body's own probe when it sits under a CharacterBody, else with a ray of `distance` of its own.
// isGrounded follows what it finds; ground that carries a FootstepsObj hands its library to the
// first-person audio; landing raises Grounded.

#include "game/frame/hooks.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/physics.h"

class CharacterBody;
class Collider;
class FirstPersonAudio;

class GroundCheck : public Component {
public:
    float distance = 0.15f;
    bool isGrounded = true;
    Ref<FirstPersonAudio> audio;  // the audio it informs; found in the parent's tree when unset
    int groundLayers = Physics::kAllLayers;  // for the ray of its own

    Action<> Grounded;  // raised when the probe finds ground again

    // The collider under the feet as of the last probe, or nullptr.
    Collider* ground() const { return ground_.get(); }

    // Runs the probe now (also every frame).
    void Probe();

protected:
    void Start() override;
    void Update() override;

private:
    Ref<CharacterBody> body_;
    Ref<Collider> ground_;
};
