/*
 * Passes each blow to the wreck, which keeps the dent weight, then shows the result on the panel.
 */
#include "game/cars/rust_part_object.h"

#include <algorithm>

#include "game/cars/rust_object.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void RustPartObject::Awake() { fullScale_ = transform().localScale(); }

void RustPartObject::Damage(glm::vec3 point) {
    RustObject* wreck = rust.get();
    if (!wreck) return;
    if (!wreck->TakeDamageToPart(id, point)) {
        gameObject()->SetActive(false);
        return;
    }
    // The dent shows as a flatter panel.
    const float weight = static_cast<std::size_t>(id) < wreck->blendWeights.size() ? wreck->blendWeights[id] : 0;
    // Scales from the full size kept by Awake, so dents do not multiply: weight 20 gives 0.84 of
    // the height, weight 80 gives 0.36.
    glm::vec3 scale = fullScale_;
    scale.y *= std::max(0.2f, 1 - weight / 125.0f);
    transform().setLocalScale(scale);
}
