#pragma once
// Walks the player's body from the move, run and jump actions: each physics step the body's
// velocity becomes its own rotation applied to the move input times the speed, keeping the fall;
// a jump pushes it up when the probe says it stands on ground. The body object is the hub's
// PlayerEvents.Player.

#include <glm/vec2.hpp>

#include "game/frame/hooks.h"
#include "game/player/input_reader.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class CharacterBody;
class DrunkMode;
class FirstPersonAudio;
class FirstPersonLook;
class GroundCheck;
class Tablet;

class FirstPersonMovement : public Component {
public:
    using Context = InputActionCallbackContext;

    Ref<CharacterBody> rigidbody;  // the physics body; the one on this object when unset
    glm::vec2 moveInput{0};
    InputReader* input = &InputReader::Shared();
    Ref<FirstPersonLook> look;         // found in the children when unset
    Ref<FirstPersonAudio> audio;       // found in the children when unset
    Ref<DrunkMode> drunkMode;          // the walking view's drunk look
    bool isLock = false;
    float speed = 5;
    bool canRun = true;
    float runSpeed = 9;
    bool inputRun = false;
    float jumpStrength = 2;
    Ref<GroundCheck> groundCheck;  // found in the children at start
    bool IsRunning = false;        // the last physics step ran
    Action<> Jumped;

    // Locks or frees movement and looking; the body is kinematic exactly while locked.
    void LockPlayer(bool value);
    // Locked while a tablet is given, free with none.
    void LockPlayer(Tablet* tablet);
    bool IsLockMovement() const { return isLock; }

    void GetMoveInput(const Context& c);
    void GetRunInput(const Context& c);
    void GetJumpInput(const Context& c);

protected:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void FindParts();
};
