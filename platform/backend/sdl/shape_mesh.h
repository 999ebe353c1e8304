#pragma once
// Triangle meshes of the Renderer shapes, each of unit size centred on the origin:
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 1 along y (a wheel is one turned on its side)
//   Capsule   diameter 0.5, height 1 along y (hemispheres at both ends)
//   Plane     1 x 1 in x and z, facing up (+y)
// Vertices are position then normal, six floats each.

#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"

struct ShapeMesh {
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    int vertexCount() const { return static_cast<int>(vertices.size() / 6); }
};

// How finely the round shapes (sphere, cylinder, capsule) are cut: a coarse one has half the steps
// around and from pole to pole, for shapes a few pixels across. Boxes and planes are the same in both.
enum class ShapeDetail { Full, Coarse };

ShapeMesh BuildShapeMesh(Renderer::Shape shape, ShapeDetail detail = ShapeDetail::Full);
