/*
 * Feeds device events by hand and checks what the polling queries and the device-change notices
 * make of them. A test feeds events and runs a frame; a Sampler component asks the queries from
 * its Update during that frame, and the expectations read its lists afterwards. Sampling inside
 * the frame matters because motion and fresh presses belong to a single frame.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "input_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"

namespace {
class InputQueriesTest : public InputTest {};

// Samples the engine-style queries from Update, as game code does.
class Sampler : public Component {
public:
    std::vector<glm::vec3> axes;  // Mouse X, Mouse Y, Mouse ScrollWheel per frame
    std::vector<std::string> keys;

protected:
    void Update() override {
        axes.emplace_back(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), Input::GetAxis("Mouse ScrollWheel"));
        // The order of these checks fixes the order of the entries within a frame, which the
        // expected list relies on.
        if (Input::GetKeyDown("F1")) keys.push_back("F1 down");
        if (Input::GetKey("t")) keys.push_back("t held");
        if (Input::GetKeyUp("t")) keys.push_back("t up");
        if (Input::GetKeyDown("left shift")) keys.push_back("left shift down");
        if (Input::GetMouseButtonDown(1)) keys.push_back("right button down");
        if (Input::anyKeyDown()) keys.push_back("any down");
    }
};

TEST_F(InputQueriesTest, MouseAxesFollowThisFramesMotion) {
    auto* s = GameObject::Create("Sampler", nullptr)->AddComponent<Sampler>();
    Feed(Kind::MouseMove, "position", 10, -4);
    Feed(Kind::MouseMove, "position", 5, 0);
    Frame();
    Frame();  // no motion
    Feed(Kind::MouseScroll, "", 0, -2);
    Frame();
    ASSERT_EQ(s->axes.size(), 3u);
    // Both moves of the frame add up before scaling by a tenth: (10 + 5) * 0.1 = 1.5, and -4 * 0.1
    // = -0.4.
    EXPECT_FLOAT_EQ(s->axes[0].x, 1.5f);
    EXPECT_FLOAT_EQ(s->axes[0].y, -0.4f);
    EXPECT_EQ(s->axes[1], glm::vec3(0));
    EXPECT_FLOAT_EQ(s->axes[2].z, -0.2f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0);  // the frame's motion is gone after it
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_TRUE(Log::Contains("no axis named 'Horizontal'"));
}

TEST_F(InputQueriesTest, KeysAndButtonsByEngineNames) {
    auto* s = GameObject::Create("Sampler", nullptr)->AddComponent<Sampler>();
    KeyDown("f1");
    KeyDown("t");
    Frame();
    KeyUp("f1");
    Frame();
    KeyUp("t");
    KeyDown("leftShift");
    Feed(Kind::MouseButtonDown, "rightButton");
    Frame();
    // Frame one gives the first three entries. Frame two gives only "t held", since releasing F1
    // is no new press. The last four come from frame three.
    EXPECT_EQ(s->keys, (std::vector<std::string>{"F1 down", "t held", "any down", "t held", "t up",
                                                  "left shift down", "right button down", "any down"}));
    // Left shift and the right button were not released, so they still count as held after the
    // frame.
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey("hyperspace"));
    EXPECT_TRUE(Log::Contains("no key named 'hyperspace'"));
}

TEST_F(InputQueriesTest, MousePositionHasItsOriginBottomLeft) {
    RawInput::SetScreenSize({800, 600});
    RawInput::SetMousePosition({0, 0});
    Feed(Kind::MouseMove, "position", 200, 450);  // right and up
    Frame();
    EXPECT_EQ(Input::mousePosition(), glm::vec3(200, 450, 0));
    // Read without a frame in between, so feeding alone moves the pointer: 200 + 1000 is cut to
    // 800 and 450 + 1000 to 600.
    Feed(Kind::MouseMove, "position", 1000, 1000);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(800, 600, 0));  // held to the screen
}

TEST_F(InputQueriesTest, DeviceChangeIsNoticedBetweenKeyboardMouseAndGamepad) {
    std::vector<std::string> changes;
    // The listener writes to a local vector. The guard is declared after it and so destroyed
    // first, which unsubscribes even when the test ends early.
    struct Unsubscribe {
        const void* owner;
        ~Unsubscribe() { InputSystem::RemoveDeviceChangedListeners(owner); }
    } guard{this};
    InputSystem::AddDeviceChangedListener(this, [&](const std::string& d) { changes.push_back(d); });
    KeyDown("w");
    Frame();
    Feed(Kind::MouseMove, "position", 1, 0);  // keyboard to mouse is the same class
    Frame();
    Feed(Kind::GamepadButtonDown, "buttonSouth");
    Frame();
    EXPECT_TRUE(InputSystem::gamepadInUse());
    // More input from the device already in use adds no second "Gamepad" entry.
    Feed(Kind::GamepadAxis, "leftStick/x", 0.7f);
    Frame();
    Feed(Kind::MouseMove, "position", 1, 0);
    Frame();
    EXPECT_EQ(changes, (std::vector<std::string>{"Gamepad", "Mouse"}));
    EXPECT_EQ(InputSystem::lastDevice(), "Mouse");
    InputSystem::RemoveDeviceChangedListeners(this);
    Feed(Kind::GamepadButtonDown, "buttonEast");
    Frame();
    EXPECT_EQ(changes.size(), 2u);
}
}  // namespace
