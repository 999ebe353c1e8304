#pragma once
// What a navigation mesh is built from: boxes of static geometry and the size of the walkers.
// A walkable box gives its upward faces to walk on; any other box only blocks (its top is never
// walkable, so a roof does not become an island that a nearest-point query could land on).

#include <array>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct NavBuildSettings {
    float cellSize = 0.3f;     // horizontal voxel size
    float cellHeight = 0.2f;   // vertical voxel size
    float agentHeight = 1.8f;  // room a walker needs above the floor
    float agentRadius = 0.4f;  // distance kept from walls and obstacles
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    int tileSize = 128;           // cells per tile side; obstacles rebuild only their tiles

    bool operator==(const NavBuildSettings&) const = default;
};

struct NavBuildInput {
    struct Box {
        glm::vec3 center{0.0f};
        glm::vec3 size{1.0f};  // whole extents, in world units
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool walkable = true;

        // Corner k has the signs of bits 0, 1 and 2 of k on x, y and z (set = +).
        std::array<glm::vec3, 8> corners() const;
        bool operator==(const Box&) const = default;
    };

    NavBuildSettings settings;
    std::vector<Box> boxes;

    bool operator==(const NavBuildInput&) const = default;

    // Every enabled, solid (not trigger) box collider of the loaded scenes that belongs to no
    // rigid body. A box is walkable when its top is at most walkableTopMax high: the ground, roads
    // and lots; higher boxes (buildings, containers) are obstacles.
    static NavBuildInput FromStaticColliders(float walkableTopMax, NavBuildSettings settings = {});
};
