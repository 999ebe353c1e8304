#pragma once
// The same town written straight against Bullet, as the yardstick for the engine's benchmarks:
// the ground and 300 buildings of town_blocks.h, and cars as a rigid body of two boxes with a
// raycast vehicle of four wheels. It uses the engine's own tricks: scenery asleep, no forced box
// refresh, two substeps per 0.02 s step, vehicles idle while their chassis sleeps, and the car's
// shown triggers as sleeping static objects.

#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

class RawBulletTown {
public:
    struct Options {
        int triggersPerCar = 0;  // static sensor boxes riding on each car
    };

    explicit RawBulletTown(Options options) : options_(options) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
        addStatic(btVector3(500, 0.5f, 500), btVector3(0, -0.5f, 0));
        int n = 0;
        for (int i = -8; i <= 8 && n < 300; ++i)
            for (int j = -8; j <= 8 && n < 300; ++j, ++n) {
                const float h = 6.0f + static_cast<float>((i * 7 + j * 13) & 7) * 2;
                addStatic(btVector3(12, h / 2, 12), btVector3(i * 40.0f + 20, h / 2, j * 40.0f + 20));
            }
    }
    ~RawBulletTown() {
        for (auto& v : vehicles_) world_.removeAction(v.get());
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        for (auto& o : statics_) world_.removeCollisionObject(o.get());
    }

    // A car at rest on the ground at `at` (x, z); returns its index.
    int AddCar(float x, float z) {
        auto compound = std::make_unique<btCompoundShape>(false, 2);
        auto body = std::make_unique<btBoxShape>(btVector3(0.9f, 0.3f, 2.1f));
        auto cabin = std::make_unique<btBoxShape>(btVector3(0.8f, 0.25f, 1.1f));
        const btVector3 com(0, 0.1f, 0);
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.4f, 0) - com), body.get());
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.95f, -0.3f) - com), cabin.get());
        btVector3 inertia;
        compound->calculateLocalInertia(1200, inertia);
        btRigidBody::btRigidBodyConstructionInfo ci(1200, nullptr, compound.get(), inertia);
        auto rb = std::make_unique<btRigidBody>(ci);
        rb->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), btVector3(x, 0.6f, z) + com));
        rb->setDamping(0, 1 - std::exp(-0.05f));
        world_.addRigidBody(rb.get());
        auto v = std::make_unique<Vehicle>(rb.get(), &caster_);
        v->setCoordinateSystem(0, 1, 2);
        const btVector3 wheels[] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
        for (const btVector3& w : wheels) {
            btRaycastVehicle::btVehicleTuning tuning;
            btWheelInfo& info = v->addWheel(w - com, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.25f, 0.34f, tuning, w.z() > 0);
            info.m_maxSuspensionForce = 3 * 1200 * 9.81f;
            info.m_brake = w.z() > 0 ? 0 : 1.0f;
        }
        world_.addAction(v.get());
        for (int t = 0; t < options_.triggersPerCar; ++t) {
            auto sensor = std::make_unique<btCollisionObject>();
            sensor->setCollisionShape(triggerShape_.get());
            sensor->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            sensor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(x, 1.4f, z)));
            world_.addCollisionObject(sensor.get());
            sensor->forceActivationState(ISLAND_SLEEPING);
            statics_.push_back(std::move(sensor));
        }
        shapes_.push_back(std::move(compound));
        shapes_.push_back(std::move(body));
        shapes_.push_back(std::move(cabin));
        bodies_.push_back(std::move(rb));
        vehicles_.push_back(std::move(v));
        return static_cast<int>(vehicles_.size()) - 1;
    }

    void Drive(int car, float engineForce, float steering) {
        btRaycastVehicle& v = *vehicles_[static_cast<size_t>(car)];
        for (int w = 0; w < v.getNumWheels(); ++w) {
            btWheelInfo& info = v.getWheelInfo(w);
            info.m_brake = 0;
            info.m_engineForce = info.m_bIsFrontWheel ? 0 : engineForce;
            info.m_steering = info.m_bIsFrontWheel ? steering : 0;
        }
        bodies_[static_cast<size_t>(car)]->activate(true);
    }
    btRigidBody& body(int car) { return *bodies_[static_cast<size_t>(car)]; }

    // One 0.02 s step in two substeps.
    void Step() {
        for (int i = 0; i < 2; ++i) world_.stepSimulation(0.01f, 1, 0.01f);
    }
    // A frame of `dt` seconds: as many steps as the time needs, like the engine's fixed step.
    void Frame(double dt) {
        accumulator_ += dt;
        while (accumulator_ + 1e-9 >= 0.02) {
            accumulator_ -= 0.02;
            Step();
        }
    }
    int awakeBodies() const {
        int n = 0;
        for (const auto& b : bodies_) n += b->isActive() ? 1 : 0;
        return n;
    }

private:
    // Idle while its chassis sleeps, as the engine's vehicles are.
    struct Vehicle : btRaycastVehicle {
        Vehicle(btRigidBody* body, btVehicleRaycaster* caster) : btRaycastVehicle(btVehicleTuning(), body, caster) {}
        void updateAction(btCollisionWorld* world, btScalar step) override {
            if (getRigidBody()->isActive()) btRaycastVehicle::updateAction(world, step);
        }
    };

    void addStatic(const btVector3& half, const btVector3& at) {
        auto shape = std::make_unique<btBoxShape>(half);
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world_.addCollisionObject(o.get());
        o->forceActivationState(ISLAND_SLEEPING);
        shapes_.push_back(std::move(shape));
        statics_.push_back(std::move(o));
    }

    Options options_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    btDefaultVehicleRaycaster caster_{&world_};
    std::unique_ptr<btBoxShape> triggerShape_ = std::make_unique<btBoxShape>(btVector3(0.95f, 0.5f, 2.15f));
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<Vehicle>> vehicles_;
    double accumulator_ = 0;
};
