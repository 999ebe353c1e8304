// Physics steps per second of a town: a ground plane, about 300 static buildings and props, 40
// parked cars and 2 cars being driven around. Each iteration is one engine frame of one fixed
// step (0.02 s), so the controllers' own work is counted with the physics world's.

#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "raw_bullet_town.h"
#include "town_blocks.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_scene_manager.h"
#include "platform/vehicle/wheel_collider.h"

namespace {

// Times the same driven town twice, through the engine and in plain Bullet, so that the two
// steps_per_second figures can be compared. Car assembles a vehicle from child colliders, a
// rigidbody, wheels and a controller; Town places the parked and driven ones, lets them settle and
// then applies the gas. Town::Drive runs before each engine frame to steer and to bring back cars
// that have strayed. The Bullet benchmark repeats the layout, the settling and the steering rhythm
// on its own bodies.
DVK_CarControllerV3* Car(const std::string& name, glm::vec3 at, float yawDegrees) {
    GameObject* root = GameObject::Create(name);
    root->transform().setPosition(at);
    root->transform().setEulerAngles({0, yawDegrees, 0});
    GameObject* body = GameObject::Create("Body", &root->transform());
    body->transform().setLocalPosition({0, 0.4f, 0});
    body->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.2f};
    GameObject* cabin = GameObject::Create("Cabin", &root->transform());
    // The cabin sits flush on the body: the body spans 0.4 ± 0.3, so 0.1 to 0.7, and the cabin
    // 0.95 ± 0.25, so 0.7 to 1.2.
    cabin->transform().setLocalPosition({0, 0.95f, -0.3f});
    cabin->AddComponent<BoxCollider>()->size = {1.6f, 0.5f, 2.2f};
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->setMass(1200);
    // Level with the underside of the body box, which keeps the car hard to tip over.
    rb->setCenterOfMass({0, 0.1f, 0});
    const glm::vec3 wheels[] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
    for (const glm::vec3& w : wheels) {
        GameObject* go = GameObject::Create("Wheel", &root->transform());
        go->transform().setLocalPosition(w);
        go->AddComponent<WheelCollider>()->suspensionDistance = 0.25f;
    }
    // Added and initialised last, once the rigidbody, the colliders and all four wheels are in
    // place.
    auto* c = root->AddComponent<DVK_CarControllerV3>();
    c->Init(nullptr);
    return c;
}

// The constructor resets the engine and does the whole setup, so a Town must exist before the
// timed loop. The pointers in driven belong to the engine's objects, not to this struct.
struct Town {
    std::vector<DVK_CarControllerV3*> driven;

    Town() {
        Engine::Reset();
        BuildTownBlocks();
        // 40 cars parked along the streets, settled and asleep.
        for (int k = 0; k < 40; ++k) {
            // Two rows of 20, 16 m apart, from -150 to 19 * 16 - 150 = 154. Car 20 starts the
            // second row, opposite car 0.
            const float along = static_cast<float>(k % 20) * 16.0f - 150;
            const float side = k < 20 ? 3.5f : -3.5f;
            Car("Parked" + std::to_string(k), {side, 0.6f, along}, 0);
        }
        for (int k = 0; k < 2; ++k) {
            // Both start 20 m short of the first parked cars; the one at x = 0 drives between the
            // two rows, 3.5 m from each.
            DVK_CarControllerV3* c = Car("Driven" + std::to_string(k), {k ? 40.0f : 0.0f, 0.6f, -170}, 0);
            c->canControl = true;
            c->StartEngine();
            driven.push_back(c);
        }
        // The cars drop onto their wheels and come to rest before any gas is given, so the
        // settling stays out of the measured frames.
        Engine::Get().RunSeconds(6.0);
        for (DVK_CarControllerV3* c : driven) c->gas = 0.8f;
    }

    void Drive(int frame) {
        for (size_t k = 0; k < driven.size(); ++k) {
            DVK_CarControllerV3* c = driven[k];
            // A slow weave of about 628 frames, or 12.6 s, a cycle. Adding k shifts the second car
            // by one radian, so the two don't steer in step.
            c->steering = 0.3f * std::sin(frame * 0.01f + static_cast<float>(k));
            // A car more than 300 m out on either axis goes back to its own start, which keeps the
            // load that of a town being driven in.
            const glm::vec3 p = c->transform().position();
            if (std::abs(p.x) > 300 || std::abs(p.z) > 300)
                DVK_SceneManager::Transport(c, {k ? 40.0f : 0.0f, 0.6f, -170}, glm::quat(1, 0, 0, 0));
        }
    }
};

void BM_TownPhysicsStep(benchmark::State& state) {
    Log::SetEcho(false);
    Town town;
    int frame = 0;
    for (auto _ : state) {
        town.Drive(frame++);
        Engine::Get().Frame(0.02);
    }
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
    Engine::Reset();
}
BENCHMARK(BM_TownPhysicsStep)->Unit(benchmark::kMicrosecond);

// The same world in plain Bullet with the same tricks: what the physics alone costs.
void BM_RawTownPhysicsStep(benchmark::State& state) {
    RawBulletTown town(RawBulletTown::Options{});
    for (int k = 0; k < 40; ++k)
        town.AddCar(k < 20 ? 3.5f : -3.5f, static_cast<float>(k % 20) * 16.0f - 150);
    const float start[] = {0.0f, 40.0f};
    // AddCar returns the handle that Drive and body take later, so the driven cars' handles are
    // kept.
    int driven[2];
    for (int k = 0; k < 2; ++k) driven[k] = town.AddCar(start[k], -170);
    // At 0.02 s a step this is the same 6 s of settling that Town allows.
    for (int i = 0; i < 300; ++i) town.Step();
    int frame = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            // Same weave as Town::Drive, scaled by 0.6 to a peak of 0.18.
            town.Drive(driven[k], 2000, 0.3f * 0.6f * std::sin(frame * 0.01f + static_cast<float>(k)));
            btRigidBody& b = town.body(driven[k]);
            const btVector3 p = b.getCenterOfMassPosition();
            if (std::abs(p.x()) > 300 || std::abs(p.z()) > 300) {
                // Moving the transform leaves a Bullet body's velocities as they were, so both are
                // zeroed too; otherwise the car would arrive at its start still at full speed.
                b.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), btVector3(start[k], 0.7f, -170)));
                b.setLinearVelocity(btVector3(0, 0, 0));
                b.setAngularVelocity(btVector3(0, 0, 0));
            }
        }
        // Advanced once both cars have steered, so they share one frame number and differ only by
        // k.
        ++frame;
        town.Step();
    }
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawTownPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
