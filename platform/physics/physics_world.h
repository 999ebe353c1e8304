#pragma once
// The Bullet world behind Physics, Collider and Rigidbody: one per engine, made on first use and
// dropped by Engine::Reset. Each fixed step of the engine (after the FixedUpdate calls) it
//   1. builds what was added or changed and takes the poses of moved transforms,
//   2. runs kSubsteps equal Bullet steps (no wall clock: the same inputs give the same results),
//   3. writes the poses of dynamic bodies into their transforms,
//   4. sends contact and trigger notices, sorted by the pair's creation order.
// Engine plumbing: game code uses Physics, colliders and bodies.

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/physics/physics_types.h"

class btActionInterface;
class btCollisionShape;
class btCollisionObject;
class btDiscreteDynamicsWorld;
class Collider;
class Component;
class PhysicsListener;
class GameObject;
class Rigidbody;
class Transform;
struct PhysicsObjectInfo;

class PhysicsWorld {
public:
    static constexpr int kSubsteps = 2;

    static PhysicsWorld& Get();       // makes the world if there is none
    static PhysicsWorld* Current();   // nullptr when none was made since the last reset
    static float SubstepTime();       // the fixed step divided by kSubsteps
    // Hooks the world into the engine's fixed step and reset (once per process).
    static void EnsureHooks();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    void MarkDirty(Rigidbody* b);
    void RefilterAll();  // after a change of the layer matrix

    // Builds objects added since the last step (queries call it).
    void SyncStructure();
    void Step(float dt);

    // Nearest hit between two points; `ignore` is left out (a vehicle's own chassis). Casts made
    // inside a step (wheel rays) pass sync = false.
    bool Cast(const glm::vec3& from, const glm::vec3& to, int layerMask, bool hitTriggers, RaycastHit* hit,
              const btCollisionObject* ignore = nullptr, bool sync = true);

    // Actions (vehicles) on a chassis; `lost` is called, and the action taken out of the world,
    // when the chassis body goes away.
    void AddAction(btActionInterface* action, Rigidbody* chassis, std::function<void()> lost);
    void RemoveAction(btActionInterface* action);

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
    static bool LayersCollide(int a, int b);
    std::uint64_t stepCount() const { return stepCount_; }

private:
    PhysicsWorld();
    struct Bullet;
    struct PairKey {
        std::uint32_t a, b;  // ids, a < b
        friend bool operator<(const PairKey& x, const PairKey& y) {
            return x.a != y.a ? x.a < y.a : x.b < y.b;
        }
    };
    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
        std::uint32_t id = 0;
    };
    struct PairContact {
        Side side[2];
        bool seen = false;      // touching in the step being gathered
        bool touching = false;  // touching at the last notices
        bool trigger = false;
        glm::vec3 impulse{0.0f};  // on side 0
        std::vector<ContactPoint> points;  // last substep, seen from side 0
        glm::vec3 velocity[2]{};
    };
    struct Action {
        Rigidbody* chassis;
        std::function<void()> lost;
    };

    Rigidbody* nearestBody(const Collider* c) const;
    void buildCollider(Collider* c);
    void buildBody(Rigidbody* b);
    void addStandalone(Collider* c);
    void removeStandalone(Collider* c);
    void addBody(Rigidbody* b);
    void removeBody(Rigidbody* b);
    void takeMoved();
    void syncParameters();
    void syncPoses();
    void syncRiders(Rigidbody* b);
    void gatherContacts();
    void writeBack();
    void sendNotices();
    void deliver(int phase, const PairContact& pc, int onlySide);  // 0 enter, 1 stay, 2 exit
    bool anyHears(int phase, const PairContact& pc);
    void dropPairsOf(std::uint32_t id);
    void erasePair(std::map<PairKey, PairContact>::iterator it);
    std::vector<Collider*>& liveColliders();  // colliders_ without the holes of removed ones
    const std::vector<std::pair<Component*, PhysicsListener*>>& listenersOf(const GameObject* go);
    std::uint32_t nextId() { return ++lastId_; }

    std::unique_ptr<Bullet> bt_;
    btDiscreteDynamicsWorld* dynamics_ = nullptr;
    std::vector<Collider*> colliders_;  // in order of registration; removed ones leave a hole
    size_t colliderHoles_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<Rigidbody*> pushed_;  // bodies with forces in the running step (Step)
    std::unordered_map<const GameObject*, Rigidbody*> bodyByObject_;
    // Actions by their own address; each chassis also lists its own, so a body that goes finds
    // them without a search.
    std::unordered_map<btActionInterface*, Action> actions_;
    // Shapes replaced while a compound may still point at them; freed once bodies are rebuilt.
    std::vector<std::unique_ptr<btCollisionShape>> graveyard_;
    // Touching pairs, kept from step to step; and which pairs each object id is part of.
    std::map<PairKey, PairContact> pairs_;
    std::unordered_map<std::uint32_t, std::vector<PairKey>> pairsOf_;
    // The physics listeners on each object, good while the engine's components do not change.
    std::unordered_map<const GameObject*, std::vector<std::pair<Component*, PhysicsListener*>>> listeners_;
    std::uint64_t listenersVersion_ = ~std::uint64_t{0};
    std::uint32_t lastId_ = 0;
    std::uint64_t stepCount_ = 0;
    // The colliders and bodies on each watched transform, and those whose transform may have
    // moved since the last step (takeMoved; in registration order).
    struct OnTransform {
        std::vector<Collider*> colliders;
        std::vector<Rigidbody*> bodies;
    };
    std::unordered_map<const Transform*, OnTransform> watched_;
    std::vector<Transform*> movedTransforms_;
    std::vector<Collider*> movedColliders_;
    std::vector<Rigidbody*> movedBodies_;
    // What nearestBody answers stands while no parent and no body changes.
    std::uint64_t nearestAtHierarchy_ = ~std::uint64_t{0};
    bool bodiesChanged_ = true;
    // The write counts of collider fields and object layers at the last look (syncParameters).
    std::uint64_t fieldWritesSeen_ = ~std::uint64_t{0};
    std::uint64_t layerWritesSeen_ = ~std::uint64_t{0};
    bool structureDirty_ = true;
    bool refilter_ = false;
};
