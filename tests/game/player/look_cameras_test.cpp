// The look cameras without a car: the orbit pivot, the free look, the showing camera's modes, and
// the blend notices of the camera brain.

#include <cmath>

#include "game/player/camera_controller.h"
#include "game/player/check_for_camera_blending.h"
#include "game/player/free_look_camera.h"
#include "game/player/tps_cam.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/input/raw_input.h"
#include "support/engine_fixture.h"

namespace {
using Kind = InputEvent::Kind;

// Input reaches the cameras only through RawInput, so each test feeds its events first, runs a
// frame and only then reads the result. Reading before the frame would show the state from before
// the input.
class LookCamerasTest : public EngineTest {
protected:
    static void Feed(Kind kind, const std::string& control = "", float x = 0, float y = 0) {
        RawInput::Feed(InputEvent{kind, control, x, y});
    }
    // Folds an Euler angle into -180 to 180 degrees. A small left turn may read back as 350; here
    // it becomes -10, so the tests can compare signs and values near zero.
    static float Angle(float degrees) { return std::remainder(degrees, 360.0f); }
};

TEST_F(LookCamerasTest, TheOrbitTurnsOnlyWhileTheRightButtonIsHeldAndAlwaysZooms) {
    GameObject* pivot = GameObject::Create("Pivot");
    GameObject* zoom = GameObject::Create("Zoom", &pivot->transform());
    auto* orbit = pivot->AddComponent<TPS_Cam>();
    orbit->zoomCam = zoom;
    Frames(1);
    // The zoom object is a child of the pivot, and minus defZoom on its local z puts it behind the
    // pivot. Turning the pivot therefore swings the camera around it.
    EXPECT_FLOAT_EQ(zoom->transform().localPosition().z, -orbit->defZoom);

    Feed(Kind::MouseMove, "", 200, 0);
    Frames(1);
    // The move was fed with no button down, so usable must stay false and the yaw must not change.
    // The same 200 pixel move is fed again below with the button held, which leaves the button as
    // the only difference.
    EXPECT_FALSE(orbit->usable);
    EXPECT_NEAR(Angle(pivot->transform().localEulerAngles().y), 0, 1e-3f) << "no turn without the button";
    Feed(Kind::MouseButtonDown, "rightButton");
    Feed(Kind::MouseMove, "", 200, 0);
    Frames(1);
    EXPECT_TRUE(orbit->usable);
    EXPECT_LT(Angle(pivot->transform().localEulerAngles().y), -0.1f) << "mouse right turns the pivot left";
    Feed(Kind::MouseButtonUp, "rightButton");
    // One scroll per frame for 40 frames pushes the zoom to the end of its range. The exact match
    // with zoomLimit.y afterwards shows a clamp, as a free-running value would hardly land on it.
    for (int i = 0; i < 40; ++i) {
        Feed(Kind::MouseScroll, "", 0, 100);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(orbit->curZoom, orbit->zoomLimit.y) << "zoom stays in its range";

    // Enabling it again puts it back.
    pivot->SetActive(false);
    pivot->SetActive(true);
    // curZoom carries the sign of the local z, so the reset value is minus defZoom. No frame runs
    // after SetActive(true), so enabling must restore zoom and yaw by itself.
    EXPECT_FLOAT_EQ(orbit->curZoom, -orbit->defZoom);
    EXPECT_NEAR(Angle(pivot->transform().localEulerAngles().y), 0, 1e-3f);
}

TEST_F(LookCamerasTest, TheFreeLookStaysInsideItsPitchRange) {
    auto* look = GameObject::Create("Look")->AddComponent<FreeLookCamera>();
    // The upward moves add up to 15000 pixels, meant to run well past the pitch limit.
    for (int i = 0; i < 30; ++i) {
        Feed(Kind::MouseMove, "", 0, 500);
        Frames(1);
    }
    // velocity.y holds the accumulated pitch in degrees rather than a speed, which is why it can
    // be compared with the limit and with the transform's angle. Looking up is positive here but a
    // negative Euler x, hence the minus sign in the next check.
    EXPECT_FLOAT_EQ(look->velocity.y, look->yMinMax.y);
    EXPECT_NEAR(Angle(look->transform().localEulerAngles().x), -look->yMinMax.y, 1e-2f) << "looking up";
}

// type is the CamType value under test and also the 1-based index of the point whose pose is
// expected; name is the label CameraTypeName must return for it.
struct ModeCase {
    int type;
    const char* name;
};
class CameraControllerModeTest : public LookCamerasTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CameraControllerModeTest, AFixedModeTakesItsPointsPose) {
    auto* shower = GameObject::Create("Shower")->AddComponent<CameraController>();
    const int type = GetParam().type;
    GameObject* points[4];
    for (int i = 0; i < 4; ++i) {
        points[i] = GameObject::Create("Point" + std::to_string(i));
        // The points differ in both x (1 to 4) and yaw (30, 60, 90 and 120 degrees), so taking the
        // pose of a wrong point fails the position and the rotation check.
        points[i]->transform().SetPositionAndRotation({static_cast<float>(i + 1), 2, -3}, Transform::FromEuler({0, 30.0f * (i + 1), 0}));
    }
    shower->FixCamPointFront = points[0];
    shower->FixCamPointRear = points[1];
    shower->FixCamPointWheelFront = points[2];
    shower->FixCamPointWheelRear = points[3];
    shower->CamType = type;
    Frames(1);
    EXPECT_STREQ(shower->CameraTypeName(), GetParam().name);
    // Mode numbers start at 1 and the array at 0: type 3 reads points[2], the one assigned to
    // FixCamPointWheelFront.
    const Transform& expected = points[type - 1]->transform();
    EXPECT_LT(glm::distance(shower->transform().position(), expected.position()), 1e-5f);
    // A quaternion and its negative describe the same rotation, so the dot product may come out
    // near 1 or near -1. Taking the absolute value accepts both.
    EXPECT_GT(std::abs(glm::dot(shower->transform().rotation(), expected.rotation())), 0.9999f);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraControllerModeTest,
                         ::testing::Values(ModeCase{1, "Front fixed cam"}, ModeCase{2, "Rear fixed cam"},
                                           ModeCase{3, "Front wheel cam"}, ModeCase{4, "Rear wheel cam"}));

TEST_F(LookCamerasTest, TheFreeModeOrbitsTheTargetWithinItsDistancesAndTheFixedModeWatchesIt) {
    GameObject* target = GameObject::Create("Target");
    target->transform().setPosition({5, 0, 5});
    // CamType is left at its default here, so the first half also relies on a new controller
    // starting in the free mode.
    auto* shower = GameObject::Create("Shower")->AddComponent<CameraController>();
    shower->target = target;
    for (int i = 0; i < 120; ++i) {
        Feed(Kind::MouseScroll, "", 0, 100);  // zooming in past the near limit
        Frames(1);
    }
    EXPECT_FLOAT_EQ(shower->DistanceCam, shower->MinDistance);
    EXPECT_NEAR(glm::distance(shower->transform().position(), target->transform().position()), shower->MinDistance, 0.01f);
    const glm::vec3 toTarget = glm::normalize(target->transform().position() - shower->transform().position());
    EXPECT_GT(glm::dot(shower->transform().forward(), toTarget), 0.999f) << "it faces the target";

    // The target jumps from x 5 to x -5 after the switch, so a camera that kept its old direction
    // would fail. Only the facing is checked; where the camera stands in this mode is left open.
    shower->CamType = CameraController::Fixed;
    target->transform().setPosition({-5, 0, 5});
    Frames(1);
    const glm::vec3 toMoved = glm::normalize(target->transform().position() - shower->transform().position());
    EXPECT_GT(glm::dot(shower->transform().forward(), toMoved), 0.999f);
}

TEST_F(LookCamerasTest, TheBlendNoticesComeOncePerBlend) {
    GameObject* view = GameObject::Create("View");
    view->AddComponent<Camera>();
    auto* brain = view->AddComponent<CameraBrain>();
    // The blend length sets the timing of the test: three frames must fall inside the half second,
    // and the full second run later must outlast it.
    brain->DefaultBlend = 0.5f;
    auto* check = view->AddComponent<CheckForCameraBlending>();
    int started = 0, finished = 0;
    // The handlers count a notice only if it carries this brain. They capture locals by reference
    // and are registered under this, so they have to be removed before the test body returns.
    CheckForCameraBlending::onCameraBlendStarted.Add(this, [&](CameraBrain* b) { started += b == brain; });
    CheckForCameraBlending::onCameraBlendFinished.Add(this, [&](CameraBrain* b) { finished += b == brain; });
    auto* first = GameObject::Create("First")->AddComponent<VirtualCamera>();
    Frames(3);
    EXPECT_EQ(started, 0) << "the first camera is a cut";
    EXPECT_EQ(check->brain, brain);
    // The newer camera takes over the view, and since one was already showing, the change is a
    // blend and not a cut.
    auto* second = GameObject::Create("Second")->AddComponent<VirtualCamera>();
    second->transform().setPosition({0, 0, 10});
    Frames(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 0);
    Engine::Get().RunSeconds(1);
    // The start count is read again after the blend has ended, to catch a notice repeated on later
    // frames.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    (void)first;
    // The events are static and outlive the test. A handler left behind would write to counters
    // that no longer exist.
    CheckForCameraBlending::onCameraBlendStarted.Remove(this);
    CheckForCameraBlending::onCameraBlendFinished.Remove(this);
}

}  // namespace
