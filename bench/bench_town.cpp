// A town full of parked cars, side by side with the same bodies in plain Bullet: one headless
// engine frame (1/60 s) with 60 and with 500 owned cars from the car template, all settled and
// asleep; and unloading the 500-car town. The raw figures are what the physics alone costs.
// A parked car's suspension rig and dashboard needles rest while it sleeps (woken by the body,
// the wheels' steer and the controller's readings), so what is left per car and frame is the
// controller's own Update and FixedUpdate, the centre-of-mass marker's look and its audio sources.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "raw_bullet_town.h"
#include "town_blocks.h"
#include "game/cars/car.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/cars_data.h"
#include "game/scenes/car_template.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {

// Parking spots along the streets between the blocks (x = 40 i), both kerbs, 8 m apart.
struct Spot {
    float x, z;
};
Spot ParkingSpot(int k) {
    const int perKerb = 78;
    const int kerb = k / perKerb;
    const int street = kerb / 2 - 8;
    const float side = (kerb % 2) ? -3.5f : 3.5f;
    return {static_cast<float>(street) * 40.0f + side, static_cast<float>(k % perKerb) * 8.0f - 308};
}

void ParkOwnedCar(const CarData& model, Spot at) {
    GameObject* go = Templates::Instantiate(model.carPrefab, {at.x, 0.6f, at.z});
    Car* car = go->GetComponent<Car>();
    CarData record = CarData::CreateBuyableData(model);
    record.sellPrice = 0;
    record.damageValue = 0;
    record.fuelValue = 100;
    car->carLoadController->Load(std::move(record));
}

// Shown triggers of one parked car, for the raw counterpart.
int TriggersOnFirstCar() {
    for (const auto& go : Engine::Get().objects())
        if (go->GetComponent<Car>()) {
            int n = 0;
            for (Collider* c : go->GetComponentsInChildren<Collider>()) n += c->isTrigger ? 1 : 0;
            return n;
        }
    return 0;
}

int AwakeCars() {
    int n = 0;
    for (const auto& go : Engine::Get().objects())
        if (go->GetComponent<Car>())
            if (Rigidbody* rb = go->GetComponent<Rigidbody>(); rb && !rb->IsSleeping()) ++n;
    return n;
}

void BuildTown(int cars) {
    Engine::Reset();
    const CarsData& catalogue = CarsData::Shipped();
    RegisterCarTemplates(catalogue);
    BuildTownBlocks();
    for (int k = 0; k < cars; ++k) ParkOwnedCar(*catalogue.cars[static_cast<size_t>(k) % catalogue.cars.size()], ParkingSpot(k));
}

void BM_TownFrame(benchmark::State& state) {
    Log::SetEcho(false);
    const int cars = static_cast<int>(state.range(0));
    BuildTown(cars);
    Engine::Get().RunSeconds(8.0);  // loads finish, cars settle and sleep
    state.counters["awake_cars"] = AwakeCars();
    state.counters["triggers_per_car"] = TriggersOnFirstCar();
    for (auto _ : state) Engine::Get().Frame();
    Engine::Reset();
}
BENCHMARK(BM_TownFrame)->Arg(60)->Arg(500)->Unit(benchmark::kMillisecond);

int ShownTriggersPerCar() {
    static int n = -1;
    if (n < 0) {
        BuildTown(1);
        Engine::Get().RunSeconds(0.5);
        n = TriggersOnFirstCar();
        Engine::Reset();
    }
    return n;
}

std::unique_ptr<RawBulletTown> BuildRawTown(int cars) {
    auto town = std::make_unique<RawBulletTown>(RawBulletTown::Options{ShownTriggersPerCar()});
    for (int k = 0; k < cars; ++k) {
        const Spot s = ParkingSpot(k);
        town->AddCar(s.x, s.z);
    }
    return town;
}

void BM_RawTownFrame(benchmark::State& state) {
    auto town = BuildRawTown(static_cast<int>(state.range(0)));
    for (int i = 0; i < 8 * 60; ++i) town->Frame(1.0 / 60);
    state.counters["awake_cars"] = town->awakeBodies();
    for (auto _ : state) town->Frame(1.0 / 60);
}
BENCHMARK(BM_RawTownFrame)->Arg(60)->Arg(500)->Unit(benchmark::kMillisecond);

// Leaving the town: every object of the scene torn down (OnDisable, OnDestroy, freed).
void BM_TownUnload(benchmark::State& state) {
    Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        BuildTown(static_cast<int>(state.range(0)));
        Engine::Get().RunSeconds(0.5);
        size_t components = 0;
        for (const auto& go : Engine::Get().objects()) components += go->components().size();
        state.counters["objects"] = static_cast<double>(Engine::Get().objects().size());
        state.counters["components"] = static_cast<double>(components);
        state.ResumeTiming();
        Engine::Get().DestroySceneObjects(Engine::Get().activeScene());
    }
    Engine::Reset();
}
BENCHMARK(BM_TownUnload)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RawTownUnload(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto town = BuildRawTown(static_cast<int>(state.range(0)));
        for (int i = 0; i < 30; ++i) town->Frame(1.0 / 60);
        state.ResumeTiming();
        town.reset();
    }
}
BENCHMARK(BM_RawTownUnload)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
