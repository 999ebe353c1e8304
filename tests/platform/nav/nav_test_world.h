#pragma once
// Small worlds for navigation tests: static boxes placed as a scene would place them, and the
// mesh built from the scene's colliders.

#include <string>

#include <glm/glm.hpp>

#include "platform/core/game_object.h"
#include "platform/nav/nav_build_input.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/collider.h"

namespace navtest {

// Walkable boxes end at this height or below.
constexpr float kWalkableTop = 0.5f;

inline GameObject* StaticBox(const std::string& name, glm::vec3 center, glm::vec3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(center);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

// A floor whose top is at y = 0.
inline GameObject* Floor(glm::vec2 center, glm::vec2 size, const std::string& name = "Floor") {
    return StaticBox(name, {center.x, -0.25f, center.y}, {size.x, 0.5f, size.y});
}

// A 40 x 40 floor around the origin with a wall 2 wide, 12 long (along z) across its middle.
inline void FloorWithWall() {
    Floor({0, 0}, {40, 40});
    StaticBox("Wall", {0, 1.5f, 0}, {2, 3, 12});
}

inline bool BuildFromScene() { return NavMesh::Build(NavBuildInput::FromStaticColliders(kWalkableTop)); }

// Distance on the ground plane from p to a box standing axis-aligned at center with size.
inline float GroundDistanceToBox(glm::vec3 p, glm::vec3 center, glm::vec3 size) {
    const glm::vec2 d = glm::max(glm::abs(glm::vec2(p.x - center.x, p.z - center.z)) - glm::vec2(size.x, size.z) * 0.5f,
                                 glm::vec2(0.0f));
    return glm::length(d);
}

// The smallest ground distance from the box over points every 5 cm along the path.
inline float ClosestApproach(const NavMeshPath& path, glm::vec3 center, glm::vec3 size) {
    float closest = INFINITY;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
        const int n = std::max(1, static_cast<int>(glm::distance(a, b) / 0.05f));
        for (int k = 0; k <= n; ++k)
            closest = std::min(closest, GroundDistanceToBox(a + (b - a) * (static_cast<float>(k) / n), center, size));
    }
    return closest;
}

}  // namespace navtest
