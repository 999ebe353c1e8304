/*
 * Counts blows against a drawn total, throws out scrap for each, and runs the wreck's end once
 * that total is reached.
 */
#include "game/cars/rust_object.h"

#include <algorithm>

#include "game/cars/rust_metal_part.h"
#include "game/frame/tq_helper.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

void RustObject::Awake() {
    // Drawn when the wreck is made, so a wreck placed in a running town gets its total too.
    totalMetalpart = Random::Range(kTotalRange.x, kTotalRange.y + 1);
}

void RustObject::SpawnMetalPart(glm::vec3 point) {
    if (isDone) return;
    // Counted before the template is looked up, so a wreck without scrap templates still comes to
    // its end.
    ++currentMetalPart;
    const std::string piece = TQHelper::GetRandomItemToList(metalParts);
    if (!piece.empty()) {
        if (GameObject* go = Templates::Instantiate(piece, point))
            if (RustMetalPart* part = go->GetComponent<RustMetalPart>()) part->Jump();
    } else {
        Log::Warning("RustObject: " + gameObject()->name() + " has no scrap template; the piece is lost");
    }
    if (currentMetalPart >= totalMetalpart) Done();
}

bool RustObject::TakeDamageToPart(int shape, glm::vec3 point) {
    // Comes first, so a panel blow counts toward the total like any other, and may finish the
    // wreck.
    SpawnMetalPart(point);
    if (shape < 0) return true;
    if (static_cast<std::size_t>(shape) >= blendWeights.size()) blendWeights.resize(static_cast<std::size_t>(shape) + 1, 0);
    float& weight = blendWeights[static_cast<std::size_t>(shape)];
    // Five blows of 20 fill the weight: the fourth leaves 80 and returns true, the fifth reaches
    // 100 and returns false.
    weight = std::clamp(weight + kDentPerBlow, 0.0f, 100.0f);
    return weight < 100;
}

void RustObject::Done() {
    if (isDone) return;
    // Set at once, so blows during the delay and the sinking throw out nothing more. The object
    // goes about 6 seconds later: 1 of waiting and 5 of sinking.
    isDone = true;
    Log::Info("RustObject: " + gameObject()->name() + " is scrapped");
    if (!doneEffect.empty()) Templates::Instantiate(doneEffect, transform().position());
    Invoke(
        [this] {
            Transform& t = transform();
            GameObject* wreck = gameObject();
            Tweens::Move(t, t.position() - glm::vec3(0, kSinkDepth, 0), kSinkSeconds).OnComplete([wreck] {
                Destroy(wreck);
            });
        },
        kSinkDelay);
}
