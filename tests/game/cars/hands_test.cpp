// A driver model's hands on a rig's steering wheel: where target 1 of each hand goes as the wheel
// turns, when a hand lets go, and what the animation step hands to the animator. The centre-of-mass
// marker follows at run time.

#include <glm/gtx/norm.hpp>

#include "game/cars/center_of_mass_runtime_changer.h"
#include "game/cars/hands.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/suspension_rig.h"
#include "platform/vehicle/wheel_collider.h"
#include "support/engine_fixture.h"

namespace {

// A rig whose steering wheel holds targets 1..5 of each hand one unit apart along y (target k at
// y = k - 1), and a driver with an animator and the hands.
class HandsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* carGo = GameObject::Create("Car");
        rig = carGo->AddComponent<SuspensionRig>();
        GameObject* wheelGo = GameObject::Create("Wheel", &carGo->transform());
        collider = wheelGo->AddComponent<WheelCollider>();
        rig->wheels.push_back({collider, nullptr});
        rig->steerWheel.ratio = 12;
        GameObject* steer = GameObject::Create("SteeringWheel", &carGo->transform());
        rig->steerWheel.wheel = steer;
        GameObject* driverGo = GameObject::Create("Driver", &carGo->transform());
        anim = driverGo->AddComponent<Animator>();
        h = driverGo->AddComponent<hands>();
        auto target = [&](const char* name, int k) {
            GameObject* go = GameObject::Create(name, &steer->transform());
            go->transform().setLocalPosition({0, static_cast<float>(k - 1), 0});
            return Ref<GameObject>(go);
        };
        rig->steerWheel.leftIkTarget1 = target("L1", 1);
        h->leftIkTarget2 = target("L2", 2);
        rig->steerWheel.leftIkTarget3 = target("L3", 3);
        h->leftIkTarget4 = target("L4", 4);
        rig->steerWheel.leftIkTarget5 = target("L5", 5);
        rig->steerWheel.rightIkTarget1 = target("R1", 1);
        h->rightIkTarget2 = target("R2", 2);
        rig->steerWheel.rightIkTarget3 = target("R3", 3);
        h->rightIkTarget4 = target("R4", 4);
        rig->steerWheel.rightIkTarget5 = target("R5", 5);
        rig->steerWheel.hintLeft = target("HintL", 1);
        rig->steerWheel.hintRight = target("HintR", 1);
        Frames(1);
    }
    SuspensionRig* rig = nullptr;
    WheelCollider* collider = nullptr;
    Animator* anim = nullptr;
    hands* h = nullptr;
};

struct PoseCase {
    float steer;
    glm::vec3 right, left;  // target 1's local position
    bool rightOpen, leftOpen;
};

class HandsPoseTest : public HandsTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(HandsPoseTest, TargetOneSlidesRoundTheRim) {
    const PoseCase& c = GetParam();
    h->PoseTargets(c.steer);
    const glm::vec3 right = h->rightIkTarget1->transform().localPosition();
    const glm::vec3 left = h->leftIkTarget1->transform().localPosition();
    EXPECT_NEAR(glm::distance(right, c.right), 0, 1e-4f) << right.x << " " << right.y << " " << right.z;
    EXPECT_NEAR(glm::distance(left, c.left), 0, 1e-4f) << left.x << " " << left.y << " " << left.z;
    EXPECT_EQ(anim->GetBool("rightOpen"), c.rightOpen);
    EXPECT_EQ(anim->GetBool("leftOpen"), c.leftOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, HandsPoseTest,
    ::testing::Values(
        // Straight ahead: both at their rest.
        PoseCase{0, {0, 0, 0}, {0, 0, 0}, false, false},
        // Turned left: the right hand turns on its grip; the left one slides a third of the way
        // from target 2 to 3 and lets go.
        PoseCase{-100, {-0.078f, 0, 0}, {0, 4.0f / 3, 0}, false, true},
        // Turned right: the right hand holds past target 3; the left one lets go at target 4.
        PoseCase{150, {0, 2, 0.078f}, {0, 3, 0}, false, true},
        // Far left (kept at -340): the right hand is at target 5; the left takes hold again at 3.
        PoseCase{-400, {0, 4, 0}, {0, 2, 0}, false, false},
        // Far right: the right hand back at target 3's rest, the left at target 5.
        PoseCase{340, {0, 2, 0}, {0, 4, 0}, false, false}));

TEST_F(HandsTest, TheHandsFollowTheRigsSteeringAngleAndTheAnimatorGetsThem) {
    collider->steerAngle = 12.5f;  // 150 degrees of steering wheel at the ratio 12
    Frames(2);
    EXPECT_NEAR(h->steerangle, 150, 1e-3f);
    EXPECT_NEAR(h->rightIkTarget1->transform().localPosition().z, 0.078f, 1e-4f);
    // The animation step puts the hands on targets 1 and the elbows at the hints, at full weight.
    const Animator::IKGoal& left = anim->ikGoal(AnimatorIKGoal::LeftHand);
    EXPECT_LT(glm::distance(left.position, h->leftIkTarget1->transform().position()), 1e-4f);
    EXPECT_EQ(left.positionWeight, 1);
    EXPECT_EQ(left.rotationWeight, 1);
    EXPECT_EQ(anim->ikHint(AnimatorIKHint::RightElbow).weight, 1);
    h->ikWeightRight1 = 0.25f;
    Frames(1);
    EXPECT_EQ(anim->ikGoal(AnimatorIKGoal::RightHand).positionWeight, 0.25f);
}

class CenterOfMassTest : public EngineTest {};

TEST_F(CenterOfMassTest, TheCentreOfMassFollowsTheMarkerAtRunTime) {
    GameObject* body = GameObject::Create("Body");
    body->transform().setPosition({10, 0, 0});
    body->AddComponent<BoxCollider>()->size = {2, 1, 4};
    auto* rb = body->AddComponent<Rigidbody>();
    rb->setIsKinematic(true);
    GameObject* marker = GameObject::Create("Marker", &body->transform());
    marker->transform().setLocalPosition({0, -0.4f, 0.5f});
    auto* changer = GameObject::Create("Changer", &body->transform())->AddComponent<CenterOfMassRuntimeChanger>();
    changer->Target = marker;
    Frames(1);
    EXPECT_EQ(changer->rigidBody, rb) << "found among the parents";
    EXPECT_LT(glm::distance(rb->centerOfMass(), glm::vec3(0, -0.4f, 0.5f)), 1e-5f);
    marker->transform().setLocalPosition({0.3f, -0.2f, -1});
    Frames(1);
    EXPECT_LT(glm::distance(rb->centerOfMass(), glm::vec3(0.3f, -0.2f, -1)), 1e-5f);
    changer->Target = nullptr;
    marker->transform().setLocalPosition({0, 0, 0});
    Frames(1);
    EXPECT_LT(glm::distance(rb->centerOfMass(), glm::vec3(0.3f, -0.2f, -1)), 1e-5f) << "no marker, no change";
}

}  // namespace
