// Rebinding a key the way the player does it: the key's button on the settings page, the settings
// panel's rebinding entry, and the input manager's rebinding service under it.

#include "game/player/rebind_button.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/settings_panel.h"
#include "game/player/input_manager.h"
#include "game/player/rebind_service.h"
#include "game/ui/ui_test_scene.h"
#include "platform/widgets/ui_query.h"

namespace {

using Device = InputManager::Device;

// Fixture for the key buttons. A test builds the UI scene, then a settings page, then a key on it.
// It clicks the key by its path under SettingsCanvas, feeds raw input and advances time. The
// outcome is read in several places that must agree: the rebinding service, the action's bindings,
// the key's label or icon, the overlay and whether player input is enabled.
class RebindTest : public UiSceneTest {
protected:
    struct Page {
        SettingsPanel* panel = nullptr;
        GameObject* overlay = nullptr;
    };

    void SetUp() override {
        UiSceneTest::SetUp();
        // The handler writes into a member of this fixture, so it is registered under this and has
        // to be removed in TearDown before the fixture goes away.
        EventManager::NewNotification.Add(this, [this](const std::string& text, float) { notices.push_back(text); });
    }
    void TearDown() override {
        EventManager::NewNotification.Remove(this);
        UiSceneTest::TearDown();
    }

    Page BuildPage() {
        Page p;
        // Creation and wiring share one batch so that the panel has its overlay by the time the
        // batch ends.
        Engine::Get().BeginBatch();
        GameObject* canvas = GameObject::Create("SettingsCanvas");
        canvas->AddComponent<Canvas>();
        p.panel = Widget<SettingsPanel>(canvas, "Settings");
        p.overlay = Child(p.panel->gameObject(), "PressAKey", false);
        p.panel->rebindOverlay = p.overlay;
        Engine::Get().EndBatch();
        return p;
    }

    // A key button of the page, for one action and device; it shows its key when it starts.
    RebindButton* Key(const Page& p, const std::string& name, const char* action, Device device) {
        // The action, device, panel and label must all be set before the button starts, because
        // its first display is built from them. That is why the batch closes after the last
        // assignment.
        Engine::Get().BeginBatch();
        Button* button = Widget<Button>(p.panel->gameObject(), name);
        RebindButton* key = button->gameObject()->AddComponent<RebindButton>();
        key->action = InputReader::Actions()->FindAction(action);
        key->device = device;
        key->settingsPanel = p.panel;
        key->keyboardKeyPanel = Child(button->gameObject(), "Key");
        key->bindingText = Widget<Text>(key->keyboardKeyPanel.get(), "Text");
        key->bindingIcon = Widget<Image>(button->gameObject(), "Icon");
        Engine::Get().EndBatch();
        // This frame lets the button start, so a caller can read its label or icon straight after
        // the return.
        Frame();
        return key;
    }

    int Interactions() const { return interactions; }
    void CountInteractions() {
        // TearDown does not remove this subscription. A test that calls this removes it itself, as
        // the lambda captures the fixture.
        InputReader::Shared().playerInput.playerInteract.Add(this, [this] { ++interactions; });
    }

    // In this action's binding list index 0 is the keyboard and index 1 the gamepad, which the
    // tests rely on when they check that rebinding one leaves the other alone.
    InputAction* interact() { return InputReader::Actions()->FindAction("Player/Interact"); }

    std::vector<std::string> notices;
    int interactions = 0;
};

TEST_F(RebindTest, ANewKeyIsTakenAfterTheWaitAndWorksOnceLetGo) {
    UiTestScene s = Build();
    Page p = BuildPage();
    RebindButton* key = Key(p, "InteractKey", "Player/Interact", Device::Keyboard);
    EXPECT_EQ(key->bindingText->text, "E");
    CountInteractions();

    ASSERT_TRUE(UIQuery::Click("SettingsCanvas/Settings/InteractKey"));
    EXPECT_TRUE(p.overlay->activeSelf());
    EXPECT_FALSE(s.playerInput->enabled());
    EXPECT_TRUE(s.input->rebindService().running());
    // There is no KeyUp yet. The key stays down through the end of the rebinding, which the
    // held-key check further on needs.
    Feed(Kind::KeyDown, "f");
    Frame();
    EXPECT_TRUE(s.input->rebindService().running());  // waiting a moment for a better match
    Engine::Get().RunSeconds(0.1);

    EXPECT_FALSE(s.input->rebindService().running());
    // The keyboard entry changes from e to f while the pad entry keeps its west button, so a
    // rebinding touches the binding of its own device.
    EXPECT_EQ(interact()->bindings()[0].effectivePath(), "<Keyboard>/f");
    EXPECT_EQ(interact()->bindings()[1].effectivePath(), "<Gamepad>/buttonWest");
    EXPECT_EQ(key->bindingText->text, "F");
    EXPECT_FALSE(p.overlay->activeSelf());
    EXPECT_TRUE(s.playerInput->enabled());
    EXPECT_TRUE(Log::Contains("completed rebind"));
    EXPECT_EQ(Interactions(), 0);  // F is still held from choosing it

    Feed(Kind::KeyUp, "f");
    Frame();
    // The new key counts one interaction and the old one none, so the total of 1 shows both that F
    // works and that E no longer does.
    Tap("f");
    Tap("e");
    EXPECT_EQ(Interactions(), 1);
    InputReader::Shared().playerInput.playerInteract.Remove(this);
}

TEST_F(RebindTest, EscapeCancelsAndTheKeyStaysWithoutPausingTheGame) {
    UiTestScene s = Build();
    Page p = BuildPage();
    RebindButton* key = Key(p, "InteractKey", "Player/Interact", Device::Keyboard);
    ASSERT_TRUE(UIQuery::Click("SettingsCanvas/Settings/InteractKey"));
    Tap("escape");
    // A few frames are run so that a late reaction to the same escape press would show in the
    // checks below.
    Frames(10);
    EXPECT_TRUE(Log::Contains("canceled rebind"));
    EXPECT_FALSE(s.input->rebindService().running());
    EXPECT_EQ(interact()->bindings()[0].effectivePath(), "<Keyboard>/e");
    EXPECT_EQ(key->bindingText->text, "E");
    EXPECT_FALSE(p.overlay->activeSelf());
    EXPECT_TRUE(s.playerInput->enabled());
    // Escape is also the pause key. The press that cancels must be used up by the rebinding,
    // although player input is enabled again right after it.
    EXPECT_EQ(s.ui->mainState, UI_Manager::MainState::Game);
    Tap("escape");  // and escape works again
    EXPECT_EQ(s.ui->mainState, UI_Manager::MainState::Pause);
}

TEST_F(RebindTest, AKeyAnotherActionOfTheMapUsesIsRefusedAndThePlayerIsTold) {
    UiTestScene s = Build();
    Page p = BuildPage();
    RebindButton* key = Key(p, "InteractKey", "Player/Interact", Device::Keyboard);
    ASSERT_TRUE(UIQuery::Click("SettingsCanvas/Settings/InteractKey"));
    Feed(Kind::KeyDown, "space");  // Jump's
    Engine::Get().RunSeconds(0.2);
    Feed(Kind::KeyUp, "space");
    Frame();

    // This is a reference into the service, so it has to be read before the next rebinding, after
    // which the refusal is expected to be empty.
    const std::optional<RebindService::Refusal>& refusal = s.input->rebindService().lastRefusal();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->control, "<Keyboard>/space");
    EXPECT_EQ(refusal->usedBy, "Player/Jump");
    // Comparing the whole list checks the wording and also that the player is told exactly once.
    EXPECT_EQ(notices, std::vector<std::string>{"Space is already used for Jump"});
    EXPECT_TRUE(Log::Contains("canceled rebind"));
    // A refusal changes neither side: Interact keeps e and Jump keeps space.
    EXPECT_EQ(interact()->bindings()[0].effectivePath(), "<Keyboard>/e");
    EXPECT_EQ(InputReader::Actions()->FindAction("Player/Jump")->bindings()[0].effectivePath(), "<Keyboard>/space");
    EXPECT_EQ(key->bindingText->text, "E");
    EXPECT_FALSE(p.overlay->activeSelf());
    EXPECT_TRUE(s.playerInput->enabled());

    // A key of another map (the handbrake's space is the car's) is no conflict: H is the horn's.
    RebindButton* jump = Key(p, "JumpKey", "Player/Jump", Device::Keyboard);
    ASSERT_TRUE(UIQuery::Click("SettingsCanvas/Settings/JumpKey"));
    Feed(Kind::KeyDown, "h");
    Engine::Get().RunSeconds(0.2);
    EXPECT_EQ(jump->bindingText->text, "H");
    EXPECT_FALSE(s.input->rebindService().lastRefusal());
}

TEST_F(RebindTest, APadButtonTakesOnlyPadControlsAndShowsItsPicture) {
    UiTestScene s = Build();
    Page p = BuildPage();
    RebindButton* pad = Key(p, "InteractPad", "Player/Interact", Device::GamePad);
    // A pad key shows a picture and hides the keyboard panel. The sprite name ends in the
    // control's name, so buttonWest gives gamepad/xbox_buttonWest.
    EXPECT_TRUE(pad->bindingIcon->gameObject()->activeSelf());
    EXPECT_FALSE(pad->keyboardKeyPanel->activeSelf());
    EXPECT_EQ(pad->bindingIcon->sprite, "gamepad/xbox_buttonWest");

    ASSERT_TRUE(UIQuery::Click("SettingsCanvas/Settings/InteractPad"));
    // The wrong device must neither be bound nor end the rebinding, so the service is still
    // listening when the pad button follows.
    Feed(Kind::KeyDown, "f");
    Engine::Get().RunSeconds(0.2);
    EXPECT_TRUE(s.input->rebindService().running());  // a key is no pad control
    Feed(Kind::GamepadButtonDown, "buttonEast");
    Engine::Get().RunSeconds(0.2);
    EXPECT_FALSE(s.input->rebindService().running());
    EXPECT_EQ(interact()->bindings()[1].effectivePath(), "<Gamepad>/buttonEast");
    EXPECT_EQ(interact()->bindings()[0].effectivePath(), "<Keyboard>/e");
    EXPECT_EQ(pad->bindingIcon->sprite, "gamepad/xbox_buttonEast");
    // After one rebinding from west to east, the first and third paths hold the new control and
    // the second holds the one in force before.
    EXPECT_EQ(pad->overridePath, "<Gamepad>/buttonEast");
    EXPECT_EQ(pad->overridePath2, "<Gamepad>/buttonWest");
    EXPECT_EQ(pad->overridePath3, "<Gamepad>/buttonEast");
}

TEST_F(RebindTest, AButtonNotMeantForRebindingIgnoresClicks) {
    UiTestScene s = Build();
    Page p = BuildPage();
    RebindButton* key = Key(p, "InteractKey", "Player/Interact", Device::Keyboard);
    key->rebind = false;
    // The click itself still finds the button and succeeds. It is the rebind flag that keeps the
    // rebinding from starting.
    ASSERT_TRUE(UIQuery::Click("SettingsCanvas/Settings/InteractKey"));
    EXPECT_FALSE(Log::Contains("start rebind"));
    EXPECT_FALSE(s.input->rebindService().running());
    EXPECT_TRUE(s.playerInput->enabled());
}

TEST_F(RebindTest, LeavingTheSettingsMidWayDropsTheRebinding) {
    UiTestScene s = Build();
    Page p = BuildPage();
    Key(p, "InteractKey", "Player/Interact", Device::Keyboard);
    ASSERT_TRUE(UIQuery::Click("SettingsCanvas/Settings/InteractKey"));
    // No frame is run before the checks, so switching the panel off has to stop the service and
    // give player input back at once.
    p.panel->gameObject()->SetActive(false);
    EXPECT_FALSE(s.input->rebindService().running());
    EXPECT_TRUE(s.playerInput->enabled());
    // A key pressed afterwards must find no listener left over, otherwise Interact would become f
    // here.
    Feed(Kind::KeyDown, "f");
    Engine::Get().RunSeconds(0.2);
    EXPECT_EQ(interact()->bindings()[0].effectivePath(), "<Keyboard>/e");
}

}  // namespace
