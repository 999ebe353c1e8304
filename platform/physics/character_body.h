#pragma once
// The walking body of a person: an upright capsule on a dynamic rigid body that never tips over.
// The object's origin is at the feet; the capsule stands on it.
//
// Game code sets the velocity it wants every physics step (keeping the vertical part lets gravity
// and contacts act), jumps with a push, and asks whether the body stands on ground. The capsule is
// frictionless, so walking along a wall does not stick to it; the walker stops because it sets
// its velocity to zero, not because of friction.
//
// Ground probe, after every physics step: five short rays straight down (the centre and four
// points inside the radius), starting a little above the feet and leaving out the body itself and
// triggers. The body is grounded when one meets a surface on groundLayers no steeper than
// maxSlopeAngle within groundProbeDistance below the feet, unless it is still rising from its own
// jump (a probe of 0.15 m would otherwise still see the floor right after take-off).
//
// Steps: while grounded and moving, a ledge in the way no higher than stepOffset, with room above
// it, is climbed: the body is lifted onto it after the step, and walks on in the next.
// A grounded body whose velocity nobody set during a step stops sliding, as if on a rough floor.
//
// Locked, the body is kinematic: it follows its transform and neither falls nor is pushed.
//
// The capsule and rigid body are those on the object, made in Awake when missing. Shape and mass
// fields may be changed at any time; they are applied at the next physics step.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_types.h"

class CapsuleCollider;
class Collider;
class Rigidbody;

class CharacterBody : public Component {
public:
    float radius = 0.35f;
    float height = 1.8f;  // feet to the top of the head, caps included
    float mass = 1;
    float stepOffset = 0.3f;
    float groundProbeDistance = 0.15f;
    float maxSlopeAngle = 50;  // degrees from level
    int groundLayers = Physics::kAllLayers;

    Rigidbody* rigidbody() const;
    CapsuleCollider* capsule() const;

    // World-space velocity, at once. Call it every physics step: it is also what the step climbing
    // looks along.
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 velocity() const;

    // Pushes the body up (or anywhere): the force goes to the rigid body as AddForce does. Until the
    // body stops rising it does not count as grounded. Nothing happens while locked.
    void Jump(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    bool isGrounded() const { return grounded_; }
    bool isRising() const { return rising_; }
    // What the probe met under the feet; nullptr while not grounded or once that collider is gone.
    Collider* groundCollider() const { return grounded_ ? groundCollider_.get() : nullptr; }
    glm::vec3 groundPoint() const { return groundPoint_; }
    glm::vec3 groundNormal() const { return groundNormal_; }
    // Runs the probe now, from the pose the transform has (after a teleport, before any step).
    void ProbeGround();

    void SetLocked(bool locked);
    bool locked() const;

    // Moves the body to the pose and stops it.
    void Teleport(const glm::vec3& position, const glm::quat& rotation);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void applyShape();
    void afterStep();
    void stepUp();
    bool castDown(const glm::vec3& from, float length, RaycastHit& hit) const;
    bool cast(const glm::vec3& from, const glm::vec3& to, RaycastHit& hit) const;
    float minGroundNormalY() const;

    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> capsule_;
    Engine::HookId stepHook_ = 0;
    float appliedMass_ = -1;
    glm::vec3 wanted_{0.0f};  // the velocity set for this step
    bool asked_ = false;
    bool grounded_ = false;
    bool rising_ = false;
    Ref<Collider> groundCollider_;
    glm::vec3 groundPoint_{0.0f};
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
};
