/*
 * Picks a triangle with a chance proportional to its area, then a point inside it from two random
 * edge weights.
 */
#include "game/player/random_point_on_mesh.h"

#include <glm/glm.hpp>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace RandomPointOnMesh {

namespace {
bool Corners(const std::vector<int>& triangles, const std::vector<glm::vec3>& vertices, size_t tri, glm::vec3 out[3]) {
    for (size_t k = 0; k < 3; ++k) {
        const int index = triangles[tri * 3 + k];
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) return false;
        out[k] = vertices[static_cast<size_t>(index)];
    }
    return true;
}
}  // namespace

std::vector<float> GetTriSizes(const std::vector<int>& triangles, const std::vector<glm::vec3>& vertices) {
    std::vector<float> sizes(triangles.size() / 3, 0.0f);
    for (size_t i = 0; i < sizes.size(); ++i) {
        glm::vec3 c[3];
        // A triangle with a bad index keeps size 0, so indices still line up with the mesh and it
        // can't be picked.
        if (Corners(triangles, vertices, i, c)) sizes[i] = 0.5f * glm::length(glm::cross(c[1] - c[0], c[2] - c[0]));
    }
    return sizes;
}

std::optional<glm::vec3> GetRandomPointOnMesh(const std::vector<int>& triangles, const std::vector<glm::vec3>& vertices) {
    const std::vector<float> sizes = GetTriSizes(triangles, vertices);
    float total = 0;
    for (float s : sizes) total += s;
    const float r = Random::Ambient().value() * total;
    int triIndex = -1;
    float running = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        running += sizes[i];
        // With areas 1, 0 and 3 and a draw of 0.5, r is 2 and the running sums 1, 1, 4 select
        // triangle 2. The test for a positive size matters when r is 0, where a leading empty
        // triangle would otherwise match.
        if (sizes[i] > 0 && running >= r) {
            triIndex = static_cast<int>(i);
            break;
        }
    }
    if (triIndex < 0) {
        Log::Error("triIndex should never be -1");
        return std::nullopt;
    }
    float u = Random::Ambient().value(), v = Random::Ambient().value();
    // Weights adding up to more than 1 lie beyond the third edge; 0.75 and 0.5 fold back to 0.25
    // and 0.5.
    if (u + v >= 1) {
        u = 1 - u;
        v = 1 - v;
    }
    glm::vec3 c[3];
    // The result needs no check: a positive area means these corners were already read
    // successfully.
    Corners(triangles, vertices, static_cast<size_t>(triIndex), c);
    return c[0] + (c[1] - c[0]) * u + (c[2] - c[0]) * v;
}

}  // namespace RandomPointOnMesh
