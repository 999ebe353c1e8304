// Ray casts through the Bullet world. Bullet finds the objects whose boxes the ray crosses; the
// shapes themselves are tested here: boxes and spheres exactly, other shapes by Bullet.

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"

namespace {

// Slab test in the box's own frame. A ray starting inside the box does not hit it.
bool rayBox(const btVector3& from, const btVector3& to, const btTransform& t, const btVector3& half, float maxFraction,
            float& fraction, btVector3& normal) {
    // In the box's frame the box spans -half to half on each axis, and as the transform is rigid
    // the fractions hold in the world too. From x = -5 to x = 5 against half extent 1, the X slab
    // gives t1 = 0.4 and t2 = 0.6, so the hit is at 0.4 with normal -X.
    const btTransform inv = t.inverse();
    const btVector3 a = inv(from);
    const btVector3 d = inv(to) - a;
    float enter = 0, leave = maxFraction, sign = 0;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab does not cross its faces: from outside it misses, and from
        // inside the other axes decide.
        if (std::abs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - a[i]) / d[i], t2 = (half[i] - a[i]) / d[i], s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // The last slab entered is where the ray reaches the box, so its axis gives the normal.
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = s;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // No face was entered after the start, which is how a ray beginning inside ends up here.
    if (axis < 0) return false;
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    fraction = enter;
    normal = t.getBasis() * n;
    return true;
}

bool raySphere(const btVector3& from, const btVector3& to, const btVector3& centre, float radius, float maxFraction,
               float& fraction, btVector3& normal) {
    const btVector3 d = to - from, m = from - centre;
    // These are the terms of a*f*f + 2*b*f + c = 0, whose smaller root is the entry point. From x
    // = -5 to 5 against radius 1 at the origin: a = 100, b = -50, c = 24, disc = 100, so f = (50 -
    // 10) / 100 = 0.4.
    const float a = d.dot(d), b = m.dot(d), c = m.dot(m) - radius * radius;
    if (c < 0 || a <= 0) return false;  // inside, or no ray
    const float disc = b * b - a * c;
    if (disc < 0) return false;
    const float f = (-b - std::sqrt(disc)) / a;
    if (f < 0 || f > maxFraction) return false;
    fraction = f;
    normal = (m + d * f) / radius;
    return true;
}

// Bullet's finder calls needsCollision for each object the ray's box meets; the test happens
// there and Bullet's own shape test is skipped.
struct Finder : btCollisionWorld::RayResultCallback {
    Finder(const btVector3& f, const btVector3& t, std::uint32_t m, bool trig, const btCollisionObject* ign)
        : from(f), to(t), mask(m), triggers(trig), ignore(ign) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == ignore) return false;
        const PhysicsObjectInfo* info = InfoOf(o);
        if (!info) return false;
        if (info->trigger && !triggers) return false;
        // A body is not judged by its own layer, since its colliders may sit on others; the
        // compound case in test checks each child against the mask.
        if (!info->body && ((mask >> info->layer) & 1u) == 0) return false;
        test(o, o->getCollisionShape(), o->getWorldTransform(), -1);
        return false;
    }
    // With needsCollision returning false, Bullet has no shape hits to report here; the base class
    // demands a body for it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return m_closestHitFraction; }

    void test(const btCollisionObject* o, const btCollisionShape* shape, const btTransform& t, int child) const {
        float f = 0;
        btVector3 n;
        switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            if (rayBox(from, to, t, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), best.fraction, f, n))
                keep(o, child, f, n);
            return;
        case SPHERE_SHAPE_PROXYTYPE:
            if (raySphere(from, to, t.getOrigin(), static_cast<const btSphereShape*>(shape)->getRadius(), best.fraction, f, n))
                keep(o, child, f, n);
            return;
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                // Compound children and the body's list of colliders share one order, so the child
                // index finds the collider.
                const Collider* c = PhysicsWorld::ColliderOf(o, i);
                if (!c || ((mask >> c->gameObject()->layer) & 1u) == 0) continue;
                test(o, compound->getChildShape(i), t * compound->getChildTransform(i), i);
            }
            return;
        }
        case EMPTY_SHAPE_PROXYTYPE: return;
        default: break;
        }
        btCollisionWorld::ClosestRayResultCallback r(from, to);
        r.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        // Starting from the best fraction so far makes Bullet pass over hits that lie further.
        r.m_closestHitFraction = best.fraction;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(o),
                                        shape, t, r);
        if (r.hasHit() && r.m_closestHitFraction < best.fraction) {
            btVector3 nn = r.m_hitNormalWorld;
            if (nn.length2() > 0) nn.normalize();
            keep(o, child, r.m_closestHitFraction, nn);
        }
    }

    void keep(const btCollisionObject* o, int child, float f, const btVector3& n) const {
        // A hit at the ray's very end, f = 1, equals the initial fraction and is kept while no
        // object is held; later ties lose to the earlier find.
        if (f >= best.fraction && best.object) return;
        best.object = o;
        best.child = child;
        best.fraction = f;
        best.normal = n;
        // Lets Bullet's finder skip what lies further.
        const_cast<Finder*>(this)->m_closestHitFraction = f;
    }

    btVector3 from, to;
    std::uint32_t mask;
    bool triggers;
    const btCollisionObject* ignore;
    // Mutable because needsCollision, which leads to the writes, is const.
    mutable RayResult best;
};

}  // namespace

bool RayTestWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                  bool hitTriggers, const btCollisionObject* ignore, RayResult& out) {
    Finder finder(from, to, layerMask, hitTriggers, ignore);
    world.rayTest(from, to, finder);
    // On a miss, out keeps what the caller put there.
    if (!finder.best.object) return false;
    out = finder.best;
    return true;
}
