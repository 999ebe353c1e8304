#pragma once
// How script commands find what they act on: widgets by name or path, things in the world by a
// town layout point's name, an object's name or the type name of one of its components.

#include <optional>
#include <string>

#include <glm/vec3.hpp>

class GameObject;

namespace ScriptTargets {
// A path names one object; a bare name must match exactly one shown widget.
GameObject* FindWidget(const std::string& nameOrPath, std::string& problem);

// The walking player's body, or nullptr outside the town.
GameObject* Player();

// The active object nearest the player (the first found without one) that is named `name` or
// carries a component whose type is named `name` ("Customer", "OfficeDoor"); nullptr if none.
// A path ("RepairArea2/Master") is the active object at the rest of the path below such an object.
GameObject* FindObject(const std::string& name);

// The world point `name` stands for: a point of the town layout, else the centre of such an
// object's collider, else the object's position. Nothing (and `problem` set) when there is none.
std::optional<glm::vec3> PointOf(const std::string& name, std::string& problem);
}  // namespace ScriptTargets
