/*
 * Keeps scene builders by build index and swaps the active scene for another. A direct load runs
 * at once outside a frame, or is handed to the engine for the end of the current one. A background
 * load waits in a queue that a frame-end hook counts down, then goes through the same LoadScene
 * path. Both end in performLoad, which removes the old scene's objects and runs the new builder.
 */
#include "platform/core/scene_manager.h"

#include <map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};
struct AsyncLoad {
    int index;
    std::shared_ptr<AsyncOperation> op;
    int framesLeft;
};
constexpr int kAsyncFrames = 3;  // a background load completes on the third frame after it starts

// Built on first use, so a scene can be registered even during static initialisation.
std::map<int, SceneEntry>& registry() {
    static std::map<int, SceneEntry> scenes;
    return scenes;
}
// Served from the front only: of two loads started in the same frame, the second begins its
// countdown once the first has left.
std::vector<AsyncLoad> asyncLoads;
bool loadPending = false;
Engine::HookId asyncHook = 0;

void advanceAsync();
void ensureAsyncHook() {
    if (asyncHook == 0) asyncHook = Engine::Get().AddFrameEndHook(advanceAsync, true);
}
}  // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    registry()[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::ClearRegistrations() { registry().clear(); }

bool SceneManager::IsRegistered(int buildIndex) { return registry().count(buildIndex) != 0; }

// If two scenes share a name the lowest index wins, since the map is walked in key order.
int SceneManager::buildIndexByName(const std::string& name) {
    for (const auto& [index, entry] : registry())
        if (entry.name == name) return index;
    return -1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(registry().size()); }

int SceneManager::activeSceneIndex() { return Engine::Get().activeScene(); }

std::string SceneManager::activeSceneName() {
    auto it = registry().find(activeSceneIndex());
    return it == registry().end() ? std::string() : it->second.name;
}

bool SceneManager::isLoading() { return loadPending || !asyncLoads.empty(); }

void SceneManager::ResetState() {
    asyncLoads.clear();
    loadPending = false;
}

// The old scene's objects are picked by the active index, so they must go before that index
// changes.
void SceneManager::performLoad(int buildIndex) {
    auto it = registry().find(buildIndex);
    if (it == registry().end()) return;
    Engine& e = Engine::Get();
    e.DestroySceneObjects(e.activeScene());
    e.setActiveScene(buildIndex);
    e.BeginBatch();
    it->second.builder();
    e.EndBatch();
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not registered; nothing was loaded");
        return false;
    }
    Engine& e = Engine::Get();
    if (!e.inFrame()) {
        performLoad(buildIndex);
        return true;
    }
    loadPending = true;
    e.setPendingFrameEnd([buildIndex] {
        loadPending = false;
        performLoad(buildIndex);
    });
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not registered; nothing was loaded");
        // Handed back already finished, so a caller polling isDone does not wait on a load that
        // never started.
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    ensureAsyncHook();
    asyncLoads.push_back({buildIndex, op, kAsyncFrames});
    return op;
}

namespace {
void advanceAsync() {
    if (asyncLoads.empty()) return;
    AsyncLoad& load = asyncLoads.front();
    if (load.framesLeft > 1) {
        --load.framesLeft;
        // Two steps of 0.45 reach 0.9; the last tenth comes with the scene itself.
        load.op->progress = std::min(0.9f, load.op->progress + 0.9f / (kAsyncFrames - 1));
        return;
    }
    // A load held here also holds back those queued behind it.
    if (!load.op->allowSceneActivation) {
        load.op->progress = 0.9f;
        return;
    }
    // Copied because the erase destroys the element that load refers to.
    const AsyncLoad done = load;
    asyncLoads.erase(asyncLoads.begin());
    Engine::Get().setPendingFrameEnd([done] {
        SceneManager::LoadScene(done.index);  // outside the frame now: loads at once
        done.op->progress = 1;
        done.op->isDone = true;
    });
}
}  // namespace
