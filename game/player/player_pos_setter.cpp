/*
 * Carries whoever walks into the trigger to the target's position and rotation, choosing the way
 * of moving by the kind of body the object has.
 */
#include "game/player/player_pos_setter.h"

#include "game/player/first_person_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

void PlayerPosSetter::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    // The collider may sit on a child, so the movement component is looked for on the object of
    // the body it belongs to.
    if (Rigidbody* body = other->attachedRigidbody()) go = body->gameObject();
    if (go->GetComponent<FirstPersonMovement>()) SetPos(go);
}

void PlayerPosSetter::SetPos(GameObject* player) {
    if (!player) return;
    GameObject* target = newPos.get();
    if (!target) {
        Log::Warning("PlayerPosSetter \"" + gameObject()->name() + "\": no target to move the player to");
        return;
    }
    const glm::vec3 p = target->transform().position();
    const glm::quat r = target->transform().rotation();
    if (CharacterBody* body = player->GetComponent<CharacterBody>()) {
        body->Teleport(p, r);
        return;
    }
    player->transform().SetPositionAndRotation(p, r);
    // Without this, a falling player would arrive still carrying its fall speed.
    if (Rigidbody* rb = player->GetComponent<Rigidbody>()) rb->setVelocity(glm::vec3(0.0f));
}
