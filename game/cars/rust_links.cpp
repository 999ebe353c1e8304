/*
 * Installs a handler that returns how many blows counted, 0 when the object hit is no wreck or its
 * wreck is already done.
 */
#include "game/cars/rust_links.h"

#include "game/cars/rust_object.h"
#include "game/cars/rust_part_object.h"
#include "game/player/hand_tool_seams.h"
#include "platform/core/game_object.h"

void LinkRustToHammer() {
    HandToolSeams::HitRust = [](GameObject& hit, glm::vec3 point) {
        int pieces = 0;
        if (RustObject* wreck = hit.GetComponent<RustObject>(); wreck && !wreck->isDone) {
            wreck->TakeDamage(point);
            ++pieces;
        }
        if (RustPartObject* panel = hit.GetComponent<RustPartObject>()) {
            // Checked after the body's blow, which may itself have finished the wreck.
            const RustObject* wreck = panel->rust.get();
            if (wreck && !wreck->isDone) {
                panel->Damage(point);
                ++pieces;
            }
        }
        return pieces;
    };
}
