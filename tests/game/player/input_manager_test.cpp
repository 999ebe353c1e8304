/*
 * Checks how keyboard, mouse and pad events reach the game through the input manager and the
 * shared reader. Most tests build a UI scene, feed or tap controls, and then look at the current
 * action map, the reader's values and hooks, or the panels on show. The manager chooses the
 * control mode, and the mode decides which actions respond; the reader remembers the device last
 * used, which decides the prompts. The reader is shared, so handlers that a test adds to it are
 * taken off again.
 */
#include "game/player/input_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/time_seams.h"
#include "game/player/input_displayer.h"
#include "game/player/rebind_panel.h"
#include "game/ui/ui_test_scene.h"
#include "platform/core/log.h"

namespace {

using InputType = InputManager::InputType;
using Device = InputManager::Device;

class InputManagerTest : public UiSceneTest {
protected:
    // Counts the captured lines that hold the text, so a test can tell logged once from logged on
    // every event.
    static int LinesWith(const std::string& text) {
        const std::vector<std::string> lines = Log::Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
};

TEST_F(InputManagerTest, EachControlModeMakesItsMapCurrentAndShowsItsTouchControls) {
    UiTestScene s = Build();
    // The player mode shows the walking controls and the car mode the driving ones; the other four
    // hide both sets.
    const struct {
        InputType type;
        const char* map;
        bool walking, driving;
    } cases[] = {
        {InputType::Car, "Car", false, true},        {InputType::Player, "Player", true, false},
        {InputType::GameUI, "GameUI", false, false}, {InputType::Tablet, "Tablet", false, false},
        {InputType::Computer, "Computer", false, false}, {InputType::Sleep, "Sleep", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        s.input->EnableInput(c.type);
        EXPECT_EQ(CurrentMap(s), c.map);
        EXPECT_EQ(s.input->currentInput, c.type);
        // The manager and the shared reader each keep the mode and have to agree after a switch.
        EXPECT_EQ(InputReader::Shared().currentInput, c.type);
        EXPECT_EQ(s.walkTouch->activeSelf(), c.walking);
        EXPECT_EQ(s.driveTouch->activeSelf(), c.driving);
    }
    // The clock switches modes through its seam.
    ASSERT_TRUE(TimeSeams::EnableInput);
    // The loop ended in Sleep, so finding Player current shows that the seam really switched.
    TimeSeams::EnableInput(TimeSeams::kInputPlayer);
    EXPECT_EQ(CurrentMap(s), "Player");
}

TEST_F(InputManagerTest, ASecondManagerRemovesItselfAndTheEscapeKeyActsOnce) {
    UiTestScene s = Build();
    GameObject* other = GameObject::Create("Another Input Manager");
    other->AddComponent<InputManager>();
    // The duplicate is gone after this frame, and the first manager stays the instance.
    Frame();
    EXPECT_EQ(InputManager::Instance, s.input);
    EXPECT_EQ(GameObject::Find("Another Input Manager"), nullptr);
    // A subscription left behind by the duplicate would run the escape handler twice for one
    // press.
    EXPECT_EQ(InputReader::Shared().Escape.subscriberCount(), 1);
    Tap("escape");
    EXPECT_EQ(s.ui->mainState, UI_Manager::MainState::Pause);
}

TEST_F(InputManagerTest, AChangeOfDeviceIsLoggedOnceWithItsTurkishLine) {
    UiTestScene s = Build();
    // Compared as literal text, so the markup and the Turkish letters must match the logged line
    // exactly.
    const std::string toPad = "device değişti! yeni device : <b>GamePad</b>";
    const std::string toKeys = "device değişti! yeni device : <b>Keyboard</b>";
    Tap("e");
    // The keyboard is the starting device, so using it is no change and logs nothing.
    EXPECT_EQ(LinesWith("device değişti!"), 0);
    PadTap("buttonWest");
    PadTap("buttonWest");
    // The second tap comes from the same device and adds no line.
    EXPECT_EQ(LinesWith(toPad), 1);
    EXPECT_EQ(InputReader::Shared().device, Device::GamePad);
    // Moving the mouse switches back, though looking does no detection of its own.
    Feed(Kind::MouseMove, "position", 5, 0);
    Frame();
    EXPECT_EQ(LinesWith(toKeys), 1);
    EXPECT_EQ(InputReader::Shared().device, Device::Keyboard);
    Feed(Kind::GamepadAxis, "leftStick/x", 0.9f);
    Frame();
    // The count covers the whole test: one switch by button and this one by the stick.
    EXPECT_EQ(LinesWith(toPad), 2);
    (void)s;
}

TEST_F(InputManagerTest, TheReaderTurnsActionsIntoTheGamesHooksAndValues) {
    UiTestScene s = Build();
    InputReader& r = InputReader::Shared();
    std::vector<std::string> heard;
    // Only its address is used, as the key under which the handlers are added and later removed.
    int owner;
    r.playerInput.playerInteract.Add(&owner, [&] { heard.push_back("interact"); });
    r.playerInput.playerJump.Add(&owner, [&](const InputActionCallbackContext&) { heard.push_back("jump"); });
    r.PlayerHideItem.Add(&owner, [&] { heard.push_back("hide"); });
    r.carInput.exitCar.Add(&owner, [&] { heard.push_back("exit"); });
    r.carInput.gearN.Add(&owner, [&](bool n) { heard.push_back(n ? "neutral" : "?"); });
    Tap("e");
    Tap("space");
    Tap("g");
    EXPECT_EQ(heard, (std::vector<std::string>{"interact", "jump", "hide"}));

    s.input->EnableInput(InputType::Car);
    heard.clear();
    Feed(Kind::KeyDown, "w");
    Frame();
    // Gas is a value that lasts while the key is down, unlike the hooks, which fire once for a
    // press.
    EXPECT_EQ(r.carInput.gas, 1);
    Feed(Kind::KeyUp, "w");
    Frame();
    EXPECT_EQ(r.carInput.gas, 0);
    Tap("e");  // no interaction while driving: E is an indicator there
    Tap("f");
    Tap("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"exit", "neutral"}));
    // The handlers refer to the local list, while the reader lives on after this test, so they
    // must go before the list does.
    r.playerInput.playerInteract.Remove(&owner);
    r.playerInput.playerJump.Remove(&owner);
    r.PlayerHideItem.Remove(&owner);
    r.carInput.exitCar.Remove(&owner);
    r.carInput.gearN.Remove(&owner);
}

TEST_F(InputManagerTest, WhileRebindingThePlayersInputIsOff) {
    UiTestScene s = Build();
    // Turns off escape as well, so the game stays unpaused; turning input on again brings back the
    // Player map.
    s.input->ChangeStateInput(false);
    Tap("escape");
    EXPECT_EQ(s.ui->mainState, UI_Manager::MainState::Game);
    s.input->ChangeStateInput(true);
    EXPECT_EQ(CurrentMap(s), "Player");
    Tap("escape");
    EXPECT_EQ(s.ui->mainState, UI_Manager::MainState::Pause);
}

TEST(GamePadIconsTest, PadControlsHaveTheirPictureAndEverythingElseNone) {
    const GamePadIcons& icons = GamePadIcons::Shipped();
    // The match is exact and sensitive to case, so "<gamepad>" finds nothing. Of the stick's
    // directions, left and right share the stick's picture while up has none.
    const struct {
        const char* path;
        const char* xbox;  // "" for none
    } cases[] = {
        {"<Gamepad>/buttonSouth", "gamepad/xbox_buttonSouth"},
        {"<Gamepad>/start", "gamepad/xbox_startButton"},
        {"<Gamepad>/dpad/left", "gamepad/xbox_dpadLeft"},
        {"<Gamepad>/leftStick/right", "gamepad/xbox_leftStick"},
        {"<Gamepad>/leftStick/left", "gamepad/xbox_leftStick"},
        {"<Gamepad>/leftStick/up", ""},
        {"<Gamepad>/rightStickPress", "gamepad/xbox_rightStickPress"},
        {"<gamepad>/buttonSouth", ""},
        {"<Keyboard>/e", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(icons.xbox.GetSprite(c.path), c.xbox) << c.path;
    EXPECT_EQ(icons.ps.GetSprite("<Gamepad>/buttonEast"), "gamepad/ps_buttonEast");
}

TEST_F(InputManagerTest, PromptsShowTheKeyOrThePadButtonOfTheDeviceInUse) {
    UiTestScene s = Build();
    InputActionAsset& actions = *InputReader::Actions();
    // The prompt and the hint are built inactive inside one batch and shown after all their fields
    // are set, so neither comes up half wired.
    Engine::Get().BeginBatch();
    GameObject* prompt = Child(s.hud->gameObject(), "Prompt", false);
    InputDisplayer* displayer = prompt->AddComponent<InputDisplayer>();
    displayer->m_Action = actions.FindAction("Player/Interact");
    displayer->keyboardKeyPanel = Child(prompt, "Key");
    displayer->keyText = Widget<Text>(displayer->keyboardKeyPanel.get(), "Text");
    displayer->gamePadPanel = Widget<Image>(prompt, "Pad");
    displayer->gamePadIcon = Widget<Image>(displayer->gamePadPanel->gameObject(), "Icon");
    GameObject* hint = Child(s.hud->gameObject(), "Hint", false);
    InputKeyDisplayer* key = hint->AddComponent<InputKeyDisplayer>();
    key->m_Action = actions.FindAction("Player/Move");
    key->keyboardKeyPanel = Child(hint, "Key");
    key->bindingText = Widget<Text>(key->keyboardKeyPanel.get(), "Text");
    key->bindingIcon = Widget<Image>(hint, "Icon");
    key->descText = Widget<Text>(hint, "Desc");
    Engine::Get().EndBatch();

    prompt->SetActive(true);
    EXPECT_TRUE(displayer->keyboardKeyPanel->activeSelf());
    EXPECT_FALSE(displayer->gamePadPanel->gameObject()->activeSelf());
    EXPECT_EQ(displayer->keyText->text, "E");
    key->Init("Walk");
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(key->descText->text, "Walk");
    // Move is bound to four keys, and the text joins them with slashes.
    EXPECT_EQ(key->bindingText->text, "W/A/S/D");

    PadTap("buttonNorth");
    // Hiding and showing the prompt again makes it choose its look for the device now in use.
    prompt->SetActive(false);
    prompt->SetActive(true);
    EXPECT_FALSE(displayer->keyboardKeyPanel->activeSelf());
    EXPECT_TRUE(displayer->gamePadPanel->gameObject()->activeSelf());
    // The icon is that of the button bound to Interact, not of the north button pressed above to
    // switch devices.
    EXPECT_EQ(displayer->gamePadIcon->sprite, "gamepad/xbox_buttonWest");
    // The hint is refreshed by another Init instead of being hidden and shown.
    key->Init("Walk");
    EXPECT_TRUE(key->bindingIcon->gameObject()->activeSelf());
    EXPECT_EQ(key->bindingIcon->sprite, "gamepad/xbox_leftStick");
}

TEST_F(InputManagerTest, TheControlsPageShowsOneDeviceTabAtATime) {
    UiTestScene s = Build();
    Engine::Get().BeginBatch();
    GameObject* page = Child(s.hud->gameObject(), "Controls", false);
    RebindPanel* panel = page->AddComponent<RebindPanel>();
    GameObject* keys = Child(page, "Keys");
    GameObject* pad = Child(page, "Pad");
    GameObject* wheel = Child(page, "Wheel");
    panel->keyboard = {keys};
    panel->gamePad = {pad};
    panel->g29 = {wheel};
    Engine::Get().EndBatch();
    page->SetActive(true);
    // Reads the live state at every call, in the order keyboard, pad, wheel.
    const auto shown = [&] { return std::vector<bool>{keys->activeSelf(), pad->activeSelf(), wheel->activeSelf()}; };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));  // the keyboard tab first
    const struct {
        int tab;
        std::vector<bool> shown;
    } cases[] = {{1, {false, true, false}}, {2, {false, false, true}}, {0, {true, false, false}}, {3, {false, false, false}}};
    for (const auto& c : cases) {
        // A tab number past the last one, 3 here, hides all three pages and does not fall back to
        // the keyboard.
        panel->SelectPanel(c.tab);
        EXPECT_EQ(shown(), c.shown) << c.tab;
    }
    page->SetActive(false);
    page->SetActive(true);
    // Reopening must not add the pages to the list again, which would make it 6.
    EXPECT_EQ(panel->all.size(), 3u);  // built once
}

}  // namespace
