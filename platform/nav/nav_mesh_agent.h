#pragma once
// A walker on the navigation mesh. Given a destination it plans a path at once (there is no
// background planning, so pathPending() is always false) and each frame moves its object's
// transform along the path's corners at `speed`, turning about the vertical axis towards where it
// walks by at most `angularSpeed` degrees per second. It stops once the distance left along the
// path is no more than `stoppingDistance`: the path is then done (hasPath() false, reached() true).
// When the mesh changes (an obstacle carved or lifted) a walking agent re-plans from where it is.
// Agents do not avoid one another.
//
// Enabling the agent puts it on the nearest walkable point (within kPlaceRadius); disabling it
// drops its path. Moves follow the frame's scaled time, so headless runs repeat exactly.

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_path.h"

class NavMeshAgent : public Component {
public:
    static constexpr float kPlaceRadius = 2.0f;

    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool isStopped = false;  // keeps the path but does not move
    int areaMask = NavMesh::kAllAreas;

    // Plans a path to the walkable point nearest target. False (and no path) when the agent is
    // not active or not on the mesh, or the target cannot be reached.
    bool SetDestination(const glm::vec3& target);
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }
    void ResetPath();
    // Moves the agent at once to the walkable point nearest position, dropping its path. False
    // (and nothing moved) when there is none within kPlaceRadius.
    bool Warp(const glm::vec3& position);

    bool hasPath() const { return !path_.corners.empty(); }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    // Along the path from where the agent stands; once arrived, what was left; with neither a
    // path nor an arrival, infinity.
    float remainingDistance() const;
    // Arrived at the last destination (reset by SetDestination, ResetPath, Warp and disabling).
    bool reached() const { return arrived_; }
    bool isOnNavMesh() const { return onMesh_; }
    glm::vec3 destination() const { return destination_; }
    glm::vec3 velocity() const { return velocity_; }
    const NavMeshPath& path() const { return path_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Place();
    bool Replan();
    void Arrive();
    void TurnTowards(const glm::vec3& direction, float dt);

    NavMeshPath path_;
    size_t nextCorner_ = 0;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    float leftOnArrival_ = 0;
    std::uint64_t pathVersion_ = 0;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool onMesh_ = false;
};
