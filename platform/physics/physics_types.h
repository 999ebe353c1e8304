#pragma once
// Small value types of the physics layer: force modes, constraints, contacts, ray hits, bounds.

#include <vector>

#include <glm/glm.hpp>

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// How AddForce and AddTorque read their amount.
enum class ForceMode {
    Force,           // newtons, spread over the physics step (uses mass)
    Acceleration,    // metres per second squared over the step (ignores mass)
    Impulse,         // newton seconds, at once (uses mass)
    VelocityChange,  // metres per second, at once (ignores mass)
};

// Axes a body may not move or turn along (world axes). Flags, combined with |.
enum RigidbodyConstraints : int {
    kConstraintsNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // out of the other collider, toward this one
    float separation = 0;    // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// One touching pair seen from one side; the fields name the other side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other body, if it has one
    GameObject* gameObject = nullptr;  // the other body's object, else the other collider's
    Transform* transform = nullptr;
    glm::vec3 impulse{0.0f};           // summed over the physics step, pushing this side away
    glm::vec3 relativeVelocity{0.0f};  // other velocity minus this one, before the step
    std::vector<ContactPoint> contacts;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    GameObject* gameObject = nullptr;  // the collider's object
    Transform* transform = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
};

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size
    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
};
