/*
 * Turns the shape fields of box, sphere, capsule and mesh colliders into Bullet shapes at a given
 * world scale, and enters or withdraws a collider as it is enabled or disabled. Setting a field
 * builds nothing: the world compares the floats from AppendShapeKey with those it last built from
 * and calls BuildShape when they differ. Shapes are built around their own origin, so whoever
 * places one adds the scaled and rotated ShapeCenter, as bounds() does.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {
glm::vec3 absScale(const glm::vec3& s) { return glm::abs(s); }

// A triangle mesh shape that owns its triangles.
struct MeshStorage {
    std::unique_ptr<btTriangleMesh> mesh;
};
// The storage comes first among the bases, so the triangles exist before Bullet's constructor
// reads them and outlive the shape that points at them; as a member they would be created too
// late.
struct OwnedTriangleMeshShape : MeshStorage, btBvhTriangleMeshShape {
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> m)
        : MeshStorage{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

constexpr float kHullMargin = 0.01f;
}  // namespace

Collider::Collider() : state_(std::make_unique<ColliderState>()) {}
Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

// Current, unlike Get, creates no world, so a collider disabled after a reset does not bring a new
// one into being.
void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* b = t->gameObject()->GetComponent<Rigidbody>(); b && b->state().registered) return b;
    return nullptr;
}

Bounds Collider::bounds() const {
    const glm::vec3 scale = absScale(transform().lossyScale());
    std::unique_ptr<btCollisionShape> temp;
    const btCollisionShape* shape = state_->shape.get();
    if (!state_->built || !shape) {
        temp = BuildShape(scale, false);
        shape = temp.get();
    }
    Bounds b;
    if (!shape) {
        b.center = transform().position();
        return b;
    }
    const glm::quat r = transform().rotation();
    const glm::vec3 p = transform().position() + r * (ShapeCenter() * scale);
    btVector3 lo, hi;
    shape->getAabb(btTransform(ToBt(r), ToBt(p)), lo, hi);
    b.center = (ToGlm(lo) + ToGlm(hi)) * 0.5f;
    b.extents = (ToGlm(hi) - ToGlm(lo)) * 0.5f;
    return b;
}

// ---- shapes ----

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale, bool) const {
    // A size of (2, 0, -4) at scale 1 gives half extents (1, 0.001, 2): the sign is dropped and a
    // flat box keeps some thickness.
    const glm::vec3 half = glm::max(glm::abs(size.get() * scale) * 0.5f, glm::vec3(0.001f));
    return std::make_unique<btBoxShape>(ToBt(half));
}
// The center is part of the key though BuildShape ignores it: a body's compound places the shape
// by it, so a new center must cause a rebuild.
void BoxCollider::AppendShapeKey(std::vector<float>& key) const {
    const glm::vec3 c = center, s = size;
    key.insert(key.end(), {c.x, c.y, c.z, s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale, bool) const {
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    const float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(std::abs(radius.get()) * s, 0.001f));
}
void SphereCollider::AppendShapeKey(std::vector<float>& key) const {
    const glm::vec3 c = center;
    key.insert(key.end(), {c.x, c.y, c.z, radius.get()});
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale, bool) const {
    const int axis = static_cast<int>(direction.get());
    float along = scale[axis], across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    // Radius 0.5 and height 2 at scale 1 give r = 0.5 and mid = 1, as Bullet wants the height
    // without the caps.
    const float r = std::max(std::abs(radius.get()) * across, 0.001f);
    // The straight part between the caps; a capsule shorter than its two caps is a sphere.
    const float mid = std::max(std::abs(height.get()) * along - 2 * r, 0.0f);
    switch (direction.get()) {
    case Direction::X: return std::make_unique<btCapsuleShapeX>(r, mid);
    case Direction::Z: return std::make_unique<btCapsuleShapeZ>(r, mid);
    case Direction::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, mid);
}
void CapsuleCollider::AppendShapeKey(std::vector<float>& key) const {
    const glm::vec3 c = center;
    key.insert(key.end(), {c.x, c.y, c.z, radius.get(), height.get(), static_cast<float>(direction.get())});
}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    // Plain vectors count no writes, so both are bumped by hand: the counter makes the world look,
    // and the version makes the key differ.
    ++meshVersion_;
    ++ColliderFieldWrites::writes;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale, bool movable) const {
    if (vertices_.empty()) return std::make_unique<btEmptyShape>();
    if (!convex && movable)
        Log::Warning("MeshCollider on \"" + name() + "\" moves with a body: using its convex hull");
    if (convex || movable) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const glm::vec3& v : vertices_) hull->addPoint(ToBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(kHullMargin);
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    const int n = static_cast<int>(vertices_.size());
    int added = 0;
    // One or two leftover indices are ignored; adding to i instead of subtracting from size()
    // keeps an empty list from wrapping around.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // a bad index skips its triangle
        mesh->addTriangle(ToBt(vertices_[a] * scale), ToBt(vertices_[b] * scale), ToBt(vertices_[c] * scale));
        ++added;
    }
    if (added == 0) return std::make_unique<btEmptyShape>();
    return std::make_unique<OwnedTriangleMeshShape>(std::move(mesh));
}
void MeshCollider::AppendShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {convex ? 1.0f : 0.0f, static_cast<float>(meshVersion_)});
}
