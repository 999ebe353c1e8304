#pragma once
// The package's scene manager: moves a vehicle (a stuck car put back on the road).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class DVK_CarControllerV3;

class DVK_SceneManager {
public:
    // The car stands at the pose with no speed left; nothing happens without a vehicle.
    static void Transport(DVK_CarControllerV3* vehicle, const glm::vec3& position, const glm::quat& rotation);
};
