/*
 * Holds the settings that outlive any one physics world and turns ray and line casts into a single
 * world query. A setter stores its value first and then tells the live world, if there is one; a
 * world made later reads the stored values. Setters also call EnsureHooks, so that an engine reset
 * restores the defaults even if no world was ever created.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"

namespace {
struct Settings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, Physics::kLayerCount> masks;  // bit b of masks[a]: a and b collide
    bool queriesHitTriggers = true;
    Settings() { masks.fill(0xFFFFFFFFu); }
};
Settings& settings() {
    static Settings s;
    return s;
}
bool validLayer(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }

bool hitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && settings().queriesHitTriggers);
}
}  // namespace

glm::vec3 Physics::gravity() { return settings().gravity; }

void Physics::setGravity(const glm::vec3& g) {
    PhysicsWorld::EnsureHooks();
    settings().gravity = g;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->dynamics().setGravity(ToBt(g));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) return;
    PhysicsWorld::EnsureHooks();
    auto& m = settings().masks;
    if (ignore) {
        // Both rows change so the matrix stays symmetric, as lookups read just one: ignoring 3 and
        // 5 clears bit 5 of masks[3] and bit 3 of masks[5].
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    // Bullet asks the filter when a pair starts to overlap, so objects already near each other
    // must re-enter the world; RefilterAll has that done at the next sync.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!validLayer(a) || !validLayer(b)) return false;
    return (settings().masks[a] & (1u << b)) == 0;
}

int Physics::GetLayerCollisionMask(int layer) {
    if (!validLayer(layer)) return 0;
    return static_cast<int>(settings().masks[layer]);
}

bool Physics::queriesHitTriggers() { return settings().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) {
    PhysicsWorld::EnsureHooks();
    settings().queriesHitTriggers = hit;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    const float len = glm::length(direction);
    // The negated comparisons also turn away NaN, which fails every ordered comparison.
    if (!(len > 1e-12f) || !(maxDistance > 0) || !std::isfinite(len)) return false;
    const float d = std::min(maxDistance, kMaxCastDistance);
    // The direction need not be of unit length: (0, 0, 5) with maxDistance 10 ends 10 units away.
    return PhysicsWorld::Get().Cast(origin, origin + direction / len * d, layerMask, hitsTriggers(triggers), &hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    // Equal end points give a zero direction, which Raycast answers with false.
    return Raycast(start, end - start, hit, glm::length(end - start), layerMask, triggers);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask, triggers);
}

void Physics::ResetSettings() { settings() = Settings{}; }
