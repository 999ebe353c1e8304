/*
 * Gathers the scene's static box colliders as world-space boxes for the mesh build, and gives the
 * corner computation that obstacles use too.
 */
#include "platform/nav/nav_build_input.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

std::array<glm::vec3, 8> NavBuildInput::Box::corners() const {
    std::array<glm::vec3, 8> out;
    const glm::vec3 half = size * 0.5f;
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 sign((k & 1) ? 1.0f : -1.0f, (k & 2) ? 1.0f : -1.0f, (k & 4) ? 1.0f : -1.0f);
        out[k] = center + rotation * (sign * half);
    }
    return out;
}

NavBuildInput NavBuildInput::FromStaticColliders(float walkableTopMax, NavBuildSettings settings) {
    NavBuildInput input;
    input.settings = settings;
    for (BoxCollider* c : FindObjectsOfType<BoxCollider>()) {
        // A body's colliders move; while a scene is being built its bodies are not registered
        // yet, so the parent chain is asked rather than attachedRigidbody().
        if (!c->enabled() || c->isTrigger || c->GetComponentInParent<Rigidbody>()) continue;
        const Transform& t = c->transform();
        Box box;
        box.center = t.TransformPoint(c->center);
        // Mirroring scales are negative, and a negative extent would turn the box inside out, so
        // only the magnitude is kept.
        box.size = glm::abs(c->size.get() * t.lossyScale());
        box.rotation = t.rotation();
        // The top is the highest corner, which matters for tilted boxes: a 2 x 2 x 2 box rolled 45
        // degrees reaches about 1.41 above its center, not 1.
        float top = box.center.y;
        for (const glm::vec3& p : box.corners()) top = std::max(top, p.y);
        box.walkable = top <= walkableTopMax;
        input.boxes.push_back(box);
    }
    return input;
}
