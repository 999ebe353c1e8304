#pragma once
// A view into the scene. The window draws from Camera::main(); a camera rig moves its transform
// and field of view. Looks along its transform's forward, up its up.

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000;
    float depth = 0;  // the highest depth wins main()

    // The enabled camera on an active object with the highest depth; cameras tagged "MainCamera"
    // come before any other. nullptr when there is none.
    static Camera* main();
    // Cameras between OnEnable and OnDisable, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // OpenGL-style view (the camera looks down -z) and projection.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // Pixels from the bottom-left of a screen of that size; z is the distance in front of the
    // camera (negative behind it). Without a size, the Screen's.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    // The unit direction of the ray from the camera through a pixel (from the bottom-left) of the
    // Screen; its forward when the screen has no size.
    glm::vec3 ScreenPointDirection(glm::vec2 pixel) const;

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
