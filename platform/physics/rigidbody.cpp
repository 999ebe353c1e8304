/*
 * Holds a body's settings and passes them to its Bullet body once the world has built one. Mass,
 * centre of mass and the kinematic switch mark the body dirty in the world, while damping, axis
 * locks and gravity go straight in through applySettings. Velocity and pose are read from Bullet
 * while the body is in the world, otherwise from the fields and the transform. Forces and
 * accelerations add up in the shared state until the world's step; impulses and velocity changes
 * act at once, which may first need the body to be built.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"

namespace {
// Per-second velocity loss e^-d as Bullet's per-second damping factor.
float damping(float perSecond) { return std::clamp(1.0f - std::exp(-std::max(perSecond, 0.0f)), 0.0f, 1.0f); }
}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<RigidbodyState>()) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(this);
    wakeListeners_.Wake();
}

void Rigidbody::OnDisable() {
    // Current, not Get: a body disabled after a reset must not bring a new world into being.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(this);
    if (!isDestroying()) wakeListeners_.Wake();  // going with its car, nothing rests on it any more
}

// A Bullet body that exists but is out of the world counts as none, so callers fall back to the
// fields.
btRigidBody* Rigidbody::bulletBody() const { return state_->inWorld ? state_->body.get() : nullptr; }

// Impulses can't wait in the state as forces do, so a registered body still unbuilt is built now.
// A body that isn't registered, such as a disabled one, still gives nullptr, and the impulse is
// dropped.
btRigidBody* Rigidbody::ensureBody() {
    if (!state_->inWorld && state_->registered) PhysicsWorld::Get().SyncStructure();
    return bulletBody();
}

void Rigidbody::setMass(float kilograms) {
    // Bullet takes a mass of 0 as a static body, so the floor keeps a dynamic one dynamic.
    mass_ = std::max(kilograms, 0.0001f);
    if (PhysicsWorld* w = PhysicsWorld::Current(); w && state_->registered) w->MarkDirty(this);
}
void Rigidbody::setDrag(float perSecond) {
    drag_ = std::max(perSecond, 0.0f);
    applySettings();
}
void Rigidbody::setAngularDrag(float perSecond) {
    angularDrag_ = std::max(perSecond, 0.0f);
    applySettings();
}
void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    applySettings();
}
void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (PhysicsWorld* w = PhysicsWorld::Current(); w && state_->registered) w->MarkDirty(this);
    wakeListeners_.Wake();
}
void Rigidbody::setConstraints(int c) {
    constraints_ = c;
    applySettings();
}
void Rigidbody::setFreezeRotation(bool freeze) {
    // Only the rotation bits change; position locks set earlier stay.
    setConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

glm::vec3 Rigidbody::centerOfMass() const { return comSet_ ? comLocal_ : state_->com; }
void Rigidbody::setCenterOfMass(const glm::vec3& local) {
    comSet_ = true;
    comLocal_ = local;
    if (PhysicsWorld* w = PhysicsWorld::Current(); w && state_->registered) w->MarkDirty(this);
}
void Rigidbody::ResetCenterOfMass() {
    comSet_ = false;
    if (PhysicsWorld* w = PhysicsWorld::Current(); w && state_->registered) w->MarkDirty(this);
}
glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = bulletBody()) return ToGlm(b->getCenterOfMassPosition());
    // Rotation and translation only, without scale, because the centre is kept in unscaled local
    // units.
    return transform().position() + transform().rotation() * centerOfMass();
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = bulletBody()) return ToGlm(b->getLinearVelocity());
    return velocity_;
}
void Rigidbody::setVelocity(const glm::vec3& v) {
    // The field is written even with no body yet, so velocity() can answer from it until then.
    velocity_ = v;
    if (btRigidBody* b = bulletBody(); b && !isKinematic_) {
        // The factor is 0 on locked axes: with X frozen, (3, 1, 0) becomes (0, 1, 0).
        b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
        // Setting zero doesn't wake a body, so stopping a sleeping one leaves it asleep.
        if (glm::length(v) > 0) b->activate();
    }
}
glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = bulletBody()) return ToGlm(b->getAngularVelocity());
    return angularVelocity_;
}
void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    if (btRigidBody* b = bulletBody(); b && !isKinematic_) {
        b->setAngularVelocity(ToBt(w) * b->getAngularFactor());
        if (glm::length(w) > 0) b->activate();
    }
}
glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    // Bullet wants the offset from the centre of mass in world axes, not the point itself. Both
    // branches give v + w x r: spinning at (0, 2, 0), a point 3 along X from the centre gains (0,
    // 0, -6).
    if (btRigidBody* b = bulletBody())
        return ToGlm(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getCenterOfMassPosition()));
    return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

glm::vec3 Rigidbody::position() const {
    if (btRigidBody* b = bulletBody()) {
        // Bullet's origin is the centre of mass, so the rotated offset is taken off to get the
        // object's origin. With com (0, 0.5, 0), no rotation and Bullet at height 2, the object is
        // at 1.5.
        const btTransform& t = b->getCenterOfMassTransform();
        return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * state_->com;
    }
    return transform().position();
}
glm::quat Rigidbody::rotation() const {
    if (btRigidBody* b = bulletBody()) return glm::normalize(ToGlm(b->getCenterOfMassTransform().getRotation()));
    return transform().rotation();
}

void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
    if (isKinematic_) return;
    RigidbodyState& s = *state_;
    switch (mode) {
    // Force and acceleration are summed apart because only the effect of a force depends on the
    // mass.
    case ForceMode::Force: s.force += f; break;
    case ForceMode::Acceleration: s.accel += f; break;
    case ForceMode::Impulse:
        if (btRigidBody* b = ensureBody()) {
            // Divided by the mass inside Bullet: 10 on a 2 kg body adds 5 to the velocity. The
            // activate that follows is needed because a sleeping body isn't moved by the step.
            b->applyCentralImpulse(ToBt(f));
            b->activate();
        }
        break;
    case ForceMode::VelocityChange:
        if (btRigidBody* b = ensureBody()) {
            b->setLinearVelocity(b->getLinearVelocity() + ToBt(f) * b->getLinearFactor());
            b->activate();
        }
        break;
    }
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    // Turned by the body's pose in the physics world, which is the transform's only while there is
    // no body.
    AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
    if (isKinematic_) return;
    RigidbodyState& s = *state_;
    switch (mode) {
    case ForceMode::Force: s.torque += t; break;
    case ForceMode::Acceleration: s.angularAccel += t; break;
    case ForceMode::Impulse:
        if (btRigidBody* b = ensureBody()) {
            b->applyTorqueImpulse(ToBt(t));
            b->activate();
        }
        break;
    case ForceMode::VelocityChange:
        if (btRigidBody* b = ensureBody()) {
            b->setAngularVelocity(b->getAngularVelocity() + ToBt(t) * b->getAngularFactor());
            b->activate();
        }
        break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& worldPoint, ForceMode mode) {
    if (isKinematic_) return;
    const glm::vec3 arm = worldPoint - worldCenterOfMass();
    switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
        // A force off the centre equals the same force at the centre plus the moment arm x f: (0,
        // 0, 10) at arm (2, 0, 0) adds a torque of (0, -20, 0).
        AddForce(f, mode);
        AddTorque(glm::cross(arm, f), mode);
        break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange:
        if (btRigidBody* b = ensureBody()) {
            // applyImpulse divides by the mass, so a velocity change is multiplied by it first:
            // for 4 kg, a change of 2 becomes an impulse of 8.
            const btVector3 j = mode == ForceMode::Impulse ? ToBt(f) : ToBt(f) * (1.0f / b->getInvMass());
            b->applyImpulse(j, ToBt(arm));
            b->activate();
        }
        break;
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = bulletBody();
    // False without a built body, so "not sleeping" doesn't prove that the body is simulated.
    return b && !b->isActive();
}
void Rigidbody::Sleep() {
    if (btRigidBody* b = bulletBody(); b && !isKinematic_) {
        // Velocities are cleared first, or the body would carry on with its old motion when woken.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::WakeUp() {
    // The forced form also activates kinematic bodies, which a plain activate() skips.
    if (btRigidBody* b = bulletBody()) b->activate(true);
}

void Rigidbody::applySettings() {
    btRigidBody* b = bulletBody();
    if (!b) return;
    // At the default angular drag of 0.05 the factor is 1 - e^-0.05, about 0.049; a drag of 0
    // loses nothing.
    b->setDamping(damping(drag_), damping(angularDrag_));
    const int c = constraints_;
    b->setLinearFactor(btVector3((c & kFreezePositionX) ? 0 : 1, (c & kFreezePositionY) ? 0 : 1,
                                 (c & kFreezePositionZ) ? 0 : 1));
    b->setAngularFactor(btVector3((c & kFreezeRotationX) ? 0 : 1, (c & kFreezeRotationY) ? 0 : 1,
                                  (c & kFreezeRotationZ) ? 0 : 1));
    // The factors only scale later changes, so speed already held along a newly locked axis has to
    // be removed here. This must follow the two factor calls.
    b->setLinearVelocity(b->getLinearVelocity() * b->getLinearFactor());
    b->setAngularVelocity(b->getAngularVelocity() * b->getAngularFactor());
    if (useGravity_) {
        // The flag decides whether Bullet's world may overwrite the body's gravity. It has to be
        // set when gravity is off, or the zero below could be replaced by the world's value.
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(ToBt(Physics::gravity()));
    } else {
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    // A sleeping body would otherwise hang where it is after gravity comes back or an axis is
    // released.
    if (!isKinematic_) b->activate();
}
