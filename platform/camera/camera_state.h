#pragma once
// What a virtual camera asks of the view: a pose and a lens. The brain blends two of them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct CameraLens {
    float FieldOfView = 60;  // vertical, degrees
    float Dutch = 0;         // roll about the view direction, degrees
};

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    CameraLens lens;

    // t = 0 gives a, 1 gives b; rotation along the shorter arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};
