/*
 * Takes a piece of trash through pick-up, carrying and release, and removes it when it falls out
 * of the world. OnInteract only plays the sound and raises the event; the piece changes hands when
 * SetupCarry is called, and Release reverses that.
 */
#include "game/business/trash_obj.h"

#include "game/business/trash_jump.h"
#include "game/frame/event_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

void TrashObj::OnInteract() {
    if (AudioSource* sound = clip.get()) sound->Play();
    EventManager::PlayerEvents.CollectTrash.Invoke(this);
}

void TrashObj::SetPhysicsActive(bool active) {
    if (Collider* c = GetComponent<Collider>()) c->setEnabled(active);
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->setIsKinematic(!active);
}

void TrashObj::SetupCarry(Transform* hand) {
    isInteractable = false;
    SetPhysicsActive(false);
    if (!hand) return;
    // A tween still running from an earlier move would compete with the hop and turn started
    // below.
    Tweens::Kill(gameObject());
    transform().SetParent(hand, true);
    JumpLocal(transform(), glm::vec3(0.0f), kJumpPower, kJumpSeconds);
    Tweens::RotateLocal(transform(), glm::quat(1, 0, 0, 0), kTurnSeconds);
}

void TrashObj::Release() {
    Tweens::Kill(gameObject());
    transform().SetParent(nullptr, true);
    SetPhysicsActive(true);
    isInteractable = true;
}

void TrashObj::Update() {
    // A piece already being destroyed is skipped, so one fall raises ControlTrash once.
    if (gameObject()->isDestroying() || transform().position().y >= kFallLimit) return;
    EventManager::ControlTrash.Invoke();
    Destroy(gameObject());
}
