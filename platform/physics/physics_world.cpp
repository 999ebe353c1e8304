/*
 * Runs the one Bullet world and keeps it matched to the game's objects. Adding or changing a
 * collider or body just marks it for a later sync, while removal acts at once. Step gathers moved
 * transforms, rebuilds what changed, copies game moves into Bullet, simulates in substeps, writes
 * dynamic poses back and sends contact notices last. A solid collider under a body is a child of
 * that body's compound; static colliders and triggers are Bullet objects of their own. Contacts
 * are kept per pair of object ids from step to step, which tells enter, stay and exit apart.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/rigidbody.h"

namespace {
std::unique_ptr<PhysicsWorld> g_world;

// A solid contact counts while its points are this close; a trigger needs a real overlap.
constexpr float kTouchSlop = 0.01f;

// Null for static scenery; a trigger under a body answers with that body, which lets the filter
// treat both alike.
Rigidbody* bodyOf(const PhysicsObjectInfo& i) { return i.body ? i.body : i.attached; }

// Which pairs Bullet looks at: the layer matrix, and only pairs that can do something (a body
// on one side; two solids need a dynamic body; never a body against itself).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsObjectInfo* a = InfoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsObjectInfo* b = InfoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0;
        if (!PhysicsWorld::LayersCollide(a->layer, b->layer)) return false;
        Rigidbody* ba = bodyOf(*a);
        Rigidbody* bb = bodyOf(*b);
        if (!ba && !bb) return false;
        // Without this a trigger could be reported as overlapping the body it rides on.
        if (ba && ba == bb) return false;
        // A kinematic platform against static ground yields no pair, as neither can be pushed,
        // while a trigger against that platform does, since an overlap needs just a body on one
        // side.
        if (!a->trigger && !b->trigger) return a->dynamic || b->dynamic;
        return true;
    }
};

struct WorldPose {
    glm::vec3 pos;
    glm::quat rot;
};
WorldPose poseOf(const Transform& t) { return {t.position(), t.rotation()}; }

// Listeners of one object, taken before any is called (a call may change the object).
struct Hearer {
    Ref<Component> owner;
    PhysicsListener* listener;
};

// The notice bit of PhysicsListener::hears for a phase (0 enter, 1 stay, 2 exit).
int noticeOf(int phase, bool trigger) { return phase + (trigger ? 3 : 0); }
}  // namespace

const std::vector<std::pair<Component*, PhysicsListener*>>& PhysicsWorld::listenersOf(const GameObject* go) {
    // The cache lives as long as the engine's component version stays the same; a change drops it
    // whole. An object without listeners gets an empty list, so its components are not cast again
    // at each contact.
    const std::uint64_t version = Engine::Get().componentsVersion();
    if (version != listenersVersion_) {
        listeners_.clear();
        listenersVersion_ = version;
    }
    auto [it, fresh] = listeners_.try_emplace(go);
    if (fresh)
        for (const auto& c : go->components())
            if (auto* l = dynamic_cast<PhysicsListener*>(c.get())) it->second.emplace_back(c.get(), l);
    return it->second;
}

namespace {
void collectHearers(const std::vector<std::pair<Component*, PhysicsListener*>>& listeners, GameObject* go,
                    std::vector<Hearer>& out) {
    if (listeners.empty() || go->isDestroying() || !go->activeInHierarchy()) return;
    for (const auto& [c, l] : listeners)
        if (c->isActiveAndEnabled()) out.push_back({Ref<Component>(c), l});
}
}  // namespace

// Member order matters: the dispatcher and the world take addresses of members above them, and
// destruction runs in reverse, so the world goes before what it uses.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

// ---- the one world ----

void PhysicsWorld::EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // The hooks reach the world through g_world rather than a captured pointer, so they are
    // installed once and work for whichever world exists after a reset.
    Engine::Get().AddFixedStepHook(
        [](float dt) {
            if (g_world) g_world->Step(dt);
        },
        true);
    Engine::Get().AddResetHook([] {
        g_world.reset();
        Physics::ResetSettings();
    });
}

PhysicsWorld& PhysicsWorld::Get() {
    EnsureHooks();
    if (!g_world) g_world.reset(new PhysicsWorld());
    return *g_world;
}

PhysicsWorld* PhysicsWorld::Current() { return g_world.get(); }

float PhysicsWorld::SubstepTime() { return static_cast<float>(Time::kFixedStep) / kSubsteps; }

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Bullet>()) {
    dynamics_ = &bt_->world;
    dynamics_->setGravity(ToBt(Physics::gravity()));
    // Bullet then refreshes the boxes of active objects alone, which is why syncPoses updates the
    // box of a collider it moves.
    dynamics_->setForceUpdateAllAabbs(false);  // resting scenery keeps its boxes
    dynamics_->getPairCache()->setOverlapFilterCallback(&bt_->filter);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty by now (components leave on disable); let go of whatever is left.
    for (const auto& [action, a] : actions_) dynamics_->removeAction(action);
    // Bodies go before colliders because their compounds point at shapes that the colliders'
    // states own; a state is reset after its object has left the world.
    for (Rigidbody* b : bodies_) {
        RigidbodyState& s = b->state();
        if (s.inWorld) dynamics_->removeRigidBody(s.body.get());
        s = RigidbodyState{};
    }
    for (Collider* c : liveColliders()) {
        ColliderState& s = c->state();
        if (s.inWorld) dynamics_->removeCollisionObject(s.object.get());
        s = ColliderState{};
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) { return !Physics::GetIgnoreLayerCollision(a, b); }

// A standalone object answers with its one collider and the child index is ignored. For a body the
// index picks from children, and one out of range, such as the -1 of a shape that is no compound
// child, falls back to the first. Null means a body without colliders or an object without info.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
    const PhysicsObjectInfo* info = InfoOf(o);
    if (!info) return nullptr;
    if (info->collider) return info->collider;
    if (!info->body) return nullptr;
    const auto& kids = info->body->state().children;
    if (kids.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(kids.size())) childIndex = 0;
    return kids[static_cast<size_t>(childIndex)];
}

// ---- registration ----

void PhysicsWorld::Add(Collider* c) {
    ColliderState& s = c->state();
    if (s.registered) return;
    s.registered = true;
    s.built = false;
    // A fresh id on each registration keeps contact pairs of an earlier stay from being mistaken
    // for new ones, and makes a larger id mean a later arrival.
    s.info = PhysicsObjectInfo{};
    s.info.id = nextId();
    s.slot = colliders_.size();
    colliders_.push_back(c);
    // The watch list lets takeMoved get from a moved transform to its colliders; the Watch below
    // is matched by the Unwatch in unwatch.
    watched_[&c->transform()].colliders.push_back(c);
    c->transform().Watch();
    structureDirty_ = true;
}

namespace {
template <class T>
void unwatch(std::unordered_map<const Transform*, T>& watched, Transform& t, Collider* c, Rigidbody* b) {
    auto it = watched.find(&t);
    if (it == watched.end()) return;
    auto& cs = it->second.colliders;
    auto& bs = it->second.bodies;
    if (c) cs.erase(std::remove(cs.begin(), cs.end(), c), cs.end());
    if (b) bs.erase(std::remove(bs.begin(), bs.end(), b), bs.end());
    if (cs.empty() && bs.empty()) watched.erase(it);
    t.Unwatch();
}
}  // namespace

// Closes the gaps Remove leaves, keeping registration order and renumbering the slots. Do not hold
// on to the result across a Remove, which writes null into the list.
std::vector<Collider*>& PhysicsWorld::liveColliders() {
    if (colliderHoles_ == 0) return colliders_;
    colliderHoles_ = 0;
    size_t kept = 0;
    for (Collider* c : colliders_)
        if (c) {
            c->state().slot = kept;
            colliders_[kept++] = c;
        }
    colliders_.resize(kept);
    return colliders_;
}

void PhysicsWorld::Remove(Collider* c) {
    ColliderState& s = c->state();
    if (!s.registered) return;
    // Leaving a null keeps the other slots valid, so a whole scene's removals can share one later
    // compaction instead of an erase each.
    colliders_[s.slot] = nullptr;
    ++colliderHoles_;
    s.registered = false;
    s.moved = false;
    unwatch(watched_, c->transform(), c, nullptr);
    if (Rigidbody* rides = s.info.attached) {
        auto& riders = rides->state().riders;
        riders.erase(std::remove(riders.begin(), riders.end(), c), riders.end());
        s.info.attached = nullptr;
    }
    if (s.inWorld) {
        // A collider inside a compound makes contacts under its body's id, not its own, so this
        // concerns standalone ones.
        dropPairsOf(s.info.id);
        removeStandalone(c);
    }
    Rigidbody* owner = s.owner;
    // The owner is cleared first, so buildBody, which gathers children by owner, leaves this
    // collider out.
    s.owner = nullptr;
    // The owner's compound still points at this shape: rebuild it before the shape goes.
    if (owner && owner->state().registered) buildBody(owner);
    s.object.reset();
    s.shape.reset();
    s.built = false;
}

void PhysicsWorld::Add(Rigidbody* b) {
    RigidbodyState& s = b->state();
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    s.info = PhysicsObjectInfo{};
    s.info.id = nextId();
    s.info.body = b;
    bodies_.push_back(b);
    watched_[&b->transform()].bodies.push_back(b);
    b->transform().Watch();
    // try_emplace keeps the first body of an object in charge; a second one waits until Remove
    // hands over.
    bodyByObject_.try_emplace(b->gameObject(), b);
    bodiesChanged_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    RigidbodyState& s = b->state();
    if (!s.registered) return;
    // Its colliders and riders are told at the end, each behind two misses (the component, then
    // its state): ask for the components now and for their states halfway, so a car leaving does
    // not wait on each in turn.
    for (Collider* c : s.children) __builtin_prefetch(c);
    for (Collider* c : s.riders) __builtin_prefetch(c);
    // Listed once (registered); a scene torn down goes in the order it was made, so the search
    // ends near the front.
    if (auto it = std::find(bodies_.begin(), bodies_.end(), b); it != bodies_.end()) bodies_.erase(it);
    unwatch(watched_, b->transform(), nullptr, b);
    s.moved = false;
    bodiesChanged_ = true;
    if (auto it = bodyByObject_.find(b->gameObject()); it != bodyByObject_.end() && it->second == b) {
        bodyByObject_.erase(it);
        // A second body on the object takes over (only an object that has one is searched for).
        const bool another = b->gameObject()->GetComponents<Rigidbody>().size() > (b->isDestroying() ? 0u : 1u);
        if (another)
            for (Rigidbody* other : bodies_)
                if (other->gameObject() == b->gameObject()) {
                    bodyByObject_.emplace(other->gameObject(), other);
                    break;
                }
    }
    s.registered = false;
    for (Collider* c : s.children) __builtin_prefetch(&c->state());
    for (Collider* c : s.riders) __builtin_prefetch(&c->state());
    // The callbacks are taken out and called after the loop, since one may add or remove actions;
    // by then this body's actions are gone from both the map and Bullet.
    std::vector<std::function<void()>> lost;
    for (btActionInterface* action : s.actions) {
        auto it = actions_.find(action);
        lost.push_back(std::move(it->second.lost));
        dynamics_->removeAction(action);
        actions_.erase(it);
    }
    s.actions.clear();
    for (auto& told : lost)
        if (told) told();
    if (s.inWorld) dropPairsOf(s.info.id);
    removeBody(b);
    // Its colliders become static, or join a body further up.
    for (Collider* c : s.children) {
        c->state().owner = nullptr;
        c->state().built = false;
    }
    // Triggers that rode on it look for a body again; none may keep pointing at it.
    for (Collider* c : s.riders) {
        c->state().info.attached = nullptr;
        c->state().built = false;
    }
    s.riders.clear();
    s.children.clear();
    // The body goes before the compound it points at.
    s.body.reset();
    s.shape.reset();
    structureDirty_ = true;
}

void PhysicsWorld::MarkDirty(Rigidbody* b) {
    b->state().dirty = true;
    structureDirty_ = true;
}

// Just a flag: the matrix can change many times before the next sync re-enters everything once.
void PhysicsWorld::RefilterAll() { refilter_ = true; }

void PhysicsWorld::AddAction(btActionInterface* action, Rigidbody* chassis, std::function<void()> lost) {
    // Adding an action again replaces its entry, so Bullet holds it once and the former chassis
    // forgets it.
    RemoveAction(action);
    dynamics_->addAction(action);
    actions_.emplace(action, Action{chassis, std::move(lost)});
    if (chassis) chassis->state().actions.push_back(action);
}

void PhysicsWorld::RemoveAction(btActionInterface* action) {
    auto it = actions_.find(action);
    if (it == actions_.end()) return;
    // Remove(Rigidbody) counts on each action a chassis lists being in the map, so the two must
    // change together.
    if (Rigidbody* chassis = it->second.chassis) std::erase(chassis->state().actions, action);
    dynamics_->removeAction(action);
    actions_.erase(it);
}

// ---- building ----

namespace {
void shapeKey(const Collider* c, const glm::vec3& s, std::vector<float>& key) {
    key.clear();
    // Scale comes first because ShapeKeyCopy::scale reads it back from the first three values.
    // Friction and bounciness do not shape anything, but a change to them must also rebuild, as
    // they are copied into the Bullet object.
    key.insert(key.end(), {s.x, s.y, s.z, c->isTrigger ? 1.0f : 0.0f, c->friction, c->bounciness});
    c->AppendShapeKey(key);
}

float aabbVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 d = hi - lo;
    // The box's volume serves as the shape's weight when buildBody looks for the centre: a sphere
    // of radius 0.5 counts as 1. The floor keeps a flat or empty shape from weighing nothing.
    return std::max(d.x() * d.y() * d.z(), 1e-6f);
}
}  // namespace

// The body a collider belongs to: the nearest registered one on its object or above.
Rigidbody* PhysicsWorld::nearestBody(const Collider* c) const {
    // Asks the map of registered bodies instead of the components, so an unregistered body is
    // passed over and the search goes on upward.
    for (const Transform* t = &c->transform(); t; t = t->parent())
        if (auto it = bodyByObject_.find(t->gameObject()); it != bodyByObject_.end()) return it->second;
    return nullptr;
}

// Rebuilds one collider from its fields and decides where it lives: a solid one under a body joins
// that body's compound and has no Bullet object, while a trigger or a static one gets its own. The
// body itself is just marked here and rebuilt later in SyncStructure.
void PhysicsWorld::buildCollider(Collider* c) {
    ColliderState& s = c->state();
    Rigidbody* body = nearestBody(c);
    s.nearest = body;
    Rigidbody* owner = c->isTrigger ? nullptr : body;
    if (s.inWorld) removeStandalone(c);
    if (s.owner && s.owner != owner) MarkDirty(s.owner);
    s.object.reset();
    // A compound may still point at the old shape until buildBody replaces it, so the shape waits
    // in the graveyard, which SyncStructure empties last.
    if (s.shape) graveyard_.push_back(std::move(s.shape));
    static thread_local std::vector<float> key;
    shapeKey(c, glm::abs(c->transform().lossyScale()), key);
    s.key.assign(key);
    // A solid collider under a body counts as movable, which makes a triangle mesh fall back on
    // its hull.
    s.shape = c->BuildShape(glm::abs(c->transform().lossyScale()), owner != nullptr);
    s.volume = aabbVolume(*s.shape);
    s.built = true;
    s.builtMovable = owner != nullptr;
    s.owner = owner;
    s.info.trigger = c->isTrigger;
    // A trigger follows its body through attached and riders instead of owner, so it adds neither
    // shape nor mass to it.
    Rigidbody* rides = c->isTrigger ? body : nullptr;
    if (rides != s.info.attached) {
        if (s.info.attached) {
            auto& riders = s.info.attached->state().riders;
            riders.erase(std::remove(riders.begin(), riders.end(), c), riders.end());
        }
        if (rides) rides->state().riders.push_back(c);
        s.info.attached = rides;
    }
    if (owner)
        MarkDirty(owner);
    else
        addStandalone(c);
}

void PhysicsWorld::addStandalone(Collider* c) {
    ColliderState& s = c->state();
    if (!s.object) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        s.object->setUserPointer(&s.info);
    }
    s.info.collider = c;
    s.info.body = nullptr;
    s.info.dynamic = false;
    s.info.layer = c->gameObject()->layer;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Contacts are still found, so overlaps can be reported, but the solver pushes nothing.
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    s.object->setFriction(c->friction);
    s.object->setRestitution(c->bounciness);
    const WorldPose p = poseOf(c->transform());
    const glm::vec3 scale = glm::abs(c->transform().lossyScale());
    // The center offset is scaled and then turned with the object: center (1, 0, 0) at scale 2,
    // turned 90 degrees about Y, lands at (0, 0, -2) from the position.
    s.object->setWorldTransform(btTransform(ToBt(p.rot), ToBt(p.pos + p.rot * (c->ShapeCenter() * scale))));
    s.lastPos = p.pos;
    s.lastRot = p.rot;
    dynamics_->addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Scenery sleeps (Bullet then skips it against sleeping bodies); triggers on a body start
    // awake and then sleep with their body (syncPoses).
    s.object->forceActivationState(s.info.attached ? ACTIVE_TAG : ISLAND_SLEEPING);
    if (s.info.attached) s.info.attached->state().ridersNudged = true;  // to sleep with it (syncPoses)
    s.inWorld = true;
}

void PhysicsWorld::removeStandalone(Collider* c) {
    ColliderState& s = c->state();
    if (!s.inWorld) return;
    dynamics_->removeCollisionObject(s.object.get());
    s.inWorld = false;
}

void PhysicsWorld::buildBody(Rigidbody* b) {
    RigidbodyState& s = b->state();
    s.dirty = false;
    // The Bullet body is taken out while shape, mass and flags change, and addBody puts it back,
    // since Bullet sorts a body by its flags as it enters.
    if (s.inWorld) removeBody(b);

    const WorldPose p = poseOf(b->transform());
    const glm::quat inv = glm::inverse(p.rot);
    s.children.clear();
    float totalVolume = 0;
    glm::vec3 centroid(0.0f);
    struct Child {
        Collider* c;
        glm::vec3 pos;
        glm::quat rot;
    };
    std::vector<Child> kids;
    for (Collider* c : liveColliders()) {
        ColliderState& cs = c->state();
        if (cs.owner != b || !cs.built || !cs.shape) continue;
        const WorldPose cp = poseOf(c->transform());
        const glm::vec3 scale = glm::abs(c->transform().lossyScale());
        // The collider's place in the body's frame, with the body's position and rotation undone.
        // Scale stays in the numbers, as a Bullet transform carries none.
        const glm::vec3 local = inv * (cp.pos + cp.rot * (c->ShapeCenter() * scale) - p.pos);
        kids.push_back({c, local, glm::normalize(inv * cp.rot)});
        centroid += local * cs.volume;
        totalVolume += cs.volume;
    }
    // Weighted by volume: a collider at x = 0 with volume 1 and one at x = 3 with volume 2 give a
    // centre at x = 2. A centre set on the component wins over this.
    s.com = b->comSet_ ? b->comLocal_ : (totalVolume > 0 ? centroid / totalVolume : glm::vec3(0.0f));

    std::unique_ptr<btCollisionShape> shape;
    if (kids.empty()) {
        shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(kids.size()));
        for (const Child& k : kids) {
            // Bullet's body origin is its centre of mass, so each child is shifted back by com;
            // s.children grows in the same order, which ColliderOf relies on.
            compound->addChildShape(btTransform(ToBt(k.rot), ToBt(k.pos - s.com)), k.c->state().shape.get());
            k.c->state().childIndex = static_cast<int>(s.children.size());
            s.children.push_back(k.c);
        }
        shape = std::move(compound);
    }

    const float mass = b->isKinematic_ ? 0.0f : b->mass_;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (kids.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass);  // nothing to spin around: a small ball
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    // The component's stored velocities seed a new body; an existing dynamic one keeps the
    // velocities it has in Bullet.
    if (!s.body) {
        btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape.get(), inertia);
        s.body = std::make_unique<btRigidBody>(ci);
        s.body->setUserPointer(&s.info);
        s.body->setLinearVelocity(ToBt(b->velocity_));
        s.body->setAngularVelocity(ToBt(b->angularVelocity_));
    } else {
        s.body->setCollisionShape(shape.get());
        s.body->setMassProps(mass, inertia);
    }
    s.shape = std::move(shape);  // the old shape goes only now that the body no longer uses it
    if (b->isKinematic_) {
        s.body->setCollisionFlags(s.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        s.body->setLinearVelocity(btVector3(0, 0, 0));
        s.body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        s.body->setCollisionFlags(s.body->getCollisionFlags() &
                                  ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    }
    s.body->updateInertiaTensor();
    if (!kids.empty()) {
        // A Bullet body has one friction and one bounciness, so the first collider in registration
        // order decides for the whole compound.
        s.body->setFriction(kids.front().c->friction);
        s.body->setRestitution(kids.front().c->bounciness);
    }
    // The transform's position plus the turned centre of mass; writeBack takes the same offset off
    // again.
    s.body->setCenterOfMassTransform(btTransform(ToBt(p.rot), ToBt(p.pos + p.rot * s.com)));
    s.lastPos = p.pos;
    s.lastRot = p.rot;
    addBody(b);
}

void PhysicsWorld::addBody(Rigidbody* b) {
    RigidbodyState& s = b->state();
    s.info.body = b;
    s.info.collider = nullptr;
    s.info.layer = b->gameObject()->layer;
    s.info.dynamic = !b->isKinematic_;
    dynamics_->addRigidBody(s.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    s.inWorld = true;
    b->applySettings();
    if (b->isKinematic_) s.body->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::removeBody(Rigidbody* b) {
    RigidbodyState& s = b->state();
    if (!s.inWorld) return;
    dynamics_->removeRigidBody(s.body.get());
    s.inWorld = false;
}

// Flags the colliders and bodies whose transform may have moved since the last step.
void PhysicsWorld::takeMoved() {
    Transform::TakeMoved(movedTransforms_);
    movedColliders_.clear();
    movedBodies_.clear();
    for (const Transform* t : movedTransforms_) {
        if (!t) continue;
        auto it = watched_.find(t);
        if (it == watched_.end()) continue;
        for (Collider* c : it->second.colliders)
            if (!c->state().moved) {
                // The flag keeps a collider from being listed twice, and syncPoses clears it.
                c->state().moved = true;
                movedColliders_.push_back(c);
            }
        for (Rigidbody* b : it->second.bodies)
            if (!b->state().moved) {
                b->state().moved = true;
                movedBodies_.push_back(b);
            }
    }
    // Taken in the order they were registered, as a walk over all of them would.
    liveColliders();
    std::sort(movedColliders_.begin(), movedColliders_.end(),
              [](const Collider* a, const Collider* b) { return a->state().slot < b->state().slot; });
}

// Looks for colliders whose shape, owner or layer changed and for moved layers of bodies. Shape
// fields and layers count their writes: while none was written and no parent or body changed,
// only colliders whose transform moved (their scale) can differ from what was built.
void PhysicsWorld::syncParameters() {
    static thread_local std::vector<float> key;
    // Parent changes, or bodies that came or went, can give any collider a new nearest body;
    // otherwise the one remembered in s.nearest still holds.
    const bool treeMoved = bodiesChanged_ || nearestAtHierarchy_ != Transform::hierarchyVersion();
    bodiesChanged_ = false;
    nearestAtHierarchy_ = Transform::hierarchyVersion();
    const bool fieldsWritten = fieldWritesSeen_ != ColliderFieldWrites::writes;
    const bool layersWritten = layerWritesSeen_ != GameObjectLayerWrites::writes;
    fieldWritesSeen_ = ColliderFieldWrites::writes;
    layerWritesSeen_ = GameObjectLayerWrites::writes;
    const auto look = [&](Collider* c) {
        ColliderState& s = c->state();
        if (treeMoved || !s.built) s.nearest = nearestBody(c);
        if (!s.built) {
            structureDirty_ = true;
            return;
        }
        Rigidbody* body = s.nearest;
        Rigidbody* owner = c->isTrigger ? nullptr : body;
        // An unmoved transform keeps the scale it was built at (else it would have been rebuilt).
        shapeKey(c, s.moved ? glm::abs(c->transform().lossyScale()) : s.key.scale(), key);
        // Three reasons to rebuild: a different owner, a changed parameter, or a trigger whose
        // body changed, which owner cannot show as it stays null.
        if (owner != s.owner || !(s.key == key) || (c->isTrigger && body != s.info.attached)) {
            s.built = false;
            structureDirty_ = true;
        } else if (s.inWorld && s.info.layer != c->gameObject()->layer) {
            // Bullet consults the filter as an object enters, so a new layer takes effect by
            // leaving and entering; addStandalone copies the layer.
            removeStandalone(c);
            addStandalone(c);
        }
    };
    if (treeMoved || fieldsWritten || layersWritten) {
        for (Collider* c : liveColliders()) look(c);
    } else {
        for (Collider* c : movedColliders_)
            if (c->state().registered) look(c);
    }
    if (!layersWritten) return;
    for (Rigidbody* b : bodies_) {
        RigidbodyState& s = b->state();
        // A dirty body is skipped, as buildBody is about to re-enter it with its new layer.
        if (s.inWorld && !s.dirty && s.info.layer != b->gameObject()->layer) {
            removeBody(b);
            addBody(b);
        }
    }
}

void PhysicsWorld::SyncStructure() {
    if (refilter_) {
        refilter_ = false;
        // Leaving drops the pairs Bullet holds, and entering makes it ask the filter afresh.
        for (Collider* c : liveColliders())
            if (c->state().inWorld) {
                removeStandalone(c);
                addStandalone(c);
            }
        for (Rigidbody* b : bodies_)
            if (b->state().inWorld) {
                removeBody(b);
                addBody(b);
            }
    }
    if (!structureDirty_) return;
    structureDirty_ = false;
    // Colliders come before bodies: buildCollider marks the bodies it affects, and buildBody needs
    // the finished child shapes. The old shapes are freed last, when no compound points at them.
    for (Collider* c : liveColliders())
        if (!c->state().built) buildCollider(c);
    for (Rigidbody* b : bodies_)
        if (b->state().dirty || !b->state().inWorld) buildBody(b);
    graveyard_.clear();
}

// Transforms moved by the game: scenery and kinematic bodies follow, dynamic bodies jump there.
// Only what takeMoved flagged can have moved.
void PhysicsWorld::syncPoses() {
    const float dt = static_cast<float>(Time::kFixedStep);
    for (Collider* c : movedColliders_) {
        ColliderState& s = c->state();
        if (!s.registered || !s.inWorld) continue;
        const WorldPose p = poseOf(c->transform());
        const bool moved = p.pos != s.lastPos || p.rot != s.lastRot;
        if (moved) {
            const glm::vec3 scale = glm::abs(c->transform().lossyScale());
            s.object->setWorldTransform(btTransform(ToBt(p.rot), ToBt(p.pos + p.rot * (c->ShapeCenter() * scale))));
            // The world does not refresh the boxes of sleeping objects by itself, so without this
            // the broadphase could go on finding the collider at its old place.
            dynamics_->updateSingleAabb(s.object.get());
            s.lastPos = p.pos;
            s.lastRot = p.rot;
        }
        s.shifted = moved;
        if (Rigidbody* rides = s.info.attached) {
            if (moved) rides->state().ridersNudged = true;
        } else if (moved && !s.object->isActive()) {
            s.object->forceActivationState(ACTIVE_TAG);  // moved scenery checks again
        }
    }
    for (Rigidbody* b : bodies_) {
        RigidbodyState& s = b->state();
        // This comes after the collider loop, because syncRiders needs the shifted flags set
        // there, and ahead of the inWorld test, so triggers are handled either way.
        if (!s.riders.empty()) syncRiders(b);
        if (!s.inWorld) continue;
        btRigidBody* body = s.body.get();
        if (s.moved) {
            const WorldPose p = poseOf(b->transform());
            // A flagged transform need not have been moved by the game: poses written by writeBack
            // compare equal here and are passed over.
            const bool moved = p.pos != s.lastPos || p.rot != s.lastRot;
            const btTransform t(ToBt(p.rot), ToBt(p.pos + p.rot * s.com));
            if (b->isKinematic_ && moved) {
                // Its speed over the step, so that what it meets is pushed rather than squeezed.
                const btTransform& old = body->getWorldTransform();
                btVector3 v, w;
                btTransformUtil::calculateVelocity(old, t, dt, v, w);
                body->setWorldTransform(t);
                body->setInterpolationWorldTransform(t);
                body->setLinearVelocity(v);
                body->setAngularVelocity(w);
            } else if (b->isKinematic_) {
                body->setLinearVelocity(btVector3(0, 0, 0));
                body->setAngularVelocity(btVector3(0, 0, 0));
            } else if (moved) {
                // A jump keeps the velocity; the body is woken because Bullet does not move a
                // sleeping one.
                body->setCenterOfMassTransform(t);
                body->activate(true);
            }
            s.lastPos = p.pos;
            s.lastRot = p.rot;
        } else if (b->isKinematic_) {
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
        }
        // Taken before any substep, since the solver changes the velocity; relativeVelocity of a
        // Collision is made from it.
        s.velocityBeforeStep = ToGlm(body->getLinearVelocity());
    }
    for (Collider* c : movedColliders_) c->state().moved = c->state().shifted = false;
    for (Rigidbody* b : movedBodies_) b->state().moved = false;
}

// A trigger on a body sleeps with it: then neither moves, so what it overlaps stays as it is, and
// Bullet need not look again. One that moved by itself stays awake for that step. Its triggers are
// looked at only when the body woke or fell asleep, or one of them moved or was added.
void PhysicsWorld::syncRiders(Rigidbody* b) {
    RigidbodyState& s = b->state();
    const btRigidBody* rb = b->bulletBody();
    const bool active = !rb || rb->isActive();
    if (active == s.ridersActive && !s.ridersNudged) return;
    s.ridersActive = active;
    s.ridersNudged = false;
    for (Collider* c : s.riders) {
        ColliderState& cs = c->state();
        if (!cs.inWorld) continue;
        const bool shifted = cs.moved && cs.shifted;
        const int wanted = shifted || active ? ACTIVE_TAG : ISLAND_SLEEPING;
        if (cs.object->getActivationState() != wanted) cs.object->forceActivationState(wanted);
        if (shifted && !active) s.ridersNudged = true;  // back to sleep at the next step
    }
}

void PhysicsWorld::writeBack() {
    for (Rigidbody* b : bodies_) {
        RigidbodyState& s = b->state();
        const bool active = s.inWorld && s.body->isActive();
        if (active != s.seenAwake) {
            // Going from asleep to awake wakes the listeners; falling asleep just updates the
            // flag.
            s.seenAwake = active;
            if (active) b->wakeListeners_.Wake();
        }
        // A sleeping body has not been moved by Bullet, and a kinematic body is led by its
        // transform, so neither has a pose to write back.
        if (!active || b->isKinematic_) continue;
        const btTransform& t = s.body->getCenterOfMassTransform();
        const glm::quat rot = glm::normalize(ToGlm(t.getRotation()));
        // Undoes the offset given in buildBody: com (0, 1, 0) on an upright body whose mass centre
        // is at y = 3 puts the transform at y = 2.
        const glm::vec3 pos = ToGlm(t.getOrigin()) - rot * s.com;
        Transform& tr = b->transform();
        tr.SetPositionAndRotation(pos, rot);
        // Keep what the transform reports, so that only a move by the game reads as one.
        s.lastPos = tr.position();
        s.lastRot = tr.rotation();
    }
}

// ---- stepping ----

void PhysicsWorld::Step(float dt) {
    // The order is fixed: takeMoved fills the lists the next calls read, syncParameters marks what
    // is outdated, SyncStructure rebuilds it, and syncPoses then places Bullet objects that exist
    // and are current.
    takeMoved();
    syncParameters();
    SyncStructure();
    syncPoses();
    const float h = dt / kSubsteps;
    // The bodies given forces for this step, found once (nothing adds any between substeps).
    pushed_.clear();
    for (Rigidbody* b : bodies_) {
        const RigidbodyState& s = b->state();
        if (s.force != glm::vec3(0.0f) || s.torque != glm::vec3(0.0f) || s.accel != glm::vec3(0.0f) ||
            s.angularAccel != glm::vec3(0.0f))
            pushed_.push_back(b);
    }
    for (int i = 0; i < kSubsteps; ++i) {
        for (Rigidbody* b : pushed_) {
            RigidbodyState& s = b->state();
            if (!s.inWorld || b->isKinematic_) continue;
            btRigidBody* body = s.body.get();
            // Bullet does not integrate a sleeping body, so a pushed one is woken first.
            body->activate();
            // Bullet clears applied forces at the end of stepSimulation, so they are given again
            // at each substep.
            body->applyCentralForce(ToBt(s.force));
            body->applyTorque(ToBt(s.torque));
            // Acceleration bypasses mass by changing the velocity: accel * h at each of kSubsteps
            // substeps adds up to accel * dt. The linear factor drops the axes the body may not
            // move along.
            body->setLinearVelocity(body->getLinearVelocity() + ToBt(s.accel * h) * body->getLinearFactor());
            body->setAngularVelocity(body->getAngularVelocity() +
                                     ToBt(s.angularAccel * h) * body->getAngularFactor());
        }
        // One fixed Bullet step per call, so no time is carried between calls.
        dynamics_->stepSimulation(h, 1, h);
        gatherContacts();
    }
    for (Rigidbody* b : pushed_) {
        RigidbodyState& s = b->state();
        s.force = s.torque = s.accel = s.angularAccel = glm::vec3(0.0f);
    }
    pushed_.clear();
    writeBack();
    ++stepCount_;
    // Notices go last, when poses are written back and the forces cleared, so a listener sees the
    // finished step and forces it adds count for the next.
    sendNotices();
}

void PhysicsWorld::gatherContacts() {
    btDispatcher* d = dynamics_->getDispatcher();
    const int n = d->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        const int np = m->getNumContacts();
        if (np == 0) continue;
        const PhysicsObjectInfo* ia = InfoOf(m->getBody0());
        const PhysicsObjectInfo* ib = InfoOf(m->getBody1());
        if (!ia || !ib) continue;
        const bool trigger = ia->trigger || ib->trigger;
        // Bullet keeps contact points with a small gap: at a distance of 0.005 two solids count as
        // touching, a trigger does not.
        const float limit = trigger ? 0.0f : kTouchSlop;
        int touching = -1;
        for (int k = 0; k < np; ++k)
            if (m->getContactPoint(k).getDistance() <= limit) {
                touching = k;
                break;
            }
        if (touching < 0) continue;

        const bool flip = ia->id > ib->id;  // side 0 is the older object
        const btCollisionObject* o[2] = {m->getBody0(), m->getBody1()};
        if (flip) std::swap(o[0], o[1]);
        // Smaller id first, so a pair has one key whichever way round Bullet stores it, and side 0
        // matches key.a.
        const PairKey key{std::min(ia->id, ib->id), std::max(ia->id, ib->id)};
        auto [it, fresh] = pairs_.try_emplace(key);
        if (fresh) {
            pairsOf_[key.a].push_back(key);
            pairsOf_[key.b].push_back(key);
        }
        PairContact& pc = it->second;
        const btManifoldPoint& first = m->getContactPoint(touching);
        if (!pc.seen) {  // first seen in this step: what it is now, and nothing summed yet
            // The flag stays set until sendNotices, so later substeps add to the impulse instead
            // of starting over.
            pc.seen = true;
            pc.impulse = glm::vec3(0.0f);
            pc.trigger = trigger;
            for (int s = 0; s < 2; ++s) {
                // m_index0 belongs to Bullet's body 0, which is side 1 when flipped.
                const int child = (s == 0) != flip ? first.m_index0 : first.m_index1;
                const PhysicsObjectInfo* info = InfoOf(o[s]);
                pc.side[s].collider = ColliderOf(o[s], child);
                pc.side[s].body = info->body ? info->body : info->attached;
                pc.side[s].id = info->id;
                pc.velocity[s] = info->body ? info->body->state().velocityBeforeStep : glm::vec3(0.0f);
            }
        }
        // Unlike the impulse, points are replaced rather than summed, so a notice carries the
        // latest ones.
        pc.points.clear();
        for (int k = 0; k < np; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > limit) continue;
            // Bullet's normal points from body 1 to body 0 and pushes body 0 that way.
            glm::vec3 normal = ToGlm(p.m_normalWorldOnB);
            if (flip) normal = -normal;
            pc.impulse += normal * p.getAppliedImpulse();
            ContactPoint cp;
            cp.point = (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f;
            cp.normal = normal;
            cp.separation = p.getDistance();
            const int c0 = flip ? p.m_index1 : p.m_index0;
            const int c1 = flip ? p.m_index0 : p.m_index1;
            cp.thisCollider = ColliderOf(o[0], c0);
            cp.otherCollider = ColliderOf(o[1], c1);
            pc.points.push_back(cp);
        }
    }
}

// ---- notices ----

// Whether a listener on either side may take this notice; when none does, nothing is built.
bool PhysicsWorld::anyHears(int phase, const PairContact& pc) {
    // A listener's base handler marks a notice as idle when first called, so after one delivery a
    // type that does not override it no longer counts here.
    const int notice = noticeOf(phase, pc.trigger);
    for (const Side& side : pc.side) {
        const Collider* mine = side.collider.get();
        if (!mine) continue;
        for (const GameObject* go : {mine->gameObject(), side.body ? side.body->gameObject() : nullptr})
            if (go)
                for (const auto& entry : listenersOf(go))
                    if (entry.second->hears(notice)) return true;
    }
    return false;
}

// Tells the listeners of side `s` of the pair (both sides when `only` is -1).
void PhysicsWorld::deliver(int phase, const PairContact& pc, int only) {
    for (int s = 0; s < 2; ++s) {
        if (only >= 0 && s != only) continue;
        const Side& me = pc.side[s];
        const Side& other = pc.side[1 - s];
        Collider* mine = me.collider.get();
        Collider* theirs = other.collider.get();
        if (!mine || !theirs) continue;
        std::vector<Hearer> hearers;
        collectHearers(listenersOf(mine->gameObject()), mine->gameObject(), hearers);
        // The body's object is added just when it differs from the collider's, else its listeners
        // would be told twice.
        if (Rigidbody* b = me.body.get(); b && b->gameObject() != mine->gameObject())
            collectHearers(listenersOf(b->gameObject()), b->gameObject(), hearers);
        if (hearers.empty()) continue;

        Collision col;
        if (!pc.trigger) {
            col.collider = theirs;
            col.rigidbody = other.body.get();
            col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : theirs->gameObject();
            col.transform = &col.gameObject->transform();
            // The pair is stored from side 0's view, so side 1 gets the impulse and normals
            // negated and the colliders of each point swapped.
            col.impulse = s == 0 ? pc.impulse : -pc.impulse;
            col.relativeVelocity = pc.velocity[1 - s] - pc.velocity[s];
            col.contacts = pc.points;
            if (s == 1)
                for (ContactPoint& cp : col.contacts) {
                    cp.normal = -cp.normal;
                    std::swap(cp.thisCollider, cp.otherCollider);
                }
        }
        for (const Hearer& h : hearers) {
            Component* c = h.owner.get();
            // Checked before each call, since the listener before may have disabled or destroyed
            // this one or the far collider.
            if (!c || !c->isActiveAndEnabled() || !other.collider) continue;
            PhysicsListener* l = h.listener;
            if (pc.trigger) {
                if (phase == 0) l->OnTriggerEnter(theirs);
                else if (phase == 1) l->OnTriggerStay(theirs);
                else l->OnTriggerExit(theirs);
            } else {
                if (phase == 0) l->OnCollisionEnter(col);
                else if (phase == 1) l->OnCollisionStay(col);
                else l->OnCollisionExit(col);
            }
        }
    }
}

// The entry in pairs_ is erased last, because it->first is read until then.
void PhysicsWorld::erasePair(std::map<PairKey, PairContact>::iterator it) {
    for (std::uint32_t id : {it->first.a, it->first.b}) {
        auto of = pairsOf_.find(id);
        if (of == pairsOf_.end()) continue;
        auto& keys = of->second;
        keys.erase(std::remove_if(keys.begin(), keys.end(),
                                  [&](const PairKey& k) { return k.a == it->first.a && k.b == it->first.b; }),
                   keys.end());
        if (keys.empty()) pairsOf_.erase(of);
    }
    pairs_.erase(it);
}

void PhysicsWorld::sendNotices() {
    // In key order: pairs touching now (enter or stay), then those that stopped (exit).
    struct Notice {
        int phase;
        PairKey key;
    };
    std::vector<Notice> notices;
    std::vector<PairContact> ended;
    for (const auto& [key, pc] : pairs_)
        if (pc.seen) notices.push_back({pc.touching ? 1 : 0, key});
    // Flags are settled before any listener runs, as a listener may remove objects and with them
    // pairs from this map.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairContact& pc = it->second;
        if (pc.seen) {
            pc.seen = false;
            pc.touching = true;
            ++it;
        } else {
            // The pair keeps the impulse and points of the last step it was seen in, and the exit
            // notice carries them.
            ended.push_back(std::move(pc));
            erasePair(it++);
        }
    }
    for (const Notice& n : notices) {
        // A listener may have removed one side since; its exit has been told then.
        auto it = pairs_.find(n.key);
        if (it == pairs_.end() || !anyHears(n.phase, it->second)) continue;
        const PairContact pc = it->second;  // a call may drop the pair
        deliver(n.phase, pc, -1);
    }
    for (const PairContact& pc : ended)
        if (anyHears(2, pc)) deliver(2, pc, -1);
}

// A collider or body leaves while touching: the other side hears the exit at once.
void PhysicsWorld::dropPairsOf(std::uint32_t id) {
    auto of = pairsOf_.find(id);
    if (of == pairsOf_.end()) return;
    // A copy, because erasePair edits the list in pairsOf_.
    std::vector<PairKey> keys = of->second;
    std::sort(keys.begin(), keys.end());
    // Exits are gathered first and told after the loop, so a listener that removes something else
    // does not disturb the walk over the pairs.
    std::vector<std::pair<int, PairContact>> gone;
    for (const PairKey& key : keys) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        // A pair not yet marked touching has had no enter notice, so it ends without an exit. The
        // survivor is the side whose id is not the leaving one.
        if (it->second.touching) gone.emplace_back(key.a == id ? 1 : 0, std::move(it->second));
        erasePair(it);
    }
    for (const auto& [survivor, pc] : gone) {
        const Side& s = pc.side[survivor];
        Collider* c = s.collider.get();
        if (!c || c->isDestroying() || c->gameObject()->isDestroying()) continue;
        deliver(2, pc, survivor);
    }
}

// ---- queries ----

bool PhysicsWorld::Cast(const glm::vec3& from, const glm::vec3& to, int layerMask, bool hitTriggers, RaycastHit* hit,
                        const btCollisionObject* ignore, bool sync) {
    // Brings in colliders added since the last step, but not moved transforms or changed fields,
    // which Step looks for.
    if (sync) SyncStructure();
    RayResult r;
    if (!RayTestWorld(*dynamics_, ToBt(from), ToBt(to), static_cast<std::uint32_t>(layerMask), hitTriggers, ignore, r))
        return false;
    if (hit) {
        Collider* c = ColliderOf(r.object, r.child);
        *hit = RaycastHit{};
        hit->collider = c;
        hit->rigidbody = c ? c->attachedRigidbody() : nullptr;
        hit->gameObject = c ? c->gameObject() : nullptr;
        hit->transform = c ? &c->transform() : nullptr;
        hit->point = from + (to - from) * r.fraction;
        hit->normal = ToGlm(r.normal);
        hit->distance = r.fraction * glm::length(to - from);
    }
    return true;
}
