/*
 * Throws a scrap piece clear of its wreck and later lets the player collect it once.
 */
#include "game/cars/rust_metal_part.h"

#include "game/frame/event_manager.h"
#include "game/player/player_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

void RustMetalPart::Jump() {
    BoxCollider* box = GetComponent<BoxCollider>();
    // The collider is off for openTime seconds, so the piece can leave the wreck without bumping
    // into it.
    if (box) box->setEnabled(false);
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        const float x = Random::Range(-rightSpeed, rightSpeed);
        const float z = Random::Range(-rightSpeed, rightSpeed) * mainSpeed;
        // VelocityChange ignores mass, so the fields act as speeds: by default 4 up and up to 1.5
        // either way along x and z.
        body->AddForce(glm::vec3(x, speed, z), ForceMode::VelocityChange);
    }
    if (box) Invoke([box] { box->setEnabled(true); }, openTime);
}

void RustMetalPart::OnInteract() {
    if (!isInteractable) return;
    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    // Returns before the flag is cleared, so the piece can be tried again later.
    if (!inventory) {
        Log::Warning("RustMetalPart: there is no inventory; the piece stays");
        return;
    }
    isInteractable = false;  // one piece, however fast the clicks
    inventory->AddMetal();
    Destroy(gameObject());
}
