/*
 * Activity and scene membership are worked out by walking up the transform parents, while
 * creation, lookup by name and the follow-up to a component or activity change go through the
 * engine.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"

GameObject::GameObject(std::string name) : transform_(this), name_(std::move(name)) {
    transformOffset_ = reinterpret_cast<const char*>(&transform_) - reinterpret_cast<const char*>(this);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& go : Engine::Get().objects())
        if (!go->isDestroying() && go->activeInHierarchy() && go->name() == name) return go.get();
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::Get().refreshTree(this);
}

int GameObject::sceneIndex() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Component::GetComponent dereferences gameObject_, so it is set before the engine is told of
    // the component.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Get().attached(c);
}

void GameObject::onParentChanged(bool wasActiveInHierarchy) {
    // sceneIndex reads the root's scene_ alone, so an object left without a parent needs a value
    // of its own: the active scene.
    if (!transform_.parent()) scene_ = Engine::Get().activeScene();
    if (wasActiveInHierarchy != activeInHierarchy()) Engine::Get().refreshTree(this);
}
