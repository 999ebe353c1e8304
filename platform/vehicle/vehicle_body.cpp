/*
 * Runs a Bullet raycast vehicle on the car's own rigid body. The constructor adds one Bullet wheel
 * per WheelCollider and registers the vehicle as an action of the physics world. In each substep
 * updateAction copies the colliders' settings in, lets Bullet cast the suspension rays and apply
 * the forces, and stores the results back on the colliders. If the world drops the action first,
 * lost_ is set, and valid() and the destructor go by it.
 */
#include "platform/vehicle/vehicle_body.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <glm/gtc/constants.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/wheel_collider.h"

// Writes the read-outs a wheel keeps private.
struct VehicleBodyAccess {
    static void Store(WheelCollider& w, const btWheelInfo& info, float step) {
        w.grounded_ = info.m_raycastInfo.m_isInContact;
        // Bullet gives the radians turned in this substep: 0.1 rad in 1/60 s is 6 rad/s, about
        // 57.3 rpm.
        w.rpm_ = step > 0 ? info.m_deltaRotation / step * 60.0f / (2.0f * glm::pi<float>()) : 0.0f;
        // A wheel in the air reports full grip, so it does not read as skidding.
        w.grip_ = w.grounded_ ? info.m_skidInfo : 1.0f;
        w.hitPoint_ = ToGlm(info.m_raycastInfo.m_contactPointWS);
        w.hitNormal_ = ToGlm(info.m_raycastInfo.m_contactNormalWS);
        w.suspensionLength_ = info.m_raycastInfo.m_suspensionLength;
        w.posed_ = true;
        w.posePosition_ = ToGlm(info.m_worldTransform.getOrigin());
        w.poseRotation_ = glm::normalize(ToGlm(info.m_worldTransform.getRotation()));
    }
};

namespace {
// Suspension rays see what the chassis collides with, never triggers or the chassis itself.
struct WheelRaycaster : btVehicleRaycaster {
    Rigidbody* chassis = nullptr;
    // Bullet takes a non-null result as a hit and reads the point, normal and fraction from the
    // result record. A hit 0.3 along a ray of 0.8 gives the fraction 0.375.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        PhysicsWorld* world = PhysicsWorld::Current();
        if (!world || !chassis) return nullptr;
        RaycastHit hit;
        const int mask = Physics::GetLayerCollisionMask(chassis->gameObject()->layer);
        if (!world->Cast(ToGlm(from), ToGlm(to), mask, false, &hit, chassis->bulletBody(), false)) return nullptr;
        result.m_hitPointInWorld = ToBt(hit.point);
        result.m_hitNormalInWorld = ToBt(hit.normal);
        const float len = (to - from).length();
        result.m_distFraction = len > 0 ? hit.distance / len : 0;
        return hit.collider;
    }
};
}  // namespace

// Has to stay the first base of Impl: bases are built in order, so the caster exists before
// btRaycastVehicle is given its address, and is destroyed after it.
struct CasterHolder {
    WheelRaycaster caster;
};

struct VehicleBody::Impl : CasterHolder, btRaycastVehicle {
    Impl(VehicleBody* owner, btRigidBody* body, Rigidbody* chassis)
        : btRaycastVehicle(btVehicleTuning(), body, &caster), owner_(owner) {
        caster.chassis = chassis;
    }

    void updateAction(btCollisionWorld*, btScalar step) override {
        // Asleep nothing moves; a kinematic chassis is placed by hand and takes no wheel forces.
        if (!getRigidBody()->isActive()) return;
        Rigidbody* chassis = owner_->chassis_.get();
        if (!chassis || chassis->isKinematic()) return;
        const Transform& t = chassis->transform();
        const glm::vec3 origin = t.position();
        const glm::quat inv = glm::inverse(t.rotation());
        const glm::vec3 com = chassis->centerOfMass();
        const float carWeight = chassis->mass() * 9.81f;
        bool any = false;
        for (int i = 0; i < getNumWheels(); ++i) {
            // wheels_ and m_wheelInfo are filled from the same list in the same order, so one
            // index serves both. A destroyed wheel keeps its slot, or the later ones would shift.
            WheelCollider* w = owner_->wheels_[static_cast<size_t>(i)].get();
            btWheelInfo& info = m_wheelInfo[i];
            if (!w) {  // gone: carries nothing
                info.m_maxSuspensionForce = info.m_frictionSlip = info.m_engineForce = info.m_brake = 0;
                continue;
            }
            const bool on = w->isActiveAndEnabled();
            any = any || on;
            const float radius = std::max(w->radius, 0.01f);
            // Bullet measures from the centre of mass, in the chassis's axes. A wheel 0.3 above
            // the car's origin, with the centre of mass at -0.2, connects at 0.5.
            info.m_chassisConnectionPointCS = ToBt(inv * (w->transform().position() - origin) - com);
            info.m_suspensionRestLength1 = std::max(w->suspensionDistance, 0.001f);
            // Bullet wants the travel in centimetres: a rest length of 0.25 m gives 25, so the
            // spring may be pressed down to zero length.
            info.m_maxSuspensionTravelCm = info.m_suspensionRestLength1 * 100.0f;
            info.m_wheelsRadius = radius;
            info.m_suspensionStiffness = w->suspensionStiffness;
            info.m_wheelsDampingCompression = w->suspensionDamping;
            info.m_wheelsDampingRelaxation = w->suspensionRelaxation;
            info.m_rollInfluence = w->rollInfluence;
            info.m_frictionSlip = on ? w->frictionSlip : 0.0f;
            // Without a limit of its own a wheel may push with three times the car's weight: 29430
            // N for 1000 kg.
            info.m_maxSuspensionForce = !on ? 0.0f : (w->maxSuspensionForce > 0 ? w->maxSuspensionForce : 3 * carWeight);
            // Torque over radius is the force at the tread: 300 Nm on a 0.3 m wheel is 1000 N.
            info.m_engineForce = on ? w->motorTorque / radius : 0.0f;
            // Bullet's brake is the most rolling impulse a substep may take away.
            info.m_brake = on ? std::max(w->brakeTorque, 0.0f) / radius * step : 0.0f;
            info.m_steering = glm::radians(static_cast<float>(w->steerAngle));
        }
        // With every wheel disabled Bullet applies no forces, and the colliders keep their last
        // read-outs.
        if (!any) return;
        updateVehicle(step);
        for (int i = 0; i < getNumWheels(); ++i)
            if (WheelCollider* w = owner_->wheels_[static_cast<size_t>(i)].get())
                VehicleBodyAccess::Store(*w, m_wheelInfo[i], step);
    }

    // Not owned: the VehicleBody holds this Impl through impl_ and so outlives it.
    VehicleBody* owner_;
};

VehicleBody::VehicleBody(Rigidbody* chassis, std::vector<WheelCollider*> wheels) : chassis_(chassis) {
    for (WheelCollider* w : wheels) wheels_.emplace_back(w);
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncStructure();
    btRigidBody* body = chassis ? chassis->bulletBody() : nullptr;
    // impl_ stays null here, which makes valid() false and leaves the destructor nothing to
    // remove.
    if (!body) return;
    impl_ = std::make_unique<Impl>(this, body, chassis);
    // Right is x, up is y and forward is z, which the wheel's down and axle vectors below rely on.
    impl_->setCoordinateSystem(0, 1, 2);
    const glm::quat inv = glm::inverse(chassis->transform().rotation());
    for (WheelCollider* w : wheels) {
        const glm::vec3 local = inv * (w->transform().position() - chassis->transform().position());
        btRaycastVehicle::btVehicleTuning tuning;
        // updateAction replaces the position, rest length and radius in every substep, but the
        // directions and the front flag (z above 0) stay as given here.
        impl_->addWheel(ToBt(local - chassis->centerOfMass()), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                        std::max(w->suspensionDistance, 0.001f), std::max(w->radius, 0.01f), tuning, local.z > 0);
    }
    // Dropped by the world with its chassis; then this vehicle only waits to be replaced.
    world.AddAction(impl_.get(), chassis, [this] { lost_ = true; });
}

// The action has to leave the world before impl_ is freed, which happens right after this body.
// Once lost_ is set or the world is gone there is nothing to take it out of.
VehicleBody::~VehicleBody() {
    if (impl_ && !lost_)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveAction(impl_.get());
}

bool VehicleBody::valid() const { return impl_ && !lost_ && chassis_; }

void VehicleBody::ResetSuspension() {
    if (valid()) impl_->resetSuspension();
}
