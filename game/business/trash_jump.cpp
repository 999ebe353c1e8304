/*
 * Builds a hop from one tween that runs a progress value from 0 to 1, which the place lambda turns
 * into a position on the arc. JumpLocal and JumpWorld differ only in the space they read and
 * write.
 */
#include "game/business/trash_jump.h"

#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

Tween Jump(Transform& t, glm::vec3 to, float power, float duration, bool local) {
    struct Hop {
        glm::vec3 from{0.0f};
        bool started = false;
        float progress = 0;
    };
    auto hop = std::make_shared<Hop>();
    Transform* moved = &t;
    auto place = [moved, hop, to, power, local](float p) {
        // The start is read on the first step, not at creation, so a piece moved in between does
        // not snap back.
        if (!hop->started) {
            hop->from = local ? moved->localPosition() : moved->position();
            hop->started = true;
        }
        hop->progress = p;
        glm::vec3 at = hop->from + (to - hop->from) * p;
        // With power 2 the lift is 1.5 at p = 0.25, 2 at p = 0.5 and 0 at both ends.
        at.y += power * 4.0f * p * (1.0f - p);
        if (local)
            moved->setLocalPosition(at);
        else
            moved->setPosition(at);
    };
    Tween tween = Tweens::To([hop] { return hop->progress; }, place, 1.0f, duration);
    // The place lambda holds a bare pointer to the transform, so the tween must not outlive the
    // object.
    tween.SetEase(Ease::Linear).SetTarget(t.gameObject());
    return tween;
}

}  // namespace

Tween JumpLocal(Transform& t, glm::vec3 localTo, float power, float duration) {
    return Jump(t, localTo, power, duration, true);
}
Tween JumpWorld(Transform& t, glm::vec3 worldTo, float power, float duration) {
    return Jump(t, worldTo, power, duration, false);
}
