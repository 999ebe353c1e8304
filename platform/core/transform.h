#pragma once
// Position, rotation and scale of a game object in a parent/child tree.
// Axes: y up, +z forward, +x right. Euler angles are degrees, applied z, then x, then y.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    // Local space
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        moved();
    }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        moved();
    }
    glm::vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void setLocalEulerAngles(const glm::vec3& degrees) {
        localRotation_ = FromEuler(degrees);
        moved();
    }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        moved();
    }

    // World space
    glm::vec3 position() const { return world().position; }
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    void setEulerAngles(const glm::vec3& degrees) { setRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Rotate(const glm::vec3& eulerDegrees);  // in local space, like turning the object itself
    void Translate(const glm::vec3& delta) { setPosition(position() + delta); }

    const glm::mat4& localToWorldMatrix() const { return world().matrix; }
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    // Changes whenever any transform anywhere changes its parent (lookups up the tree can be kept
    // while it stands).
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // Returns false (and changes nothing) when the new parent is this transform or one of its children.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetAsLastSibling();

    // Watching (the physics world, for the transforms of its colliders and bodies): a watched
    // transform goes on one shared list the first time its world values may have changed since the
    // list was last taken, so a watcher looks only at what moved instead of at everything it has.
    // It is on the list as soon as it is watched. Watches are counted.
    void Watch();
    void Unwatch() { --watchers_; }
    // Hands over the list (entries of transforms freed since are null) and starts a new one. Each
    // transform taken has its world values worked out again, so that a later move lists it again.
    static void TakeMoved(std::vector<Transform*>& out);

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);  // each angle in [0, 360)
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

private:
    friend class GameObject;
    friend class Engine;
    void detachFromParent();
    void orphan();  // the parent is going away: no longer under it
    void setParentLink(Transform* parent);  // parent_, telling the engine when it becomes or stops being a root
    // Out of the tree, with its children let go of, as it is freed together with them: no world
    // values are marked stale (none is read again), so the tree is not walked for it. A child
    // that is not going (put under it during the teardown) is orphaned as usual.
    void leaveForGood();
    static constexpr size_t kHeadBytes = 48;  // gameObject_ .. children_

    // World values, worked out on first use after a change here or above. A stale transform's
    // children are all stale too, so marking stops at the first one already stale.
    struct World {
        glm::mat4 matrix{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    const World& world() const {
        if (stale_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    void moved() {
        if (!stale_) markStale();
    }
    void markStale();
    void listMoved();

    // What a teardown reads comes first (up to kHeadBytes), so freeing a town touches one line of
    // each transform.
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    int watchers_ = 0;
    int movedSlot_ = -1;  // its place on the list of moved watched transforms, or -1
    std::vector<Transform*> children_;
    mutable bool stale_ = true;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable World world_;
    static inline std::uint64_t hierarchyVersion_ = 0;
    static inline std::vector<Transform*> moved_;
};
