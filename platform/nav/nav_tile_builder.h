#pragma once
// Engine plumbing behind NavMesh: the Recast build of one tile of a tiled Detour mesh from boxes,
// with carved obstacle footprints. Not for game code.

#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/nav_build_input.h"

#include <deque>
#include <memory>
#include <utility>

class rcContext;
struct rcHeightfield;
struct rcCompactHeightfield;
struct rcConfig;

// Where an obstacle keeps walkers out: a convex outline on the ground plane (x, z) and the heights
// it spans.
struct NavCarve {
    std::vector<glm::vec2> outline;
    float minY = 0;
    float maxY = 0;
    glm::vec2 min() const;
    glm::vec2 max() const;
    bool operator==(const NavCarve&) const = default;
};

// The convex hull, counter-clockwise, of points on the ground plane.
std::vector<glm::vec2> ConvexHull2D(std::vector<glm::vec2> points);

// The boxes of an input as triangles, and how the input's area is cut into tiles.
class NavTileBuilder {
public:
    explicit NavTileBuilder(const NavBuildInput& input);

    bool empty() const { return tilesX_ == 0; }
    int tilesX() const { return tilesX_; }
    int tilesZ() const { return tilesZ_; }
    glm::vec3 origin() const { return bmin_; }
    float tileWorldSize() const;
    // Tiles whose build reads anything inside [min, max] on the ground plane (their borders
    // included), clamped to the grid: {x0, z0, x1, z1}, empty when x1 < x0.
    glm::ivec4 TilesTouching(glm::vec2 min, glm::vec2 max) const;

    struct FieldFree {
        void operator()(rcCompactHeightfield* field) const;
    };
    using FieldPtr = std::unique_ptr<rcCompactHeightfield, FieldFree>;

    // The Detour data of tile (tx, tz), or nothing when no walkable polygon falls in it.
    std::vector<unsigned char> Build(int tx, int tz, const std::vector<const NavCarve*>& carves) const;

private:
    struct BoxTriangles {
        glm::vec2 min, max;           // on the ground plane
        std::vector<float> vertices;  // 8 corners, xyz
        std::vector<unsigned char> areas;  // per triangle of kBoxTriangles
        // An upright box is also filled as a solid, column by column: Recast only sees
        // surfaces, and the floor inside a hollow box would be an island to walk on.
        bool upright = false;
        glm::vec3 center{0.0f}, half{0.0f};
        float xx = 1, xz = 0, zx = 0, zz = 1;  // world (x, z) offsets to the box's local x and z
        float minY = 0, maxY = 0;
    };
    bool FillSolid(const BoxTriangles& box, rcContext& ctx, rcHeightfield& solid, int mergeThreshold) const;
    int borderCells() const;
    // The floor of the tile cfg covers, filtered and compacted, before anything is carved into it.
    FieldPtr StaticField(const rcConfig& cfg, rcContext& ctx) const;

    NavBuildSettings settings_;
    std::vector<BoxTriangles> boxes_;
    glm::vec3 bmin_{0.0f}, bmax_{0.0f};
    int tilesX_ = 0, tilesZ_ = 0;
    // The static floors of the last tiles built with carves, newest last: a parked car that
    // settles or drives off rebuilds the same tiles again, and the floor under it is the same.
    struct KeptField;
    static constexpr size_t kKeptFields = 16;
    mutable std::deque<std::shared_ptr<KeptField>> fields_;
};
