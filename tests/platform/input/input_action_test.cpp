/*
 * Checks how raw input becomes actions. The tests feed device events, step a frame and compare the
 * action's phase, its value and the callbacks it made. A Recorder turns each callback into a line
 * such as "started 1,0 <Keyboard>/space Keyboard", so one comparison covers order, value, control
 * and device. Fed events take effect at the next frame, whereas disabling an action cancels it at
 * once. Later tests cover switching maps, removing listeners and resetting the engine.
 */
#include "platform/input/input_action.h"

#include <gtest/gtest.h>

#include "input_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/player_input.h"

namespace {
// W and Escape are bound in both maps on purpose: the switching tests need a control that means
// something on either side of the switch.
const char* kActions = R"({"maps": [
  {"name": "Player", "actions": [
    {"name": "Jump", "type": "Button", "bindings": [
      {"path": "<Keyboard>/space"}, {"path": "<Mouse>/rightButton"},
      {"path": "<Gamepad>/buttonSouth"}, {"path": "<Gamepad>/rightTrigger"}]},
    {"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [
      {"composite": "2DVector", "name": "WASD", "parts": {"up": "<Keyboard>/w", "down": "<Keyboard>/s",
                                                         "left": "<Keyboard>/a", "right": "<Keyboard>/d"}},
      {"path": "<Gamepad>/leftStick"}]},
    {"name": "Look", "type": "Value", "valueType": "Vector2", "bindings": [{"path": "<Mouse>/delta"}]},
    {"name": "Escape", "type": "Button", "bindings": [{"path": "<Keyboard>/escape"}]}]},
  {"name": "Car", "actions": [
    {"name": "Gas", "type": "Value", "bindings": [{"path": "<Keyboard>/w"}, {"path": "<Gamepad>/rightTrigger"}]},
    {"name": "Steering", "type": "Value", "bindings": [
      {"composite": "1DAxis", "parts": {"negative": "<Keyboard>/a", "positive": "<Keyboard>/d"}}]},
    {"name": "Escape", "type": "Button", "bindings": [{"path": "<Keyboard>/escape"}]}]}
]})";

class InputActionTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        asset = Asset(kActions);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // asset without checking it.
        ASSERT_TRUE(asset);
        // Only Player is on at the start; a test that needs Car switches it on itself.
        asset->FindActionMap("Player")->Enable();
    }
    // The result is dereferenced unchecked, so the path must name an action in the JSON above.
    InputAction& Action(const char* path) { return *asset->FindAction(path); }
    // Declared before the recorder and so destroyed after it, which keeps the actions alive for as
    // long as the recorder attached to them.
    std::unique_ptr<InputActionAsset> asset;
    Recorder rec;
};

// Reads the jump action from Update, to show the callbacks came first.
class JumpWatcher : public Component {
public:
    InputAction* jump = nullptr;
    // Points at the test's own counter, so Update can note the value it has at that very moment.
    const int* callbacks = nullptr;
    // Stays -1 if Update does not see the press; 0 would mean that it ran ahead of the callback.
    int callbacksSeenInUpdate = -1;
    bool pressedInUpdate = false;

protected:
    void Update() override {
        if (jump->WasPressedThisFrame()) {
            pressedInUpdate = true;
            callbacksSeenInUpdate = *callbacks;
        }
    }
};

struct ButtonCase {
    const char* name;
    // Whole events, not just control names, because a trigger is pressed and released by two
    // values of the same axis.
    InputEvent press, release;
    const char* control;
    const char* device;
};

TEST_F(InputActionTest, ButtonPressStartsPerformsAndReleaseCancelsWithItsControlAndDevice) {
    const ButtonCase cases[] = {
        {"key", {Kind::KeyDown, "space"}, {Kind::KeyUp, "space"}, "<Keyboard>/space", "Keyboard"},
        {"mouse", {Kind::MouseButtonDown, "rightButton"}, {Kind::MouseButtonUp, "rightButton"},
         "<Mouse>/rightButton", "Mouse"},
        {"pad button", {Kind::GamepadButtonDown, "buttonSouth"}, {Kind::GamepadButtonUp, "buttonSouth"},
         "<Gamepad>/buttonSouth", "Gamepad"},
        {"trigger", {Kind::GamepadAxis, "rightTrigger", 0.9f}, {Kind::GamepadAxis, "rightTrigger", 0.1f},
         "<Gamepad>/rightTrigger", "Gamepad"},
    };
    InputAction& jump = Action("Player/Jump");
    rec.Attach(jump);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same control and device are expected on all three callbacks, the cancel included.
        const std::string tail = std::string(" ") + c.control + " " + c.device;
        // A trigger reports its analogue value even to a button action, while a real button
        // reports 1.
        const std::string value = c.press.kind == Kind::GamepadAxis ? "0.9,0" : "1,0";
        RawInput::Feed(c.press);
        Frame();
        // Take hands over the lines and empties the recorder, so each check sees only what came
        // since the last one.
        EXPECT_EQ(rec.Take(), (std::vector<std::string>{"started " + value + tail, "performed " + value + tail}));
        EXPECT_TRUE(jump.IsPressed());
        EXPECT_TRUE(jump.WasPressedThisFrame());
        EXPECT_EQ(jump.phase(), InputActionPhase::Performed);
        Frame();  // held: nothing new
        EXPECT_TRUE(rec.Take().empty());
        EXPECT_FALSE(jump.WasPressedThisFrame());
        RawInput::Feed(c.release);
        Frame();
        // A trigger's cancel carries the value that fell below the press point, 0.1, and not zero.
        const std::string released = c.release.kind == Kind::GamepadAxis ? "0.1,0" : "0,0";
        EXPECT_EQ(rec.Take(), std::vector<std::string>{"canceled " + released + tail});
        EXPECT_TRUE(jump.WasReleasedThisFrame());
        EXPECT_FALSE(jump.IsPressed());
        EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
    }
}

TEST_F(InputActionTest, CallbacksRunBeforeTheFramesUpdate) {
    InputAction& jump = Action("Player/Jump");
    int callbacks = 0;
    jump.performed.Add(this, [&](const InputActionCallbackContext&) { ++callbacks; });
    auto* watcher = GameObject::Create("Watcher", nullptr)->AddComponent<JumpWatcher>();
    watcher->jump = &jump;
    watcher->callbacks = &callbacks;
    KeyDown("space");
    Frame();
    EXPECT_TRUE(watcher->pressedInUpdate);
    EXPECT_EQ(watcher->callbacksSeenInUpdate, 1);
}

TEST_F(InputActionTest, ButtonWithTwoControlsCancelsOnlyWhenBothAreReleased) {
    InputAction& jump = Action("Player/Jump");
    rec.Attach(jump);
    KeyDown("space");
    Frame();
    // Space is still held, so the action is already performed and this second control starts
    // nothing.
    Feed(Kind::GamepadButtonDown, "buttonSouth");
    Frame();
    KeyUp("space");
    Frame();
    EXPECT_EQ(rec.Take().size(), 2u);  // started, performed; the second control and first release are silent
    EXPECT_TRUE(jump.IsPressed());
    Feed(Kind::GamepadButtonUp, "buttonSouth");
    Frame();
    // The cancel names the control let go last, not the one that started the action.
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"canceled 0,0 <Gamepad>/buttonSouth Gamepad"});
}

TEST_F(InputActionTest, CompositeGivesNormalisedDiagonals) {
    struct Case {
        std::vector<const char*> keys;
        glm::vec2 expected;
    };
    // Each part of a diagonal of length 1: the square root of 0.5 is about 0.707.
    const float d = std::sqrt(0.5f);
    // Opposite keys cancel out before the length is evened: W, S and A together give a full
    // (-1,0), not a shortened one.
    const Case cases[] = {
        {{"w"}, {0, 1}},         {{"d"}, {1, 0}},          {{"w", "d"}, {d, d}},
        {{"s", "a"}, {-d, -d}},  {{"w", "s"}, {0, 0}},     {{"w", "s", "a"}, {-1, 0}},
    };
    InputAction& move = Action("Player/Move");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        for (const char* k : c.keys) KeyDown(k);
        Frame();
        const glm::vec2 v = move.ReadValue<glm::vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-6f);
        // Reading a vector action as a float gives its length, so a diagonal reads 1.
        EXPECT_NEAR(move.ReadValue<float>(), glm::length(c.expected), 1e-6f);
        // W with S adds up to zero, so the action counts as waiting although two keys are held.
        EXPECT_EQ(move.phase(), glm::length(c.expected) > 0 ? InputActionPhase::Performed : InputActionPhase::Waiting);
        for (const char* k : c.keys) KeyUp(k);
        Frame();
        // Back at zero before the next case, so no key carries over.
        EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0));
    }
}

TEST_F(InputActionTest, ValueActionPerformsOnEachChangeAndCancelsWithZero) {
    InputAction& move = Action("Player/Move");
    rec.Attach(move);
    KeyDown("w");
    Frame();
    Frame();  // unchanged: no callback
    KeyDown("d");
    Frame();
    // Both keys go up within one frame, so the value drops from the diagonal straight to zero and
    // D alone is not reported.
    KeyUp("w");
    KeyUp("d");
    Frame();
    // W stays the reported control throughout, even where D made the change.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{
                              "started 0,1 <Keyboard>/w Keyboard", "performed 0,1 <Keyboard>/w Keyboard",
                              "performed 0.707,0.707 <Keyboard>/w Keyboard", "canceled 0,0 <Keyboard>/w Keyboard"}));

    // A stick inside its dead zone does nothing; past it, the stick drives the action.
    Feed(Kind::GamepadAxis, "leftStick/x", 0.1f);
    Frame();
    EXPECT_TRUE(rec.Take().empty());
    Feed(Kind::GamepadAxis, "leftStick/x", 0.6f);
    Frame();
    // Past the dead zone the stick's value is passed on as it is: 0.6 stays 0.6 and is not
    // rescaled.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"started 0.6,0 <Gamepad>/leftStick Gamepad",
                                                    "performed 0.6,0 <Gamepad>/leftStick Gamepad"}));
}

TEST_F(InputActionTest, MouseMotionPerformsEveryFrameItMovesAndCancelsWhenItStops) {
    InputAction& look = Action("Player/Look");
    rec.Attach(look);
    Feed(Kind::MouseMove, "position", 3, -2);
    Frame();
    Feed(Kind::MouseMove, "position", 3, -2);  // the same motion again still counts
    Frame();
    // No motion is fed for this frame, so the delta falls to zero by itself and the action
    // cancels.
    Frame();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{
                              "started 3,-2 <Mouse>/delta Mouse", "performed 3,-2 <Mouse>/delta Mouse",
                              "performed 3,-2 <Mouse>/delta Mouse", "canceled 0,0 <Mouse>/delta Mouse"}));
}

TEST_F(InputActionTest, OneDimensionalCompositeAndTriggerGiveFloats) {
    asset->FindActionMap("Car")->Enable();
    InputAction& steering = Action("Car/Steering");
    InputAction& gas = Action("Car/Gas");
    KeyDown("a");
    Feed(Kind::GamepadAxis, "rightTrigger", 0.25f);
    Frame();
    EXPECT_FLOAT_EQ(steering.ReadValue<float>(), -1);
    EXPECT_FLOAT_EQ(gas.ReadValue<float>(), 0.25f);
    EXPECT_FALSE(gas.IsPressed());  // below the press point, yet a value
    KeyDown("d");
    KeyDown("w");
    Frame();
    // A is still held, so D brings the sum to -1 + 1 = 0. The trigger is still at 0.25 too, which
    // is what W has to beat below.
    EXPECT_FLOAT_EQ(steering.ReadValue<float>(), 0);
    EXPECT_EQ(steering.phase(), InputActionPhase::Waiting);
    EXPECT_FLOAT_EQ(gas.ReadValue<float>(), 1);  // the stronger binding wins
    EXPECT_EQ(gas.activeControlPath(), "<Keyboard>/w");
}

TEST_F(InputActionTest, DisablingCancelsAHeldActionAndReadsZero) {
    InputAction& move = Action("Player/Move");
    // No key gives -9, so the zero seen later must have come from a callback and cannot be a
    // leftover.
    glm::vec2 lastMove{-9};
    // Subscribe also hears the cancel, which is how a listener learns that the value is back at
    // zero.
    move.Subscribe(this, [&](const InputActionCallbackContext& c) { lastMove = c.ReadValue<glm::vec2>(); });
    KeyDown("w");
    Frame();
    EXPECT_EQ(lastMove, glm::vec2(0, 1));
    move.Disable();
    // No frame has run since Disable, so it makes the cancel callback itself.
    EXPECT_EQ(lastMove, glm::vec2(0));
    EXPECT_EQ(move.phase(), InputActionPhase::Disabled);
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0));
    // W is still down, yet a disabled action does not pick it up.
    Frame();
    EXPECT_EQ(lastMove, glm::vec2(0));
    // Enabled again while still held: a value action picks the key up at once.
    move.Enable();
    Frame();
    EXPECT_EQ(lastMove, glm::vec2(0, 1));
}

TEST_F(InputActionTest, SwitchingTheMapDisablesTheOtherMapsActions) {
    auto* input = GameObject::Create("Input", nullptr)->AddComponent<PlayerInput>();
    input->SetActions(asset.get(), "Player");
    InputAction& move = Action("Player/Move");
    InputAction& gas = Action("Car/Gas");
    Recorder moveRec, gasRec;
    moveRec.Attach(move);
    gasRec.Attach(gas);
    KeyDown("w");
    Frame();
    EXPECT_EQ(moveRec.Take().size(), 2u);
    EXPECT_TRUE(gasRec.Take().empty());

    ASSERT_TRUE(input->SwitchCurrentActionMap("Car"));
    // Taken before the next frame: switching itself cancels what the old map was holding.
    EXPECT_EQ(moveRec.Take(), std::vector<std::string>{"canceled 0,0 <Keyboard>/w Keyboard"});
    EXPECT_FALSE(asset->FindActionMap("Player")->enabled());
    EXPECT_TRUE(asset->FindActionMap("Car")->enabled());
    Frame();
    // W has been down since before the switch, and a value action picks up a held control in its
    // first frame.
    EXPECT_EQ(gasRec.Take(), (std::vector<std::string>{"started 1,0 <Keyboard>/w Keyboard",
                                                       "performed 1,0 <Keyboard>/w Keyboard"}));
    KeyDown("space");  // Player/Jump is off now
    Frame();
    EXPECT_FALSE(Action("Player/Jump").WasPressedThisFrame());
    EXPECT_TRUE(moveRec.Take().empty());

    // An unknown name is refused and logged, and the current map stays as it was.
    EXPECT_FALSE(input->SwitchCurrentActionMap("Boat"));
    EXPECT_TRUE(Log::Contains("no action map named 'Boat'"));
    EXPECT_EQ(input->currentActionMap()->name(), "Car");

    // Turning the component off switches every map off; on again restores the current one.
    input->setEnabled(false);
    EXPECT_FALSE(asset->FindActionMap("Car")->enabled());
    input->setEnabled(true);
    EXPECT_TRUE(asset->FindActionMap("Car")->enabled());
    EXPECT_FALSE(asset->FindActionMap("Player")->enabled());
}

TEST_F(InputActionTest, ThePressThatSwitchesTheMapDoesNotActInTheNewOne) {
    auto* input = GameObject::Create("Input", nullptr)->AddComponent<PlayerInput>();
    input->SetActions(asset.get(), "Player");
    // The switch happens inside the callback of a key that Car binds too, while that press is
    // still being handled.
    Action("Player/Escape").performed.Add(this, [&](const InputActionCallbackContext&) {
        input->SwitchCurrentActionMap("Car");
    });
    int carEscapes = 0;
    Action("Car/Escape").performed.Add(this, [&](const InputActionCallbackContext&) { ++carEscapes; });
    KeyDown("escape");
    Frame();
    EXPECT_EQ(input->currentActionMap()->name(), "Car");
    // Escape stays down through these frames. Unlike a value action, a button enabled while its
    // key is held waits for a release and a fresh press, which follow below.
    Frame();
    Frame();
    EXPECT_EQ(carEscapes, 0);
    KeyUp("escape");
    Frame();
    KeyDown("escape");
    Frame();
    EXPECT_EQ(carEscapes, 1);
}

TEST_F(InputActionTest, ListenersAreRemovedByOwnerEvenWhileTheEventRuns) {
    InputAction& jump = Action("Player/Jump");
    int first = 0, second = 0;
    int other = 0;
    // The listener's owner is just an address used as a key; each counter's address serves here,
    // so the listeners can be removed one by one.
    jump.performed.Add(&first, [&](const InputActionCallbackContext&) {
        ++first;
        jump.performed.Remove(&second);  // second is not called in this very event
    });
    jump.performed.Add(&second, [&](const InputActionCallbackContext&) { ++second; });
    jump.Subscribe(&other, [&](const InputActionCallbackContext&) { ++other; });
    jump.Unsubscribe(&other);
    KeyDown("space");
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(other, 0);
    // Only the first listener is left: it removed the second during the event, and the third had
    // gone before the press.
    EXPECT_EQ(jump.performed.count(), 1);
}

TEST_F(InputActionTest, EngineResetDropsPressesWithoutCallbacks) {
    InputAction& jump = Action("Player/Jump");
    rec.Attach(jump);
    KeyDown("space");
    Frame();
    rec.Take();
    // Space is still held here. The reset forgets the press without a cancel callback, yet leaves
    // the action enabled.
    Engine::Reset();
    Frame();
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_TRUE(jump.enabled());
    // Counts as a new press although no release was fed, because the reset has dropped the old
    // one.
    KeyDown("space");
    Frame();
    // Started and performed arrive again, so the listeners outlived the reset.
    EXPECT_EQ(rec.Take().size(), 2u);
}
}  // namespace
