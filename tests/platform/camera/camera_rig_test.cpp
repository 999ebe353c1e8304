/*
 * Runs a real camera with a CameraBrain on it and checks, frame by frame, what the brain makes of
 * the virtual cameras in the scene. SetUp builds the output camera, View adds virtual cameras, and
 * the tests then change priority, target or lens and step the engine. Results are read from the
 * output camera, since the virtual cameras only supply a pose and a lens. A change shows up after
 * a frame has run, so a Frames or RunSeconds call stands between a change and its check.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_noise.h"
#include "platform/camera/virtual_camera.h"
#include "support/engine_fixture.h"

namespace {

class CameraRigTest : public EngineTest {
protected:
    // The base SetUp comes first because the objects are created in the engine it prepares. The
    // tag lets Camera::main() find this camera.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // Makes a virtual camera that is already in place when the next frame picks the live one. It
    // takes part in the choice at once, so the order of View calls matters among equal priorities.
    static VirtualCamera* View(const char* name, glm::vec3 at, int priority, float fov = 60) {
        GameObject* go = GameObject::Create(name);
        go->transform().setPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        v->Priority = priority;
        v->Lens.FieldOfView = fov;
        return v;
    }
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TheHighestPriorityActiveCameraIsLiveAndTheLatestAmongEquals) {
    // Without a blend the output takes the new pose within one frame; otherwise the x checks below
    // would read a pose between two cameras.
    brain->DefaultBlend = 0;
    VirtualCamera* low = View("low", {1, 0, 0}, 5);
    VirtualCamera* high = View("high", {2, 0, 0}, 20);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_TRUE(high->IsLive());
    EXPECT_FALSE(low->IsLive());
    EXPECT_FLOAT_EQ(Camera::main()->transform().position().x, 2);

    high->gameObject()->SetActive(false);  // the live one goes: the next in priority takes over
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 1);

    VirtualCamera* equal = View("equal", {3, 0, 0}, 5);  // activated last among equals
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), equal);
    // One point above the other's 5 is enough to win, although the other was activated later.
    low->Priority = 6;  // priority, not order, decides first
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);

    Destroy(low->gameObject());
    Destroy(equal->gameObject());
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    // With no virtual camera the camera keeps its last pose and can be moved by hand.
    camera->transform().setPosition({9, 9, 9});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 9);
}

TEST_F(CameraRigTest, ASwitchBlendsPoseAndLensEasedOverTheDefaultBlendThenStops) {
    // One second makes the blend's progress equal to the elapsed seconds, which the times below
    // rely on.
    brain->DefaultBlend = 1.0f;
    View("a", {0, 0, 0}, 10, 40);
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());  // the first camera is a cut
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);

    VirtualCamera* b = View("b", {10, 0, 0}, 20, 80);
    b->transform().setEulerAngles({0, 90, 0});
    Frames(1);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // One frame of 1/60 s into the blend, a linear move would already stand at 10 / 60 = 0.17, so
    // the limit of 0.1 tells an eased start from a linear one.
    const float early = camera->transform().position().x;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.1f);  // eased in: slow at the start

    // One frame of the blend has already run, so that frame is taken off to land on 0.5 s. The
    // expected values are the midpoints: x 5 of 0 to 10, field of view 60 of 40 to 80, yaw 45 of 0
    // to 90.
    Engine::Get().RunSeconds(0.5 - 1.0 / 60);  // half way: the ease passes the middle exactly there
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(camera->transform().position().x, 5, 0.05f);
    EXPECT_NEAR(camera->fieldOfView, 60, 0.5f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 45, 1);

    // Brings the total to about 1.02 s, just past the end of the blend, where the values must be
    // exact and no longer merely near.
    Engine::Get().RunSeconds(0.52);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->transform().position().x, 10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
}

TEST_F(CameraRigTest, SwitchingBackInTheMiddleOfABlendStartsFromTheViewOnScreen) {
    brain->DefaultBlend = 1.0f;
    VirtualCamera* a = View("a", {0, 0, 0}, 10);
    Frames(1);
    VirtualCamera* b = View("b", {10, 0, 0}, 20);
    Engine::Get().RunSeconds(0.5);
    // The pose reached part of the way from a to b; the blend back has to start here and not at
    // b's own position.
    const float shown = camera->transform().position().x;
    b->Priority = 0;
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(camera->transform().position().x, shown, 0.05f);  // no jump back to a
    // The way back takes a full blend of 1 s again, so slightly more than that is run before the
    // exact check.
    Engine::Get().RunSeconds(1.05);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0);
}

TEST_F(CameraRigTest, ABlendTimeOfZeroCuts) {
    brain->DefaultBlend = 0;
    View("a", {0, 0, 0}, 10);
    Frames(1);
    View("b", {4, 0, 0}, 20);
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->transform().position().x, 4);
}

TEST_F(CameraRigTest, DutchRollsTheViewAndFieldOfViewReachesTheCamera) {
    VirtualCamera* v = View("v", {0, 1, 0}, 10, 70);
    v->Lens.Dutch = 10;
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70);
    const glm::vec3 up = camera->transform().up();
    // A roll by 10 degrees leans the up vector towards -x, giving (-sin 10, cos 10, 0), and atan2
    // of those two parts returns the angle with its sign.
    EXPECT_NEAR(std::atan2(-up.x, up.y), glm::radians(10.0f), 1e-4f);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), glm::vec3(0, 0, 1)), 1, 1e-5f);  // still looking ahead
}

TEST_F(CameraRigTest, FollowKeepsTheOffsetInTheTargetsFrameWithDampingAndLookAtFacesTheTarget) {
    GameObject* car = GameObject::Create("car");
    car->transform().setEulerAngles({0, 90, 0});  // facing +x
    VirtualCamera* rigid = View("rigid", {0, 0, 0}, 10);
    rigid->Follow = car;
    rigid->LookAt = car;
    rigid->followOffset = {0, 2, -5};
    // The lower priority keeps this camera from going live, yet its transform is expected to
    // follow the car all the same.
    VirtualCamera* damped = View("damped", {0, 0, 0}, 5);
    damped->Follow = car;
    damped->followOffset = {0, 2, -5};
    damped->followDamping = 1.0f;
    Frames(1);
    // The car's yaw of 90 degrees turns its +z into world +x, so the offset (0, 2, -5) becomes
    // (-5, 2, 0).
    EXPECT_NEAR(glm::distance(rigid->transform().position(), glm::vec3(-5, 2, 0)), 0, 1e-4f);
    const glm::vec3 toCar = glm::normalize(-rigid->transform().position());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toCar), 1, 1e-4f);

    car->transform().setPosition({10, 0, 0});
    Frames(1);
    EXPECT_NEAR(rigid->transform().position().x, 5, 1e-4f);
    // The goal jumped from x = -5 to x = 5, so a value below 0 means that less than half of the
    // way was covered in one frame.
    const float lag = damped->transform().position().x;
    EXPECT_GT(lag, -5);  // on its way...
    EXPECT_LT(lag, 0);   // ...but well behind
    Engine::Get().RunSeconds(2);
    EXPECT_NEAR(damped->transform().position().x, 5, 0.05f);
}

TEST_F(CameraRigTest, NoiseIsSeededSmoothAndBoundedByItsAmplitudeGain) {
    auto makeNoise = [](std::uint32_t seed) {
        auto* n = GameObject::Create("noise")->AddComponent<CameraNoise>();
        n->seed = seed;
        n->AmplitudeGain = 3;
        n->FrequencyGain = 2;
        n->positionAmplitude = {0.1f, 0.2f, 0};
        return n;
    };
    CameraNoise* a = makeNoise(7);
    CameraNoise* same = makeNoise(7);
    CameraNoise* other = makeNoise(8);
    float largest = 0, largestStep = 0, apart = 0;
    // The starting offset is kept so that the first step is measured too.
    glm::vec3 last = a->rotationOffset();
    for (int i = 0; i < 3000; ++i) {
        for (CameraNoise* n : {a, same, other}) n->Advance(1.0f / 60);
        const glm::vec3 r = a->rotationOffset();
        // Exact equality holds because both objects get the same seed, gains and time steps.
        ASSERT_EQ(r, same->rotationOffset());
        ASSERT_EQ(a->positionOffset(), same->positionOffset());
        apart = std::max(apart, glm::length(r - other->rotationOffset()));
        for (int k = 0; k < 3; ++k) {
            ASSERT_LE(std::abs(r[k]), a->rotationAmplitude[k] * a->AmplitudeGain + 1e-5f);
            // The shake is recorded as a share of its bound, where 1 is the full amplitude, so
            // axes with different amplitudes can be compared.
            largest = std::max(largest, std::abs(r[k]) / (a->rotationAmplitude[k] * a->AmplitudeGain));
        }
        ASSERT_LE(std::abs(a->positionOffset().y), 0.2f * 3 + 1e-5f);
        largestStep = std::max(largestStep, glm::length(r - last));
        last = r;
    }
    EXPECT_GT(largest, 0.5f);     // it really shakes, near its bounds
    EXPECT_GT(apart, 0.5f);       // another seed, another shake
    EXPECT_LT(largestStep, 0.6f); // smooth: no jumps from frame to frame
    // No Advance follows, so the gain has to be applied when the offset is read, not stored with
    // an earlier step.
    a->AmplitudeGain = 0;
    EXPECT_EQ(a->rotationOffset(), glm::vec3(0));
}

TEST_F(CameraRigTest, NoiseShakesTheViewButNotTheVirtualCamerasTransform) {
    VirtualCamera* v = View("v", {0, 1, 0}, 10);
    auto* noise = v->gameObject()->AddComponent<CameraNoise>();
    noise->AmplitudeGain = 5;
    noise->positionAmplitude = {0.2f, 0.2f, 0.2f};
    float moved = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        moved = std::max(moved, glm::distance(camera->transform().position(), glm::vec3(0, 1, 0)));
        // An axis can move by at most 0.2 * 5 = 1, which makes the corner of that box, sqrt(3)
        // away, the farthest point.
        ASSERT_LE(moved, std::sqrt(3.0f) * 1.0f + 1e-4f);
    }
    EXPECT_GT(moved, 0.05f);
    // The shake must not be written back to the virtual camera, or it would add up from frame to
    // frame. The comparison is therefore exact.
    EXPECT_EQ(v->transform().position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(v->transform().rotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
