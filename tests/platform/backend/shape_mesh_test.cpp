/*
 * Builds meshes for the listed shapes at both levels of detail and checks their bounds, normals
 * and triangles, then compares the triangle counts of the two levels. A mesh is a flat float
 * array, six to a vertex with the position before the normal, plus indices read three to a
 * triangle. The tests need no window, as they only read these arrays.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/backend/sdl/shape_mesh.h"

TEST(ShapeMeshTest, EveryShapeHasItsUnitSizeAndSoundTriangles) {
    struct Case {
        Renderer::Shape shape;
        glm::vec3 low, high;
    };
    // The expected corners of each shape around the origin. The capsule is half as wide as it is
    // tall, and the plane is flat at y 0.
    const Case cases[] = {
        {Renderer::Shape::Box, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {Renderer::Shape::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {Renderer::Shape::Cylinder, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {Renderer::Shape::Capsule, {-0.25f, -0.5f, -0.25f}, {0.25f, 0.5f, 0.25f}},
        {Renderer::Shape::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
    };
    for (const ShapeDetail detail : {ShapeDetail::Full, ShapeDetail::Coarse})
    for (const Case& c : cases) {
        SCOPED_TRACE(detail == ShapeDetail::Full ? "full" : "coarse");
        const ShapeMesh mesh = BuildShapeMesh(c.shape, detail);
        ASSERT_GT(mesh.vertexCount(), 3);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex replaces both of them.
        glm::vec3 low(1e9f), high(-1e9f);
        for (int v = 0; v < mesh.vertexCount(); ++v) {
            const float* f = &mesh.vertices[static_cast<size_t>(v) * 6];
            const glm::vec3 p(f[0], f[1], f[2]), n(f[3], f[4], f[5]);
            low = glm::min(low, p);
            high = glm::max(high, p);
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], c.low[axis], 1e-4f) << static_cast<int>(c.shape);
            EXPECT_NEAR(high[axis], c.high[axis], 1e-4f) << static_cast<int>(c.shape);
        }
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], static_cast<uint32_t>(mesh.vertexCount()));
            // No triangle of zero area (they would only cost time).
            auto at = [&](size_t k) {
                const float* f = &mesh.vertices[static_cast<size_t>(mesh.indices[k]) * 6];
                return glm::vec3(f[0], f[1], f[2]);
            };
            // The cross product is twice the triangle's area in length, and its direction follows
            // the winding, so it serves both checks below.
            const glm::vec3 face = glm::cross(at(i + 1) - at(i), at(i + 2) - at(i));
            EXPECT_GT(glm::length(face), 1e-7f);
            // Counter-clockwise seen from outside, or culling the back faces would show holes.
            auto normal = [&](size_t k) {
                const float* f = &mesh.vertices[static_cast<size_t>(mesh.indices[k]) * 6 + 3];
                return glm::vec3(f[0], f[1], f[2]);
            };
            // Corner normals differ on a curved surface, so their sum stands for the outward
            // direction. Swapping two indices of a triangle would turn the face vector round and
            // make the product negative.
            EXPECT_GT(glm::dot(face, normal(i) + normal(i + 1) + normal(i + 2)), 0.0f)
                << static_cast<int>(c.shape) << " triangle " << i / 3;
        }
    }
}

// The coarse round shapes are what makes far wheels cheap: half the triangles, and the same
// shape as the fine ones for boxes and planes.
TEST(ShapeMeshTest, CoarseRoundShapesHaveHalfTheTriangles) {
    // These shapes have no curve to simplify, so the index lists must match exactly.
    for (const Renderer::Shape shape : {Renderer::Shape::Box, Renderer::Shape::Plane})
        EXPECT_EQ(BuildShapeMesh(shape, ShapeDetail::Coarse).indices, BuildShapeMesh(shape).indices);
    for (const Renderer::Shape shape : {Renderer::Shape::Sphere, Renderer::Shape::Cylinder}) {
        const size_t fine = BuildShapeMesh(shape).indices.size(), coarse = BuildShapeMesh(shape, ShapeDetail::Coarse).indices.size();
        // Both counts are three per triangle, so their ratio is that of the triangles. With 300
        // fine indices, at most 150 coarse ones pass.
        EXPECT_LE(coarse * 2, fine) << static_cast<int>(shape);
    }
}
