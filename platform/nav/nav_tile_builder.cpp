/*
 * Turns a set of rotated boxes into Detour tile data, one grid tile at a time. The constructor
 * triangulates the boxes, decides which faces are floor and lays the grid over their bounds; a
 * build then rasterises the boxes near its tile, blocks the carved outlines, and derives regions,
 * contours, polygons and the final bytes. Each stage feeds on the one before, so their order is
 * fixed. Builds with carves share a small cache of static floors that they modify in place even
 * though the method is const, so two of them must not run at once on the same builder.
 */
#include "platform/nav/nav_tile_builder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace {

// The six faces of a box as corner loops (corner bits as in NavBuildInput::Box::corners) and the
// local axis each faces.
struct Face {
    // Bit 0 of a corner number is high x, bit 1 high y, bit 2 high z, so corner 6 (binary 110) is
    // low x, high y, high z. The order runs round the face, which lets it be split along the
    // diagonal from entry 0 to entry 2.
    int loop[4];
    glm::vec3 normal;
};
constexpr Face kFaces[6] = {
    {{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 5, 7, 3}, {1, 0, 0}},  {{0, 4, 5, 1}, {0, -1, 0}},
    {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{4, 6, 7, 5}, {0, 0, 1}},
};
constexpr int kBoxTriangles = 12;

// Triangles 2n and 2n + 1 are the halves of face n, so areas computed per face line up with the
// indices. Triangle 5, k = 1: face 2, odd half {0, 2, 3}, loop entry 2, which is corner 5.
int TriangleCorner(int triangle, int k) {
    const Face& f = kFaces[triangle / 2];
    static constexpr int kSplit[2][3] = {{0, 1, 2}, {0, 2, 3}};
    return f.loop[kSplit[triangle % 2][k]];
}

// One deleter for four Recast types: the pointer's type picks the overload. Plain delete would not
// do, as these objects and their arrays come from Recast's own allocator.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, zero when the three are in line. (0,0), (1,0), (0,1) gives 1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

// A tile's static floor and what a carved build changes in it, to put back before the next one:
// carving and erosion change the areas, the regions are written into the spans, and the
// distance field is made afresh by every build.
struct NavTileBuilder::KeptField {
    // Row-major tile number, tz * tilesX_ + tx; -1 matches no tile.
    int tile = -1;
    FieldPtr field;
    std::vector<rcCompactSpan> spans;
    std::vector<unsigned char> areas;
    unsigned short maxDistance = 0, maxRegions = 0;

    // Must run before anything is carved or eroded, or the altered floor would become the one
    // restored later.
    void Keep() {
        spans.assign(field->spans, field->spans + field->spanCount);
        areas.assign(field->areas, field->areas + field->spanCount);
        maxDistance = field->maxDistance;
        maxRegions = field->maxRegions;
    }
    // Copies back into the field's own arrays without resizing them; that fits because no build
    // step changes the number of spans.
    void Restore() {
        std::copy(spans.begin(), spans.end(), field->spans);
        std::copy(areas.begin(), areas.end(), field->areas);
        field->maxDistance = maxDistance;
        field->maxRegions = maxRegions;
    }
};

void NavTileBuilder::FieldFree::operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }

// An empty outline gives +infinity here and -infinity from max(), a range that overlaps nothing.
glm::vec2 NavCarve::min() const {
    glm::vec2 m(INFINITY);
    for (glm::vec2 p : outline) m = glm::min(m, p);
    return m;
}

glm::vec2 NavCarve::max() const {
    glm::vec2 m(-INFINITY);
    for (glm::vec2 p : outline) m = glm::max(m, p);
    return m;
}

// Builds the lower chain left to right, then the upper chain back, dropping every point that does
// not make a left turn. Points on a straight edge are dropped too, so input all in one line yields
// just its two ends. Fewer than three distinct points come back sorted, and Build ignores such
// outlines.
std::vector<glm::vec2> ConvexHull2D(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<glm::vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The bound k + 1 keeps the upper chain from popping points of the finished lower one.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is a repeat. The unit
    // square fills five entries and keeps four.
    hull.resize(k - 1);
    return hull;
}

NavTileBuilder::NavTileBuilder(const NavBuildInput& input) : settings_(input.settings) {
    // Leaving here keeps tilesX_ at 0, which is what empty() reports; the size checks also guard
    // the divisions by cell and tile size below.
    if (input.boxes.empty() || settings_.cellSize <= 0 || settings_.cellHeight <= 0 || settings_.tileSize < 8) return;
    const float walkableCos = std::cos(glm::radians(settings_.agentMaxSlope));
    bmin_ = glm::vec3(INFINITY);
    bmax_ = glm::vec3(-INFINITY);
    for (const NavBuildInput::Box& box : input.boxes) {
        BoxTriangles t;
        t.min = glm::vec2(INFINITY);
        t.max = glm::vec2(-INFINITY);
        for (const glm::vec3& c : box.corners()) {
            t.vertices.insert(t.vertices.end(), {c.x, c.y, c.z});
            t.min = glm::min(t.min, glm::vec2(c.x, c.z));
            t.max = glm::max(t.max, glm::vec2(c.x, c.z));
            bmin_ = glm::min(bmin_, c);
            bmax_ = glm::max(bmax_, c);
        }
        // Only the faces of a walkable box that look up steeply enough are floor; the rest of
        // every box is solid and unwalkable.
        for (int tri = 0; tri < kBoxTriangles; ++tri) {
            // All six faces are tested after rotation, so a box lying on its side gets its floor
            // on whichever face now points up. With a limit of 45 degrees the world normal's y
            // must reach about 0.707.
            const bool floor = box.walkable && (box.rotation * kFaces[tri / 2].normal).y >= walkableCos;
            t.areas.push_back(floor ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
        // True for boxes turned about the vertical axis only, give or take about 0.8 degrees. An
        // upside-down box has y near -1 and does not count.
        t.upright = (box.rotation * glm::vec3(0, 1, 0)).y > 0.9999f;
        t.center = box.center;
        t.half = box.size * 0.5f;
        // glm indexes column first, so [2][0] is what world z adds to local x. The y terms can be
        // left out because these four are used for upright boxes alone.
        const glm::mat3 toLocal = glm::mat3_cast(glm::inverse(box.rotation));
        t.xx = toLocal[0][0];
        t.xz = toLocal[2][0];
        t.zx = toLocal[0][2];
        t.zz = toLocal[2][2];
        t.minY = box.center.y - t.half.y;
        t.maxY = box.center.y + t.half.y;
        boxes_.push_back(std::move(t));
    }
    const float tileWorld = tileWorldSize();
    // Rounded up so the last tile may reach past the boxes: 30 m over 12.8 m tiles needs 3. A flat
    // extent of zero still gets one tile.
    tilesX_ = std::max(1, static_cast<int>(std::ceil((bmax_.x - bmin_.x) / tileWorld)));
    tilesZ_ = std::max(1, static_cast<int>(std::ceil((bmax_.z - bmin_.z) / tileWorld)));
    // Room for walkers above the highest floor.
    bmax_.y += settings_.agentHeight;
}

float NavTileBuilder::tileWorldSize() const { return settings_.cellSize * static_cast<float>(settings_.tileSize); }

// The erosion needs the radius in cells, and the extra 3 leave room for region and contour
// building at the tile's edge. Radius 0.35 with 0.2 cells gives 2 + 3 = 5.
int NavTileBuilder::borderCells() const {
    return static_cast<int>(std::ceil(settings_.agentRadius / settings_.cellSize)) + 3;
}

glm::ivec4 NavTileBuilder::TilesTouching(glm::vec2 min, glm::vec2 max) const {
    if (empty()) return {0, 0, -1, -1};
    const float border = static_cast<float>(borderCells()) * settings_.cellSize;
    const float tile = tileWorldSize();
    // Floor, not a bare cast: a point just left of the grid must become -1, where truncation would
    // give 0 and touch the first tile.
    auto index = [&](float v, float origin) { return static_cast<int>(std::floor((v - origin) / tile)); };
    // Widened by the border because a tile reads past its own square. With 12.8 m tiles and a 1 m
    // border, a point 13 m from the origin touches tiles 0 and 1. A range off the grid ends up
    // with x1 < x0.
    const int x0 = std::max(0, index(min.x - border, bmin_.x));
    const int z0 = std::max(0, index(min.y - border, bmin_.z));
    const int x1 = std::min(tilesX_ - 1, index(max.x + border, bmin_.x));
    const int z1 = std::min(tilesZ_ - 1, index(max.y + border, bmin_.z));
    return {x0, z0, x1, z1};
}

// False means only that Recast could not add a span; a tilted box has nothing to fill and counts
// as success.
bool NavTileBuilder::FillSolid(const BoxTriangles& box, rcContext& ctx, rcHeightfield& solid, int mergeThreshold) const {
    if (!box.upright) return true;
    const float cs = solid.cs, ch = solid.ch;
    auto height = [&](float y) { return std::clamp((y - solid.bmin[1]) / ch, 0.0f, float(RC_SPAN_MAX_HEIGHT)); };
    // As the rasteriser rounds a surface: down at the bottom, up at the top, one cell at least.
    const auto smin = static_cast<unsigned short>(std::floor(height(box.minY)));
    // With cells 0.2 high, a box from 0.5 to 1.1 above the field's bottom fills 2 to 6.
    const auto smax = static_cast<unsigned short>(std::max<float>(smin + 1, std::ceil(height(box.maxY))));
    const int x0 = std::max(0, static_cast<int>(std::floor((box.min.x - solid.bmin[0]) / cs)));
    const int x1 = std::min(solid.width - 1, static_cast<int>(std::floor((box.max.x - solid.bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((box.min.y - solid.bmin[2]) / cs)));
    const int z1 = std::min(solid.height - 1, static_cast<int>(std::floor((box.max.y - solid.bmin[2]) / cs)));
    // Plain floats: this runs for every cell under every box.
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            // A cell is filled when its centre is inside the turned box; the x and z ranges above
            // cover only its axis-aligned bounds, which for a turned box include empty corners.
            const float dx = solid.bmin[0] + (static_cast<float>(x) + 0.5f) * cs - box.center.x;
            const float dz = solid.bmin[2] + (static_cast<float>(z) + 0.5f) * cs - box.center.z;
            if (std::abs(box.xx * dx + box.xz * dz) > box.half.x || std::abs(box.zx * dx + box.zz * dz) > box.half.z)
                continue;
            // Null area: merged with the box's own top (rasterised at the same height), the top
            // keeps its walkable area.
            if (!rcAddSpan(&ctx, solid, x, z, smin, smax, RC_NULL_AREA, mergeThreshold)) return false;
        }
    return true;
}

// Rasterised from every box the tile's area (with its border) overlaps.
NavTileBuilder::FieldPtr NavTileBuilder::StaticField(const rcConfig& cfg, rcContext& ctx) const {
    const glm::vec2 tileMin(cfg.bmin[0], cfg.bmin[2]), tileMax(cfg.bmax[0], cfg.bmax[2]);
    auto overlaps = [&](glm::vec2 mn, glm::vec2 mx) {
        return mn.x <= tileMax.x && mx.x >= tileMin.x && mn.y <= tileMax.y && mx.y >= tileMin.y;
    };
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    // Every box lists its corners in the same order, so one index list serves them all.
    static const std::vector<int> kTriangles = [] {
        std::vector<int> t;
        for (int tri = 0; tri < kBoxTriangles; ++tri)
            for (int k = 0; k < 3; ++k) t.push_back(TriangleCorner(tri, k));
        return t;
    }();
    for (const BoxTriangles& box : boxes_) {
        if (!overlaps(box.min, box.max)) continue;
        if (!rcRasterizeTriangles(&ctx, box.vertices.data(), 8, kTriangles.data(), box.areas.data(), kBoxTriangles,
                                  *solid, cfg.walkableClimb) ||
            !FillSolid(box, ctx, *solid, cfg.walkableClimb))
            return nullptr;
    }
    // This filter can make spans walkable again, so it comes before the two that take walkability
    // away; run after them it could bring back ledges they had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    FieldPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    return chf;
}

std::vector<unsigned char> NavTileBuilder::Build(int tx, int tz, const std::vector<const NavCarve*>& carves) const {
    const NavBuildSettings& s = settings_;
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // All three roundings go against the walker. With 0.25 cells, height 1.8 becomes 8 cells,
    // climb 0.4 becomes 1 and radius 0.35 becomes 2, so no gap is judged passable through rounding
    // alone.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    // Contour edges may stray this many cells from the eroded edge, towards walls and cars too: kept
    // small so that paths keep the walkers' radius and a body following them does not catch on a car.
    cfg.maxSimplificationError = 0.6f;
    // Counted in cells, not metres: with 0.25 cells, 64 is 4 square metres and 400 is 25.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = borderCells();
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    const float tileWorld = tileWorldSize();
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The border is added on both sides, matching cfg.width: 64 cells with a border of 5 span 74.
    // The heights are the same for every tile.
    cfg.bmin[0] = bmin_.x + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[1] = bmin_.y;
    cfg.bmin[2] = bmin_.z + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = bmin_.x + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[1] = bmax_.y;
    cfg.bmax[2] = bmin_.z + static_cast<float>(tz + 1) * tileWorld + border;
    const glm::vec2 tileMin(cfg.bmin[0], cfg.bmin[2]), tileMax(cfg.bmax[0], cfg.bmax[2]);
    auto overlaps = [&](glm::vec2 mn, glm::vec2 mx) {
        return mn.x <= tileMax.x && mx.x >= tileMin.x && mn.y <= tileMax.y && mx.y >= tileMin.y;
    };

    rcContext ctx(false);
    FieldPtr fresh;
    rcCompactHeightfield* chf = nullptr;
    if (carves.empty()) {
        fresh = StaticField(cfg, ctx);
        chf = fresh.get();
    } else {
        // A carved build starts from the tile's static floor, kept for the next one.
        const int tile = tz * tilesX_ + tx;
        // A found entry keeps its place in the queue, so the floor dropped first is the one built
        // longest ago, not the one least used.
        auto kept = std::find_if(fields_.begin(), fields_.end(), [&](const auto& f) { return f->tile == tile; });
        if (kept != fields_.end()) {
            (*kept)->Restore();
            chf = (*kept)->field.get();
        } else if (FieldPtr built = StaticField(cfg, ctx)) {
            auto entry = std::make_shared<KeptField>();
            entry->tile = tile;
            entry->field = std::move(built);
            entry->Keep();
            // The queue entry owns the field and chf only borrows it. That holds through the
            // trimming below, which drops the oldest entry while this one is the newest.
            chf = entry->field.get();
            fields_.push_back(std::move(entry));
            if (fields_.size() > kKeptFields) fields_.pop_front();
        }
    }
    if (!chf) return {};
    // Carved before the erosion, so that walkers keep their radius from obstacles as from walls.
    // A floor is blocked when the obstacle reaches into the walker's height above it.
    for (const NavCarve* carve : carves) {
        if (carve->outline.size() < 3 || !overlaps(carve->min(), carve->max())) continue;
        std::vector<float> verts;
        // Recast takes just x and z from these points; the heights come from the two separate
        // limits. An obstacle from 1.0 to 2.5 with walkers 1.8 tall blocks floors between -0.8 and
        // 2.5.
        for (glm::vec2 p : carve->outline) verts.insert(verts.end(), {p.x, carve->minY, p.y});
        rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(carve->outline.size()), carve->minY - s.agentHeight,
                             carve->maxY, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    // The region step floods outwards by distance from the edges, so this must follow the erosion
    // and precede it.
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
    // No floor in the tile is an ordinary result, returned as the same empty vector as a failed
    // step; callers cannot tell the two apart.
    if (contours->nconts == 0) return {};
    RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return {};
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return {};
    if (mesh->npolys == 0) return {};
    // One area, "walkable" (0), reached through area mask bit 0.
    for (int i = 0; i < mesh->npolys; ++i) {
        // Must come before the shift: Recast's walkable value is 63, far beyond the bits of a
        // 16-bit flag. After it the flag is 1 << 0 = 1; a polygon with no flag set would be passed
        // over by Detour's default filter.
        if (mesh->areas[i] == RC_WALKABLE_AREA) mesh->areas[i] = 0;
        mesh->flags[i] = static_cast<unsigned short>(1u << mesh->areas[i]);
    }

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    // These are borrowed pointers, so mesh and detail must live until dtCreateNavMeshData has
    // returned.
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.tileX = tx;
    // Detour names the second grid axis y; it is z here.
    params.tileY = tz;
    params.tileLayer = 0;
    // Taken from the mesh, not cfg: Recast has already trimmed the border from these bounds, and
    // the vertices are relative to them.
    std::memcpy(params.bmin, mesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, mesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // Copied so that the caller owns a plain vector and the buffer goes back to Detour's allocator
    // here.
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}
