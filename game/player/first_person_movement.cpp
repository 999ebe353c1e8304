/*
 * The move and run callbacks only store input, which FixedUpdate turns into velocity, while a jump
 * acts at once in its own callback. The callbacks are registered under this object as key, so
 * OnDisable removes just what OnEnable added. Start finds the parts before it starts the audio,
 * whose Init subscribes to Jumped. LockPlayer holds the movement, the look and the physics body
 * together.
 */
#include "game/player/first_person_movement.h"

#include "game/activities/drunk_manager.h"
#include "game/activities/drunk_mode.h"
#include "game/frame/event_manager.h"
#include "game/player/first_person_audio.h"
#include "game/player/first_person_look.h"
#include "game/player/ground_check.h"
#include "platform/core/game_object.h"
#include "platform/physics/character_body.h"

void FirstPersonMovement::OnEnable() {
    EventManager::PlayerEvents.Player = gameObject();
    if (!input) return;
    input->playerInput.playerMove.Add(this, [this](const Context& c) { GetMoveInput(c); });
    input->playerInput.playerRun.Add(this, [this](const Context& c) { GetRunInput(c); });
    input->playerInput.playerJump.Add(this, [this](const Context& c) { GetJumpInput(c); });
}

void FirstPersonMovement::OnDisable() {
    if (!input) return;
    input->playerInput.playerMove.Remove(this);
    input->playerInput.playerRun.Remove(this);
    input->playerInput.playerJump.Remove(this);
}

void FirstPersonMovement::FindParts() {
    // Only empty references are filled, so parts set beforehand are kept and the method can be
    // called repeatedly.
    if (!rigidbody) rigidbody = GetComponent<CharacterBody>();
    if (!groundCheck) groundCheck = GetComponentInChildren<GroundCheck>();
    if (!look) look = GetComponentInChildren<FirstPersonLook>();
    if (!audio) audio = GetComponentInChildren<FirstPersonAudio>();
}

void FirstPersonMovement::Start() {
    FindParts();
    EventManager::PlayerEvents.MyTransform.Invoke(&transform());
    // From now on the walking view's drunk look is selected each time it is enabled again.
    if (DrunkMode* mode = drunkMode.get()) {
        DrunkManager::SelectDrunkMode.Invoke(mode);
        mode->addEnableToDrunkManager = true;
    }
    if (FirstPersonAudio* a = audio.get()) a->Init();
}

void FirstPersonMovement::GetMoveInput(const Context& c) { moveInput = c.ReadValue<glm::vec2>(); }

// Any phase other than performed, such as the release of the key, clears the flag.
void FirstPersonMovement::GetRunInput(const Context& c) { inputRun = c.performed(); }

void FirstPersonMovement::GetJumpInput(const Context& c) {
    if (!c.performed() || isLock) return;  // a locked player does not jump, nor sound like it
    CharacterBody* body = rigidbody.get();
    if (!body) return;
    GroundCheck* probe = groundCheck.get();
    // Only a probe that reports no ground blocks the jump; with no probe at all it goes ahead.
    if (probe && !probe->isGrounded) return;
    // The default strength of 2 passes an upward vector of length 200.
    body->Jump(glm::vec3(0, 1, 0) * 100.0f * jumpStrength);
    // Raised only after the body was told to jump, so a refused jump makes no sound.
    Jumped.Invoke();
}

void FirstPersonMovement::FixedUpdate() {
    if (isLock) return;
    CharacterBody* body = rigidbody.get();
    if (!body) return;
    IsRunning = canRun && inputRun;
    const float s = IsRunning ? runSpeed : speed;
    const glm::vec3 v = body->velocity();
    // The vertical speed is carried over, or each step would cancel the fall and any jump. An
    // unrotated body with input (0, 1) at speed 5 gets (0, v.y, 5).
    body->SetVelocity(body->transform().rotation() * glm::vec3(s * moveInput.x, 0, s * moveInput.y) +
                      glm::vec3(0, v.y, 0));
}

void FirstPersonMovement::LockPlayer(bool value) {
    FindParts();  // may come before Start
    isLock = value;
    if (FirstPersonLook* l = look.get()) l->isLock = value;
    if (CharacterBody* body = rigidbody.get()) body->SetLocked(value);
}

void FirstPersonMovement::LockPlayer(Tablet* tablet) { LockPlayer(tablet != nullptr); }
