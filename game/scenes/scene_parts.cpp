/*
 * Creates the named objects that places are assembled from; the GameObject overloads only pass on
 * their parent's transform, so the settings live in the Transform versions.
 */
#include "game/scenes/scene_parts.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace SceneParts {

GameObject* Child(Transform* parent, const std::string& name, glm::vec3 local, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setLocalPosition(local);
    // The turn is about the y axis alone and, like the position, counts from the parent, so a
    // child keeps its place when its area is turned.
    go->transform().setLocalRotation(Transform::FromEuler(glm::vec3(0, yaw, 0)));
    return go;
}

GameObject* Child(GameObject* parent, const std::string& name, glm::vec3 local, float yaw) {
    return Child(&parent->transform(), name, local, yaw);
}

Renderer* Look(GameObject* go, Renderer::Shape shape, glm::vec3 scale, const Color& colour) {
    // The scale lands on the object itself, so anything that must keep its own measures belongs on
    // another object, as AddAttendant does with its collider.
    go->transform().setLocalScale(scale);
    Renderer* r = go->AddComponent<Renderer>();
    r->shape = shape;
    r->material().setColor(colour);
    return r;
}

AudioSource* Sound(Transform* parent, const std::string& name, const std::string& clip, bool loop) {
    AudioSource* source = GameObject::Create(name, parent)->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = loop;
    source->playOnAwake = false;
    return source;
}

AudioSource* Sound(GameObject* parent, const std::string& name, const std::string& clip, bool loop) {
    return Sound(&parent->transform(), name, clip, loop);
}

}  // namespace SceneParts
