#pragma once
// Results of navigation queries.

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

enum class NavMeshPathStatus : int { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A path as its corners: the start, every turn, the end. A partial path ends at the reachable
// point nearest the target.
struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    float length() const {
        float sum = 0;
        for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
        return sum;
    }
};

// The nearest walkable point a sample found.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = INFINITY;
    int mask = 0;  // area mask of the polygon hit
    bool hit = false;
};
