// Navigation in the shipped town: building its mesh (first build, and again from the run's
// cache), re-carving a parked car, and 20 walkers crossing the town for 60 s of game time among 4 parked cars, one engine
// frame per iteration.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/scenes/town_layout.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"

namespace {

// The town's solid boxes; floors are those at most half a metre high, as in the town scene.
NavBuildInput TownInput() {
    // The loading comes first because Shipped() is read just below, and again by the benchmarks
    // that look up points after calling this.
    TownLayout::LoadShipped();
    NavBuildInput input;
    for (const TownLayout::Box& b : TownLayout::Shipped().boxes) {
        if (!b.collider) continue;
        NavBuildInput::Box box;
        box.center = b.position;
        box.size = b.size;
        // The layout gives a turn about the vertical axis in degrees; glm builds the quaternion
        // from radians.
        box.rotation = glm::quat(glm::radians(glm::vec3(0, b.rotationY, 0)));
        // Centre height plus half the size is the top face: a slab centred at 0.1 and 0.2 high
        // tops out at 0.2 and is walkable, while a wall centred at 1 and 2 high reaches 2 and is
        // not.
        box.walkable = b.position.y + b.size.y * 0.5f <= 0.5f;
        input.boxes.push_back(box);
    }
    return input;
}

// Each iteration clears the cache with the clock stopped, so a full build is timed every time and
// not a cache hit.
void BM_TownNavMeshBuild(benchmark::State& state) {
    Log::SetEcho(false);
    const NavBuildInput input = TownInput();
    for (auto _ : state) {
        state.PauseTiming();
        NavMesh::ClearCache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(NavMesh::Build(input));
    }
    state.counters["tiles"] = NavMesh::Current()->tileCount();
    state.counters["polygons"] = NavMesh::Current()->polygonCount();
    Engine::Reset();
}
BENCHMARK(BM_TownNavMeshBuild)->Unit(benchmark::kMillisecond);

void BM_TownNavMeshFromCache(benchmark::State& state) {
    Log::SetEcho(false);
    const NavBuildInput input = TownInput();
    // This untimed build fills the cache; the timed calls pass the same input and so find it
    // there.
    NavMesh::Build(input);
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(input));
    Engine::Reset();
}
BENCHMARK(BM_TownNavMeshFromCache)->Unit(benchmark::kMillisecond);

// A parked car moved by a metre and back each iteration: the tiles under it rebuilt twice.
void BM_TownObstacleRecarve(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Reset();
    NavMesh::Build(TownInput());
    // The layout must have a point named parking_1, as the result is dereferenced at once. The
    // lift of 0.75 is half the obstacle's height of 1.5.
    const glm::vec3 spot = TownLayout::Shipped().FindPoint("parking_1")->position + glm::vec3(0, 0.75f, 2.5f);
    GameObject* car = GameObject::Create("ParkedCar");
    car->transform().setPosition(spot);
    NavMeshObstacle* obstacle = car->AddComponent<NavMeshObstacle>();
    obstacle->size = {2, 1.5f, 4.5f};
    // Lets the obstacle carve without first having to stand still, so each move below counts at
    // the next Sync.
    obstacle->carveOnlyStationary = false;
    for (auto _ : state) {
        car->transform().setPosition(spot + glm::vec3(1, 0, 0));
        NavMesh::Sync();
        // Going back to the start leaves every iteration with the same two moves to carve.
        car->transform().setPosition(spot);
        NavMesh::Sync();
    }
    Engine::Reset();
}
BENCHMARK(BM_TownObstacleRecarve)->Unit(benchmark::kMillisecond);

void BM_TownWalkers(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Reset();
    NavMesh::Build(TownInput());
    const TownLayout& layout = TownLayout::Shipped();
    std::vector<glm::vec3> places;
    for (const TownLayout::Point& p : layout.points)
        if (p.group != "Beds") places.push_back(p.position);
    for (const TownLayout::Point* spot : layout.PointsStartingWith("parking_")) {
        GameObject* car = GameObject::Create("ParkedCar");
        car->transform().setPosition(spot->position + glm::vec3(0, 0.75f, 2.5f));
        car->AddComponent<NavMeshObstacle>()->size = {2, 1.5f, 4.5f};
    }
    // The two lists run in parallel: next[k] is the index in places of the point agents[k] is
    // heading for.
    std::vector<NavMeshAgent*> agents;
    std::vector<size_t> next;
    for (size_t k = 0; k < 20; ++k) {
        GameObject* go = GameObject::Create("Walker" + std::to_string(k));
        // The modulo lets walkers share a starting place when there are fewer than 20.
        go->transform().setPosition(places[k % places.size()]);
        NavMeshAgent* agent = go->AddComponent<NavMeshAgent>();
        agent->speed = 3;
        agent->stoppingDistance = 0.5f;
        agents.push_back(agent);
        // Spreads the first destinations: with 12 places, walker 0 heads for place 3 and walker 1
        // for place 10.
        next.push_back((k * 7 + 3) % places.size());
        agent->SetDestination(places[next.back()]);
    }
    for (auto _ : state) {
        Engine::Get().Frame();
        for (size_t k = 0; k < agents.size(); ++k)
            if (agents[k]->reached() || !agents[k]->hasPath()) {
                // Also reached by a walker without a path, which would otherwise wait for an
                // arrival that never comes. Steps of 5 wrap round the list: with 12 places, 3
                // leads to 8 and then to 1.
                next[k] = (next[k] + 5) % places.size();
                agents[k]->SetDestination(places[next[k]]);
            }
    }
    Engine::Reset();
}
// The fixed count of 3600 frames makes up the 60 s of game time at 60 frames a second, however
// fast the machine is.
BENCHMARK(BM_TownWalkers)->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
