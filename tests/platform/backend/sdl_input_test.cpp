// SDL events turned into the platform's input, without a window: the events are made by hand.

#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_input.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/ui_pointer.h"
#include "support/engine_fixture.h"

namespace {
// The same size goes to RawInput and to the Handle and Flush calls, so both agree when an SDL y is
// turned over: y 30 becomes 1080 - 30 = 1050.
const glm::ivec2 kWindow(1920, 1080);  // the reference size: canvas units are pixels

class SdlInputTest : public EngineTest {
protected:
    // RawInput and UIPointer are reached through static functions, so state from an earlier test
    // could reach this one. The engine fixture is set up first, then the pointer is reset and the
    // screen size given, before the test sends its first event.
    void SetUp() override {
        EngineTest::SetUp();
        UIPointer::Reset();
        RawInput::SetScreenSize(glm::vec2(kWindow));
    }
    // Sends one keyboard event through SdlInput, with the pointer unlocked. The event starts
    // zeroed, so fields not set here carry no stray values.
    void Key(SDL_Scancode sc, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = sc;
        input_.Handle(e, kWindow, false);
    }
    // SDL_Event is a union, so only the member that matches the type is filled. The relative
    // motion is always (4, -2), whatever x and y are, so a test must not expect the delta to
    // follow from two positions.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, bool locked = false) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.xrel = 4;
            e.motion.yrel = -2;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        input_.Handle(e, kWindow, locked);
    }
    // One object takes all the events of a test, because it carries state between them: a motion
    // given to Handle may wait here until Flush or a button release.
    SdlInput input_;
};
}  // namespace

TEST(SdlControlNamesTest, EveryMappedKeyIsOneTheBindingsKnow) {
    int mapped = 0;
    // Walks the whole scancode range, so a newly mapped key is checked without being listed here.
    // Scancodes without a name give an empty optional and are skipped.
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
        if (const auto name = KeyControlName(static_cast<SDL_Scancode>(sc))) {
            EXPECT_TRUE(RawInput::IsKeyName(*name)) << *name;
            ++mapped;
        }
    // A lower bound of 78 names: adding keys passes, while an emptied table, which would skip the
    // check inside the loop, fails.
    EXPECT_GE(mapped, 26 + 10 + 12 + 30);
    EXPECT_EQ(KeyControlName(SDL_SCANCODE_E), "e");
    EXPECT_EQ(KeyControlName(SDL_SCANCODE_0), "0");
    EXPECT_EQ(KeyControlName(SDL_SCANCODE_F12), "f12");
    EXPECT_EQ(KeyControlName(SDL_SCANCODE_LSHIFT), "leftShift");
    EXPECT_EQ(KeyControlName(SDL_SCANCODE_KP_7), "numpad7");

    EXPECT_EQ(GamepadButtonName(SDL_CONTROLLER_BUTTON_A), "buttonSouth");
    EXPECT_EQ(GamepadButtonName(SDL_CONTROLLER_BUTTON_Y), "buttonNorth");
    EXPECT_EQ(GamepadButtonName(SDL_CONTROLLER_BUTTON_BACK), "select");
    EXPECT_EQ(GamepadButtonName(SDL_CONTROLLER_BUTTON_DPAD_LEFT), "dpad/left");
    EXPECT_EQ(GamepadAxisName(SDL_CONTROLLER_AXIS_RIGHTY), "rightStick/y");
    EXPECT_EQ(GamepadAxisName(SDL_CONTROLLER_AXIS_TRIGGERLEFT), "leftTrigger");
    // Sticks: -1..1 with y up; triggers 0..1.
    EXPECT_FLOAT_EQ(GamepadAxisValue(SDL_CONTROLLER_AXIS_LEFTX, 32767), 1);
    // SDL's range is lopsided, yet both ends must land on full scale. Dividing by 32767 alone
    // would give about -1.00003 here, which this comparison rejects.
    EXPECT_FLOAT_EQ(GamepadAxisValue(SDL_CONTROLLER_AXIS_LEFTX, -32768), -1);
    EXPECT_FLOAT_EQ(GamepadAxisValue(SDL_CONTROLLER_AXIS_LEFTY, -32768), 1);
    EXPECT_FLOAT_EQ(GamepadAxisValue(SDL_CONTROLLER_AXIS_RIGHTY, 32767), -1);
    EXPECT_FLOAT_EQ(GamepadAxisValue(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), 1);
    EXPECT_FLOAT_EQ(GamepadAxisValue(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), 0);
}

TEST_F(SdlInputTest, KeysHeldAndReleasedRepeatsIgnored) {
    Key(SDL_SCANCODE_W, true);
    EXPECT_TRUE(RawInput::PressedThisFrame("w"));
    // Ends the frame of the first press. Without it PressedThisFrame would still be true from that
    // press, and the repeat could not be told apart.
    Frames(1);
    Key(SDL_SCANCODE_W, true, /*repeat=*/true);
    EXPECT_FALSE(RawInput::PressedThisFrame("w"));
    EXPECT_TRUE(RawInput::Held("w"));
    Key(SDL_SCANCODE_W, false);
    EXPECT_TRUE(RawInput::ReleasedThisFrame("w"));
    Key(SDL_SCANCODE_UNKNOWN, true);  // unnamed keys are dropped
    EXPECT_TRUE(RawInput::HeldControls().empty());

    Key(SDL_SCANCODE_A, true);
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    // One call must let go of both the key and the mouse button, though no release event arrives
    // for either.
    input_.ReleaseAll();
    EXPECT_TRUE(RawInput::HeldControls().empty());
}

TEST_F(SdlInputTest, TheMouseMovesUpwardsAndClicksTheWidgetUnderIt) {
    Mouse(SDL_MOUSEMOTION, 100, 30);
    EXPECT_EQ(RawInput::mouseDelta(), glm::vec2(4, 2));  // SDL's y grows down, ours up
    EXPECT_EQ(RawInput::mousePosition(), glm::vec2(100, 1080 - 30));

    GameObject* top = GameObject::Create("Canvas");
    top->AddComponent<Canvas>();
    Button* button = GameObject::Create("Ok", &top->transform())->AddComponent<Button>();
    // With anchors and pivot at zero the button covers x 0 to 200 and y 0 to 100, counted upwards.
    // SDL y 1050 is 30 up and hits it; SDL y 50 is 1030 up and misses.
    button->anchorMin = button->anchorMax = button->pivot = glm::vec2(0);
    button->sizeDelta = {200, 100};  // the bottom-left corner of the window
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 1050);
    Mouse(SDL_MOUSEBUTTONUP, 50, 1050);
    EXPECT_EQ(clicks, 1);
    // A click that lands on a widget is still seen as a control by RawInput.
    EXPECT_TRUE(RawInput::ReleasedThisFrame("leftButton"));
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);  // top-left: not the button
    Mouse(SDL_MOUSEBUTTONUP, 50, 50);
    EXPECT_EQ(clicks, 1);
    // Locked (first-person look): the pointer does not touch the widgets.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 1050, SDL_BUTTON_LEFT, true);
    Mouse(SDL_MOUSEBUTTONUP, 50, 1050, SDL_BUTTON_LEFT, true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, AnOpenListOrAFieldTakesTheKeysItUses) {
    GameObject* top = GameObject::Create("Canvas");
    top->AddComponent<Canvas>();
    Dropdown* dd = GameObject::Create("List", &top->transform())->AddComponent<Dropdown>();
    dd->anchorMin = dd->anchorMax = dd->pivot = glm::vec2(0);
    dd->anchoredPosition = {0, 500};
    dd->sizeDelta = {200, 40};
    dd->AddOptions({"a", "b"});
    // The list spans y 500 to 540 counted upwards, so this SDL y, 570, is 510 up and falls inside
    // it.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 1080 - 510);
    Mouse(SDL_MOUSEBUTTONUP, 10, 1080 - 510);
    // Stops the test if the list did not open, since the escape checks below only mean something
    // with an open list.
    ASSERT_EQ(UIPointer::openDropdown(), dd);
    Key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_EQ(UIPointer::openDropdown(), nullptr);
    EXPECT_FALSE(RawInput::Held("escape"));  // the game's pause key was not heard
    // The release belongs to a press the list took, so it is withheld too; the game would
    // otherwise hear a release without its press.
    Key(SDL_SCANCODE_ESCAPE, false);
    EXPECT_FALSE(RawInput::ReleasedThisFrame("escape"));
    // With the list closed, the same key reaches the game again.
    Key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_TRUE(RawInput::Held("escape"));
}

TEST_F(SdlInputTest, ASliderFollowsTheLastMotionOfEachBatch) {
    GameObject* top = GameObject::Create("Canvas");
    top->AddComponent<Canvas>();
    Slider* slider = GameObject::Create("Volume", &top->transform())->AddComponent<Slider>();
    slider->anchorMin = slider->anchorMax = slider->pivot = glm::vec2(0);
    // The track starts at x 0 and is 1000 wide, so the value is x / 1000: 100 gives 0.1 and 500
    // gives 0.5.
    slider->sizeDelta = {1000, 40};  // along the bottom of the window
    int changes = 0;
    slider->onValueChanged.AddListener([&](float) { ++changes; });
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 1060);
    EXPECT_NEAR(slider->value(), 0.1f, 1e-4);
    // Forty motions arrive, but Handle only keeps the latest. Applying each at once would make the
    // count of changes below 41 instead of 2.
    for (int x = 110; x <= 500; x += 10) Mouse(SDL_MOUSEMOTION, x, 1060);
    EXPECT_NEAR(slider->value(), 0.1f, 1e-4);  // not yet: the batch is not over
    input_.Flush(kWindow);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
    EXPECT_EQ(changes, 2);  // one for the press, one for the whole drag
    Mouse(SDL_MOUSEMOTION, 700, 1060);
    // No Flush comes before this release, so Handle itself must apply the waiting motion to 700
    // before it ends the drag.
    Mouse(SDL_MOUSEBUTTONUP, 700, 1060);  // the release first takes the last motion
    EXPECT_NEAR(slider->value(), 0.7f, 1e-4);
}
