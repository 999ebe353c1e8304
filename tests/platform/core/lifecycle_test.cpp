#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

namespace {
std::vector<std::string> calls;

// Records every lifecycle call as "<object>:<call>".
class Recorder : public Component {
public:
    bool recordFrames = false;

protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        if (recordFrames) note("Update");
    }
    void LateUpdate() override {
        if (recordFrames) note("LateUpdate");
    }
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

public:
    int fixedSteps = 0;

private:
    void note(const char* what) { calls.push_back(name() + ":" + what); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

size_t indexOf(const std::string& call) {
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i] == call) return i;
    return calls.size();
}
}  // namespace

TEST_F(LifecycleTest, LoadedSceneWakesEverythingBeforeAnyStart) {
    SceneManager::Register(7, "Test", [] {
        for (const char* n : {"a", "b", "c"}) GameObject::Create(n)->AddComponent<Recorder>();
    });
    SceneManager::LoadScene(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "c:Awake",
                                               "c:OnEnable"}));
    Frames(1);
    EXPECT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[6], "a:Start");
    EXPECT_EQ(SceneManager::activeSceneIndex(), 7);
}

TEST_F(LifecycleTest, LateUpdateFollowsEveryUpdateOfTheFrame) {
    for (const char* n : {"a", "b"}) GameObject::Create(n)->AddComponent<Recorder>()->recordFrames = true;
    Frames(1);
    const std::vector<std::string> frame(calls.begin() + 6, calls.end());
    EXPECT_EQ(frame, (std::vector<std::string>{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    Frames(60);  // one second at 60 frames a second: fifty 0.02 s steps
    EXPECT_EQ(r->fixedSteps, 50);
    Time::setTimeScale(0);
    Frames(60);
    EXPECT_EQ(r->fixedSteps, 50);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.0f);
    Time::setTimeScale(2);
    Frames(30);
    EXPECT_EQ(r->fixedSteps, 100);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    struct Killer : Component {
        GameObject* victim = nullptr;
        bool sawVictimAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            Destroy(victim);
            sawVictimAfterDestroy = Ref<GameObject>(victim).get() != nullptr;
            victim = nullptr;
        }
    };
    GameObject* victim = GameObject::Create("v");
    victim->AddComponent<Recorder>();
    Ref<GameObject> handle(victim);
    Ref<Recorder> componentHandle(victim->GetComponent<Recorder>());
    auto* killer = GameObject::Create("k")->AddComponent<Killer>();
    killer->victim = victim;
    Frames(1);
    EXPECT_TRUE(killer->sawVictimAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_LT(indexOf("v:OnDisable"), indexOf("v:OnDestroy"));
    EXPECT_EQ(GameObject::Find("v"), nullptr);
}

// A freed object's place among the watched goes to the next object a handle watches: the old
// handles, and copies of them, must not come alive with it.
TEST_F(LifecycleTest, HandlesOfAFreedObjectStayEmptyWhenTheNextObjectsAreWatched) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> old(first);
    Ref<Object> widened(old);
    Ref<Recorder> component(first->AddComponent<Recorder>());
    Destroy(first);
    Frames(1);
    std::vector<Ref<GameObject>> next;
    for (int i = 0; i < 8; ++i) next.emplace_back(GameObject::Create("next"));
    const Ref<GameObject> copy = old;
    EXPECT_FALSE(old);
    EXPECT_FALSE(widened);
    EXPECT_FALSE(component);
    EXPECT_FALSE(copy);
    for (const Ref<GameObject>& h : next) EXPECT_TRUE(h);
    Destroy(next[3].get());
    Frames(1);
    EXPECT_FALSE(next[3]);
    EXPECT_TRUE(next[2] && next[4]);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheTreeBelowIt) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    auto* rc = child->AddComponent<Recorder>();
    rc->recordFrames = true;
    Frames(1);
    parent->SetActive(false);
    EXPECT_FALSE(rc->isActiveAndEnabled());
    EXPECT_EQ(calls.back(), "c:OnDisable");
    calls.clear();
    Frames(2);
    EXPECT_TRUE(calls.empty());  // no Update while inactive
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:OnEnable"}));  // Awake and Start only once
    Frames(1);
    EXPECT_EQ(calls.back(), "c:LateUpdate");
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesWhenActivated) {
    GameObject* go = GameObject::Create("x");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"x:Awake", "x:OnEnable"}));
}

TEST_F(LifecycleTest, SceneLoadUnloadsOldObjectsButKeepsPersistentOnes) {
    SceneManager::Register(1, "One", [] {
        GameObject::Create("kept")->AddComponent<Recorder>();
        DontDestroyOnLoad(GameObject::Find("kept"));
        GameObject::Create("dropped")->AddComponent<Recorder>();
    });
    SceneManager::Register(2, "Two", [] { GameObject::Create("two"); });
    SceneManager::LoadScene(1);
    SceneManager::LoadScene(2);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(GameObject::Find("dropped"), nullptr);
    EXPECT_NE(indexOf("dropped:OnDestroy"), calls.size());
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
}

// A teardown started from inside another (an OnDestroy that clears the kept objects while a scene
// unloads) runs in full, and the outer one then finishes its own objects: each is disabled and
// destroyed once, and nothing of either is left.
TEST_F(LifecycleTest, ATeardownInsideATeardownFinishesBoth) {
    struct ClearsKept : Component {
        void OnDestroy() override { Engine::Get().DestroySceneObjects(GameObject::kPersistentScene); }
    };
    SceneManager::Register(5, "Five", [] {
        GameObject* kept = GameObject::Create("kept");
        kept->AddComponent<Recorder>();
        GameObject::Create("keptChild", &kept->transform())->AddComponent<Recorder>();
        DontDestroyOnLoad(kept);
        GameObject* first = GameObject::Create("first");
        first->AddComponent<Recorder>();
        first->AddComponent<ClearsKept>();
        GameObject::Create("second", &first->transform())->AddComponent<Recorder>();
        GameObject::Create("third")->AddComponent<Recorder>();
    });
    SceneManager::Register(6, "Six", [] { GameObject::Create("six")->AddComponent<Recorder>(); });
    SceneManager::LoadScene(5);
    Frames(1);
    calls.clear();
    SceneManager::LoadScene(6);
    for (const char* name : {"kept", "keptChild", "first", "second", "third"}) {
        EXPECT_EQ(GameObject::Find(name), nullptr) << name;
        for (const char* call : {":OnDisable", ":OnDestroy"})
            EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(name) + call), 1) << name << call;
    }
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"six:Start"}));
}

// A scene unload finds every root however it became one (made so, or taken off its parent), and
// none that was put under another, and tears them down in the order the objects were made.
TEST_F(LifecycleTest, ASceneUnloadFindsEveryRootInTheOrderTheObjectsWereMade) {
    SceneManager::Register(7, "Seven", [] {
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b", &a->transform());
        GameObject* c = GameObject::Create("c");
        GameObject::Create("d", &c->transform());
        GameObject* e = GameObject::Create("e");
        b->transform().SetParent(nullptr);  // a root now, made before c and e
        c->transform().SetParent(&e->transform());
        for (GameObject* go : {a, b, c, e}) go->AddComponent<Recorder>();
        GameObject::Find("d")->AddComponent<Recorder>();
    });
    SceneManager::Register(8, "Eight", [] {});
    SceneManager::LoadScene(7);
    calls.clear();
    SceneManager::LoadScene(8);
    std::vector<std::string> disabled;
    for (const std::string& call : calls)
        if (call.ends_with(":OnDisable")) disabled.push_back(call.substr(0, call.find(':')));
    EXPECT_EQ(disabled, (std::vector<std::string>{"a", "b", "e", "c", "d"}));
    for (const char* name : {"a", "b", "c", "d", "e"}) EXPECT_EQ(GameObject::Find(name), nullptr) << name;
}

TEST_F(LifecycleTest, LoadInsideAFrameHappensAtItsEndAndAsyncLoadCompletesLater) {
    SceneManager::Register(3, "Three", [] { GameObject::Create("three"); });
    SceneManager::Register(4, "Four", [] { GameObject::Create("four"); });
    struct Loader : Component {
        bool seenBefore = true;
        void Update() override {
            SceneManager::LoadScene(3);
            seenBefore = GameObject::Find("three") != nullptr;
            setEnabled(false);
        }
    };
    DontDestroyOnLoad(GameObject::Create("loader"));
    auto* loader = GameObject::Find("loader")->AddComponent<Loader>();
    Frames(1);
    EXPECT_FALSE(loader->seenBefore);
    EXPECT_NE(GameObject::Find("three"), nullptr);

    auto op = SceneManager::LoadSceneAsync(4);
    EXPECT_FALSE(op->isDone);
    int frames = 0;
    while (!op->isDone && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_GT(frames, 1);
    EXPECT_NE(GameObject::Find("four"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene(99));
}

TEST_F(LifecycleTest, FindersSeeActiveObjectsAcrossTheTree) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    auto* r = leaf->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, DestroyFromAwakeWaitsForTheFrameEndEvenOutsideAFrame) {
    struct SelfRemover : Component {
        int field = 0;
        void Awake() override { Destroy(gameObject()); }
    };
    GameObject* go = GameObject::Create("single");
    Ref<GameObject> handle(go);
    SelfRemover* c = go->AddComponent<SelfRemover>();
    c->field = 3;  // the caller still holds it: it must not be freed yet
    EXPECT_TRUE(handle);
    EXPECT_EQ(GameObject::Find("single"), nullptr);  // already on its way out
    Frames(1);
    EXPECT_FALSE(handle);
}

// The per-phase lists walk by index while calls enable, disable and add components: the order
// of calls must be that of enabling, whatever happens during the walk.
TEST_F(LifecycleTest, ComponentsChangedDuringUpdateJoinAndLeaveInEnableOrder) {
    struct Ticker : Component {
        std::string tag;
        void Update() override { calls.push_back(tag); }
    };
    struct Plain : Component {};  // no per-frame work: never in the way of those that have some
    struct Shuffler : Component {
        Ticker* toggle = nullptr;
        GameObject* host = nullptr;
        int frame = 0;
        void Update() override {
            calls.push_back("shuffler");
            if (++frame != 2) return;
            toggle->setEnabled(false);
            toggle->setEnabled(true);  // back on before its turn: it still runs this frame
            host->AddComponent<Plain>();
            host->AddComponent<Ticker>()->tag = "added";  // starts next frame, after "b"
        }
    };
    struct Stopper : Component {
        Component* victim = nullptr;
        void Update() override {
            if (victim) victim->setEnabled(false);
        }
    };
    auto* stopper = GameObject::Create("stopper")->AddComponent<Stopper>();  // first of all
    GameObject* host = GameObject::Create("host");
    auto* shuffler = host->AddComponent<Shuffler>();
    auto* a = host->AddComponent<Ticker>();
    a->tag = "a";
    host->AddComponent<Plain>();
    auto* b = host->AddComponent<Ticker>();
    b->tag = "b";
    shuffler->toggle = a;
    shuffler->host = host;
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"shuffler", "a", "b"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"shuffler", "a", "b"}));
    calls.clear();
    Frames(1);  // a re-enabled last frame now comes after b; the added one after it
    EXPECT_EQ(calls, (std::vector<std::string>{"shuffler", "b", "a", "added"}));

    // Disabled mid-walk before its turn: skipped; destroyed: gone from every list.
    calls.clear();
    shuffler->setEnabled(false);
    stopper->victim = b;
    Destroy(a);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
    calls.clear();
    stopper->victim = nullptr;
    b->setEnabled(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "b"}));
}

TEST_F(LifecycleTest, DestroyingATreeDisablesEverythingBeforeAnyOnDestroy) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Recorder>()->recordFrames = true;
    GameObject* child = GameObject::Create("child", &root->transform());
    child->AddComponent<Recorder>()->recordFrames = true;
    GameObject::Create("grandchild", &child->transform())->AddComponent<Recorder>();
    Frames(1);
    calls.clear();
    Destroy(root);
    EXPECT_EQ(calls, (std::vector<std::string>{"root:OnDisable", "child:OnDisable", "grandchild:OnDisable",
                                               "root:OnDestroy", "child:OnDestroy", "grandchild:OnDestroy"}));
    calls.clear();
    GameObject::Create("after")->AddComponent<Recorder>()->recordFrames = true;
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after:Awake", "after:OnEnable", "after:Start", "after:Update",
                                               "after:LateUpdate"}));
}

// Reset tears down every object at once, children listed as roots too: each is disabled and
// destroyed once, the tree in its own order (parent, then each child's branch in turn).
TEST_F(LifecycleTest, ResetTearsDownEachObjectOnceInTreeOrder) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Recorder>();
    GameObject* a = GameObject::Create("a", &root->transform());
    a->AddComponent<Recorder>();
    GameObject::Create("b", &root->transform())->AddComponent<Recorder>();
    GameObject::Create("a1", &a->transform())->AddComponent<Recorder>();  // made after b
    Frames(1);
    calls.clear();
    Engine::Reset();
    EXPECT_EQ(calls, (std::vector<std::string>{"root:OnDisable", "a:OnDisable", "a1:OnDisable", "b:OnDisable",
                                               "root:OnDestroy", "a:OnDestroy", "a1:OnDestroy", "b:OnDestroy"}));
}

// Only the doomed objects are marked: their components must still read as destroying to every
// call of the teardown, a second Destroy of one of them must not tear it down again, and what the
// frame's lists held of them (a Start not run yet, a phase entry left by a disable and re-enable)
// must be gone before they are freed while the survivors keep their order.
TEST_F(LifecycleTest, TearingDownATreeLeavesNoTraceOfItsComponents) {
    struct Ticker : Component {
        std::string tag;
        void Update() override { calls.push_back(tag); }
    };
    struct Witness : Component {
        GameObject* other = nullptr;
        Component* sibling = nullptr;
        void OnDisable() override {
            calls.push_back(std::string("sees other:") + (other->GetComponent<Ticker>() ? "yes" : "no"));
            calls.push_back(std::string("sibling destroying:") + (sibling->isDestroying() ? "yes" : "no"));
            Destroy(sibling);
        }
        void OnDestroy() override { Destroy(other); }
    };
    GameObject* root = GameObject::Create("root");
    auto* early = GameObject::Create("early")->AddComponent<Ticker>();
    early->tag = "early";
    GameObject* child = GameObject::Create("child", &root->transform());
    auto* doomedTicker = child->AddComponent<Ticker>();
    doomedTicker->tag = "doomed";
    auto* witness = root->AddComponent<Witness>();
    witness->other = child;
    witness->sibling = root->AddComponent<Ticker>();
    static_cast<Ticker*>(witness->sibling)->tag = "sibling";
    auto* late = GameObject::Create("late")->AddComponent<Ticker>();
    late->tag = "late";
    Frames(1);
    doomedTicker->setEnabled(false);
    doomedTicker->setEnabled(true);  // a second entry in the Update list
    GameObject::Create("unstarted", &child->transform())->AddComponent<Ticker>()->tag = "unstarted";
    Ref<Component> handle(doomedTicker);
    calls.clear();
    Destroy(root);
    EXPECT_EQ(calls, (std::vector<std::string>{"sees other:no", "sibling destroying:yes"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
}

// An object's components as they come and go: one destroyed alone leaves the others in their
// order whether it was the only one or one of several, and one that an OnDisable adds to an
// object being torn down never wakes and goes with the tree.
TEST_F(LifecycleTest, ComponentsLeaveAndJoinAnObjectInOrder) {
    struct Adder : Component {
        void OnDisable() override { gameObject()->AddComponent<Recorder>(); }
    };
    GameObject* go = GameObject::Create("go");
    Recorder* only = go->AddComponent<Recorder>();
    Frames(1);
    Destroy(only);
    Frames(1);
    EXPECT_TRUE(go->components().empty());
    Recorder* first = go->AddComponent<Recorder>();
    Recorder* second = go->AddComponent<Recorder>();
    Recorder* third = go->AddComponent<Recorder>();
    Frames(1);
    Destroy(second);
    Frames(1);
    std::vector<Component*> left;
    for (const auto& c : go->components()) left.push_back(c.get());
    EXPECT_EQ(left, (std::vector<Component*>{first, third}));
    EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{first, third}));

    GameObject* child = GameObject::Create("child", &go->transform());
    child->AddComponent<Adder>();
    Frames(1);
    calls.clear();
    Destroy(go);
    EXPECT_EQ(calls, (std::vector<std::string>{"go:OnDisable", "go:OnDisable", "go:OnDestroy", "go:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

// An object put under one being torn down, by that one's OnDestroy, is not part of the teardown:
// it stays, as a root, its world pose its own again.
TEST_F(LifecycleTest, AnObjectPutUnderATornDownOneStaysAsARoot) {
    struct Spawner : Component {
        void OnDestroy() override {
            GameObject* made = GameObject::Create("stays", &transform());
            made->transform().setLocalPosition({1, 0, 0});
            EXPECT_EQ(made->transform().position(), glm::vec3(11, 0, 0));  // worked out under the parent
        }
    };
    GameObject* parent = GameObject::Create("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->AddComponent<Spawner>();
    Frames(1);
    Destroy(parent);
    Frames(1);
    ASSERT_NE(GameObject::Find("stays"), nullptr);
    GameObject* stays = GameObject::Find("stays");
    EXPECT_EQ(stays->transform().parent(), nullptr);
    EXPECT_EQ(stays->transform().position(), glm::vec3(1, 0, 0));
}
