#pragma once
// The walkers' navigation mesh over Recast/Detour: one current mesh per run, built from boxes of
// static geometry (NavBuildInput), with parked obstacles carved into it (NavMeshObstacle).
//
// The mesh is tiled. Each tile's static build is kept for the run, keyed by the whole input, so
// building the same geometry again (the town loaded a second time) only re-links the tiles. An
// obstacle rebuilds the tiles it touches, from the same boxes with its footprint cut out before
// the walkers' radius is taken off, so paths keep the same clearance from a car as from a wall.
// Obstacle changes are applied at the start of each frame and before every query; every change
// of the mesh raises version(), and agents re-plan on it.
//
// All queries run on the calling thread; the same inputs give the same results.
// One area exists, walkable (0); area masks select it with bit 0.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/nav/nav_build_input.h"
#include "platform/nav/nav_mesh_path.h"

class NavMeshObstacle;

class NavMesh {
public:
    static constexpr int kAllAreas = -1;
    static constexpr int kWalkableArea = 0;

    // Builds the mesh of input (or takes its tiles from the run's cache) and makes it current.
    // False, with the reason logged and no mesh current, when the input gives nothing to walk on.
    static bool Build(const NavBuildInput& input);
    // The current mesh, or nullptr before any build (and after Clear or Engine::Reset).
    static NavMesh* Current();
    static void Clear();
    // Forgets the run's cached builds (benchmarks measure a first build with it).
    static void ClearCache();

    // The nearest walkable point within maxDistance (a sphere) of source, on a polygon whose area
    // is in areaMask. False (hit.hit false) when there is none or no mesh.
    static bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask = kAllAreas);
    // The path from the walkable point nearest `from` to the one nearest `to` (each searched
    // within kQueryExtents). True only for a complete path; a target that cannot be reached
    // gives a partial path (ending at the nearest reachable point), one off the mesh none.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path, int areaMask = kAllAreas);
    static constexpr float kQueryExtents = 2.5f;  // horizontal; vertically the walker's height

    // Raised by every build and every change of the current mesh.
    static std::uint64_t version();

    // Obstacles register themselves while enabled.
    static void AddObstacle(NavMeshObstacle* obstacle);
    static void RemoveObstacle(NavMeshObstacle* obstacle);
    // Carves and uncarves obstacles that changed (the engine calls it each frame; queries too).
    static void Sync();

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavBuildInput& input() const;
    bool builtFromCache() const;
    int tileCount() const;  // tiles that hold polygons
    int polygonCount() const;
    int carvedTileCount() const;  // tiles now built with obstacles cut out

    struct Impl;

private:
    explicit NavMesh(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
