/*
 * Runs interactive rebinding from start to finish against a small action asset. Each operation is
 * started on one action, fed input through the fixture and given time by running frames. It then
 * ends in a completion, which overrides the binding's effective path, or in a cancellation, which
 * leaves the path alone. The fixture's callbacks count these endings and note conflicts, so a test
 * can check both the outcome and the binding.
 */
#include "platform/input/rebinding_operation.h"

#include <gtest/gtest.h>

#include "input_fixture.h"

namespace {
// Interact has its keyboard binding at index 0 and its gamepad binding at 1. Space and W are taken
// within the Player map, while H is used only by Car, which the conflict test depends on.
const char* kActions = R"({"maps": [
  {"name": "Player", "actions": [
    {"name": "Interact", "type": "Button", "bindings": [{"path": "<Keyboard>/e"}, {"path": "<Gamepad>/buttonWest"}]},
    {"name": "Jump", "type": "Button", "bindings": [{"path": "<Keyboard>/space"}, {"path": "<Gamepad>/buttonSouth"}]},
    {"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [
      {"composite": "2DVector", "parts": {"up": "<Keyboard>/w", "down": "<Keyboard>/s",
                                          "left": "<Keyboard>/a", "right": "<Keyboard>/d"}}]},
    {"name": "Escape", "type": "Button", "bindings": [{"path": "<Keyboard>/escape"}]}]},
  {"name": "Car", "actions": [
    {"name": "Horn", "type": "Button", "bindings": [{"path": "<Keyboard>/h"}]}]}
]})";

class RebindingTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        asset = Asset(kActions);
        // Asset only records a failure when loading fails; this assertion stops the test before
        // the null pointer is used.
        ASSERT_TRUE(asset);
        asset->FindActionMap("Player")->Enable();
        interact = asset->FindAction("Player/Interact");
    }

    // The settings screen's way: mouse excluded, a short wait for a better match.
    std::shared_ptr<RebindingOperation> Rebind(InputAction* action, int index, bool excludeMouse = true) {
        auto op = action->PerformInteractiveRebinding(index);
        if (excludeMouse) op->WithControlsExcluding("Mouse");
        // The callbacks are attached before Start because a bad target cancels within Start
        // itself, and that cancellation has to be counted.
        op->OnMatchWaitForAnother(0.1f)
            .OnComplete([this](RebindingOperation&) { ++completes; })
            .OnCancel([this](RebindingOperation&) { ++cancels; })
            .OnConflict([this](RebindingOperation&, const RebindingConflict& c) {
                conflicts.push_back(c.action->fullName() + " " + std::to_string(c.bindingIndex) + " " + c.path);
            })
            .Start();
        return op;
    }

    std::unique_ptr<InputActionAsset> asset;
    // Points into the asset and is valid only as long as the asset lives.
    InputAction* interact = nullptr;
    int completes = 0, cancels = 0;
    std::vector<std::string> conflicts;
};

TEST_F(RebindingTest, CompletesAfterTheWaitAndTheChosenKeyDoesNotActUntilPressedAgain) {
    auto op = Rebind(interact, 0);
    Frame();
    KeyDown("f");
    Frame();
    EXPECT_EQ(completes, 0);  // waiting 0.1 s for a better match
    EXPECT_TRUE(op->started());
    Engine::Get().RunSeconds(0.1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(op->completed());
    EXPECT_EQ(op->selectedControl(), "<Keyboard>/f");
    EXPECT_EQ(interact->bindings()[0].effectivePath(), "<Keyboard>/f");
    EXPECT_EQ(interact->bindings()[1].effectivePath(), "<Gamepad>/buttonWest");
    EXPECT_EQ(interact->GetBindingDisplayString(0), "F");
    // The new path already matches a key that is down, yet the action must not read as pressed. It
    // takes a release and a new press, as below.
    EXPECT_FALSE(interact->IsPressed());  // F is still held from the rebinding
    KeyUp("f");
    Frame();
    KeyDown("f");
    Frame();
    EXPECT_TRUE(interact->WasPressedThisFrame());
}

TEST_F(RebindingTest, TheStrongestMatchWithinTheWaitWins) {
    auto op = Rebind(interact, 1);
    Feed(Kind::GamepadAxis, "leftStick/x", 0.6f);  // brushed
    Frame();
    Feed(Kind::GamepadAxis, "rightTrigger", 1.0f);  // pressed fully, within the wait
    // By now the stick is only a candidate. The trigger's 1.0 beats its 0.6, and 0.2 s outlasts
    // the 0.1 s wait, so the operation finishes with the trigger.
    Engine::Get().RunSeconds(0.2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(interact->bindings()[1].effectivePath(), "<Gamepad>/rightTrigger");
}

TEST_F(RebindingTest, EscapeCancelsAndLeavesTheBindingAndTheGameAlone) {
    int escapes = 0;
    // Escape belongs to the enabled Player map, so this counter would rise if the canceling key
    // press got through.
    asset->FindAction("Player/Escape")->performed.Add(this, [&](const InputActionCallbackContext&) { ++escapes; });
    auto op = Rebind(interact, 0);
    KeyDown("escape");
    Frame();
    // Canceling takes effect in the same frame; the wait for a better match does not apply to it.
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(op->canceled());
    EXPECT_EQ(interact->bindings()[0].effectivePath(), "<Keyboard>/e");
    EXPECT_EQ(escapes, 0);  // the escape that canceled does not also reach the game
    KeyUp("escape");
    Frame();
    KeyDown("escape");
    Frame();
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(cancels, 1);  // a finished operation listens no more
}

TEST_F(RebindingTest, AControlAnotherActionOfTheMapUsesIsRefused) {
    auto op = Rebind(interact, 0);
    KeyDown("space");
    Engine::Get().RunSeconds(0.2);
    EXPECT_EQ(conflicts, std::vector<std::string>{"Player/Jump 0 <Keyboard>/space"});
    EXPECT_EQ(completes, 0);
    // A conflict is reported and then ends the operation as a cancellation. The refused control
    // can still be read from selectedControl, but neither action's binding changes.
    EXPECT_EQ(cancels, 1);  // so whoever turned input off turns it on again
    EXPECT_EQ(interact->bindings()[0].effectivePath(), "<Keyboard>/e");
    EXPECT_EQ(asset->FindAction("Player/Jump")->bindings()[0].effectivePath(), "<Keyboard>/space");
    EXPECT_EQ(op->selectedControl(), "<Keyboard>/space");
    KeyUp("space");

    // A composite part counts as used; a key of another map does not.
    conflicts.clear();
    // The returned pointer is dropped here, and the operation still runs to its end without the
    // caller holding it.
    Rebind(interact, 0);
    KeyDown("w");
    Engine::Get().RunSeconds(0.2);
    // The composite itself takes index 0 of Move and its parts follow, so "up" on W is reported as
    // binding 1.
    EXPECT_EQ(conflicts, std::vector<std::string>{"Player/Move 1 <Keyboard>/w"});
    KeyUp("w");
    Rebind(interact, 0);
    KeyDown("h");
    Engine::Get().RunSeconds(0.2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(interact->bindings()[0].effectivePath(), "<Keyboard>/h");
}

TEST_F(RebindingTest, MouseButtonsAreIgnoredWhenExcluded) {
    struct Case {
        bool exclude;
        const char* expected;
    };
    // With the mouse excluded, the click passes unnoticed and G is taken. With it allowed, the
    // click completes the operation during the first 0.2 s, so G arrives too late to be bound. The
    // pointer motion is not chosen in either case.
    for (const Case& c : {Case{true, "<Keyboard>/g"}, Case{false, "<Mouse>/leftButton"}}) {
        SCOPED_TRACE(c.exclude);
        // Clears the override left by the previous case, so each starts from the asset's own
        // bindings.
        interact->RemoveAllBindingOverrides();
        Rebind(interact, 0, c.exclude);
        Feed(Kind::MouseMove, "position", 40, 10);
        Feed(Kind::MouseButtonDown, "leftButton");
        Engine::Get().RunSeconds(0.2);
        KeyDown("g");
        Engine::Get().RunSeconds(0.2);
        EXPECT_EQ(interact->bindings()[0].effectivePath(), c.expected);
        // Releases what is held, so the next case sees new presses.
        Feed(Kind::MouseButtonUp, "leftButton");
        KeyUp("g");
        Frame();
    }
}

TEST_F(RebindingTest, WithoutAnIndexTheBindingOfThePressedDeviceChanges) {
    // With -1 the device of the chosen control picks the binding: a gamepad button replaces index
    // 1 and the keyboard's E stays.
    Rebind(interact, -1);
    Feed(Kind::GamepadButtonDown, "buttonNorth");
    Engine::Get().RunSeconds(0.2);
    EXPECT_EQ(interact->bindings()[1].effectivePath(), "<Gamepad>/buttonNorth");
    EXPECT_EQ(interact->bindings()[0].effectivePath(), "<Keyboard>/e");
}

TEST_F(RebindingTest, CallbacksMayDisposeTheOperation) {
    // Built without the Rebind helper, so no wait is set and the key completes the operation
    // within a single frame.
    std::shared_ptr<RebindingOperation> held = interact->PerformInteractiveRebinding(0);
    held->OnComplete([&](RebindingOperation& o) {
          o.Dispose();
          held.reset();  // the caller lets go inside its own callback
          // This still uses the callback's captures, so the callback has to stay alive through
          // both the Dispose call and the loss of the caller's reference.
          ++completes;
      })
        .Start();
    KeyDown("f");
    Frame();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(held);
}

TEST_F(RebindingTest, ABadTargetCancelsAtOnceAndResetDropsRunningOperations) {
    // Index 0 of Move is the composite, which has no single control to replace, and index 7
    // further down is past Interact's two bindings. Both cancel without a frame being run.
    auto head = Rebind(asset->FindAction("Player/Move"), 0);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(Log::Contains("is a composite"));
    Rebind(interact, 7);
    EXPECT_EQ(cancels, 2);

    auto op = Rebind(interact, 0);
    Engine::Reset();
    KeyDown("f");
    Engine::Get().RunSeconds(0.2);
    EXPECT_EQ(completes, 0);
    // The reset drops the operation silently: the count stays at the two earlier cancellations,
    // and the F pressed afterwards binds nothing.
    EXPECT_EQ(cancels, 2);
    EXPECT_FALSE(op->started());
    EXPECT_EQ(interact->bindings()[0].effectivePath(), "<Keyboard>/e");
}
}  // namespace
