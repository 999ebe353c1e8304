/*
 * Hands the move to the vehicle's own TransportTo and ignores a null vehicle.
 */
#include "platform/vehicle/dvk_scene_manager.h"

#include "platform/vehicle/dvk_car_controller_v3.h"

void DVK_SceneManager::Transport(DVK_CarControllerV3* vehicle, const glm::vec3& position, const glm::quat& rotation) {
    if (vehicle) vehicle->TransportTo(position, rotation);
}
