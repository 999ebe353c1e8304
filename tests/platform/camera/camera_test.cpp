/*
 * Checks how Camera::main() chooses among several cameras and where WorldToScreenPoint puts world
 * points on an 800 by 600 screen. The choice is narrowed step by step by disabling, deactivating
 * and destroying the current winner, so the order of those steps matters.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "support/engine_fixture.h"

namespace {
using CameraTest = EngineTest;

// The tag is set before the component is added, so the camera carries it from its start.
Camera* makeCamera(const char* name, float depth, const char* tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    Camera* c = go->AddComponent<Camera>();
    c->depth = depth;
    return c;
}
}  // namespace

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheDeepestEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = makeCamera("a", 0);
    Camera* b = makeCamera("b", 3);
    EXPECT_EQ(Camera::main(), b);
    Camera* tagged = makeCamera("tagged", -1, "MainCamera");
    Camera* deepTagged = makeCamera("deepTagged", 2, "MainCamera");
    // The tag outranks depth: this camera has depth 2 and still beats the untagged b with depth 3.
    EXPECT_EQ(Camera::main(), deepTagged);
    deepTagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    Destroy(b->gameObject());
    Frames(1);
    EXPECT_EQ(Camera::main(), a);
    // A reset has to empty the camera list as well, or main() would go on to offer cameras of the
    // previous engine.
    Engine::Reset();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, WorldToScreenPointFollowsPositionRotationAndFieldOfView) {
    Camera* cam = makeCamera("cam", 0);
    const glm::vec2 screen(800, 600);
    // Looking along +z from the origin: ahead is the middle, +x is right, +y is up.
    glm::vec3 p = cam->WorldToScreenPoint({0, 0, 10}, screen);
    EXPECT_NEAR(p.x, 400, 1e-3);
    EXPECT_NEAR(p.y, 300, 1e-3);
    EXPECT_NEAR(p.z, 10, 1e-4);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}, screen).x, 400);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 10}, screen).y, 300);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}, screen).z, 0);  // behind

    // The top edge of the view is half the field of view above the axis.
    cam->fieldOfView = 90;
    // Half of 90 degrees is 45, so a point 10 up at 10 ahead lies on the upper edge: 300 + 300 *
    // tan 45 = 600.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10, 10}, screen).y, 600, 0.05);
    cam->fieldOfView = 60;
    const float narrow = cam->WorldToScreenPoint({1, 0, 10}, screen).x;
    cam->fieldOfView = 30;
    // A smaller angle magnifies, which pushes the same point farther from the middle.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}, screen).x, narrow);

    // Turned right by 90 degrees it looks along +x.
    cam->transform().setEulerAngles({0, 90, 0});
    cam->transform().setPosition({0, 0, 0});
    p = cam->WorldToScreenPoint({10, 0, 0}, screen);
    EXPECT_NEAR(p.x, 400, 1e-2);
    EXPECT_NEAR(p.z, 10, 1e-3);
}
