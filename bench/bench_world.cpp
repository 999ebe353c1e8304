// Physics steps per second of a town-sized static world with game cars from the car template:
// 40 owned cars parked along the streets and 2 being driven. Each iteration is one engine frame
// of one fixed step (0.02 s), so the cars' own components are counted with the physics world's.

#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "town_blocks.h"
#include "game/cars/car.h"
#include "game/cars/cars_data.h"
#include "game/scenes/car_template.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_scene_manager.h"

namespace {

// Both starts lie on street centre lines at z = -170. The first car sets off between the two
// parked rows, which begin 20 m ahead; the second gets the next street.
constexpr glm::vec3 kDriveStart[] = {{0, 0.6f, -170}, {40, 0.6f, -170}};

// Returns while the load may still be running, so the engine has to run for a while before the car
// is entered or started.
Car* OwnedCar(const CarData& model, glm::vec3 at) {
    GameObject* go = Templates::Instantiate(model.carPrefab, at);
    Car* car = go->GetComponent<Car>();
    CarData record = CarData::CreateBuyableData(model);
    record.sellPrice = 0;
    record.damageValue = 0;
    record.fuelValue = 100;
    car->carLoadController->Load(std::move(record));
    return car;
}

struct World {
    std::vector<Car*> driven;

    World() {
        Engine::Reset();
        const CarsData& catalogue = CarsData::Shipped();
        RegisterCarTemplates(catalogue);
        BuildTownBlocks();
        const auto& models = catalogue.cars;
        for (int k = 0; k < 40; ++k) {
            // Two rows, at x = 3.5 and x = -3.5, with 16 m between cars: k = 0 stands at z = -150,
            // k = 19 at 154, and k = 20 begins the other row at -150.
            const float along = static_cast<float>(k % 20) * 16.0f - 150;
            const float side = k < 20 ? 3.5f : -3.5f;
            OwnedCar(*models[static_cast<size_t>(k) % models.size()], {side, 0.6f, along});
        }
        for (int k = 0; k < 2; ++k) driven.push_back(OwnedCar(*models[static_cast<size_t>(k)], kDriveStart[k]));
        Engine::Get().RunSeconds(0.5);  // the loads finish
        for (Car* c : driven) {
            c->carInputController->EnterCar();
            c->dvkController->StartEngine();
        }
        Engine::Get().RunSeconds(6.0);
        // Set once, after the settling time; Drive changes just the steering.
        for (Car* c : driven) c->dvkController->gas = 0.8f;
    }

    void Drive(int frame) {
        for (size_t k = 0; k < driven.size(); ++k) {
            DVK_CarControllerV3* c = driven[k]->dvkController;
            // The second car's wave runs one radian ahead of the first's. A full swing takes about
            // 628 frames, or 12.6 s of simulated time.
            c->steering = 0.3f * std::sin(frame * 0.01f + static_cast<float>(k));
            const glm::vec3 p = c->transform().position();
            // The ground ends 500 m from the centre, so a car beyond 300 m on either axis returns
            // to its start, unrotated, before reaching the edge.
            if (std::abs(p.x) > 300 || std::abs(p.z) > 300)
                DVK_SceneManager::Transport(c, kDriveStart[k], glm::quat(1, 0, 0, 0));
        }
    }
};

void BM_WorldPhysicsStep(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    int frame = 0;
    for (auto _ : state) {
        world.Drive(frame++);
        Engine::Get().Frame(0.02);
    }
    state.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Reset();
}
BENCHMARK(BM_WorldPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
