/*
 * Probes for ground each frame, through the character body above when there is one and otherwise
 * with a ray straight down, and hands the step library of the surface found to the audio.
 */
#include "game/player/ground_check.h"

#include "game/player/first_person_audio.h"
#include "game/player/footsteps_obj.h"
#include "platform/core/game_object.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"

void GroundCheck::Start() {
    body_ = GetComponentInParent<CharacterBody>();
    if (!audio) {
        Transform* up = transform().parent();
        audio = up ? up->gameObject()->GetComponentInChildren<FirstPersonAudio>() : GetComponent<FirstPersonAudio>();
    }
}

void GroundCheck::Update() { Probe(); }

void GroundCheck::Probe() {
    const bool was = isGrounded;
    Collider* under = nullptr;
    if (CharacterBody* body = body_.get()) {
        // Passed on at each probe, so a changed distance reaches the body too.
        body->groundProbeDistance = distance;
        isGrounded = body->isGrounded();
        under = isGrounded ? body->groundCollider() : nullptr;
    } else {
        RaycastHit hit;
        isGrounded = Physics::Raycast(transform().position(), glm::vec3(0, -1, 0), hit, distance, groundLayers,
                                      QueryTriggerInteraction::Ignore);
        under = isGrounded ? hit.collider : nullptr;
    }
    ground_ = under;
    if (under) {
        FootstepsObj* surface = under->gameObject()->GetComponentInParent<FootstepsObj>();
        // A surface without a library leaves the last one in use.
        if (surface && surface->library)
            if (FirstPersonAudio* a = audio.get()) a->SetLibrary(surface->library);
    }
    // Raised only on the change from air to ground, and last, so listeners already see the new
    // ground state and step library.
    if (isGrounded && !was) Grounded.Invoke();
}
