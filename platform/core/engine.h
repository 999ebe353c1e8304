#pragma once
// The engine: owns every game object, calls the components' lifecycle and runs the frame.
//
// One frame, in order:
//   1. clocks advance (scaled by the time scale), main-thread actions run
//   2. Start of every component enabled since the last frame
//   3. physics steps: as many fixed 0.02 s steps as the scaled time needs; each calls FixedUpdate,
//      then the physics hooks
//   4. Update, then routines waiting for a frame, a time or a condition
//   5. LateUpdate, then the camera hooks (the camera rig places the view), then the render hooks,
//      then routines waiting for the end of the frame
//   6. destroys asked for in the frame (OnDisable, then OnDestroy), then a pending scene load
// Objects made while a scene or a template is being built get Awake/OnEnable only once the whole
// tree exists, so every Awake and OnEnable of a loaded scene runs before any Start.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"

class Engine {
public:
    static Engine& Get();
    // Destroys every object and routine, resets the clocks and the loaded scene. Registrations of
    // scenes and templates are kept. Used by tests and on quit.
    static void Reset();

    static constexpr double kHeadlessFrameStep = 1.0 / 60.0;

    void Frame(double unscaledDelta = kHeadlessFrameStep);
    void RunFrames(int count, double unscaledDelta = kHeadlessFrameStep);
    // Runs frames until `seconds` of unscaled time have passed.
    void RunSeconds(double seconds, double unscaledDelta = kHeadlessFrameStep);
    bool inFrame() const { return inFrame_; }

    // Extension points for the physics world, tweens, the window and the like. A persistent hook
    // survives Reset (a platform system that registers itself once); others are dropped by it.
    using HookId = int;
    HookId AddFixedStepHook(std::function<void(float step)> hook, bool persistent = false);
    HookId AddFrameStartHook(std::function<void()> hook, bool persistent = false);
    HookId AddAfterUpdateHook(std::function<void()> hook, bool persistent = false);  // before routines
    HookId AddCameraHook(std::function<void()> hook, bool persistent = false);  // after LateUpdate
    HookId AddRenderHook(std::function<void()> hook, bool persistent = false);
    HookId AddFrameEndHook(std::function<void()> hook, bool persistent = false);
    HookId AddResetHook(std::function<void()> hook);  // called by Reset; always persistent
    void RemoveHook(HookId id);

    // Objects
    GameObject* CreateObject(std::string name, Transform* parent);
    void Destroy(Object* object, float delaySeconds = 0);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a batch is open, new components wait for Awake/OnEnable until it closes.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    RoutineScheduler& routines() { return routines_; }
    // Changes whenever a component is added or freed anywhere: caches of who is on an object
    // (the physics world's listeners) are good while it stands.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    // Scene bookkeeping used by SceneManager.
    int activeScene() const { return activeScene_; }
    void setActiveScene(int index) { activeScene_ = index; }
    void DestroySceneObjects(int sceneIndex);  // at once: OnDisable/OnDestroy, then freed
    void setPendingFrameEnd(std::function<void()> action) { pendingEnd_.push_back(std::move(action)); }

    // Lifecycle plumbing for GameObject and Component.
    void refresh(Component* c);
    void refreshInner(Component* c);
    void refreshTree(GameObject* go);
    void attached(Component* c);
    void setPhaseWork(Component* c, unsigned char phaseBit, bool hasWork);

private:
    friend class Transform;
    Engine() = default;
    // Objects without a parent, in the order they became one (removed ones leave a hole): a scene
    // unload looks through these, not through every object. A transform tells of each change.
    void rootChanged(GameObject* go, bool isRoot);
    struct Hook {
        HookId id;
        int kind;
        std::function<void()> fn;
        std::function<void(float)> fixed;
        bool persistent;
    };
    HookId addHook(int kind, std::function<void()> fn, std::function<void(float)> fixed, bool persistent);
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };

    void runStarts();
    void runFixedSteps();
    void flushDestroys();
    void teardown(std::vector<GameObject*> objects, std::vector<Component*> components);
    void teardownInner(std::vector<GameObject*> objects, std::vector<Component*> components);
    void markDestroying(GameObject* go);
    void switchOff(Component* c);  // a live component goes off: OnDisable
    void runHooks(int kind);
    const std::vector<Hook>& hooksOf(int kind);
    void flushIfIdle();

    // Components taking part in one per-frame phase, in the order they were enabled. A disable
    // leaves its entry in place (skipped, as its live flag is off) and a re-enable appends a new
    // one, so a phase can walk its list by index while calls enable and disable others; the list
    // is compacted before the next walk. A teardown compacts first, so each doomed component has
    // one entry, at its slot: it leaves a hole there (null) as it is freed.
    struct PhaseList {
        std::vector<Component*> items;
        size_t stale = 0;
    };
    static constexpr int kPhases = 3;  // FixedUpdate, Update, LateUpdate: bit 1 << index
    void enlist(Component* c);
    void compact(int phase);
    template <class Fn>
    void runPhase(int phase, Fn fn);

    std::vector<std::unique_ptr<GameObject>> objects_;
    // A teardown's working lists, kept between teardowns: a town's lists run to hundreds of
    // kilobytes, and growing them anew each time costs copies and fresh pages. A teardown that
    // runs inside another (from an OnDestroy) finds them taken and starts empty ones.
    struct TeardownLists {
        std::vector<GameObject*> doomed;
        std::vector<Component*> parts;
        std::vector<Transform*> stack;
    };
    TeardownLists teardownLists_;
    ComponentRegistry<GameObject> roots_;
    int rootRemovals_ = 0;  // since the list last closed its holes
    PhaseList phases_[kPhases];
    std::vector<Component*> startQueue_;  // enabled, Start not run yet
    std::vector<Component*> pendingAwake_;
    std::vector<Object*> destroyQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<Hook> hooks_;
    // Per kind, the hooks as they stood at the last change: a run walks this copy, so hooks added
    // or removed by a call take effect from the next run.
    std::vector<std::shared_ptr<const std::vector<Hook>>> hookRuns_;
    std::vector<std::function<void()>> pendingEnd_;
    RoutineScheduler routines_;
    std::uint64_t componentsVersion_ = 0;
    HookId nextHook_ = 1;
    int batchDepth_ = 0;
    int callDepth_ = 0;  // inside a lifecycle call: destroys wait until it returns
    int activeScene_ = -1;
    bool inFrame_ = false;
};

// Engine-style free functions used by game code.
void Destroy(Object* object, float delaySeconds = 0);
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& go : Engine::Get().objects()) {
        if (go->isDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& go : Engine::Get().objects()) {
        if (go->isDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}
