/*
 * Checks the physics layer through its public calls: bodies, colliders, triggers, rays, layers and
 * the life of the world itself. Tests place boxes with the fixture's helpers, run the engine for
 * some seconds or frames, and then compare poses and velocities with values worked out by hand.
 * Where notices matter, a Recorder on one side logs each one as text together with the other
 * side's name, so counts and order can be checked. Several tests call Engine::Reset between cases
 * to start from an empty scene, after which pointers to earlier objects must not be used.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace {

// Writes down every notice it hears, with the other side's name.
class Recorder : public Component, public PhysicsListener {
public:
    std::vector<std::string> log;
    // Enter, stay and exit are stored alike in order of arrival: the front is the first contact,
    // the back the latest notice.
    std::vector<Collision> collisions;
    void OnCollisionEnter(const Collision& c) override { note("collision enter", c); }
    void OnCollisionStay(const Collision& c) override { note("collision stay", c); }
    void OnCollisionExit(const Collision& c) override { note("collision exit", c); }
    // The name is copied into the log at once, so entries stay readable after the other object is
    // destroyed.
    void OnTriggerEnter(Collider* o) override { log.push_back("trigger enter " + o->gameObject()->name()); }
    void OnTriggerStay(Collider* o) override { log.push_back("trigger stay " + o->gameObject()->name()); }
    void OnTriggerExit(Collider* o) override { log.push_back("trigger exit " + o->gameObject()->name()); }
    // Compares whole entries, so the text must hold both the kind of notice and the other side's
    // name, as in "collision enter Ground".
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& l : log) n += l == what;
        return n;
    }

private:
    void note(const std::string& what, const Collision& c) {
        log.push_back(what + " " + c.gameObject->name());
        collisions.push_back(c);
    }
};

class PhysicsTest : public EngineTest {
protected:
    // The box is 1 thick, so its centre goes half a unit below the wanted top.
    static GameObject* Ground(float top = 0.0f) {
        GameObject* g = GameObject::Create("Ground");
        g->transform().setPosition({0, top - 0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {40, 1, 40};
        return g;
    }
    // A dynamic box. The position is its centre, so a unit box resting on ground at 0 has y = 0.5.
    static Rigidbody* Box(const std::string& name, glm::vec3 at, float mass = 1, glm::vec3 size = glm::vec3(1)) {
        GameObject* go = GameObject::Create(name);
        go->transform().setPosition(at);
        go->AddComponent<BoxCollider>()->size = size;
        Rigidbody* b = go->AddComponent<Rigidbody>();
        b->setMass(mass);
        return b;
    }
    // Has a collider but no Rigidbody, which is what makes it static; it becomes part of a body
    // when parented below one.
    static GameObject* StaticBox(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1), int layer = 0,
                                 bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform().setPosition(at);
        auto* c = go->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return go;
    }
};

TEST_F(PhysicsTest, BoxFallsAndRestsOnStaticGround) {
    Ground();
    Rigidbody* box = Box("Box", {0, 5, 0}, 2);
    auto* rec = box->gameObject()->AddComponent<Recorder>();

    Engine::Get().RunSeconds(1.0);
    EXPECT_LT(box->transform().position().y, 4.0f) << "falls under gravity";
    Engine::Get().RunSeconds(3.0);

    const glm::vec3 p = box->transform().position();
    EXPECT_NEAR(p.y, 0.5f, 0.03f);
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(box->velocity()), 0.05f);
    // The absolute value is needed because q and -q are the same rotation; a result of 1 means the
    // box has not turned.
    EXPECT_NEAR(std::abs(glm::dot(box->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-3f);

    // Exactly one enter and no exit also means that the box did not bounce clear of the ground and
    // land again.
    ASSERT_EQ(rec->count("collision enter Ground"), 1);
    EXPECT_EQ(rec->log.front(), "collision enter Ground");
    EXPECT_GT(rec->count("collision stay Ground"), 50);
    EXPECT_EQ(rec->count("collision exit Ground"), 0);
    // Resting, the ground carries the weight: about m g per second of impulse, pushing up.
    const Collision& last = rec->collisions.back();
    // For one 0.02 s step: 2 kg * 9.81 * 0.02 = 0.39.
    EXPECT_NEAR(last.impulse.y, 2 * 9.81f * 0.02f, 0.05f);
    ASSERT_FALSE(last.contacts.empty());
    // The normal points towards the side that hears the notice, here up from the ground to the
    // box.
    EXPECT_NEAR(last.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(last.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(last.contacts[0].thisCollider, box->GetComponent<BoxCollider>());
}

TEST_F(PhysicsTest, GroundHearsTheBoxLandWithItsImpulse) {
    GameObject* ground = Ground();
    auto* rec = ground->AddComponent<Recorder>();
    Rigidbody* box = Box("Box", {0, 10, 0}, 3);
    // The bottom of the box falls 9.5 m, which takes about 1.4 s, so the landing is well inside
    // the 2 s.
    Engine::Get().RunSeconds(2.0);
    ASSERT_EQ(rec->count("collision enter Box"), 1);
    const Collision& hit = rec->collisions.front();
    EXPECT_EQ(hit.rigidbody, box);
    EXPECT_EQ(hit.collider, box->GetComponent<BoxCollider>());
    // Landing from 9.5 m: about 13.6 m/s, so an impulse near m v, pushing the ground down.
    EXPECT_GT(glm::length(hit.impulse), 3 * 10.0f);
    // The same contact seen from the ground: the impulse is the one acting on the listener, so its
    // sign is the reverse of what the box would hear.
    EXPECT_LT(hit.impulse.y, 0.0f);
    // The other side's velocity as seen by the listener; the ground stands still, so it is the
    // box's own downward speed.
    EXPECT_LT(hit.relativeVelocity.y, -10.0f);
}

TEST_F(PhysicsTest, TriggerReportsEnterStayExitOnceEachInOrder) {
    // Spans z 4 to 6. The ball's half size of 0.25 widens the overlap to 3.75 to 6.25.
    GameObject* zone = StaticBox("Zone", {0, 0, 5}, {2, 2, 2}, 0, true);
    auto* zoneRec = zone->AddComponent<Recorder>();
    Rigidbody* ball = Box("Ball", {0, 0, 0}, 1, glm::vec3(0.5f));
    ball->setUseGravity(false);
    ball->setVelocity({0, 0, 5});
    auto* ballRec = ball->gameObject()->AddComponent<Recorder>();

    Engine::Get().RunSeconds(2.5);  // from z 0 to z 12.5, through the zone from 3.75 to 6.25

    // Both sides are checked alike, since each of the two must hear the full sequence naming the
    // other.
    for (auto [rec, other] : {std::pair{zoneRec, std::string("Ball")}, std::pair{ballRec, std::string("Zone")}}) {
        ASSERT_FALSE(rec->log.empty());
        EXPECT_EQ(rec->count("trigger enter " + other), 1);
        EXPECT_EQ(rec->count("trigger exit " + other), 1);
        const int stays = rec->count("trigger stay " + other);
        // Half a second makes about 25 steps; the lower limit allows for the steps at the edges.
        EXPECT_GT(stays, 15);  // 0.5 s inside, at 50 steps a second
        EXPECT_EQ(rec->log.front(), "trigger enter " + other);
        EXPECT_EQ(rec->log.back(), "trigger exit " + other);
        // With one enter and one exit, this leaves no room for any other entry, such as a
        // collision notice.
        EXPECT_EQ(static_cast<int>(rec->log.size()), stays + 2);
    }
    // Triggers do not push.
    EXPECT_NEAR(ball->velocity().z, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, DestroyingAToucherTellsTheOtherSideItLeft) {
    GameObject* zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
    auto* rec = zone->AddComponent<Recorder>();
    Rigidbody* ball = Box("Ball", {0, 0, 0}, 1, glm::vec3(0.5f));
    // Without gravity the ball stays in the middle of the zone, so an exit can come only from its
    // destruction.
    ball->setUseGravity(false);
    Engine::Get().RunFrames(10);
    ASSERT_EQ(rec->count("trigger enter Ball"), 1);
    Destroy(ball->gameObject());
    Engine::Get().RunFrames(10);
    // The entry is built from the ball's name, so the notice has to arrive while the destroyed
    // object can still be read.
    EXPECT_EQ(rec->count("trigger exit Ball"), 1);
    EXPECT_EQ(rec->log.back(), "trigger exit Ball");
}

TEST_F(PhysicsTest, StaticCollidersAndTriggersDoNotMeetEachOther) {
    auto* rec = StaticBox("A", {0, 0, 0}, {2, 2, 2}, 0, true)->AddComponent<Recorder>();
    // Lies inside A's box, from x 0 to 1 against -1 to 1, yet neither has a body, so the overlap
    // must stay silent.
    StaticBox("B", {0.5f, 0, 0});
    Engine::Get().RunFrames(10);
    EXPECT_TRUE(rec->log.empty());
}

TEST_F(PhysicsTest, TriggerUnderABodyMeetsAStaticTrigger) {
    // A car's own trigger driving into a service area's trigger.
    GameObject* area = StaticBox("Area", {0, 0, 6}, {4, 4, 4}, 0, true);
    auto* areaRec = area->AddComponent<Recorder>();
    Rigidbody* car = Box("Car", {0, 0, 0}, 100, {1, 1, 2});
    car->setUseGravity(false);
    // Sticks out 0.1 beyond the car's solid box on each side.
    GameObject* sensor = StaticBox("Sensor", {0, 0, 0}, {1.2f, 1.2f, 2.2f}, 0, true);
    // Being below the car in the hierarchy makes the trigger part of the car's body, so it can
    // meet a static trigger.
    sensor->transform().SetParent(&car->transform());
    auto* sensorRec = sensor->AddComponent<Recorder>();
    car->setVelocity({0, 0, 4});
    // The car travels 12 m. The sensor, 1.1 long to each side, touches the area from about z = 2.9
    // to 9.1, so both the enter and the exit happen.
    Engine::Get().RunSeconds(3.0);
    EXPECT_EQ(areaRec->count("trigger enter Sensor"), 1);
    EXPECT_EQ(areaRec->count("trigger exit Sensor"), 1);
    EXPECT_EQ(sensorRec->count("trigger enter Area"), 1);
    EXPECT_EQ(areaRec->count("trigger enter Car"), 1) << "the body's solid box is seen too";
    EXPECT_EQ(sensorRec->count("trigger enter Car"), 0) << "never its own body";
}

TEST_F(PhysicsTest, ShapeAndLayerChangesTakeEffectAtTheNextStep) {
    Ground();
    Rigidbody* box = Box("Box", {0, 0.5f, 0});
    Engine::Get().RunSeconds(1.0);
    ASSERT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    // The box grows about its centre, so its lower end is now 1 m inside the ground. It has to be
    // pushed up until the centre is at half the new height, 1.5.
    box->GetComponent<BoxCollider>()->size = {1, 3, 1};
    Engine::Get().RunSeconds(1.5);
    EXPECT_NEAR(box->transform().position().y, 1.5f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    // A centre at 1.5 plus half of 3: the ray sees the new shape too, not just the solver.
    EXPECT_NEAR(hit.point.y, 3.0f, 0.05f);

    // Has no effect on the box yet, which is still on layer 0 like the ground; the layer change on
    // the next line is what parts them.
    Physics::IgnoreLayerCollision(0, 12);
    box->gameObject()->layer = 12;
    Engine::Get().RunSeconds(1.0);
    EXPECT_LT(box->transform().position().y, -1.0f) << "falls through the ground it no longer meets";
}

// The world skips reading the fields of colliders nobody wrote: a write to one that has stood
// still for many steps must still be seen at the next step.
TEST_F(PhysicsTest, FieldWritesOnAStillStaticColliderTakeEffectAtTheNextStep) {
    // A plain function pointer is enough, since the writes capture nothing.
    struct Case {
        const char* what;
        void (*write)(GameObject& ground);
    };
    const Case cases[] = {
        {"turned into a trigger", [](GameObject& g) { g.GetComponent<BoxCollider>()->isTrigger = true; }},
        {"moved to an unseen layer", [](GameObject& g) { g.layer = 12; }},
        {"shape centred elsewhere", [](GameObject& g) { g.GetComponent<BoxCollider>()->center = {100, 0, 0}; }},
        {"shape made narrow", [](GameObject& g) { g.GetComponent<BoxCollider>()->size = {0.1f, 1, 0.1f}; }},
    };
    // One unit off the centre in x and z, so that the ground narrowed to 0.1 no longer lies under
    // the ray; the other box at 5, 5 is out of its way.
    const glm::vec3 from{1, 10, 1}, down{0, -1, 0};
    // Leaves out layer 12, so moving the ground there hides it from the ray.
    const int mask = Physics::kAllLayers & ~(1 << 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an untouched ground, since the previous write has already hidden the
        // last one.
        Engine::Reset();
        GameObject* ground = Ground();
        Box("Box", {5, 0.5f, 5});  // a body settling beside it: other work goes on
        Engine::Get().RunSeconds(1.0);
        RaycastHit hit;
        // Shows that the ground was hit before the write, so the miss afterwards is due to the
        // write.
        ASSERT_TRUE(Physics::Raycast(from, down, hit, 20, mask, QueryTriggerInteraction::Ignore));
        c.write(*ground);
        Engine::Get().RunFrames(2);
        EXPECT_FALSE(Physics::Raycast(from, down, hit, 20, mask, QueryTriggerInteraction::Ignore));
    }
}

TEST_F(PhysicsTest, RayHitsNearestNonTriggerColliderOnTheMask) {
    StaticBox("Trigger", {0, 0, 2}, glm::vec3(1), 0, true);
    StaticBox("OtherLayer", {0, 0, 4}, glm::vec3(1), 9);
    StaticBox("Wall", {0, 0, 6});
    StaticBox("Behind", {0, 0, 8});
    // Each bit stands for a layer; this one has all but 9, the layer of the box at z = 4.
    const int mask = Physics::kAllLayers & ~(1 << 9);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, mask, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject->name(), "Wall");
    // The wall's near face is half a unit before its centre: 6 - 0.5. The trigger and the box on
    // layer 9 are nearer but do not count.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The wall has no body, so the hit names only its object.
    EXPECT_EQ(hit.rigidbody, nullptr);

    struct Case {
        const char* what;
        int mask;
        QueryTriggerInteraction triggers;
        float reach;
        const char* expected;  // nullptr: no hit
    };
    const Case cases[] = {
        {"triggers on request", mask, QueryTriggerInteraction::Collide, 100, "Trigger"},
        {"triggers by default", mask, QueryTriggerInteraction::UseGlobal, 100, "Trigger"},
        {"every layer", Physics::kAllLayers, QueryTriggerInteraction::Ignore, 100, "OtherLayer"},
        {"too short", mask, QueryTriggerInteraction::Ignore, 5.4f, nullptr},
        {"empty mask", 0, QueryTriggerInteraction::Collide, 100, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit h;
        // The direction has length 2 on purpose: reach is a distance, not a multiple of the
        // direction. Otherwise the case with 5.4 would get as far as 10.8 and hit the wall.
        const bool got = Physics::Raycast({0, 0, 0}, {0, 0, 2}, h, c.reach, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(got) << c.what;
        } else {
            ASSERT_TRUE(got) << c.what;
            EXPECT_EQ(h.gameObject->name(), c.expected) << c.what;
        }
    }
    // Changes what UseGlobal means. The next ray leaves the trigger argument out and now goes
    // through the trigger, which the table's default case had hit.
    Physics::setQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, mask));
    EXPECT_EQ(hit.gameObject->name(), "Wall");

    // Ends 0.1 before the wall's face at 5.5.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 5.4f}, mask, QueryTriggerInteraction::Ignore));
    // Runs the other way, so the far box comes first: its face at z = 8.5 is 1.5 from the start.
    ASSERT_TRUE(Physics::Linecast({0, 0, 10}, {0, 0, 0}, hit, mask, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject->name(), "Behind");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // A zero vector gives no direction to cast along, so the answer is no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(PhysicsTest, RayNamesTheChildColliderOfABody) {
    Rigidbody* car = Box("Car", {0, 0, 0}, 100, {2, 1, 4});
    car->setUseGravity(false);
    GameObject* bumper = GameObject::Create("Bumper", &car->transform());
    // Half a unit deep around z = 2.25, the bumper runs from 2.0, where the car's own box ends, to
    // 2.5.
    bumper->transform().setLocalPosition({0, 0, 2.25f});
    bumper->AddComponent<BoxCollider>()->size = {2, 0.5f, 0.5f};
    bumper->layer = 5;

    RaycastHit hit;
    // No step has run since the boxes were made, so the query itself has to take new colliders
    // into account.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
    // The hit names the object that holds the collider, while rigidbody names the body above it.
    EXPECT_EQ(hit.gameObject, bumper);
    EXPECT_EQ(hit.rigidbody, car);
    EXPECT_NEAR(hit.distance, 10 - 2.5f, 1e-3f);
    // Its own layer counts, not the body's.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit, 100, ~(1 << 5)));
    // With the bumper's layer masked out, the ray goes on to the car's own box, whose front is at
    // z = 2.
    EXPECT_EQ(hit.gameObject->name(), "Car");
    EXPECT_NEAR(hit.distance, 10 - 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
    Ground()->layer = 9;
    Rigidbody* box = Box("Box", {0, 2, 0});
    box->gameObject()->layer = 8;
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: a pair is ignored in both orders.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Engine::Get().RunSeconds(1.5);
    EXPECT_LT(box->transform().position().y, -2.0f);

    Engine::Reset();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9)) << "a reset restores the matrix";
}

TEST_F(PhysicsTest, ForceModes) {
    // Each amount should end at 5 m/s: 10 / 2 kg for Force over one second and for Impulse, and 5
    // for the two modes that leave mass out.
    struct Case {
        ForceMode mode;
        float amount;
        float speedAfterOneSecond;  // of a 2 kg body
    };
    const Case cases[] = {
        {ForceMode::Force, 10, 5},
        {ForceMode::Acceleration, 5, 5},
        {ForceMode::Impulse, 10, 5},
        {ForceMode::VelocityChange, 5, 5},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Rigidbody* b = Box("B", {0, 0, 0}, 2);
        b->setUseGravity(false);
        const bool continuous = c.mode == ForceMode::Force || c.mode == ForceMode::Acceleration;
        // Impulse and VelocityChange act in full at once and are given a single time; Force and
        // Acceleration act for one step and have to be added again before each.
        if (!continuous) b->AddForce({c.amount, 0, 0}, c.mode);
        for (int step = 0; step < 50; ++step) {
            if (continuous) b->AddForce({c.amount, 0, 0}, c.mode);
            // A frame as long as one step keeps one push to one step; 50 of them make the second.
            Engine::Get().Frame(0.02);
        }
        EXPECT_NEAR(b->velocity().x, c.speedAfterOneSecond, 1e-3f) << static_cast<int>(c.mode);
    }
}

TEST_F(PhysicsTest, FrozenRotationAndOffCentreForces) {
    Rigidbody* spun = Box("Spun", {0, 0, 0}, 1);
    Rigidbody* held = Box("Held", {5, 0, 0}, 1);
    for (Rigidbody* b : {spun, held}) b->setUseGravity(false);
    held->setConstraints(kFreezeRotation);
    // The push along z, half a unit out on x, gives a turning impulse of 0.5 about y. A 1 kg unit
    // cube has inertia 1/6, so it would spin at about 3 rad/s, far over the limit checked below.
    spun->AddForceAtPosition({0, 0, 1}, spun->transform().position() + glm::vec3(0.5f, 0, 0), ForceMode::Impulse);
    held->AddForceAtPosition({0, 0, 1}, held->transform().position() + glm::vec3(0.5f, 0, 0), ForceMode::Impulse);
    Engine::Get().RunSeconds(0.5);
    EXPECT_GT(std::abs(spun->angularVelocity().y), 0.5f);
    EXPECT_NEAR(spun->velocity().z, 1.0f, 1e-4f);
    // Compared exactly: a frozen axis gets no spin at all, not just a little. The velocity still
    // changes in full, as for the free box.
    EXPECT_EQ(held->angularVelocity(), glm::vec3(0.0f));
    EXPECT_NEAR(held->velocity().z, 1.0f, 1e-4f);
    EXPECT_EQ(held->transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(PhysicsTest, CentreOfMassFollowsCollidersUntilSet) {
    Rigidbody* b = Box("B", {0, 0, 0}, 1);
    b->GetComponent<BoxCollider>()->center = {0, 1, 0};
    b->setUseGravity(false);
    Engine::Get().RunFrames(2);
    // Nothing has set the centre yet, so it follows the only collider, whose own centre is 1 above
    // the object.
    EXPECT_NEAR(b->centerOfMass().y, 1.0f, 1e-4f);
    b->setCenterOfMass({0, -0.5f, 0});
    Engine::Get().RunFrames(2);
    // The body is at the origin and not turned, so the local value and the world value are the
    // same.
    EXPECT_NEAR(b->worldCenterOfMass().y, -0.5f, 1e-4f);
    EXPECT_NEAR(b->transform().position().y, 0.0f, 1e-4f) << "moving the centre does not move the body";
}

TEST_F(PhysicsTest, TransformsDriveKinematicAndStaticAndTeleportDynamic) {
    Ground();
    // A kinematic paddle moved by its transform pushes a resting box.
    Rigidbody* box = Box("Box", {0, 0.5f, 0});
    Rigidbody* paddle = Box("Paddle", {-2, 0.5f, 0}, 1, {0.2f, 1, 2});
    // From here on the paddle moves only through its transform.
    paddle->setIsKinematic(true);
    Engine::Get().RunSeconds(0.5);
    for (int i = 0; i < 60; ++i) {
        // 60 moves of 0.05 are 3 m, from x = -2 to 1. The paddle's front passes the box's starting
        // place and has to push it ahead.
        paddle->transform().Translate({0.05f, 0, 0});
        Engine::Get().Frame();
    }
    EXPECT_NEAR(paddle->transform().position().x, 1.0f, 1e-4f) << "nothing moves a kinematic body";
    EXPECT_GT(box->transform().position().x, 1.0f);

    // A static wall moved by hand answers rays at its new place after a step.
    GameObject* wall = StaticBox("Wall", {0, 5, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    wall->transform().setPosition({0, 5, 20});
    // The static wall's new place reaches the physics world with a step, so one is run before the
    // next ray.
    Engine::Get().Frame(0.02);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);

    // Setting a dynamic body's transform puts it there and keeps its speed.
    Rigidbody* flyer = Box("Flyer", {0, 30, 30});
    flyer->setUseGravity(false);
    flyer->setVelocity({0, 0, 1});
    Engine::Get().Frame(0.02);
    flyer->transform().setPosition({50, 30, 30});
    Engine::Get().Frame(0.02);
    // The velocity is along z only, so x stays exactly where the transform was put.
    EXPECT_NEAR(flyer->transform().position().x, 50.0f, 1e-4f);
    EXPECT_NEAR(flyer->velocity().z, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, MovesAndScalesFromAboveReachTheCollidersBelow) {
    // A wall two plain objects down: the top one moved twice and scaled between steps, the wall's
    // own transform never read in between.
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", &top->transform());
    GameObject* wall = StaticBox("Wall", {0, 5, 10});
    // Both parents are still at the origin, so the wall's place at z = 10 is also its offset from
    // them.
    wall->transform().SetParent(&mid->transform());
    Engine::Get().Frame(0.02);
    top->transform().setPosition({0, 0, 5});
    // A second move before any step: the place used has to be the last one.
    top->transform().setPosition({0, 0, 10});
    top->transform().setLocalScale({1, 1, 4});  // the wall (1 m deep) is now 4 m deep, at z 50
    Engine::Get().Frame(0.02);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit));
    // The wall's offset of 10 is scaled by 4 and added to the top's 10, which gives 50; half its
    // depth of 4 puts the near face at 48.
    EXPECT_NEAR(hit.distance, 48.0f, 1e-3f);
    mid->transform().setLocalPosition({0, 0, -10});  // 40 m back, in the top's scale
    Engine::Get().Frame(0.02);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit));
    // The wall's centre is now at 50 - 40 = 10 and its near face at 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
}

TEST_F(PhysicsTest, ATriggerMovedByHandOnASleepingBodyStillMeetsWhatItReaches) {
    Ground();
    GameObject* area = StaticBox("Area", {0, 1, 6}, {2, 2, 2}, 0, true);
    auto* areaRec = area->AddComponent<Recorder>();
    Rigidbody* car = Box("Car", {0, 0.5f, 0}, 100, {1, 1, 2});
    GameObject* sensor = StaticBox("Sensor", {0, 1, 0}, {1, 1, 1}, 0, true);
    sensor->transform().SetParent(&car->transform());
    Engine::Get().RunSeconds(4.0);
    // The rest of the test means nothing unless the body is asleep, so it stops here if it is not.
    ASSERT_TRUE(car->IsSleeping());
    // The car rests at y = 0.5, so this offset puts the sensor at 0, 1, 6, the middle of the area,
    // while the body itself stays still.
    sensor->transform().setLocalPosition({0, 0.5f, 6});
    Engine::Get().RunSeconds(0.5);
    EXPECT_EQ(areaRec->count("trigger enter Sensor"), 1);
    EXPECT_TRUE(car->IsSleeping()) << "moving its trigger does not wake the body";
    sensor->transform().setLocalPosition({0, 0.5f, 0});
    Engine::Get().RunSeconds(0.5);
    EXPECT_EQ(areaRec->count("trigger exit Sensor"), 1);
}

TEST_F(PhysicsTest, CollidersOfEveryShapeCarryABody) {
    Ground();
    std::vector<Rigidbody*> bodies;
    float x = -8;
    // Adds the Rigidbody before the caller adds a collider, so the shapes join a body that already
    // exists. The bodies start 4 apart so that they do not touch.
    auto body = [&](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform().setPosition({x, 3, 0});
        x += 4;
        Rigidbody* b = go->AddComponent<Rigidbody>();
        bodies.push_back(b);
        return go;
    };
    body("Sphere")->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* cap = body("Capsule")->AddComponent<CapsuleCollider>();
    // Lying along z, the capsule rests on its side, so its height is the radius and not half its
    // length.
    cap->direction = CapsuleCollider::Direction::Z;
    cap->radius = 0.5f;
    auto* hull = body("Hull")->AddComponent<MeshCollider>();
    hull->convex = true;
    // A pyramid with its base at -0.5. The index list is empty because a convex hull is worked out
    // from the points alone.
    hull->SetMesh({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                   {0, 0.5f, 0}},
                  {});
    body("Scaled")->AddComponent<BoxCollider>();
    // The default box becomes 2 tall, so its centre comes to rest at 1.0 instead of 0.5.
    bodies.back()->transform().setLocalScale({1, 2, 1});
    Engine::Get().RunSeconds(3.0);
    // In the order in which the bodies were made: sphere, capsule, hull, scaled box.
    const float expectedHeights[] = {0.5f, 0.5f, 0.5f, 1.0f};
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(bodies[i]->transform().position().y, expectedHeights[i], 0.05f) << bodies[i]->name();

    // A static triangle mesh floor catches a falling ball too.
    Engine::Reset();
    GameObject* floor = GameObject::Create("Floor");
    // Two triangles share the edge between points 1 and 2. Both are wound so that the cross
    // product of their edges points up, towards the ball.
    floor->AddComponent<MeshCollider>()->SetMesh({{-10, 0, -10}, {10, 0, -10}, {-10, 0, 10}, {10, 0, 10}},
                                                 {0, 2, 1, 1, 2, 3});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().setPosition({1, 2, 1});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    Engine::Get().RunSeconds(2.0);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    Bounds fb = floor->GetComponent<MeshCollider>()->bounds();
    EXPECT_NEAR(fb.size().x, 20.0f, 0.1f);
}

// Snapshot of every body's pose after a busy scene: boxes tumbling onto each other and a ramp.
std::vector<float> RunTumble() {
    // An empty world at the start of each run is what makes the two runs comparable.
    Engine::Reset();
    GameObject* g = GameObject::Create("Ground");
    g->transform().setPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {40, 1, 40};
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform().setPosition({0, 1, 3});
    ramp->transform().setEulerAngles({20, 0, 10});
    ramp->AddComponent<BoxCollider>()->size = {6, 0.3f, 6};
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        GameObject* go = GameObject::Create("B" + std::to_string(i));
        // Three columns in x and four rows in z, each body 1.1 higher than the one before, from
        // 3.0 to 15.1, so they land one after another and hit those already down.
        go->transform().setPosition({(i % 3) * 0.6f - 0.6f, 3.0f + i * 1.1f, 2.0f + (i % 4) * 0.3f});
        go->transform().setEulerAngles({i * 17.0f, i * 31.0f, i * 7.0f});
        if (i % 2)
            go->AddComponent<SphereCollider>()->radius = 0.4f;
        else
            go->AddComponent<BoxCollider>()->size = {0.8f, 0.5f, 1.2f};
        Rigidbody* b = go->AddComponent<Rigidbody>();
        // Masses from 1.0 to 3.75, so the collisions are uneven.
        b->setMass(1.0f + i * 0.25f);
        bodies.push_back(b);
    }
    Engine::Get().RunSeconds(4.0);
    std::vector<float> out;
    for (Rigidbody* b : bodies) {
        const glm::vec3 p = b->transform().position();
        const glm::quat q = b->transform().rotation();
        // Seven values per body, position and then rotation, in order of creation.
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
}

TEST_F(PhysicsTest, TwoRunsFromTheSameStartGiveIdenticalPoses) {
    const std::vector<float> first = RunTumble();
    const std::vector<float> second = RunTumble();
    ASSERT_EQ(first.size(), second.size());
    // Exact equality on purpose: a tolerance would hide small differences, such as contacts being
    // solved in another order.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
    // The scene did something worth comparing.
    EXPECT_LT(first[1], 3.0f);
}

TEST_F(PhysicsTest, WorldIsMadeLazilyAndClearedByReset) {
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    // Making a box with a collider and a body is enough to bring the world into being; no step has
    // run yet.
    Box("B", {0, 0, 0});
    ASSERT_NE(PhysicsWorld::Current(), nullptr);
    Engine::Get().RunFrames(3);
    EXPECT_GT(PhysicsWorld::Current()->stepCount(), 0u);
    Engine::Reset();
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
}

}  // namespace
