/*
 * Drops, walks, jumps, locks and teleports a character body in small box worlds, then checks where
 * its feet are and which ground it reports. Spawn puts the body and a Walker on one object; the
 * Walker rewrites the horizontal velocity at each fixed step, so a test steers by setting
 * walker->wanted and letting Seconds run the engine. Heights can be read directly, because Ground
 * has its top at y = 0 and the object's position is the point between the feet.
 */
#include "platform/physics/character_body.h"

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace {

// Asks the body for a horizontal velocity every physics step, keeping the vertical part.
class Walker : public Component {
public:
    // Only x and z are used; y is ignored, since the vertical speed belongs to gravity and jumps.
    glm::vec3 wanted{0.0f};
    // Has to be set before the first step, because FixedUpdate uses it without a check; Spawn does
    // so.
    CharacterBody* body = nullptr;

protected:
    // The current vertical speed is read and handed back with the new x and z. Writing zero there
    // would cancel gravity and any jump at every step.
    void FixedUpdate() override {
        const glm::vec3 v = body->velocity();
        body->SetVelocity({wanted.x, v.y, wanted.z});
    }
};

class CharacterBodyTest : public EngineTest {
protected:
    static GameObject* Box(const char* name, glm::vec3 centre, glm::vec3 size, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform().setPosition(centre);
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
    // One unit thick and centred at -0.5, so the top is at y = 0; it reaches 30 units from the
    // origin on each side.
    static GameObject* Ground(int layer = 0) { return Box("Ground", {0, -0.5f, 0}, {60, 1, 60}, layer); }

    // Links the two components before any step can run. The fixture remembers one pair, so a
    // second call would make body, walker and Feet refer to the newer object.
    CharacterBody* Spawn(glm::vec3 feet) {
        GameObject* go = GameObject::Create("Walker");
        go->transform().setPosition(feet);
        body = go->AddComponent<CharacterBody>();
        walker = go->AddComponent<Walker>();
        walker->body = body;
        return body;
    }
    glm::vec3 Feet() const { return body->transform().position(); }
    void Seconds(double s) { Engine::Get().RunSeconds(s); }

    CharacterBody* body = nullptr;
    Walker* walker = nullptr;
};

TEST_F(CharacterBodyTest, FallsLandsAndStandsUpright) {
    Ground();
    Spawn({0, 2, 0});
    ASSERT_NE(body->capsule(), nullptr);
    ASSERT_NE(body->rigidbody(), nullptr);
    // In 0.2 s it drops about 0.2 of the 2 m; the whole fall takes about 0.64 s, so the next 1.5 s
    // include the landing.
    Seconds(0.2);
    EXPECT_FALSE(body->isGrounded()) << "still falling";
    Seconds(1.5);
    EXPECT_TRUE(body->isGrounded());
    EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
    EXPECT_EQ(body->groundCollider()->gameObject()->name(), "Ground");
    // Pushed sideways at head height, it slides but does not tip.
    body->rigidbody()->AddForceAtPosition({30, 0, 0}, Feet() + glm::vec3(0, 1.7f, 0), ForceMode::Impulse);
    Seconds(1.0);
    const glm::vec3 up = body->transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-3f);
}

TEST_F(CharacterBodyTest, WalksAtTheVelocityItIsGivenAndStopsWhenToldTo) {
    Ground();
    Spawn({0, 0.05f, 0});
    Engine::Get().Frame();
    EXPECT_TRUE(body->isGrounded()) << "placed on the ground, it stands there from the first frame";
    Seconds(0.5);
    const glm::vec3 start = Feet();
    walker->wanted = {0, 0, 5};
    Seconds(2.0);
    EXPECT_NEAR(Feet().z - start.z, 10.0f, 0.3f) << "frictionless: 5 m/s for 2 s";
    EXPECT_NEAR(Feet().x, start.x, 0.01f);
    EXPECT_TRUE(body->isGrounded());
    walker->wanted = {};
    // A few steps have to pass before the new wanted velocity shows in the position, so the
    // reference is taken after 0.1 s.
    Seconds(0.1);
    const float stopped = Feet().z;
    Seconds(1.0);
    EXPECT_NEAR(Feet().z, stopped, 0.01f);
}

TEST_F(CharacterBodyTest, ABodyNobodyWalksStopsOnTheGroundButNotInTheAir) {
    Ground();
    GameObject* go = GameObject::Create("Idle");
    go->transform().setPosition({0, 0.02f, 0});
    // Has no Walker, so nothing sets its velocity step by step: any braking has to come from the
    // body itself.
    CharacterBody* idle = go->AddComponent<CharacterBody>();
    Seconds(0.3);
    idle->rigidbody()->AddForce({4, 0, 0}, ForceMode::VelocityChange);  // shoved out of a wall
    Seconds(1.0);
    // Without braking, 4 m/s for one second would carry it 4 m.
    EXPECT_LT(go->transform().position().x, 0.2f);
    EXPECT_NEAR(idle->velocity().x, 0.0f, 1e-3f);

    // High enough that the 0.6 s of falling that follow, under 2 m, do not bring it near the
    // ground.
    go->transform().setPosition({0, 20, 0});
    Seconds(0.1);
    idle->rigidbody()->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    Seconds(0.5);
    EXPECT_NEAR(idle->velocity().x, 4.0f, 1e-3f) << "keeps its momentum while falling";
}

TEST_F(CharacterBodyTest, JumpLeavesTheGroundRisesAsPushedAndLands) {
    Ground();
    Spawn({0, 0.05f, 0});
    Seconds(0.5);
    ASSERT_TRUE(body->isGrounded());
    // 200 N on 1 kg over one 0.02 s step: 4 m/s up, about 0.8 m high.
    body->Jump({0, 200, 0});
    EXPECT_FALSE(body->isGrounded()) << "at once, so a second press in the same frame cannot jump";
    float apex = 0;
    bool groundedWhileRising = false;
    for (int i = 0; i < 60; ++i) {
        Engine::Get().Frame();
        // The highest point so far is kept, and the loop ends once the feet are more than 1 mm
        // below it, so the landing is not mistaken for ground during the rise.
        apex = std::max(apex, Feet().y);
        if (Feet().y < apex - 1e-3f) break;  // past the top
        if (body->isGrounded()) groundedWhileRising = true;
    }
    EXPECT_FALSE(groundedWhileRising) << "the floor under the probe right after take-off is not ground";
    // Height is v² / 2g: 16 / 19.62 = 0.82 m. The tolerance leaves room for the error of moving in
    // discrete steps.
    EXPECT_NEAR(apex, 16.0f / (2 * 9.81f), 0.1f);
    Seconds(1.0);
    EXPECT_TRUE(body->isGrounded());
    EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
}

struct LedgeCase {
    const char* name;
    float ledge;
    bool climbs;
    // Found by the test framework through the argument's type, so a failure shows the case's name
    // instead of its raw bytes.
    friend void PrintTo(const LedgeCase& c, std::ostream* os) { *os << c.name; }
};

class CharacterBodyLedgeTest : public CharacterBodyTest, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(CharacterBodyLedgeTest, ClimbsOnlyLedgesUpToTheStepOffset) {
    const LedgeCase& c = GetParam();
    Ground();
    // Centred at half its height, so it stands on the ground; 5 deep around z = 3.5, it runs from
    // 1 to 6.
    Box("Ledge", {0, c.ledge * 0.5f, 3.5f}, {10, c.ledge, 5});  // its face at z = 1
    Spawn({0, 0.05f, 0});
    // A thin body, so that a stair is higher than its round bottom could ride over.
    body->radius = 0.2f;
    // Lies between the stair at 0.3 and the wall at 0.5, so those two cases fall on either side of
    // the limit.
    body->stepOffset = 0.35f;
    Seconds(0.5);
    walker->wanted = {0, 0, 3};
    // At 3 m/s this is up to 6 m of walking, so a body beyond z = 4 must have passed the face at z
    // = 1.
    Seconds(2.0);
    if (c.climbs) {
        EXPECT_GT(Feet().z, 4.0f);
        EXPECT_NEAR(Feet().y, c.ledge, 0.05f);
        EXPECT_TRUE(body->isGrounded());
    } else {
        EXPECT_LT(Feet().z, 1.0f) << "held at the face";
        EXPECT_LT(Feet().y, 0.1f);
    }
}

// The generated names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ledges, CharacterBodyLedgeTest,
                         ::testing::Values(LedgeCase{"kerb", 0.1f, true}, LedgeCase{"stair", 0.3f, true},
                                           LedgeCase{"wall", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterBodyTest, GroundOutsideTheLayersOrTooSteepIsNoGround) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 5);
    Spawn({0, 0.05f, 0});
    // Every layer but the floor's. The mask decides what counts as ground, not what the capsule
    // collides with, so the body still rests there.
    body->groundLayers = ~(1 << 5);
    Seconds(0.5);
    EXPECT_NEAR(Feet().y, 0.0f, 0.03f) << "stands on it all the same";
    EXPECT_FALSE(body->isGrounded());
    body->groundLayers = Physics::kAllLayers;
    Seconds(0.1);
    EXPECT_TRUE(body->isGrounded());

    // A 60-degree ramp under a 50-degree limit.
    GameObject* ramp = Box("Ramp", {20, 0, 0}, {4, 0.2f, 4});
    ramp->transform().setEulerAngles({60, 0, 0});
    // Tilted by 60 degrees, the plate's upper side lies 0.1 / cos 60° = 0.2 above its centre, so
    // the feet at 0.3 are just over it. No step follows, hence the direct call to ProbeGround.
    body->Teleport({20, 0.3f, 0}, glm::quat(1, 0, 0, 0));
    body->SetLocked(true);
    body->ProbeGround();
    EXPECT_FALSE(body->isGrounded());
}

TEST_F(CharacterBodyTest, LockedItNeitherFallsNorMovesAndUnlockedItFallsAgain) {
    Spawn({0, 5, 0});
    body->SetLocked(true);
    Seconds(1.0);
    EXPECT_NEAR(Feet().y, 5.0f, 1e-4f);
    // Both requests come while locked: they must not move the body, nor leave it counted as
    // rising.
    body->SetVelocity({3, 0, 0});
    body->Jump({0, 500, 0});
    Seconds(0.5);
    EXPECT_NEAR(Feet().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Feet().y, 5.0f, 1e-4f);
    EXPECT_FALSE(body->isRising());
    body->SetLocked(false);
    Seconds(0.5);
    // Half a second of free fall is about 1.2 m, from 5 to 3.8.
    EXPECT_LT(Feet().y, 4.0f);
}

TEST_F(CharacterBodyTest, GroundThatIsDestroyedIsForgottenAndTheBodyFalls) {
    // Its top is at y = -10, ten metres below the plank's top, to catch the body later.
    Box("Base", {0, -10.5f, 0}, {60, 1, 60});
    GameObject* plank = Box("Plank", {0, -0.5f, 0}, {4, 1, 4});
    Spawn({0, 0.05f, 0});
    Seconds(3.0);  // long enough for a body at rest to fall asleep if it could
    ASSERT_TRUE(body->isGrounded());
    ASSERT_EQ(body->groundCollider()->gameObject(), plank);
    Destroy(plank);
    Engine::Get().Frame();
    EXPECT_EQ(body->groundCollider(), nullptr) << "never a dangling collider";
    // Falling 10 m takes about 1.43 s.
    Seconds(2.0);
    EXPECT_NEAR(Feet().y, -10.0f, 0.05f);
    EXPECT_EQ(body->groundCollider()->gameObject()->name(), "Base");
}

TEST_F(CharacterBodyTest, TeleportMovesAndStopsTheBody) {
    Ground();
    Spawn({0, 3, 0});
    Seconds(0.3);
    // Makes sure there is a fall speed for the teleport to clear; 0.3 s of gravity gives about 2.9
    // m/s.
    ASSERT_LT(body->velocity().y, -1.0f);
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    body->Teleport({10, 0.01f, 5}, turned);
    EXPECT_TRUE(body->isGrounded()) << "probed at the new place at once";
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(Feet().x, 10.0f, 0.01f);
    EXPECT_NEAR(Feet().z, 5.0f, 0.01f);
    // A quarter turn about y takes +z to +x, so the new rotation has also survived the steps since
    // the teleport.
    EXPECT_NEAR(body->transform().forward().x, 1.0f, 1e-3f);
}

}  // namespace
