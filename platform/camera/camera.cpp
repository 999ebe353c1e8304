/*
 * Keeps the list of enabled cameras, picks the one to draw from and converts between world points
 * and screen pixels. OnEnable and OnDisable maintain the list, and main() scans it on every call,
 * so a changed depth or tag counts at once. The matrices are likewise rebuilt from the transform
 * and the public fields each time.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace {
std::vector<Camera*>& live() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// The list holds raw pointers, so a dying camera must leave it; erasing one that has already left
// does nothing.
Camera::~Camera() { std::erase(live(), this); }

void Camera::OnEnable() {
    if (std::find(live().begin(), live().end(), this) == live().end()) live().push_back(this);
}

void Camera::OnDisable() { std::erase(live(), this); }

const std::vector<Camera*>& Camera::allCameras() { return live(); }

Camera* Camera::main() {
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* c : live()) {
        if (c->isDestroying() || c->gameObject()->isDestroying()) continue;
        const bool tagged = c->gameObject()->tag == "MainCamera";
        // A tagged camera at depth 0 beats an untagged one at depth 10. Depth decides only between
        // equals in tag, and on a tie the camera enabled first stays.
        if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth > best->depth)) {
            best = c;
            bestTagged = tagged;
        }
    }
    return best;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so the object's scale never distorts the view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // Our cameras look along +z; OpenGL's along -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps far beyond near, since equal planes would make the projection divide by zero.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspective(glm::radians(fov), aspect > 0 ? aspect : 1.0f, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return WorldToScreenPoint(world, glm::vec2(Screen::width(), Screen::height()));
}

glm::vec3 Camera::ScreenPointDirection(glm::vec2 pixel) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    if (w <= 0 || h <= 0) return transform().forward();
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // On an 800x600 screen with a 60 degree view, pixel (800, 300) gives about (0.77, 0, 1) before
    // rotation.
    const glm::vec3 local((pixel.x / w * 2 - 1) * tanHalf * (w / h), (pixel.y / h * 2 - 1) * tanHalf, 1);
    return glm::normalize(transform().rotation() * local);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screen) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix(screen.y > 0 ? screen.x / screen.y : 1.0f) * view;
    const float distance = -view.z;
    // With this projection w equals the distance, so a point level with the camera would divide by
    // zero; it gets the screen centre instead.
    if (std::abs(clip.w) < 1e-6f) return {screen.x * 0.5f, screen.y * 0.5f, distance};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, distance};
}
