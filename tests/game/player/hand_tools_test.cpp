// The hand tools in a small headless scene: the hammer's blow, breakable props, and the sponge's
// and washer's reach.
#include <gtest/gtest.h>

#include <map>

#include <glm/geometric.hpp>

#include "game/player/breakable.h"
#include "game/player/brakable_object.h"
#include "game/player/hammer.h"
#include "game/player/hand_tool_seams.h"
#include "game/player/sponge_hand.h"
#include "game/player/wash_machine.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace {

// A headless scene with flat ground, a camera as the player's eye and a template for broken
// pieces. Targets for the tools are set at the eye's height of 1 m on its line of sight, so
// distance alone decides whether a tool reaches them.
class HandToolsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The seams are static hooks shared by all tests. They are cleared here and again in
        // TearDown, because a test may install lambdas that refer to its own locals.
        HandToolSeams::Reset();
        // A fixed seed makes random draws come out the same on every run.
        Random::InitState(3);
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().setPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
        GameObject* eye = GameObject::Create("Eye");
        eye->transform().setPosition({0, 1, 0});  // looks along +z
        eye->AddComponent<Camera>();
        // Two 0.2 m cubes centred 0.4 m apart leave a gap of 0.2 m, so the pieces do not start
        // inside each other and get pushed apart by that.
        Templates::Register("VasePieces", [](GameObject& root) {
            for (float x : {-0.2f, 0.2f}) {
                GameObject* piece = GameObject::Create("Piece", &root.transform());
                piece->transform().setLocalPosition({x, 0.3f, 0});
                piece->AddComponent<BoxCollider>()->size = glm::vec3(0.2f);
                piece->AddComponent<Rigidbody>();
            }
        });
    }
    void TearDown() override {
        HandToolSeams::Reset();
        EngineTest::TearDown();
    }
    // Searches the whole engine by name, so a test that loops over cases has to destroy the pieces
    // of one case before it counts those of the next.
    static std::vector<Rigidbody*> Pieces() {
        std::vector<Rigidbody*> pieces;
        for (const auto& go : Engine::Get().objects())
            if (Rigidbody* b = go->name() == "Piece" ? go->GetComponent<Rigidbody>() : nullptr) pieces.push_back(b);
        return pieces;
    }
    // The collider is 0.6 m deep, so its near face is 0.3 m closer to the eye than the given
    // position. The replacement is named by the template registered in SetUp.
    static Breakable* Vase(glm::vec3 at) {
        GameObject* go = GameObject::Create("Vase");
        go->transform().setPosition(at);
        go->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
        auto* vase = go->AddComponent<Breakable>();
        vase->_replacement = "VasePieces";
        return vase;
    }
};

TEST_F(HandToolsTest, TheHammerBreaksABreakableWithinReachOnly) {
    struct Case {
        float distance;
        bool breaks;
    };
    for (const Case c : {Case{1.5f, true}, Case{3.0f, false}}) {
        // Held as a Ref, which turns null once the object is destroyed; that is how the test reads
        // that the vase broke. A plain pointer would dangle here.
        Ref<Breakable> vase = Vase({0, 1, c.distance});
        auto* hammer = GameObject::Create("Hammer")->AddComponent<Hammer>();
        Frames(1);
        hammer->LeftClick();
        EXPECT_TRUE(hammer->isAttack);
        hammer->LeftClick();  // a second click while swinging is no second blow
        Engine::Get().RunSeconds(1);
        EXPECT_FALSE(hammer->isAttack) << "the swing ends";
        EXPECT_EQ(!vase, c.breaks) << c.distance;
        const auto pieces = Pieces();
        // Exactly two pieces also shows that the vase was replaced once in spite of the two
        // clicks.
        EXPECT_EQ(pieces.size(), c.breaks ? 2u : 0u) << c.distance;
        for (Rigidbody* piece : pieces) EXPECT_GT(glm::length(piece->velocity()), 0.1f) << "thrown apart";
        for (Rigidbody* piece : pieces) Destroy(piece->gameObject());
        if (vase) Destroy(vase->gameObject());
        Destroy(hammer->gameObject());
        Frames(1);
    }
}

TEST_F(HandToolsTest, ABreakableBreaksOnlyOnAHardEnoughImpact) {
    struct Case {
        float dropHeight;  // the ball's fall onto the prop
        bool breaks;
    };
    for (const Case c : {Case{0.02f, false}, Case{1.5f, true}}) {
        Ref<Breakable> vase = Vase({0, 0.3f, 10});
        GameObject* ball = GameObject::Create("Ball");
        // The vase's top is at 0.3 + 0.3 = 0.6 and the ball's radius is 0.1, so dropHeight is the
        // clear gap between them. Under 9.81 m/s2 the ball hits at about 0.6 m/s from 0.02 m and
        // 5.4 m/s from 1.5 m.
        ball->transform().setPosition({0, 0.6f + 0.1f + c.dropHeight, 10});
        ball->AddComponent<SphereCollider>()->radius = 0.1f;
        ball->AddComponent<Rigidbody>();
        Engine::Get().RunSeconds(1.5);
        EXPECT_EQ(!vase, c.breaks) << c.dropHeight;
        if (vase) Destroy(vase->gameObject());
        for (Rigidbody* piece : Pieces()) Destroy(piece->gameObject());
        Destroy(ball);
        Frames(1);
    }
}

TEST_F(HandToolsTest, SpongeAndWasherCleanOnlyWithinReachWhileHeld) {
    std::map<GameObject*, float> dirt;
    // An empty result means that the object hit can't be dirty at all, which differs from a dirt
    // of 0 on one that has been washed.
    HandToolSeams::DirtOf = [&dirt](GameObject& hit) -> std::optional<float> {
        if (auto it = dirt.find(&hit); it != dirt.end()) return it->second;
        return std::nullopt;
    };
    HandToolSeams::CleanDirt = [&dirt](GameObject& hit, float amount) { dirt[&hit] -= amount; };
    struct Case {
        bool washer;
        float distance;
        bool held;
        bool cleans;
    };
    // The sponge reaches 1.5 m but not 3, the washer 4 m but not 6. The two rows with the button
    // up are within reach, so there it is the button alone that stops the cleaning.
    for (const Case c : {Case{false, 1.5f, true, true}, Case{false, 3, true, false}, Case{false, 1.5f, false, false},
                         Case{true, 4, true, true}, Case{true, 6, true, false}, Case{true, 4, false, false}}) {
        GameObject* car = GameObject::Create("DirtyCar");
        car->transform().setPosition({0, 1, c.distance});
        car->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
        dirt[car] = 1;
        GameObject* item = GameObject::Create("Tool");
        // The cast gives both branches of the conditional one type; pointers to two sibling
        // classes would not convert to each other.
        HandCleaner* tool = c.washer ? static_cast<HandCleaner*>(item->AddComponent<WashMachine>())
                                     : item->AddComponent<SpongeHand>();
        GameObject* bar = GameObject::Create("Bar");
        // Hidden at first, so a visible bar can only be the tool's doing.
        bar->SetActive(false);
        tool->barPanel = bar;
        tool->ButtonValue(c.held);
        Engine::Get().RunSeconds(1);
        EXPECT_EQ(dirt[car] < 1, c.cleans) << c.washer << " " << c.distance << " " << c.held;
        // The bar goes by reach and not by the button: at 1.5 m with the sponge not held it shows
        // although nothing is cleaned.
        EXPECT_EQ(bar->activeSelf(), c.distance <= tool->Reach()) << "the bar shows the dirt within reach";
        if (c.cleans) {
            // One second of cleaning takes dirtLowSpeed off the starting dirt of 1.
            EXPECT_NEAR(dirt[car], 1 - tool->dirtLowSpeed, 0.05f) << "slowly without the speed skill";
        }
        Destroy(car);
        Destroy(item);
        Destroy(bar);
        Frames(1);
        // The keys are object addresses, and a car made for the next row could get the address of
        // a destroyed one.
        dirt.clear();
    }
}

TEST_F(HandToolsTest, ABrakableObjectLetsItsPiecesGo) {
    auto* prop = GameObject::Create("Shelf")->AddComponent<BrakableObject>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject* piece = GameObject::Create("Board");
        piece->transform().setPosition({x, 2, 20});
        piece->AddComponent<BoxCollider>()->size = glm::vec3(0.3f);
        Rigidbody* body = piece->AddComponent<Rigidbody>();
        // Kinematic bodies ignore gravity, so the boards hang at y 2 until the prop lets them go.
        body->setIsKinematic(true);
        prop->rigidbodies.push_back(body);
    }
    Engine::Get().RunSeconds(0.5);
    EXPECT_FLOAT_EQ(prop->rigidbodies[0]->transform().position().y, 2) << "held still until broken";
    prop->Broke2();
    Engine::Get().RunSeconds(0.2);
    for (const Ref<Rigidbody>& body : prop->rigidbodies) {
        EXPECT_FALSE(body->isKinematic());
        // Letting go alone would drop them about 0.2 m in these 0.2 s, so being above 2 takes an
        // upward push.
        EXPECT_GT(body->transform().position().y, 2) << "thrown upward";
    }
}

}  // namespace
