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
    for (const glm::vec3 e : {glm::vec3(0, 90, 0), glm::vec3(30, 45, 10), glm::vec3(350, 200, 0),
                              glm::vec3(0, 0, 270), glm::vec3(90, 0, 0)}) {
        const glm::quat q = Transform::FromEuler(e);
        const glm::quat back = Transform::FromEuler(Transform::ToEuler(q));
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
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // Re-parenting keeps the world pose unless told otherwise.
    child->transform().SetParent(nullptr);
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().localScale(), {2, 2, 2});
    EXPECT_FALSE(parent->transform().SetParent(&parent->transform()));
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
