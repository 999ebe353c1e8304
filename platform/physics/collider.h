#pragma once
// Colliders: the shapes that collide, trigger and answer ray casts. A collider under a Rigidbody
// (on its own object or a parent's) is part of that body; any other collider is static and follows
// its transform when moved. Triggers report overlaps (PhysicsListener) and never push anything;
// at least one side of a contact or overlap must belong to a Rigidbody, as two static colliders
// never meet.
//
// Shape fields may be changed at any time; the change takes effect at the next physics step.
// Sizes are in the object's local space and scaled by its transform. The fields count their
// writes (CountedField), so the world reads them again only after some collider's field was set.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/counted_field.h"
#include "platform/physics/physics_types.h"

class btCollisionShape;
class Rigidbody;
struct ColliderState;

// Bumped by every write to a collider's shape fields (those of every kind below).
struct ColliderFieldWrites {
    static inline std::uint64_t writes = 0;
};
template <class T>
using ColliderField = CountedField<T, ColliderFieldWrites>;

class Collider : public Component {
public:
    ~Collider() override;

    ColliderField<bool> isTrigger = false;
    ColliderField<float> friction = 0.6f;
    ColliderField<float> bounciness = 0.0f;

    // The body this collider belongs to, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as it stands now.
    Bounds bounds() const;

    // Engine plumbing: the shape in world units for a given world scale, and what rebuilding
    // depends on. Not for game code.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool movable) const = 0;
    virtual void AppendShapeKey(std::vector<float>& key) const = 0;
    virtual glm::vec3 ShapeCenter() const { return glm::vec3(0.0f); }
    ColliderState& state() const { return *state_; }

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<ColliderState> state_;
};

class BoxCollider : public Collider {
public:
    ColliderField<glm::vec3> center{glm::vec3(0.0f)};
    ColliderField<glm::vec3> size{glm::vec3(1.0f)};

    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool movable) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
    glm::vec3 ShapeCenter() const override { return center; }
};

class SphereCollider : public Collider {
public:
    ColliderField<glm::vec3> center{glm::vec3(0.0f)};
    ColliderField<float> radius = 0.5f;

    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool movable) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
    glm::vec3 ShapeCenter() const override { return center; }
};

class CapsuleCollider : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };
    ColliderField<glm::vec3> center{glm::vec3(0.0f)};
    ColliderField<float> radius = 0.5f;
    ColliderField<float> height = 2.0f;  // end to end, both caps included
    ColliderField<Direction> direction = Direction::Y;

    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool movable) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
    glm::vec3 ShapeCenter() const override { return center; }
};

// A mesh given as vertices and triangles (three vertex indices each). A convex mesh collider is
// the hull of its vertices and may move with a body; a triangle mesh is for static scenery (under
// a moving body it is used as its hull, with a warning).
class MeshCollider : public Collider {
public:
    ColliderField<bool> convex = false;

    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool movable) const override;
    void AppendShapeKey(std::vector<float>& key) const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<int> triangles_;
    int meshVersion_ = 0;
};
