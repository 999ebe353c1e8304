// What the input layer costs a frame: an engine frame with nothing in it but the game's action
// asset, every map enabled, evaluated with nothing held, nothing moved. `allocs_per_frame` counts
// heap allocations in the frame (it should be 0: an idle frame allocates nothing).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/raw_input.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The replaced operators below pair with each other (malloc and free); g++ only sees a `new`
// expression reach free() once it has inlined them, and calls that a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
void BM_InputIdleFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Reset();
    RawInput::Reset();
    std::string why;
    auto asset = InputActionAsset::Load(Application::contentPath() / "input" / "actions.json", &why);
    if (!asset) return state.SkipWithError(why.c_str());
    asset->Enable();
    Engine::Get().RunFrames(3);  // first passes settle the actions
    long counted = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        Engine::Get().Frame();
        counted += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
    asset.reset();
    Engine::Reset();
}
BENCHMARK(BM_InputIdleFrame);
}  // namespace

BENCHMARK_MAIN();
