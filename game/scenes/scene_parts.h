#pragma once
// The small pieces the town's builders make their places of: a named child at a local place and
// turn, a drawn shape, a sound source that waits to be played.

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/render/renderer.h"

class AudioSource;
class GameObject;
class Transform;

namespace SceneParts {

GameObject* Child(Transform* parent, const std::string& name, glm::vec3 local, float yaw = 0);
GameObject* Child(GameObject* parent, const std::string& name, glm::vec3 local, float yaw = 0);
// Scales the object to `scale` and draws it as `shape` in `colour`.
Renderer* Look(GameObject* go, Renderer::Shape shape, glm::vec3 scale, const Color& colour);
AudioSource* Sound(Transform* parent, const std::string& name, const std::string& clip, bool loop);
AudioSource* Sound(GameObject* parent, const std::string& name, const std::string& clip, bool loop);

}  // namespace SceneParts
