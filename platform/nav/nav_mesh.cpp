/*
 * Keeps one current Detour mesh and answers nearest-point and path queries on it. Build takes a
 * tile set from the cache or has the tile builder make one, links the tiles into a new mesh and
 * lets Sync carve the obstacles already registered. Sync compares each obstacle with what it last
 * carved, collects the touched tiles in g_dirty and rebuilds them in one pass; both queries sync
 * first through Ready. The obstacle list outlives a mesh, but the carved state in its entries
 * describes the current one only.
 */
#include "platform/nav/nav_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_tile_builder.h"

namespace {

using TileSet = std::vector<std::vector<unsigned char>>;  // index z * tilesX + x

// Size of the buffer given to findPath. A longer corridor is cut short, and CalculatePath then
// calls it partial because its last polygon is not the target's.
constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxCorners = 512;
// Search nodes the query may open. When they run out, Detour returns the way to the best node so
// far, which also comes out as partial.
constexpr int kQueryNodes = 8192;
constexpr size_t kCacheSize = 4;

// The tiles are shared with the mesh that uses them, so dropping an entry does not take them from
// the current mesh.
struct CachedBuild {
    NavBuildInput input;
    std::shared_ptr<const TileSet> tiles;
};

struct ObstacleEntry {
    NavMeshObstacle* obstacle = nullptr;
    NavCarve pose;                        // where it stood when it last moved
    std::array<glm::vec3, 8> corners{};  // its box's corners then
    bool seen = false;
    // Makes now - movedAt infinite, so an obstacle that has not moved since it was first seen
    // passes any stationary time.
    double movedAt = -INFINITY;
    // The footprint cut from the current mesh, empty while it cuts nothing. It is held apart from
    // pose so that the tiles of the old place can still be found after a move.
    std::optional<NavCarve> carved;
};

struct NavMeshFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

std::unique_ptr<NavMesh> g_current;
std::vector<ObstacleEntry> g_obstacles;  // in the order they were enabled
// Entries of removed obstacles left in place (obstacle null) until the next sync: a town unloaded
// removes hundreds from the front, and closing each gap at once moved the whole list each time.
size_t g_obstacleHoles = 0;
// As a set it rebuilds a tile once, even when several obstacles, or one's old and new place, touch
// it.
std::set<std::pair<int, int>> g_dirty;   // tiles (z, x) to rebuild at the next sync
std::deque<CachedBuild> g_cache;
std::uint64_t g_version = 0;
bool g_warnedMissing = false;

// Called by Build and AddObstacle, which create the state that the hooks look after; the flag
// keeps later calls from registering them again.
void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Get().AddFrameStartHook([] { NavMesh::Sync(); }, true);
    // g_cache and g_version are left alone: the tiles depend on their input only, and a version
    // that started over could equal one an agent has stored.
    Engine::Get().AddResetHook([] {
        g_current.reset();
        g_obstacles.clear();
        g_obstacleHoles = 0;
        g_dirty.clear();
        g_warnedMissing = false;
    });
}

// Smallest power of two that is not below v: 5 gives 8, 8 stays 8 and 0 gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

int Log2(int pow2) {
    int bits = 0;
    while ((1 << bits) < pow2) ++bits;
    return bits;
}

// Detour keeps 16 flag bits per polygon, so kAllAreas (-1) becomes 0xffff. A polygon passes when
// it shares a bit with the mask; a mask of 0 therefore matches nothing.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

glm::vec3 Vec(const float* v) { return {v[0], v[1], v[2]}; }

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

struct NavMesh::Impl {
    explicit Impl(const NavBuildInput& in) : input(in), builder(in) {}

    NavBuildInput input;
    NavTileBuilder builder;
    std::shared_ptr<const TileSet> staticTiles;
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    // Declared after mesh so that it is destroyed first, as it points into the mesh.
    std::unique_ptr<dtNavMeshQuery, NavMeshFree> query;
    std::vector<char> carvedTiles;
    bool fromCache = false;
    // This buffer and the next are scratch space reused by each CalculatePath, so two path queries
    // must not overlap.
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolygons);
    std::vector<float> corners = std::vector<float>(kMaxCorners * 3);

    int index(int x, int z) const { return z * builder.tilesX() + x; }

    // Puts tile data into the Detour mesh in place of what the tile held.
    void SetTile(int x, int z, const std::vector<unsigned char>& data) {
        // The old tile has to go first, because Detour refuses to add a tile where one already
        // stands. Empty data then simply leaves the place bare.
        if (dtTileRef ref = mesh->getTileRefAt(x, z, 0)) mesh->removeTile(ref, nullptr, nullptr);
        if (data.empty()) return;
        // DT_TILE_FREE_DATA makes the mesh free the block, so it must come from dtAlloc. The bytes
        // are copied because Detour writes its links into them, which would alter the shared
        // static tiles. When the add fails the block still belongs to this function, which frees
        // it.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
        std::memcpy(copy, data.data(), data.size());
        if (dtStatusFailed(mesh->addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(copy);
            Log::Error("NavMesh: tile " + std::to_string(x) + "," + std::to_string(z) + " could not be added");
        }
    }

    // Starts from the static geometry with each carve that touches the tile, not from the tile's
    // present state, so lifting one obstacle keeps the cuts of the others. With no carve left, the
    // stored static tile goes back without a build.
    void RebuildTile(int x, int z) {
        std::vector<const NavCarve*> carves;
        // Tile ranges are inclusive, as first x, first z, last x, last z; this one ends before it
        // starts and so covers nothing.
        const glm::ivec4 none{0, 0, -1, -1};
        for (const ObstacleEntry& e : g_obstacles) {
            if (!e.carved) continue;
            const glm::ivec4 r = builder.TilesTouching(e.carved->min(), e.carved->max());
            if (r != none && x >= r.x && x <= r.z && z >= r.y && z <= r.w) carves.push_back(&*e.carved);
        }
        carvedTiles[index(x, z)] = !carves.empty();
        SetTile(x, z, carves.empty() ? (*staticTiles)[index(x, z)] : builder.Build(x, z, carves));
    }

    // The extents are half sizes, reaching that far each way from the point. Detour reports
    // success with a zero ref when the box holds no matching polygon, so both are tested; point is
    // set only on true.
    bool Nearest(const glm::vec3& at, const glm::vec3& extents, const dtQueryFilter& filter, dtPolyRef& ref,
                 glm::vec3& point) const {
        float pt[3];
        ref = 0;
        if (dtStatusFailed(query->findNearestPoly(&at.x, &extents.x, &filter, &ref, pt)) || !ref) return false;
        point = Vec(pt);
        return true;
    }
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

// The old mesh is dropped and the version raised before anything can fail, so a failed build
// leaves no mesh and agents still notice. The new one is assembled in a local impl and becomes
// current only when its query is ready.
bool NavMesh::Build(const NavBuildInput& input) {
    EnsureHooks();
    g_current.reset();
    g_dirty.clear();
    ++g_version;
    auto impl = std::make_unique<Impl>(input);
    const NavTileBuilder& builder = impl->builder;
    if (builder.empty()) {
        Log::Error("NavMesh: nothing to build a navigation mesh from");
        return false;
    }
    const int tileCount = builder.tilesX() * builder.tilesZ();
    const int tileBits = Log2(NextPow2(tileCount));
    // Beyond 14 bits, or 16384 tiles, maxPolys below would allow fewer than 256 polygons per tile.
    if (tileBits > 14) {
        Log::Error("NavMesh: " + std::to_string(tileCount) + " tiles are too many; use larger tiles");
        return false;
    }

    auto cached = std::find_if(g_cache.begin(), g_cache.end(), [&](const CachedBuild& c) { return c.input == input; });
    if (cached != g_cache.end()) {
        // Moved out before erase invalidates the iterator, then put back at the end. The front is
        // thus the build unused for longest, the one pop_front drops.
        CachedBuild entry = std::move(*cached);
        g_cache.erase(cached);
        impl->staticTiles = entry.tiles;
        impl->fromCache = true;
        g_cache.push_back(std::move(entry));
    } else {
        // Built without carves, so the set depends on the input alone and fits whatever obstacles
        // stand when it is reused.
        auto tiles = std::make_shared<TileSet>(tileCount);
        for (int z = 0; z < builder.tilesZ(); ++z)
            for (int x = 0; x < builder.tilesX(); ++x) (*tiles)[impl->index(x, z)] = builder.Build(x, z, {});
        impl->staticTiles = tiles;
        g_cache.push_back({input, tiles});
        if (g_cache.size() > kCacheSize) g_cache.pop_front();
    }

    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    const glm::vec3 origin = builder.origin();
    std::memcpy(params.orig, &origin.x, sizeof(params.orig));
    params.tileWidth = params.tileHeight = builder.tileWorldSize();
    // Tile and polygon index share 22 bits of a 32-bit reference, leaving the 10 salt bits that
    // Detour's init demands. For example, 300 tiles round up to 512, which takes 9 bits and leaves
    // 13, or 8192 polygons per tile.
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    impl->mesh.reset(dtAllocNavMesh());
    impl->query.reset(dtAllocNavMeshQuery());
    if (!impl->mesh || !impl->query || dtStatusFailed(impl->mesh->init(&params))) {
        Log::Error("NavMesh: the navigation mesh could not be made");
        return false;
    }
    impl->carvedTiles.assign(tileCount, 0);
    for (int z = 0; z < builder.tilesZ(); ++z)
        for (int x = 0; x < builder.tilesX(); ++x) impl->SetTile(x, z, (*impl->staticTiles)[impl->index(x, z)]);
    if (dtStatusFailed(impl->query->init(impl->mesh.get(), kQueryNodes))) {
        Log::Error("NavMesh: the navigation query could not be made");
        return false;
    }
    g_current.reset(new NavMesh(std::move(impl)));
    g_warnedMissing = false;
    // Obstacles already standing carve the new mesh.
    for (ObstacleEntry& e : g_obstacles) e.carved.reset();
    Sync();
    return true;
}

NavMesh* NavMesh::Current() { return g_current.get(); }

// Obstacles stay registered, so a later Build carves them again. The raised version makes walking
// agents re-plan, find no mesh and drop their paths.
void NavMesh::Clear() {
    g_current.reset();
    g_dirty.clear();
    ++g_version;
}

void NavMesh::ClearCache() { g_cache.clear(); }

std::uint64_t NavMesh::version() { return g_version; }

// Stores the pointer only; the pose is first read at the next sync. The obstacle must be removed
// before it is destroyed, since Sync dereferences it.
void NavMesh::AddObstacle(NavMeshObstacle* obstacle) {
    EnsureHooks();
    ObstacleEntry entry;
    entry.obstacle = obstacle;
    g_obstacles.push_back(std::move(entry));
}

// The tiles are marked here, while the carve is still known, because the next sync erases the
// entry before it looks at carves.
void NavMesh::RemoveObstacle(NavMeshObstacle* obstacle) {
    auto it = std::find_if(g_obstacles.begin(), g_obstacles.end(),
                           [&](const ObstacleEntry& e) { return e.obstacle == obstacle; });
    if (it == g_obstacles.end()) return;
    if (it->carved && g_current) {
        const glm::ivec4 r = g_current->impl_->builder.TilesTouching(it->carved->min(), it->carved->max());
        for (int z = r.y; z <= r.w; ++z)
            for (int x = r.x; x <= r.z; ++x) g_dirty.insert({z, x});
    }
    it->obstacle = nullptr;
    it->carved.reset();
    ++g_obstacleHoles;
}

// Holes are closed first, as the loop dereferences each entry's obstacle. All carves are then
// updated before a tile is rebuilt, because RebuildTile reads the whole list. The version rises
// once however many tiles changed, and not at all when none did.
void NavMesh::Sync() {
    if (g_obstacleHoles > 0) {
        std::erase_if(g_obstacles, [](const ObstacleEntry& e) { return !e.obstacle; });
        g_obstacleHoles = 0;
    }
    if (!g_current) return;
    Impl& impl = *g_current->impl_;
    auto markDirty = [&](const NavCarve& carve) {
        const glm::ivec4 r = impl.builder.TilesTouching(carve.min(), carve.max());
        for (int z = r.y; z <= r.w; ++z)
            for (int x = r.x; x <= r.z; ++x) g_dirty.insert({z, x});
    };
    const double now = Time::timeAsDouble();
    for (ObstacleEntry& e : g_obstacles) {
        NavMeshObstacle& o = *e.obstacle;
        // Moved is judged by the box's own corners: the outline of a body that only trembles
        // (a parked car on its springs) can start at another corner or gain one from frame to
        // frame, which must not count as driving off.
        const std::array<glm::vec3, 8> corners = o.corners();
        float moved = 0;
        for (size_t i = 0; e.seen && i < corners.size(); ++i)
            moved = std::max(moved, glm::distance(corners[i], e.corners[i]));
        // The stored corners are replaced only past the threshold, so slow drift adds up: with
        // 0.1, steps of 0.04 count as a move at the third, at 0.12.
        if (!e.seen || moved > o.carvingMoveThreshold) {
            e.pose = o.footprint();
            e.corners = corners;
            if (e.seen) e.movedAt = now;
            e.seen = true;
        }
        // With the default 0.5 seconds, an obstacle that last moved at 10.0 is not carved at 10.3
        // and is again from 10.5.
        const bool wants = o.carving && (!o.carveOnlyStationary || now - e.movedAt >= o.carvingTimeToStationary);
        if (!wants) {
            if (e.carved) markDirty(*e.carved);
            e.carved.reset();
        } else if (!e.carved || !(*e.carved == e.pose)) {
            // The old place is marked too, or its cut would stay in the mesh after the obstacle
            // left.
            if (e.carved) markDirty(*e.carved);
            e.carved = e.pose;
            markDirty(e.pose);
        }
    }
    if (g_dirty.empty()) return;
    for (const auto& [z, x] : g_dirty) impl.RebuildTile(x, z);
    g_dirty.clear();
    ++g_version;
}

// ---- queries ----

namespace {

// The current mesh with obstacle changes applied, or nullptr (said once until the next build).
NavMesh* Ready(const char* query) {
    // Lets a query see obstacles that were enabled, moved or removed earlier in the same frame.
    NavMesh::Sync();
    NavMesh* mesh = NavMesh::Current();
    if (!mesh && !g_warnedMissing) {
        g_warnedMissing = true;
        Log::Warning(std::string("NavMesh: ") + query + " asked with no navigation mesh built");
    }
    return mesh;
}

}  // namespace

bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    NavMesh* mesh = Ready("SamplePosition");
    // Written as !(maxDistance >= 0) so that NaN is refused as well.
    if (!mesh || !(maxDistance >= 0) || !std::isfinite(maxDistance) || !Finite(source)) return false;
    Impl& impl = *mesh->impl_;
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef ref = 0;
    glm::vec3 point;
    if (!impl.Nearest(source, glm::vec3(maxDistance), filter, ref, point)) return false;
    const float distance = glm::distance(source, point);
    // Detour searches a box, not a sphere: with maxDistance 2, a point offset by 1.9 on both x and
    // z lies in the box but about 2.69 away.
    if (distance > maxDistance) return false;
    unsigned short flags = 0;
    impl.mesh->getPolyFlags(ref, &flags);
    hit.position = point;
    hit.distance = distance;
    hit.mask = flags;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path, int areaMask) {
    path.Clear();
    NavMesh* mesh = Ready("CalculatePath");
    if (!mesh || !Finite(from) || !Finite(to)) return false;
    Impl& impl = *mesh->impl_;
    const dtQueryFilter filter = FilterFor(areaMask);
    const glm::vec3 extents(kQueryExtents, impl.input.settings.agentHeight, kQueryExtents);
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (!impl.Nearest(from, extents, filter, startRef, start) || !impl.Nearest(to, extents, filter, endRef, end))
        return false;
    int count = 0;
    const dtStatus found =
        impl.query->findPath(startRef, endRef, &start.x, &end.x, &filter, impl.polys.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(found) || count == 0) return false;
    // The flag marks a search that ended short of the target. A corridor cut by the buffer size
    // does not carry it, hence the check of the last polygon.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || impl.polys[count - 1] != endRef;
    if (partial) {
        float closest[3];
        // The corner search below needs an end on the corridor, so the target gives way to the
        // nearest point of the last polygon reached.
        if (dtStatusFailed(impl.query->closestPointOnPoly(impl.polys[count - 1], &end.x, closest, nullptr)))
            return false;
        end = Vec(closest);
    }
    int corners = 0;
    if (dtStatusFailed(impl.query->findStraightPath(&start.x, &end.x, impl.polys.data(), count, impl.corners.data(),
                                                    nullptr, nullptr, &corners, kMaxCorners, 0)) ||
        corners == 0)
        return false;
    for (int i = 0; i < corners; ++i) path.corners.push_back(Vec(&impl.corners[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    // A partial path returns false with its corners filled in; the status tells it from a complete
    // one.
    return !partial;
}

// ---- about the current mesh ----

const NavBuildInput& NavMesh::input() const { return impl_->input; }
bool NavMesh::builtFromCache() const { return impl_->fromCache; }

int NavMesh::tileCount() const {
    int n = 0;
    for (int i = 0; i < impl_->mesh->getMaxTiles(); ++i) {
        // The cast selects the const getTile, the public overload. A slot without a header holds
        // no tile.
        const dtMeshTile* tile = static_cast<const dtNavMesh&>(*impl_->mesh).getTile(i);
        if (tile && tile->header && tile->header->polyCount > 0) ++n;
    }
    return n;
}

int NavMesh::polygonCount() const {
    int n = 0;
    for (int i = 0; i < impl_->mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = static_cast<const dtNavMesh&>(*impl_->mesh).getTile(i);
        if (tile && tile->header) n += tile->header->polyCount;
    }
    return n;
}

int NavMesh::carvedTileCount() const {
    return static_cast<int>(std::count(impl_->carvedTiles.begin(), impl_->carvedTiles.end(), 1));
}
