#pragma once
// A single hop of a transform onto a point along an arc (a thrown or picked-up piece of trash):
// the straight move from where it is when the hop starts, lifted by power * 4t(1-t).

#include <glm/vec3.hpp>

#include "platform/tween/tween.h"

class Transform;

// In the parent's space (the point a carried piece sits at) or in world space (a bin's mouth).
// The tween dies with the transform's object.
Tween JumpLocal(Transform& t, glm::vec3 localTo, float power, float duration);
Tween JumpWorld(Transform& t, glm::vec3 worldTo, float power, float duration);
