/*
 * Checks transform maths: Euler angles, parent and child poses, re-parenting, LookAt and the
 * caching of world values. The expected numbers can be worked out by hand from one fact, that a
 * yaw of 90 turns local +Z to world +X and local +X to world -Z. Vectors are compared per
 * component with a small tolerance, since rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {
using TransformTest = EngineTest;

void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(TransformTest, EulerAnglesRoundTripAndAxesFollowYaw) {
    // Covers angles above 180 and a pitch of 90, where yaw and roll turn about the same axis and
    // many angle triples describe one rotation.
    for (const glm::vec3 e : {glm::vec3(0, 90, 0), glm::vec3(30, 45, 10), glm::vec3(350, 200, 0),
                              glm::vec3(0, 0, 270), glm::vec3(90, 0, 0)}) {
        const glm::quat q = Transform::FromEuler(e);
        const glm::quat back = Transform::FromEuler(Transform::ToEuler(q));
        // Compares rotations, not angles, because other angles may come back for the same
        // rotation. A quaternion and its negative are also the same rotation, hence the absolute
        // value.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    GameObject* go = GameObject::Create("t");
    go->transform().setEulerAngles({0, 90, 0});
    expectNear(go->transform().forward(), {1, 0, 0});
    expectNear(go->transform().right(), {0, 0, -1});
    expectNear(go->transform().eulerAngles(), {0, 90, 0});
}

TEST_F(TransformTest, ChildFollowsParentAndPointsMoveBetweenSpaces) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().setLocalPosition({0, 0, 1});
    // Scale, rotation, then translation: (0,0,1) doubles to (0,0,2), the yaw turns it to (2,0,0),
    // and the parent's position makes it (12,0,0).
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // Re-parenting keeps the world pose unless told otherwise.
    child->transform().SetParent(nullptr);
    expectNear(child->transform().position(), {12, 0, 0});
    // Without a parent the child must carry the inherited scale of 2 itself to look the same.
    expectNear(child->transform().localScale(), {2, 2, 2});
    EXPECT_FALSE(parent->transform().SetParent(&parent->transform()));
    // Puts the child back under the parent, so that the next call would close a loop.
    child->transform().SetParent(&parent->transform());
    EXPECT_FALSE(parent->transform().SetParent(&child->transform()));  // no cycles
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
    GameObject* go = GameObject::Create("eye");
    go->transform().setPosition({0, 0, 0});
    go->transform().LookAt({0, 0, -5});
    expectNear(go->transform().forward(), {0, 0, -1});
    go->transform().LookAt({3, 0, 0});
    expectNear(go->transform().forward(), {1, 0, 0});
    expectNear(go->transform().up(), {0, 1, 0});
}

// World values are cached: every change above a transform must reach it.
TEST_F(TransformTest, CachedWorldPoseFollowsEveryChangeAbove) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    c->transform().setLocalPosition({0, 0, 1});
    expectNear(c->transform().position(), {0, 0, 1});  // read once, so it is cached

    a->transform().setPosition({5, 0, 0});
    expectNear(c->transform().position(), {5, 0, 1});
    b->transform().setLocalEulerAngles({0, 90, 0});
    // The child's offset of 1 along Z is turned to X by the yaw of b: 5 + 1 = 6.
    expectNear(c->transform().position(), {6, 0, 0});
    expectNear(c->transform().forward(), {1, 0, 0});
    a->transform().setLocalScale({2, 2, 2});
    // The scale of a doubles that offset: 5 + 2 = 7.
    expectNear(c->transform().position(), {7, 0, 0});
    expectNear(c->transform().lossyScale(), {2, 2, 2});
    a->transform().Rotate({0, 90, 0});
    // Another yaw of 90 turns the offset (2,0,0) to (0,0,-2), added to a at x = 5.
    expectNear(c->transform().position(), {5, 0, -2});

    // Moved under another parent without keeping the world pose, then that parent moves.
    GameObject* other = GameObject::Create("other");
    other->transform().setPosition({0, 10, 0});
    b->transform().SetParent(&other->transform(), false);
    // Only the local pose of b is kept, at zero with its yaw of 90. The scale and rotation of a
    // are gone, so c is 1 along X from the new parent.
    expectNear(c->transform().position(), {1, 10, 0});
    other->transform().setPosition({0, 20, 0});
    expectNear(c->transform().position(), {1, 20, 0});
    // Column 3 of a glm matrix holds the translation, and b sits exactly on its parent.
    expectNear(glm::vec3(b->transform().localToWorldMatrix()[3]), {0, 20, 0});
    a->transform().setPosition({100, 0, 0});  // the old parent no longer matters
    expectNear(c->transform().position(), {1, 20, 0});
    b->transform().SetParent(nullptr, false);
    // With no parent the local pose becomes the world pose, leaving just the offset of 1.
    expectNear(c->transform().position(), {1, 0, 0});
}
