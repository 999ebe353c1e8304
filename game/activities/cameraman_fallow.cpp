/*
 * Each frame turns the figure by a share of the remaining angle, so it eases toward the target.
 */
#include "game/activities/cameraman_fallow.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

void CameramanFallow::Update() {
    Transform* t = target.get();
    if (!t) return;
    glm::vec3 d = t->position() - transform().position();
    d.y = 0;
    // A target straight above or below leaves no direction to normalize, so the rotation is kept.
    if (glm::dot(d, d) < 1e-10f) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0));
    // At speed 5 a frame of 0.02 s covers a tenth of the remaining turn; the clamp stops a long
    // frame from overshooting.
    const float k = std::clamp(rotationSpeed * Time::deltaTime(), 0.0f, 1.0f);
    transform().setRotation(glm::slerp(transform().rotation(), look, k));
}
