#include "platform/core/engine.h"

#include <algorithm>
#include <utility>

#include "platform/core/main_thread_queue.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/raw_input.h"

namespace {
// kReset stays last: it sizes the table of hook runs.
enum HookKind { kFixed, kRender, kFrameStart, kFrameEnd, kAfterUpdate, kCamera, kReset };
constexpr double kStepSlack = 1e-9;
}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

void Engine::Reset() {
    Engine& e = Get();
    std::vector<GameObject*> all;
    for (const auto& go : e.objects_) all.push_back(go.get());
    e.teardown(all, {});
    e.routines_.Clear();
    e.destroyQueue_.clear();
    e.delayed_.clear();
    e.pendingEnd_.clear();
    e.pendingAwake_.clear();
    e.startQueue_.clear();
    e.hooks_.erase(std::remove_if(e.hooks_.begin(), e.hooks_.end(), [](const Hook& h) { return !h.persistent; }),
                   e.hooks_.end());
    e.batchDepth_ = 0;
    e.activeScene_ = -1;
    e.inFrame_ = false;
    SceneManager::ResetState();
    Time::s_ = Time::State{};
    MainThreadQueue::Clear();
    RawInput::Reset();
    e.runHooks(kReset);
}

// ---- objects and lifecycle ----

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->scene_ = activeScene_;
    go->slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent)
        go->transform().SetParent(parent, false);
    else
        rootChanged(go, true);
    return go;
}

void Engine::rootChanged(GameObject* go, bool isRoot) {
    if (isRoot) {
        roots_.Add(go, go->rootSlot_);
        return;
    }
    roots_.Remove(go->rootSlot_);
    // The list closes its holes when read, which a scene unload does; an object that is put
    // under others and taken off again all game long must not grow it in between.
    if (++rootRemovals_ >= 1024) {
        roots_.Items();
        rootRemovals_ = 0;
    }
}

void Engine::attached(Component* c) {
    ++componentsVersion_;
    if (batchDepth_ > 0)
        pendingAwake_.push_back(c);
    else
        refresh(c);
}

void Engine::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Awake/OnEnable may add components; those are handled at once (no batch is open now).
    std::vector<Component*> pending;
    pending.swap(pendingAwake_);
    ++callDepth_;  // a destroy asked for by one Awake must not free objects still waiting for theirs
    for (Component* c : pending)
        if (!c->isDestroying()) refresh(c);
    --callDepth_;
}

void Engine::flushIfIdle() {
    if (!inFrame_ && callDepth_ == 0 && !destroyQueue_.empty()) flushDestroys();
}

void Engine::refresh(Component* c) {
    if (batchDepth_ > 0 && !c->awoken_) return;  // the batch will come back to it
    // A destroy asked for from inside a lifecycle call waits for the end of the next frame, even
    // outside a frame: the caller may still hold the object (AddComponent returns it after Awake).
    ++callDepth_;
    refreshInner(c);
    --callDepth_;
}

void Engine::refreshInner(Component* c) {
    GameObject* go = c->gameObject_;
    const bool objectActive = !c->destroying_ && !go->destroying_ && go->activeInHierarchy();
    if (objectActive && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    const bool want = c->enabled_ && !c->destroying_ && !go->destroying_ && go->activeInHierarchy();
    if (want && !c->live_) {
        c->live_ = true;
        enlist(c);
        c->OnEnable();
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
    } else if (!want && c->live_) {
        switchOff(c);
    }
}

void Engine::switchOff(Component* c) {
    c->live_ = false;
    for (int p = 0; p < kPhases; ++p)
        if (c->phaseSlot_[p] >= 0) ++phases_[p].stale;
    routines_.StopAll(c);
    c->OnDisable();
}

void Engine::refreshTree(GameObject* go) {
    ++callDepth_;
    for (size_t i = 0; i < go->components_.size(); ++i) refresh(go->components_[i].get());
    const std::vector<Transform*> children = go->transform().children();
    for (Transform* child : children) refreshTree(child->gameObject());
    --callDepth_;
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (!object || object->isDestroying()) return;
    if (delaySeconds > 0) {
        delayed_.push_back({Ref<Object>(object), Time::timeAsDouble() + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object))
        markDestroying(go);
    else
        object->destroying_ = true;
    destroyQueue_.push_back(object);
    flushIfIdle();
}

void Engine::markDestroying(GameObject* go) {
    go->destroying_ = true;
    for (Transform* child : go->transform().children()) markDestroying(child->gameObject());
}

void Engine::flushDestroys() {
    ++callDepth_;  // OnDisable/OnDestroy may destroy more: those join this same pass
    while (!destroyQueue_.empty()) {
        std::vector<Object*> queue;
        queue.swap(destroyQueue_);
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        for (Object* o : queue) {
            if (auto* go = dynamic_cast<GameObject*>(o))
                objects.push_back(go);
            else
                components.push_back(static_cast<Component*>(o));
        }
        teardown(objects, components);
    }
    --callDepth_;
}

void Engine::teardown(std::vector<GameObject*> roots, std::vector<Component*> components) {
    ++callDepth_;
    teardownInner(std::move(roots), std::move(components));
    --callDepth_;
}

void Engine::teardownInner(std::vector<GameObject*> roots, std::vector<Component*> components) {
    // A town holds far more than the cache does, so every walk over the doomed set goes to memory:
    // there are four of them. The objects are listed and marked (their components read the mark),
    // and their components listed; then all OnDisable; then all OnDestroy; then, with no call left
    // to run, each object in turn is let go of and freed.
    TeardownLists lists = std::move(teardownLists_);
    std::vector<GameObject*>& doomed = lists.doomed;
    std::vector<Component*>& parts = lists.parts;  // theirs
    doomed.clear();
    parts.clear();
    doomed.reserve(objects_.size());
    // Every object, component and list here is a miss in memory: the walks ask for what comes a
    // little ahead (children as they are stacked, then objects, their lists and components by
    // their place in `doomed`, or components by theirs in `parts`), so the misses overlap.
    constexpr size_t kAhead = 8;
    std::vector<Transform*>& stack = lists.stack;
    stack.clear();
    bool nested = false;  // a root below another object may also be inside another root's tree
    for (GameObject* go : roots) nested = nested || go->transform().parent();
    for (size_t r = 0; r < roots.size(); ++r) {
        if (r + kAhead < roots.size()) GameObject::PrefetchHead(&roots[r + kAhead]->transform_);
        stack.push_back(&roots[r]->transform());
        while (!stack.empty()) {
            GameObject* next = stack.back()->gameObject();
            stack.pop_back();
            doomed.push_back(next);
            next->destroying_ = true;
            const auto& children = next->transform().children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                GameObject::PrefetchHead(*it);
                stack.push_back(*it);
            }
            // While the object is at hand its components are listed too (unless an object may come
            // twice): the OnDisable walk then goes through them alone.
            if (!nested)
                for (const auto& c : next->components_) {
                    __builtin_prefetch(c.get());
                    parts.push_back(c.get());
                }
        }
    }
    // Sorted by address, for the look-ups below; only the first place of an object counts.
    std::vector<std::pair<const GameObject*, size_t>> sorted;
    if (nested || !components.empty()) {
        sorted.reserve(doomed.size());
        for (size_t i = 0; i < doomed.size(); ++i) sorted.emplace_back(doomed[i], i);
        std::sort(sorted.begin(), sorted.end());
    }
    if (nested) {
        std::vector<bool> repeat(doomed.size(), false);
        for (size_t i = 1; i < sorted.size(); ++i)
            if (sorted[i].first == sorted[i - 1].first) repeat[sorted[i].second] = true;
        size_t kept = 0;
        for (size_t i = 0; i < doomed.size(); ++i)
            if (!repeat[i]) doomed[kept++] = doomed[i];
        doomed.resize(kept);
    }
    // Behind each object its list of components is a miss, and behind the list each component:
    // a walk over the objects asks for each of these a few steps before it needs it.
    constexpr size_t kStep = 8;
    // Freeing reads more of each component than its first line (a renderer's material lies
    // further in), so the last walk asks for a few lines of each.
    auto ahead = [&](size_t i, int lines = 1) {
        const size_t n = doomed.size();
        if (i + 3 * kStep < n) __builtin_prefetch(&doomed[i + 3 * kStep]->components_);
        if (i + 2 * kStep < n) __builtin_prefetch(doomed[i + 2 * kStep]->components_.begin());
        if (i + kStep < n)
            for (const auto& c : doomed[i + kStep]->components_)
                for (int l = 0; l < lines; ++l) __builtin_prefetch(reinterpret_cast<const char*>(c.get()) + 64 * l);
    };
    auto alone = [&](const Component* c) {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), std::pair<const GameObject*, size_t>(c->gameObject_, 0));
        return it == sorted.end() || it->first != c->gameObject_;
    };
    // With every earlier entry of a component gone from the phase lists, a doomed component's one
    // entry is where its slot says (none of them can be enlisted again), so the last walk can drop
    // it without a walk over the lists.
    for (int p = 0; p < kPhases; ++p) compact(p);

    for (Component* c : components) {
        if (!alone(c)) continue;
        refresh(c);
        if (c->awoken_) c->OnDestroy();
    }
    // Everything here is marked, so what is live only goes off (what a refresh would do, without
    // a look at the object).
    if (nested)
        for (size_t i = 0; i < doomed.size(); ++i) {
            ahead(i);
            for (const auto& c : doomed[i]->components_) parts.push_back(c.get());
        }
    // A component an OnDisable adds to a doomed object is not on this list: it never wakes (its
    // object is marked), so it has no OnDisable or OnDestroy to hear, and the last walk frees it.
    ++callDepth_;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i + kAhead < parts.size()) Component::PrefetchHead(parts[i + kAhead]);
        if (parts[i]->live_) switchOff(parts[i]);
    }
    --callDepth_;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i + kAhead < parts.size()) Component::PrefetchHead(parts[i + kAhead]);
        if (parts[i]->awoken_) parts[i]->OnDestroy();
    }

    // No call runs from here on. Nothing may keep pointing at what is freed: the queues lose
    // their entries (a destroying component that is off never comes on again), the phase lists
    // their one entry each, left as a hole for the next compaction.
    auto gone = [](const Component* c) { return !c->live_ && c->isDestroying(); };
    if (!startQueue_.empty()) std::erase_if(startQueue_, gone);
    if (!pendingAwake_.empty()) std::erase_if(pendingAwake_, gone);
    auto forget = [&](Component* c) {
        routines_.StopAll(c);
        c->live_ = false;
        for (int p = 0; p < kPhases; ++p)
            if (const int slot = c->phaseSlot_[p]; slot >= 0) {
                phases_[p].items[static_cast<size_t>(slot)] = nullptr;
                ++phases_[p].stale;
                c->phaseSlot_[p] = -1;
            }
        c->endLife();
    };
    for (Component* c : components) {
        if (!alone(c)) continue;
        forget(c);
        c->gameObject_->components_.erase(c);
    }
    ++componentsVersion_;
    bool anyFreed = false;
    // Parents before their children, each letting go of its own. (Freeing from the last up, each
    // child taking itself off its parent's list instead, measured a tenth slower.)
    for (size_t i = 0; i < doomed.size(); ++i) {
        GameObject* go = doomed[i];
        if (i + kAhead < doomed.size()) doomed[i + kAhead]->PrefetchAll();
        ahead(i, 4);
        for (auto& c : go->components_) forget(c.get());
        // Its parent is alive still (one doomed lets go of its children before it is freed).
        go->transform().leaveForGood();
        rootChanged(go, false);
        go->endLife();
        objects_[go->slot_].reset();
        anyFreed = true;
    }
    if (anyFreed) {
        size_t kept = 0;
        for (size_t i = 0; i < objects_.size(); ++i) {
            if (!objects_[i]) continue;
            if (kept != i) {
                objects_[i]->slot_ = kept;
                objects_[kept] = std::move(objects_[i]);
            }
            ++kept;
        }
        objects_.resize(kept);
    }
    teardownLists_ = std::move(lists);
}

void Engine::DestroySceneObjects(int sceneIndex) {
    // The scene's roots, in the order the objects were made (as a walk over every object would
    // find them).
    std::vector<GameObject*> roots;
    for (GameObject* go : roots_.Items())
        if (go->scene_ == sceneIndex) roots.push_back(go);
    std::sort(roots.begin(), roots.end(),
              [](const GameObject* a, const GameObject* b) { return a->slot_ < b->slot_; });
    teardown(roots, {});
}

// ---- hooks ----

Engine::HookId Engine::addHook(int kind, std::function<void()> fn, std::function<void(float)> fixed,
                               bool persistent) {
    hooks_.push_back({nextHook_, kind, std::move(fn), std::move(fixed), persistent});
    hookRuns_.clear();
    return nextHook_++;
}
Engine::HookId Engine::AddFixedStepHook(std::function<void(float)> hook, bool persistent) {
    return addHook(kFixed, {}, std::move(hook), persistent);
}
Engine::HookId Engine::AddFrameStartHook(std::function<void()> hook, bool persistent) {
    return addHook(kFrameStart, std::move(hook), {}, persistent);
}
Engine::HookId Engine::AddAfterUpdateHook(std::function<void()> hook, bool persistent) {
    return addHook(kAfterUpdate, std::move(hook), {}, persistent);
}
Engine::HookId Engine::AddCameraHook(std::function<void()> hook, bool persistent) {
    return addHook(kCamera, std::move(hook), {}, persistent);
}
Engine::HookId Engine::AddRenderHook(std::function<void()> hook, bool persistent) {
    return addHook(kRender, std::move(hook), {}, persistent);
}
Engine::HookId Engine::AddFrameEndHook(std::function<void()> hook, bool persistent) {
    return addHook(kFrameEnd, std::move(hook), {}, persistent);
}
Engine::HookId Engine::AddResetHook(std::function<void()> hook) { return addHook(kReset, std::move(hook), {}, true); }
void Engine::RemoveHook(HookId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
    hookRuns_.clear();
}
const std::vector<Engine::Hook>& Engine::hooksOf(int kind) {
    if (hookRuns_.empty()) hookRuns_.resize(kReset + 1);
    auto& run = hookRuns_[static_cast<size_t>(kind)];
    if (!run) {
        std::vector<Hook> hooks;
        for (const Hook& h : hooks_)
            if (h.kind == kind) hooks.push_back(h);
        run = std::make_shared<const std::vector<Hook>>(std::move(hooks));
    }
    return *run;
}
void Engine::runHooks(int kind) {
    hooksOf(kind);
    const std::shared_ptr<const std::vector<Hook>> hooks = hookRuns_[static_cast<size_t>(kind)];
    for (const Hook& h : *hooks)
        if (h.fn) h.fn();
}

// ---- the frame ----

void Engine::enlist(Component* c) {
    for (int p = 0; p < kPhases; ++p) {
        if (c->idlePhases_ & (1 << p)) continue;
        PhaseList& list = phases_[p];
        if (c->phaseSlot_[p] >= 0) ++list.stale;  // its earlier entry stays until compacted
        c->phaseSlot_[p] = static_cast<int>(list.items.size());
        list.items.push_back(c);
    }
}

void Engine::setPhaseWork(Component* c, unsigned char bit, bool hasWork) {
    const int phase = bit == Component::kFixedUpdatePhase ? 0 : bit == Component::kUpdatePhase ? 1 : 2;
    PhaseList& list = phases_[phase];
    if (!hasWork) {
        if (c->idlePhases_ & bit) return;
        c->idlePhases_ |= bit;
        if (c->phaseSlot_[phase] >= 0) ++list.stale;  // its entry goes at the next compaction
        return;
    }
    if (!(c->idlePhases_ & bit)) return;
    c->idlePhases_ = static_cast<unsigned char>(c->idlePhases_ & ~bit);
    // An entry not compacted away yet stands again; one dropped is made anew, at the end.
    if (c->live_ && c->phaseSlot_[phase] < 0) {
        c->phaseSlot_[phase] = static_cast<int>(list.items.size());
        list.items.push_back(c);
    }
}

void Engine::compact(int phase) {
    PhaseList& list = phases_[phase];
    if (list.stale == 0) return;
    list.stale = 0;
    size_t kept = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        Component* c = list.items[i];
        if (!c || c->phaseSlot_[phase] != static_cast<int>(i)) continue;  // freed, or a later entry stands for it
        if (!c->live_ || (c->idlePhases_ & (1 << phase))) {
            c->phaseSlot_[phase] = -1;
            continue;
        }
        c->phaseSlot_[phase] = static_cast<int>(kept);
        list.items[kept++] = c;
    }
    list.items.resize(kept);
}

template <class Fn>
void Engine::runPhase(int phase, Fn fn) {
    // Walks the entries that were there when the phase began: components enabled by the calls
    // wait for the next phase; those disabled are skipped by their live flag. Nothing is freed
    // inside a frame, so the pointers stay valid.
    compact(phase);
    PhaseList& list = phases_[phase];
    const unsigned char bit = static_cast<unsigned char>(1 << phase);
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c || !c->live_ || !c->started_) continue;
        fn(c);
        if (c->idlePhases_ & bit) ++list.stale;  // its type has nothing to do here
    }
}

void Engine::runStarts() {
    // Starts may enable further components; they start in this same pass.
    for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
        std::vector<Component*> queue;
        queue.swap(startQueue_);
        for (Component* c : queue) {
            c->startQueued_ = false;
            if (c->live_ && !c->started_) {
                c->started_ = true;
                c->Start();
            }
        }
    }
}

void Engine::runFixedSteps() {
    Time::State& t = Time::s_;
    t.fixedAccumulator += t.delta;
    while (t.fixedAccumulator + kStepSlack >= Time::kFixedStep) {
        t.fixedAccumulator -= Time::kFixedStep;
        t.fixedTime += Time::kFixedStep;
        t.inFixedStep = true;
        runPhase(0, [](Component* c) { c->FixedUpdate(); });
        hooksOf(kFixed);
        const std::shared_ptr<const std::vector<Hook>> hooks = hookRuns_[kFixed];
        for (const Hook& h : *hooks)
            if (h.fixed) h.fixed(static_cast<float>(Time::kFixedStep));
        t.inFixedStep = false;
    }
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Engine::Frame(double unscaledDelta) {
    inFrame_ = true;
    Time::State& t = Time::s_;
    t.frameCount += 1;
    const double clamped = std::clamp(unscaledDelta, 0.0, Time::kMaxDelta);
    t.unscaledDelta = clamped;
    t.delta = clamped * t.timeScale;
    t.time += t.delta;
    t.unscaledTime += clamped;
    t.realtime += unscaledDelta < 0 ? 0 : unscaledDelta;

    runHooks(kFrameStart);
    MainThreadQueue::Drain();
    runStarts();
    runFixedSteps();
    runStarts();  // components enabled by a physics step still start before their first Update
    runPhase(1, [](Component* c) { c->Update(); });
    runHooks(kAfterUpdate);
    routines_.ResumeFramePhase(t.frameCount, t.time, t.realtime);
    runPhase(2, [](Component* c) { c->LateUpdate(); });
    runHooks(kCamera);
    runHooks(kRender);
    routines_.ResumeEndOfFrame();

    for (size_t i = 0; i < delayed_.size();) {
        if (!delayed_[i].target) {
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else if (delayed_[i].at <= t.time + kStepSlack) {
            Object* o = delayed_[i].target.get();
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
            Destroy(o);
        } else {
            ++i;
        }
    }
    flushDestroys();
    runHooks(kFrameEnd);
    RawInput::EndFrame();  // input edges and motion belong to the frame that saw them
    inFrame_ = false;
    std::vector<std::function<void()>> pending;
    pending.swap(pendingEnd_);
    for (auto& action : pending) action();
    flushDestroys();
}

void Engine::RunFrames(int count, double unscaledDelta) {
    for (int i = 0; i < count; ++i) Frame(unscaledDelta);
}

void Engine::RunSeconds(double seconds, double unscaledDelta) {
    const double end = Time::s_.unscaledTime + seconds - kStepSlack;
    while (Time::s_.unscaledTime < end) Frame(unscaledDelta);
}

// ---- free functions ----

void Destroy(Object* object, float delaySeconds) { Engine::Get().Destroy(object, delaySeconds); }

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform().root();
    root->gameObject()->scene_ = GameObject::kPersistentScene;
}
