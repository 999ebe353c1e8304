#pragma once
// A moving body. Its colliders are those on its object and its children (down to another body).
// A dynamic body writes its pose into the transform after every physics step; moving the
// transform by hand teleports it. A kinematic body follows its transform and pushes dynamic ones.
//
// Settings may be changed at any time. Velocities are in world space; the centre of mass is in
// the object's local frame (unscaled), computed from the colliders until it is set.

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/wake_list.h"
#include "platform/physics/physics_types.h"

struct RigidbodyState;
class btRigidBody;

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kilograms);  // at least 0.0001
    float drag() const { return drag_; }
    void setDrag(float perSecond);  // velocity loss: about e^-drag per second
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    int constraints() const { return constraints_; }
    void setConstraints(int rigidbodyConstraints);
    void setFreezeRotation(bool freeze);  // all three rotation axes

    glm::vec3 centerOfMass() const;
    void setCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();  // back to the colliders' centre
    glm::vec3 worldCenterOfMass() const;

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const glm::vec3& w);
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

    // The body's pose as the physics world has it.
    glm::vec3 position() const;
    glm::quat rotation() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    // Components that rest while this body sleeps (a parked car's visuals): woken once it wakes
    // (after the physics step in which it did, whatever woke it), and when it is enabled,
    // disabled or turned kinematic or back.
    WakeList& wakeListeners() { return wakeListeners_; }

    // Engine plumbing.
    RigidbodyState& state() const { return *state_; }
    btRigidBody* bulletBody() const;  // nullptr until the world has built it

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void applySettings();  // pushes the settings into the built body
    btRigidBody* ensureBody();

    std::unique_ptr<RigidbodyState> state_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = kConstraintsNone;
    bool comSet_ = false;
    glm::vec3 comLocal_{0.0f};
    glm::vec3 velocity_{0.0f};  // held until the body exists
    glm::vec3 angularVelocity_{0.0f};
    WakeList wakeListeners_;
};
