#pragma once
// A named object in a scene: an active flag, a transform and a list of components.
// Objects are owned by the engine; hold them through Ref<GameObject> beyond a frame.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_list.h"
#include "platform/core/counted_field.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

// Bumped by every write to an object's layer.
struct GameObjectLayerWrites {
    static inline std::uint64_t writes = 0;
};

class GameObject : public Object {
    // What a teardown's walks read of every object (its mark and place, its components and the
    // head of its transform: parent and children) lies in its first lines; the names come after.
    // Freeing a town reads tens of thousands of objects, each a miss in memory.
    bool activeSelf_ = true;
    int scene_ = 0;  // meaningful on roots only
    int rootSlot_ = -1;  // its place in the engine's list of roots, or -1
    size_t slot_ = 0;  // its place in the engine's list of objects
    ComponentList components_;
    Transform transform_;
    std::string name_;
    // Where transform_ lies in every object, to find an object's lines from its transform's
    // address without a read.
    static inline std::ptrdiff_t transformOffset_ = 0;

public:
    std::string tag = "Untagged";
    // Counts its writes (GameObjectLayerWrites), so the physics world reads layers only after one
    // was set.
    CountedField<int, GameObjectLayerWrites> layer = 0;

    // Creates an object in the scene being built, else in the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name in any loaded scene (or nullptr).
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    // The scene the object belongs to (its root's scene): kPersistentScene for objects kept across
    // loads, -1 for objects made before any scene was loaded.
    static constexpr int kPersistentScene = -1000;
    int sceneIndex() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    const ComponentList& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject*);
    explicit GameObject(std::string name);
    void attach(std::unique_ptr<Component> component);
    void onParentChanged(bool wasActiveInHierarchy);
    // Ask the cache for an object's lines ahead of a walk that reads them: the first lines (up to
    // the transform's parent and children), found from its transform's address without a read,
    // or the whole object, as freeing it reads its names too.
    static void PrefetchHead(const Transform* t) {
        const char* transform = reinterpret_cast<const char*>(t);
        const char* end = transform + Transform::kHeadBytes;
        for (const char* at = transform - transformOffset_; at < end; at += 64) __builtin_prefetch(at);
        __builtin_prefetch(end - 1);
    }
    void PrefetchAll() const {
        const char* from = reinterpret_cast<const char*>(this);
        for (size_t at = 0; at < sizeof(GameObject); at += 64) __builtin_prefetch(from + at);
        __builtin_prefetch(from + sizeof(GameObject) - 1);
    }

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->collectInChildren<T>(out, includeInactive);
    }
};

// Members of Component that need the full GameObject.
inline bool Component::isDestroying() const {
    return destroying_ || (gameObject_ && gameObject_->Object::isDestroying());
}
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
