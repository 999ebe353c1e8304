#pragma once
// The physics settings and queries game code uses: gravity, the layer collision matrix, ray and
// line casts. Everything here belongs to the engine's one physics world (created on first use,
// cleared by Engine::Reset, which also puts gravity and the matrix back to their defaults).
//
// Layers are GameObject::layer, 0 to 31. Bodies and colliders on two layers whose pair is ignored
// neither collide nor report contacts or triggers. Queries take a mask of layers (bit n = layer n).

#include <glm/glm.hpp>

#include "platform/physics/physics_types.h"

class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;
    // A cast longer than this is cut to it.
    static constexpr float kMaxCastDistance = 100000.0f;

    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& g);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that `layer` collides with, as a mask.
    static int GetLayerCollisionMask(int layer);

    // Whether queries see triggers when they say UseGlobal (default true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    // The nearest collider on the mask that the ray meets within maxDistance. A zero direction
    // hits nothing. Colliders added since the last step are seen; poses are those of the last step
    // (or of creation).
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kMaxCastDistance, int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kMaxCastDistance,
                        int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider between two points.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Back to gravity (0, -9.81, 0), every layer pair colliding, triggers hit by queries.
    static void ResetSettings();
};
