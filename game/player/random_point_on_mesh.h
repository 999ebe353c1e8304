#pragma once
// An evenly spread random point on a triangle mesh: triangles are chosen by their area, the point
// inside the triangle by two folded random numbers. For scattering people and props over a surface.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace RandomPointOnMesh {

// Triangle i has corners vertices[triangles[3i]], [3i+1], [3i+2]; a trailing partial triangle is
// left out. Indices out of range give a triangle of no area.
std::vector<float> GetTriSizes(const std::vector<int>& triangles, const std::vector<glm::vec3>& vertices);

// In the mesh's own space; none (with the error logged) for a mesh without area.
std::optional<glm::vec3> GetRandomPointOnMesh(const std::vector<int>& triangles, const std::vector<glm::vec3>& vertices);

}  // namespace RandomPointOnMesh
