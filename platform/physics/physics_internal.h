#pragma once
// Bullet-side state of colliders and bodies, shared by the physics sources and the vehicle
// controller. Game code never includes this.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Collider;
class Rigidbody;

// What a Bullet object stands for; its user pointer.
struct PhysicsObjectInfo {
    std::uint32_t id = 0;            // order of creation in this world; sorts contacts
    Collider* collider = nullptr;    // standalone objects (static colliders, triggers)
    Rigidbody* body = nullptr;       // a body's compound
    Rigidbody* attached = nullptr;   // a trigger's body, if it sits under one
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;            // a body that is not kinematic
};

// The shape parameters a collider was built from, kept inline (read every step) unless long.
struct ShapeKeyCopy {
    bool operator==(const std::vector<float>& key) const {
        if (key.size() != size) return false;
        const float* mine = size <= inline_.size() ? inline_.data() : spill_.data();
        for (size_t i = 0; i < size; ++i)
            if (!(mine[i] == key[i])) return false;
        return true;
    }
    // The first three values: the world scale it was built at.
    glm::vec3 scale() const {
        const float* mine = size <= inline_.size() ? inline_.data() : spill_.data();
        return size >= 3 ? glm::vec3(mine[0], mine[1], mine[2]) : glm::vec3(0.0f);
    }
    void assign(const std::vector<float>& key) {
        size = key.size();
        if (size <= inline_.size())
            std::copy(key.begin(), key.end(), inline_.begin());
        else
            spill_ = key;
    }

private:
    size_t size = 0;
    std::array<float, 16> inline_{};
    std::vector<float> spill_;
};

struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // only when standalone
    PhysicsObjectInfo info;
    ShapeKeyCopy key;            // shape parameters it was built from
    bool built = false;
    bool builtMovable = false;
    bool registered = false;
    bool inWorld = false;
    Rigidbody* owner = nullptr;  // the body whose compound holds it
    size_t slot = 0;             // its place in the world's list of colliders
    Rigidbody* nearest = nullptr;  // the nearest body at the last look (PhysicsWorld::syncParameters)
    int childIndex = -1;
    bool moved = false;            // its transform may have moved since the last step
    bool shifted = false;          // it did move, at this step's look (PhysicsWorld::syncPoses)
    glm::vec3 lastPos{0.0f};
    glm::quat lastRot{1, 0, 0, 0};
    float volume = 0;
};

struct RigidbodyState {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;  // compound of its colliders, or empty
    std::vector<Collider*> children;          // by compound child index
    std::vector<Collider*> riders;            // triggers attached to it
    std::vector<btActionInterface*> actions;  // those it is the chassis of, as they were added
    PhysicsObjectInfo info;
    bool registered = false;
    bool inWorld = false;
    bool dirty = true;
    bool moved = false;         // its transform may have moved since the last step
    // Its triggers' activation follows it: what it was when they were last set, and whether one
    // was woken by its own move (or newly added) and must be looked at again.
    bool ridersActive = false;
    bool ridersNudged = false;
    bool seenAwake = false;  // active at the last step's end (its wake listeners are told of a wake)
    glm::vec3 com{0.0f};  // centre of mass in use, body-local
    glm::vec3 lastPos{0.0f};
    glm::quat lastRot{1, 0, 0, 0};
    // Forces of the running step, applied at every substep.
    glm::vec3 force{0.0f}, torque{0.0f}, accel{0.0f}, angularAccel{0.0f};
    glm::vec3 velocityBeforeStep{0.0f};
};

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline PhysicsObjectInfo* InfoOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsObjectInfo*>(o->getUserPointer()) : nullptr;
}

// The nearest hit of a ray through the world: layer mask per collider (inside bodies too),
// triggers on request, one object left out. Boxes and spheres are met exactly (Bullet's general
// convex cast strays or misses on large shapes such as a town's ground).
struct RayResult {
    const btCollisionObject* object = nullptr;
    int child = -1;  // compound child, for bodies
    float fraction = 1;
    btVector3 normal{0, 1, 0};
};
bool RayTestWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                  bool hitTriggers, const btCollisionObject* ignore, RayResult& out);
