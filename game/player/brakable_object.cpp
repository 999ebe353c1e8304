/*
 * Releases the listed pieces by turning their kinematic state off, skipping references that no
 * longer resolve.
 */
#include "game/player/brakable_object.h"

#include "game/frame/tq_helper.h"
#include "platform/physics/rigidbody.h"

void BrakableObject::Broke() {
    for (const Ref<Rigidbody>& body : rigidbodies)
        if (Rigidbody* b = body.get()) b->setIsKinematic(false);
}

void BrakableObject::Broke2() {
    for (const Ref<Rigidbody>& body : rigidbodies) {
        Rigidbody* b = body.get();
        if (!b) continue;
        // Released before the push, because a kinematic body does not react to forces.
        b->setIsKinematic(false);
        b->AddForce({TQHelper::GetRandomFloatByVector2(sideForce), TQHelper::GetRandomFloatByVector2(upForce),
                     TQHelper::GetRandomFloatByVector2(sideForce)});
    }
}
