/*
 * Builds each shape as positions with normals plus triangle indices, all computed from formulas
 * and with no state kept between calls. BuildShapeMesh sets the step counts, then has the shape
 * functions append to one Builder. The round shapes are outlines in (radius, y) that revolve
 * sweeps about the y axis, with flat caps added where an outline leaves a hole. Vertices must be
 * added before the triangles that use them, because the winding is worked out from the stored
 * normals.
 */
#include "platform/backend/sdl/shape_mesh.h"

#include <cmath>
#include <utility>

#include <glm/glm.hpp>

namespace {
constexpr float kPi = 3.14159265358979f;

struct Builder {
    // Steps around and from pole to pole; a coarse mesh has half of each.
    int segments = 24;
    // Kept even at both levels of detail (12 and 6), since hemisphereProfile takes half of it for
    // each end; below 2 that half would be 0 and the angle 0/0.
    int rings = 12;
    ShapeMesh mesh;
    uint32_t Add(glm::vec3 p, glm::vec3 n) {
        const uint32_t index = static_cast<uint32_t>(mesh.vertexCount());
        for (float f : {p.x, p.y, p.z, n.x, n.y, n.z}) mesh.vertices.push_back(f);
        return index;
    }
    // Offset 0 reads the position and offset 3 the normal of vertex i. The result is a copy, so it
    // outlives a later Add that moves the vector's storage.
    glm::vec3 at(uint32_t i, int offset = 0) const {
        const float* v = &mesh.vertices[static_cast<size_t>(i) * 6 + static_cast<size_t>(offset)];
        return {v[0], v[1], v[2]};
    }
    // Wound counter-clockwise seen from the side the normals face, so that the window may cull
    // the back faces of a closed shape.
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        // The cross product points to the side from which a, b, c run counter-clockwise. If it
        // opposes the summed normals, swapping two corners turns the triangle round, so callers
        // may pass corners in either direction.
        const glm::vec3 face = glm::cross(at(b) - at(a), at(c) - at(a));
        if (glm::dot(face, at(a, 3) + at(b, 3) + at(c, 3)) < 0) std::swap(b, c);
        for (uint32_t i : {a, b, c}) mesh.indices.push_back(i);
    }
    // The corners must go round the outline, as the quad is split along a-c; a crossed order would
    // give overlapping triangles.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
};

void box(Builder& b) {
    // One face per axis direction, with its own normals so that edges stay sharp.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0);
            n[axis] = sign;
            const glm::vec3 u = axis == 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
            // u and v span the face at right angles to n, so the four corners are the face centre
            // plus or minus half of each. No vertex is shared between faces: 24 vertices and 36
            // indices in all.
            const glm::vec3 v = glm::cross(n, u);
            const glm::vec3 c = n * 0.5f;
            const uint32_t i0 = b.Add(c - u * 0.5f - v * 0.5f, n);
            const uint32_t i1 = b.Add(c + u * 0.5f - v * 0.5f, n);
            const uint32_t i2 = b.Add(c + u * 0.5f + v * 0.5f, n);
            const uint32_t i3 = b.Add(c - u * 0.5f + v * 0.5f, n);
            b.Quad(i0, i1, i2, i3);
        }
}

void plane(Builder& b) {
    const glm::vec3 n(0, 1, 0);
    // C++ leaves open which Add runs first, but each index still reaches its own parameter, so
    // only the order in the vertex buffer can differ.
    b.Quad(b.Add({-0.5f, 0, -0.5f}, n), b.Add({-0.5f, 0, 0.5f}, n), b.Add({0.5f, 0, 0.5f}, n), b.Add({0.5f, 0, -0.5f}, n));
}

// A surface of revolution about y: rings of (radius, y, normal) profiles.
void revolve(Builder& b, const std::vector<std::pair<glm::vec2, glm::vec2>>& profile) {
    const uint32_t first = static_cast<uint32_t>(b.mesh.vertexCount());
    for (const auto& [point, normal] : profile)
        for (int s = 0; s <= b.segments; ++s) {
            // The last step repeats the first position at a full turn, so the triangles can use s
            // + 1 without wrapping. With 24 segments a ring has 25 vertices, which is the row
            // length used below.
            const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(b.segments);
            const float cs = std::cos(a), sn = std::sin(a);
            b.Add({point.x * cs, point.y, point.x * sn}, glm::normalize(glm::vec3(normal.x * cs, normal.y, normal.x * sn)));
        }
    const uint32_t row = static_cast<uint32_t>(b.segments) + 1;
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(b.segments); ++s) {
            const uint32_t a = first + static_cast<uint32_t>(r) * row + s;
            // At a pole the ring is a point: one triangle, not a quad with a flat half.
            if (profile[r].first.x < 1e-6f) b.Tri(a, a + 1 + row, a + row);
            else if (profile[r + 1].first.x < 1e-6f) b.Tri(a, a + 1, a + 1 + row);
            else b.Quad(a, a + 1, a + 1 + row, a + row);
        }
}

void disc(Builder& b, float y, float radius, float facing) {
    const glm::vec3 n(0, facing, 0);
    // The cap gets its own rim vertices with a straight up or down normal; sharing the side's rim
    // would shade the edge as if it were rounded.
    const uint32_t centre = b.Add({0, y, 0}, n);
    const uint32_t first = static_cast<uint32_t>(b.mesh.vertexCount());
    for (int s = 0; s <= b.segments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(b.segments);
        b.Add({radius * std::cos(a), y, radius * std::sin(a)}, n);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(b.segments); ++s) b.Tri(centre, first + s, first + s + 1);
}

// Half a sphere of `radius` centred at y = `centre`, from its pole to its equator.
void hemisphereProfile(std::vector<std::pair<glm::vec2, glm::vec2>>& out, int rings, float radius, float centre,
                       bool top) {
    // Gives rings / 2 + 1 points, both ends included: 7 for 12 rings, 4 for 6.
    for (int r = 0; r <= rings / 2; ++r) {
        const float phi = kPi * 0.5f * static_cast<float>(r) / static_cast<float>(rings / 2);  // 0 at the pole
        const float ny = (top ? 1.0f : -1.0f) * std::cos(phi), nr = std::sin(phi);
        out.push_back({{radius * nr, centre + radius * ny}, {nr, ny}});
    }
}
}  // namespace

ShapeMesh BuildShapeMesh(Renderer::Shape shape, ShapeDetail detail) {
    Builder b;
    if (detail == ShapeDetail::Coarse) {
        b.segments /= 2;
        b.rings /= 2;
    }
    switch (shape) {
        case Renderer::Shape::Box: box(b); break;
        case Renderer::Shape::Plane: plane(b); break;
        case Renderer::Shape::Sphere: {
            std::vector<std::pair<glm::vec2, glm::vec2>> profile;
            for (int r = 0; r <= b.rings; ++r) {
                const float phi = kPi * static_cast<float>(r) / static_cast<float>(b.rings);
                // Runs from the bottom pole (y -0.5) to the top one. On a sphere about the origin
                // the normal is the direction of the point, so one vector serves for both.
                const glm::vec2 n(std::sin(phi), -std::cos(phi));
                profile.push_back({n * 0.5f, n});
            }
            revolve(b, profile);
            break;
        }
        case Renderer::Shape::Cylinder:
            revolve(b, {{{0.5f, -0.5f}, {1, 0}}, {{0.5f, 0.5f}, {1, 0}}});
            disc(b, 0.5f, 0.5f, 1);
            disc(b, -0.5f, 0.5f, -1);
            break;
        case Renderer::Shape::Capsule: {
            std::vector<std::pair<glm::vec2, glm::vec2>> profile;
            hemisphereProfile(profile, b.rings, 0.25f, -0.25f, false);
            std::vector<std::pair<glm::vec2, glm::vec2>> top;
            hemisphereProfile(top, b.rings, 0.25f, 0.25f, true);
            // revolve joins neighbouring points, so the top half goes in backwards, equator first.
            // The outline then climbs from y -0.5 to -0.25, straight up to 0.25 and on to 0.5, and
            // the band between the two equators becomes the capsule's straight side.
            profile.insert(profile.end(), top.rbegin(), top.rend());
            revolve(b, profile);
            break;
        }
    }
    return b.mesh;
}
