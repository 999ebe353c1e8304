/*
 * Walks an object along a path from NavMesh, a step each frame. SetDestination first places an
 * agent that is off the mesh, then plans; Update re-plans when the mesh version is no longer the
 * one planned on, then moves, turns and checks for arrival. Arriving empties the corners but keeps
 * the destination, and arrived_ stops further planning until a new destination is set.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace {

// Distances below this count as none: a corner reached, a turn not needed.
constexpr float kEpsilon = 1e-4f;

}  // namespace

void NavMeshAgent::OnEnable() { Place(); }

void NavMeshAgent::OnDisable() {
    ResetPath();
    onMesh_ = false;
}

bool NavMeshAgent::Place() {
    NavMeshHit hit;
    onMesh_ = NavMesh::SamplePosition(transform().position(), hit, kPlaceRadius);
    if (onMesh_)
        transform().setPosition(hit.position);
    else
        Log::Warning("NavMeshAgent " + name() + ": not close enough to the navigation mesh");
    return onMesh_;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!isActiveAndEnabled()) {
        Log::Warning("NavMeshAgent " + name() + ": SetDestination on an agent that is not active");
        return false;
    }
    if (!onMesh_ && !Place()) return false;
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    return Replan();
}

bool NavMeshAgent::Replan() {
    // Read before planning, since CalculatePath may itself sync and raise the version. The next
    // Update then plans once more instead of missing a change.
    pathVersion_ = NavMesh::version();
    const bool complete = NavMesh::CalculatePath(transform().position(), destination_, path_, areaMask);
    if (!complete) {
        // A partial path is not walked: the target cannot be reached from here.
        const NavMeshPathStatus status = path_.status;
        path_.Clear();
        // Put back so that pathStatus() still reports how the planning ended.
        path_.status = status;
    }
    // Corner 0 is the start, where the agent already is, so walking aims at corner 1 if there is
    // one.
    nextCorner_ = path_.corners.size() > 1 ? 1 : 0;
    return complete;
}

void NavMeshAgent::ResetPath() {
    path_.Clear();
    nextCorner_ = 0;
    hasDestination_ = false;
    arrived_ = false;
    velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, kPlaceRadius)) return false;
    transform().setPosition(hit.position);
    ResetPath();
    onMesh_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (arrived_) return leftOnArrival_;
    if (!hasPath()) return INFINITY;
    float sum = glm::distance(transform().position(), path_.corners[nextCorner_]);
    for (size_t i = nextCorner_ + 1; i < path_.corners.size(); ++i)
        sum += glm::distance(path_.corners[i - 1], path_.corners[i]);
    return sum;
}

void NavMeshAgent::Arrive() {
    // Within a rounding error of the stopping distance counts as at it.
    leftOnArrival_ = std::min(remainingDistance(), stoppingDistance);
    // Emptied only after the distance was taken, because remainingDistance() measures along these
    // corners.
    path_.corners.clear();
    nextCorner_ = 0;
    arrived_ = true;
    velocity_ = glm::vec3(0.0f);
}

void NavMeshAgent::Update() {
    if (hasDestination_ && !arrived_ && pathVersion_ != NavMesh::version()) Replan();
    velocity_ = glm::vec3(0.0f);
    if (!hasPath() || isStopped) return;
    const float dt = Time::deltaTime();
    if (dt <= 0) return;

    // Walk no further than the stopping distance allows.
    const glm::vec3 from = transform().position();
    // At speed 3.5 and dt 0.1 the step is 0.35, but with 1.2 left and a stoppingDistance of 1 it
    // shrinks to 0.2.
    float step = std::min(speed * dt, std::max(0.0f, remainingDistance() - stoppingDistance));
    glm::vec3 at = from;
    // One step can pass several corners, each using up its share, so bends do not slow the agent.
    while (step > 0 && nextCorner_ < path_.corners.size()) {
        const glm::vec3 corner = path_.corners[nextCorner_];
        const float d = glm::distance(at, corner);
        // Also takes a corner at distance 0, which keeps the division by d below from meeting
        // zero.
        if (d <= step) {
            at = corner;
            step -= d;
            ++nextCorner_;
        } else {
            at += (corner - at) / d * step;
            step = 0;
        }
    }
    // Pulled back to the last corner, which remainingDistance() reads next.
    if (nextCorner_ >= path_.corners.size()) nextCorner_ = path_.corners.size() - 1;
    transform().setPosition(at);
    velocity_ = (at - from) / dt;
    TurnTowards(at - from, dt);
    if (remainingDistance() <= stoppingDistance + kEpsilon) Arrive();
}

void NavMeshAgent::TurnTowards(const glm::vec3& direction, float dt) {
    if (glm::length(glm::vec2(direction.x, direction.z)) < kEpsilon) return;
    const glm::vec3 forward = transform().forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const float wanted = glm::degrees(std::atan2(direction.x, direction.z));
    // Picks the shorter way round: from 170 to -170 degrees the difference of -340 becomes a turn
    // of +20.
    const float turn = std::remainder(wanted - yaw, 360.0f);
    const float maxTurn = angularSpeed * dt;
    transform().setEulerAngles(glm::vec3(0, yaw + std::clamp(turn, -maxTurn, maxTurn), 0));
}
