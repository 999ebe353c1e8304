/*
 * Registers an obstacle with NavMesh while it is enabled and measures its box in the world, from
 * the transform's present state at each call.
 */
#include "platform/nav/nav_mesh_obstacle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/nav/nav_mesh.h"

namespace {
NavBuildInput::Box WorldBox(const NavMeshObstacle& o) {
    NavBuildInput::Box box;
    const Transform& t = o.transform();
    box.center = t.TransformPoint(o.center);
    box.size = glm::abs(o.size * t.lossyScale());
    box.rotation = t.rotation();
    return box;
}
}  // namespace

std::array<glm::vec3, 8> NavMeshObstacle::corners() const { return WorldBox(*this).corners(); }

// Flattens the box to its height range and the convex hull of its eight corners seen from above. A
// tilted box thus cuts out its whole outline on the ground plane, not just its base.
NavCarve NavMeshObstacle::footprint() const {
    const NavBuildInput::Box box = WorldBox(*this);
    NavCarve carve;
    carve.minY = INFINITY;
    carve.maxY = -INFINITY;
    std::vector<glm::vec2> ground;
    for (const glm::vec3& c : box.corners()) {
        ground.emplace_back(c.x, c.z);
        carve.minY = std::min(carve.minY, c.y);
        carve.maxY = std::max(carve.maxY, c.y);
    }
    carve.outline = ConvexHull2D(std::move(ground));
    return carve;
}

void NavMeshObstacle::OnEnable() { NavMesh::AddObstacle(this); }

void NavMeshObstacle::OnDisable() { NavMesh::RemoveObstacle(this); }
