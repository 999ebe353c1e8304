#pragma once
// A box that walkers go around, such as a parked car. While enabled and carving, its footprint is
// cut out of the navigation mesh (see NavMesh). A moving obstacle (by more than
// carvingMoveThreshold) carves nothing until it has stood still for carvingTimeToStationary
// seconds of game time, so a driven car does not rebuild the mesh every frame; one that was never
// moved carves at once.

#include <array>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/nav/nav_tile_builder.h"

class NavMeshObstacle : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // in the object's local space, scaled by its transform
    bool carving = true;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;

    // The world footprint the box would carve now.
    NavCarve footprint() const;
    // The box's corners in the world, each always the same corner of the box, so how far the
    // obstacle moved is how far its corners went (the footprint's outline may start anywhere).
    std::array<glm::vec3, 8> corners() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
