/*
 * Drives a spawned player with fed key, mouse and scroll events and checks where the body, the
 * look and the camera end up. Each test feeds input, runs frames so that it takes effect, and then
 * reads the feet's position, the body's velocity or the look's angles. Yaw belongs to the player's
 * body and pitch to the look's own transform, so the facing tests set and read the two separately.
 * Distances and speeds are compared with a tolerance, since the movement comes out of physics
 * steps.
 */
#include "game/player/first_person_movement.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "game/player/head_bob.h"
#include "game/player/player_pos_setter.h"
#include "game/player/zoom.h"
#include "platform/physics/rigidbody.h"
#include "player_scene.h"

namespace {

class FirstPersonMovementTest : public PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        SpawnPlayer();
    }
    // A key stays down until Release feeds its KeyUp, so a held key goes on moving the player
    // through whatever the test does next.
    static void Hold(const std::vector<std::string>& keys) {
        for (const auto& k : keys) Feed(Kind::KeyDown, k);
    }
    static void Release(const std::vector<std::string>& keys) {
        for (const auto& k : keys) Feed(Kind::KeyUp, k);
    }
};

// One walk to measure: the keys held, whether running is allowed, and the expected velocity along
// +z and +x in metres per second, negative for backwards.
struct SpeedCase {
    const char* name;
    std::vector<std::string> keys;
    bool canRun;
    float forward;
    float sideways;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface rather than TestWithParam, which would bring in a second Test base.
class FirstPersonSpeedTest : public FirstPersonMovementTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FirstPersonSpeedTest, MovesAboutSpeedTimesTime) {
    const SpeedCase& c = GetParam();
    movement->canRun = c.canRun;
    const float startX = Feet().x;
    Hold(c.keys);
    // Lets the body get up to speed, so that the 2 s measured next are steady motion.
    Seconds(0.5);
    const glm::vec3 from = Feet();
    Seconds(2.0);
    // Walking covers 5 x 2 = 10 m and running 18 m. On the diagonal each axis gets 5 / 1.414 =
    // 3.54 m/s, about 7.07 m, so the combined speed is still 5.
    EXPECT_NEAR(Feet().z - from.z, c.forward * 2.0f, 0.3f);
    EXPECT_NEAR(Feet().x - from.x, c.sideways * 2.0f, 0.3f);
    // 5.5 lies between the walking speed of 5 and the running speed of 9, so the expected speed
    // also tells whether the case should count as running.
    EXPECT_EQ(movement->IsRunning, c.canRun && c.forward > 5.5f);
    if (c.sideways == 0) {
        EXPECT_NEAR(Feet().x, startX, 0.05f);
    }
    EXPECT_TRUE(probe->isGrounded);
}

// The case names become part of the test names, where GoogleTest accepts letters, digits and
// underscores, hence no spaces in them.
INSTANTIATE_TEST_SUITE_P(Cases, FirstPersonSpeedTest,
                         ::testing::Values(SpeedCase{"walking", {"w"}, true, 5, 0},
                                           SpeedCase{"running", {"w", "leftShift"}, true, 9, 0},
                                           SpeedCase{"running_not_allowed", {"w", "leftShift"}, false, 5, 0},
                                           SpeedCase{"backwards", {"s"}, true, -5, 0},
                                           SpeedCase{"diagonal_is_no_faster", {"w", "d"}, true, 5 / std::sqrt(2.0f),
                                                     5 / std::sqrt(2.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonMovementTest, ReleasingRunGoesBackToWalkingAndStoppingStops) {
    Hold({"w", "leftShift"});
    Seconds(0.5);
    EXPECT_TRUE(movement->IsRunning);
    Release({"leftShift"});
    Seconds(0.2);
    EXPECT_FALSE(movement->IsRunning);
    EXPECT_NEAR(body->velocity().z, 5.0f, 0.05f);
    Release({"w"});
    Seconds(0.2);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f);
}

TEST_F(FirstPersonMovementTest, WalksWhereTheBodyFaces) {
    // A quarter turn right with the mouse, then forward: along +x.
    Feed(Kind::MouseMove, "", 900, 0);
    // 900 pixels at 0.1 degrees each make the 90 degrees.
    Frame();
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-3f);
    Hold({"w"});
    Seconds(1.0);
    EXPECT_NEAR(body->velocity().x, 5.0f, 0.05f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 0.05f);
    EXPECT_GT(Feet().x, 4.0f);
}

TEST_F(FirstPersonMovementTest, JumpLeavesTheGroundAndLandsAndDoesNothingInTheAir) {
    int jumps = 0;
    // The handler refers to a local counter, so it is removed under the same key before the test
    // ends.
    movement->Jumped.Add(this, [&jumps] { ++jumps; });
    Feed(Kind::KeyDown, "space");
    Frame();
    Feed(Kind::KeyUp, "space");
    EXPECT_EQ(jumps, 1);
    float apex = 0;
    bool pressedInAir = false;
    for (int i = 0; i < 120; ++i) {
        if (i == 10) {
            // Guards the test itself: if the player were on the ground at frame 10, the second
            // press would be a proper jump and the count below would mean nothing.
            ASSERT_FALSE(probe->isGrounded);
            Feed(Kind::KeyDown, "space");  // in the air: nothing
            pressedInAir = true;
        }
        if (i == 11) Feed(Kind::KeyUp, "space");
        Frame();
        apex = std::max(apex, Feet().y);
    }
    EXPECT_TRUE(pressedInAir);
    EXPECT_EQ(jumps, 1);
    // 100 x jumpStrength 2 = 200 N on the 1 kg body for one 0.02 s step: about 4 m/s, 0.8 m.
    EXPECT_GT(apex, 0.6f);
    // 4 m/s carries a body up 4 x 4 / (2 x 9.81) = 0.82 m. A second push in the air would lift it
    // past this bound.
    EXPECT_LT(apex, 0.9f);
    EXPECT_TRUE(probe->isGrounded);
    EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
    movement->Jumped.Remove(this);
}

TEST_F(FirstPersonMovementTest, LookTurnsTheBodyAndPitchStopsAtTheLimit) {
    // The settings' default sensitivity (15) turns 0.1 degrees per pixel.
    Feed(Kind::MouseMove, "", 400, 200);
    Frame();
    EXPECT_NEAR(look->rotation.x, 40.0f, 1e-3f);
    EXPECT_NEAR(look->rotation.y, 20.0f, 1e-3f);
    EXPECT_NEAR(player->transform().eulerAngles().y, 40.0f, 1e-2f);
    EXPECT_GT(look->transform().forward().y, 0.0f) << "mouse up looks up";

    // A million pixels would be 100000 degrees in one frame, so the limit has to hold for a single
    // huge step as well as for slow motion, in both directions.
    for (float dy : {1e6f, -1e6f}) {
        Feed(Kind::MouseMove, "", 0, dy);
        Frame();
        EXPECT_FLOAT_EQ(std::abs(look->rotation.y), 88.0f);
        EXPECT_NEAR(std::abs(look->transform().forward().y), std::sin(glm::radians(88.0f)), 1e-3f);
        EXPECT_LT(std::abs(look->transform().forward().y), 1.0f) << "never over the top";
    }
}

// The same hand motion, spread over the frames of half a second or all in one frame, turns the view
// the same whatever the frame rate.
TEST_F(FirstPersonMovementTest, LookTurnsTheSameAtAnyFrameRate) {
    for (const bool oneBurst : {false, true})
        for (const int fps : {30, 60, 120}) {
            SCOPED_TRACE(std::to_string(fps) + " fps" + (oneBurst ? ", one burst" : ", spread"));
            // Both transforms go back to no rotation, and the frame that follows lets the look
            // take that over. Otherwise each round would start from the 30 degrees the last one
            // left.
            body->Teleport(Feet(), glm::quat(1, 0, 0, 0));
            look->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
            Frame();
            const int frames = oneBurst ? 1 : fps / 2;
            for (int i = 0; i < frames; ++i) {
                // Whatever the split, the sum is 300 pixels across and -100 up, which is 30 and
                // -10 degrees. At 30 fps spread out, that is 15 frames of 20 pixels across each.
                Feed(Kind::MouseMove, "", 300.0f / frames, -100.0f / frames);
                Engine::Get().Frame(1.0 / fps);
            }
            // This frame brings no mouse motion, so a view that went on turning by itself would
            // miss the expected angles.
            Engine::Get().Frame(1.0 / fps);
            EXPECT_NEAR(player->transform().eulerAngles().y, 30.0f, 1e-2f);
            EXPECT_NEAR(look->rotation.y, -10.0f, 1e-3f);
            EXPECT_LT(look->transform().forward().y, 0.0f) << "mouse down looks down";
        }
}

// A facing given from outside (a load, a respawn, a teleport, the template's own rotation) is where
// the look goes on from, not thrown away on the next frame.
TEST_F(FirstPersonMovementTest, APlacedFacingSurvivesTheNextFrames) {
    const glm::quat facingWest = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
    // Measures the yaw from +z towards +x in the range -180 to 180, so facing west reads as -90
    // and not as 270.
    const auto yawOf = [](const GameObject* go) {
        const glm::vec3 f = go->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    };
    Feed(Kind::MouseMove, "", 200, 0);  // the look has turned on its own first
    Frame();
    // The look must hold an angle of its own, here 200 pixels x 0.1 = 20 degrees, or the test
    // could not tell a kept placement from one overwritten by it.
    ASSERT_NEAR(yawOf(player), 20.0f, 1e-2f);

    body->Teleport({0, 0.02f, 0}, facingWest);
    Seconds(0.5);
    EXPECT_NEAR(yawOf(player), -90.0f, 1e-2f) << "teleported";
    Feed(Kind::MouseMove, "", 100, 0);
    Frame();
    EXPECT_NEAR(yawOf(player), -80.0f, 1e-2f) << "the mouse turns on from the placed facing";

    // The same rule for a facing set through the transforms instead of the body. The pitch turns
    // about -x, which makes a positive angle look up, matching the sign of rotation.y.
    player->transform().setRotation(glm::angleAxis(glm::radians(135.0f), glm::vec3(0, 1, 0)));
    look->transform().setLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(-1, 0, 0)));
    Seconds(0.5);
    EXPECT_NEAR(yawOf(player), 135.0f, 1e-2f) << "turned by its transform";
    EXPECT_NEAR(look->rotation.y, 30.0f, 1e-2f) << "the holder's pitch is kept too";

    // The placement happens while looking is locked, so it has to be picked up at the unlock and
    // not replaced by the angle from before.
    movement->LockPlayer(true);
    body->Teleport({0, 0.02f, 0}, facingWest);
    Seconds(0.2);
    movement->LockPlayer(false);
    Seconds(0.2);
    EXPECT_NEAR(yawOf(player), -90.0f, 1e-2f) << "placed while locked";

    GameObject* second = Templates::Instantiate(PlayerTemplate::kName, {5, 0.02f, 0}, facingWest);
    Seconds(0.5);
    EXPECT_NEAR(yawOf(second), -90.0f, 1e-2f) << "a new player starts from its own facing";
}

TEST_F(FirstPersonMovementTest, LockedPlayerNeitherMovesNorLooksNorFalls) {
    // Starts 3 m up and locks in the middle of the fall, so the hold has to stop gravity as well
    // as the keys.
    body->Teleport({0, 3, 0}, glm::quat(1, 0, 0, 0));
    Seconds(0.2);
    movement->LockPlayer(true);
    EXPECT_TRUE(movement->IsLockMovement());
    EXPECT_TRUE(look->isLock);
    const glm::vec3 held = Feet();
    Hold({"w"});
    Feed(Kind::MouseMove, "", 400, 200);
    Seconds(1.0);
    EXPECT_NEAR(glm::distance(Feet(), held), 0.0f, 1e-4f);
    // The 400 pixels fed while locked are dropped, not saved up for the unlock.
    EXPECT_FLOAT_EQ(look->rotation.x, 0.0f);
    movement->LockPlayer(nullptr);  // the tablet variant: no tablet frees the player
    Seconds(1.5);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f) << "falls again";
    // W was pressed during the lock and has not been released, so walking begins with the unlock.
    EXPECT_GT(Feet().z, 2.0f) << "and walks";
}

TEST_F(FirstPersonMovementTest, PlayerOnTheHubAndItsTransformAnnounced) {
    EXPECT_EQ(EventManager::PlayerEvents.Player.get(), player);
    Transform* announced = nullptr;
    EventManager::PlayerEvents.MyTransform.Add(this, [&announced](Transform* t) { announced = t; });
    GameObject* second = Templates::Instantiate(PlayerTemplate::kName, {5, 0.02f, 0});
    Frame();
    // The newest player takes over the hub from the first one.
    EXPECT_EQ(EventManager::PlayerEvents.Player.get(), second);
    EXPECT_EQ(announced, &second->transform());
    EventManager::PlayerEvents.MyTransform.Remove(this);
    Destroy(second);
    Frame();
    // After the second player is destroyed the hub reads null; it does not go back to the first,
    // which still exists.
    EXPECT_EQ(EventManager::PlayerEvents.Player.get(), nullptr) << "never a dangling player";
}

TEST_F(FirstPersonMovementTest, ZoomStaysBetweenItsLimits) {
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    Zoom* zoom = cam->gameObject()->GetComponent<Zoom>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_FLOAT_EQ(zoom->defaultFOV, 60.0f);
    Feed(Kind::MouseScroll, "", 0, 10);
    Frame();
    // The view runs from 60 degrees at zoom 0 to 15 at zoom 1, so half way is 60 - 0.5 x 45 =
    // 37.5.
    EXPECT_NEAR(zoom->currentZoom, 0.5f, 1e-5f);
    EXPECT_NEAR(cam->fieldOfView, 37.5f, 1e-3f);
    Feed(Kind::MouseScroll, "", 0, 100);
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 15.0f);
    Feed(Kind::MouseScroll, "", 0, -1000);
    Frame();
    // A scroll far past the end must leave the zoom at 0 and not at some large negative value that
    // later scrolling would have to work off.
    EXPECT_FLOAT_EQ(zoom->currentZoom, 0.0f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.0f);
}

TEST_F(FirstPersonMovementTest, HeadBobRocksTheCameraOnlyAtWalkingSpeed) {
    Transform& cam = Camera::main()->transform();
    const glm::vec3 rest = cam.localPosition();
    movement->speed = 2;  // under the bob's toggle speed of 3
    Hold({"w"});
    Seconds(1.0);
    EXPECT_LT(glm::distance(cam.localPosition(), rest), 1e-4f);
    movement->speed = 5;
    // Keeps the largest offset over a second's worth of frames, because a bobbing camera passes
    // close to its rest position and a single sample could catch it there.
    float most = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        most = std::max(most, glm::distance(cam.localPosition(), rest));
    }
    EXPECT_GT(most, 0.005f);
    EXPECT_LT(most, 1.0f) << "near the head";
    // Still looking where the holder looks.
    EXPECT_GT(glm::dot(cam.forward(), look->transform().forward()), 0.999f);
    Release({"w"});
    Seconds(8.0);
    EXPECT_LT(glm::distance(cam.localPosition(), rest), 0.01f) << "eases back at rest";
}

TEST_F(FirstPersonMovementTest, HeadBobSwaysAsFarAtAnyFrameRate) {
    Transform& cam = Camera::main()->transform();
    const glm::vec3 rest = cam.localPosition();
    // Walks for 2 s at the given frame rate and returns the largest camera offset. It then waits
    // until the camera is back at rest, so that the next rate starts from the same state.
    const auto sway = [&](int fps) {
        Hold({"w"});
        float most = 0;
        for (int i = 0; i < 2 * fps; ++i) {
            Engine::Get().Frame(1.0 / fps);
            // Skips the first half second, while the walk and the bob are still building up.
            if (i >= fps / 2) most = std::max(most, glm::distance(cam.localPosition(), rest));
        }
        Release({"w"});
        Seconds(10.0);
        EXPECT_LT(glm::distance(cam.localPosition(), rest), 0.01f) << fps << " fps: back at rest";
        return most;
    };
    const float at60 = sway(60);
    EXPECT_GT(at60, 0.005f);
    // The 15 percent allows for the frames of different rates catching the sway at different
    // points near its peak.
    for (const int fps : {30, 120}) EXPECT_NEAR(sway(fps), at60, at60 * 0.15f) << fps << " fps";
}

TEST_F(FirstPersonMovementTest, PosSetterTriggerMovesAndStopsThePlayer) {
    GameObject* target = GameObject::Create("Respawn");
    target->transform().SetPositionAndRotation({30, 0.02f, 30}, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    // The zone spans z 3.5 to 4.5 across the player's path along +z.
    GameObject* zone = Box("Fence", {0, 1, 4}, {6, 2, 1}, 0, true);
    auto* setter = zone->AddComponent<PlayerPosSetter>();
    setter->newPos = target;
    Hold({"w"});
    // Walking along +z does not change x, so passing 20 can only come from being moved to the
    // target at x 30.
    for (int i = 0; i < 120 && Feet().x < 20; ++i) Frame();
    Release({"w"});
    Frame();
    EXPECT_NEAR(Feet().x, 30.0f, 0.1f);
    EXPECT_NEAR(Feet().z, 30.0f, 0.2f);
    Seconds(0.3);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f) << "stopped, not carried on";

    // With no target it says so and leaves the player alone.
    setter->newPos = nullptr;
    const glm::vec3 before = Feet();
    // Called directly, since the player now stands far from the zone and would not enter it.
    setter->SetPos(player);
    EXPECT_EQ(Feet(), before);
    EXPECT_TRUE(Log::Contains("no target to move the player to"));
}

}  // namespace
