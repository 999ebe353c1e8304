/*
 * Drives UI_Manager through a small built scene and checks that panels, pause, cursor, input map,
 * time and sound change together. The tests act through event hooks, key taps or direct calls,
 * then read the outcome from the widgets and from static services such as Cursor and Time. The
 * panel state and the main state are separate values, so a panel can close while the pause menu
 * stays up. Hooks are static too, so listeners added here are removed again under the key they
 * were added with.
 */
#include "game/ui/ui_manager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/cash_manager.h"
#include "game/frame/skill_panel.h"
#include "game/ui/ui_button.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/widgets/cursor.h"
#include "platform/render/screen.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/ui_query.h"
#include "platform/input/raw_input.h"
#include "ui_test_scene.h"

namespace {

// Objects of later parts of the game, only ever passed around by pointer here.
template <class T>
T* Stand() {
    // Each T has its own static, so Stand<Car>() gives the same non-null pointer on every call and
    // a different one from Stand<Computer>(). There is only an int behind it, so the pointer may
    // be passed on and compared but not read through.
    static int storage;
    return reinterpret_cast<T*>(&storage);
}

bool Shown(const char* path) { return UIQuery::IsShown(UIQuery::Find(path)); }

class UIManagerTest : public UiSceneTest {
protected:
    // Describes plain play in full: panel state, main state, base panel, visible widgets, hidden
    // and locked cursor, input map and time scale. State::Game alone would not do, because the
    // state can be Game while the main state is Pause.
    void ExpectPlay(const UiTestScene& s) {
        EXPECT_EQ(s.ui->state, State::Game);
        EXPECT_EQ(s.ui->mainState, MainState::Game);
        EXPECT_EQ(s.ui->currentBasePanel.get(), s.game);
        EXPECT_TRUE(Shown("Canvas/GamePanel"));
        EXPECT_TRUE(Shown("Canvas/GamePanel/CrossHair"));
        EXPECT_TRUE(Shown("Canvas/MiniMap"));
        EXPECT_FALSE(Cursor::visible);
        EXPECT_EQ(Cursor::lockState, Cursor::LockMode::Locked);
        EXPECT_EQ(CurrentMap(s), "Player");
        EXPECT_EQ(Time::timeScale(), 1);
    }
};

TEST_F(UIManagerTest, EscapePausesAndResumesTimeSoundCursorAndControls) {
    UiTestScene s = Build();
    ExpectPlay(s);
    SettingsManager* settings = SettingsManager::Instance();
    Frame();
    // The settings' volume and the current volume differ on purpose, so the resume shows which of
    // them it applies.
    settings->settings.mainVolume = 0.4f;
    AudioListener::volume = 0.9f;

    Tap("escape");
    EXPECT_EQ(s.ui->mainState, MainState::Pause);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(AudioListener::volume, 0);
    EXPECT_EQ(s.hud->alpha, 0);
    EXPECT_TRUE(Shown("PauseCanvas/PausePanel"));
    EXPECT_FALSE(Shown("Canvas/GamePanel"));
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, Cursor::LockMode::None);
    EXPECT_EQ(CurrentMap(s), "GameUI");
    const float gameTime = Time::time();
    AudioListener::volume = 1;  // saving the settings page applies the main volume
    Frames(30);
    // With a time scale of 0 the 30 frames add exactly nothing to the game time, so it is compared
    // without a tolerance.
    EXPECT_EQ(Time::time(), gameTime);
    // The volume was set to 1 during the pause, so a mute applied only once on opening would fail
    // here.
    EXPECT_EQ(AudioListener::volume, 0);

    Tap("escape");
    ExpectPlay(s);
    EXPECT_EQ(AudioListener::volume, 0.4f);  // the settings' volume, not the one before the pause
    EXPECT_EQ(s.hud->alpha, 1);
    EXPECT_FALSE(Shown("PauseCanvas/PausePanel"));
    Frames(3);
    // Time must really move again, not only have its scale set back to 1.
    EXPECT_GT(Time::time(), gameTime);
}

TEST_F(UIManagerTest, ThePauseMenuStepsBackFromItsSettingsPageFirst) {
    UiTestScene s = Build();
    Tap("escape");
    // Opens the settings page by switching the two panels directly. The first escape must only
    // swap them back, and the second one resumes the game.
    s.pause->mainPanel->SetActive(false);
    s.pause->settingsPanel->SetActive(true);
    Tap("escape");
    EXPECT_EQ(s.ui->mainState, MainState::Pause);
    EXPECT_TRUE(s.pause->mainPanel->activeSelf());
    EXPECT_FALSE(s.pause->settingsPanel->activeSelf());
    Tap("escape");
    ExpectPlay(s);
}

// Escape has a fixed order: a held tablet comes first, then a computer in use, and the pause menu
// opens only when neither takes the key.
TEST_F(UIManagerTest, EscapeGoesToTheTabletThenTheComputerThenTheInterface) {
    UiTestScene s = Build();
    std::vector<std::string> heard;
    // The seams refer to these two flags, so each case changes the answers without installing the
    // seams again.
    bool holdsTablet = false, working = false;
    InputSeams::HoldsTablet = [&](PlayerInventory*) { return holdsTablet; };
    InputSeams::TabletBack = [&](PlayerInventory*) { heard.push_back("tablet"); };
    InputSeams::ComputerIsWorking = [&](Computer*) { return working; };
    InputSeams::ComputerClickEscape = [&](Computer*) { heard.push_back("computer"); };

    const struct {
        // The first and third flags say whether anyone provides an inventory or a computer; the
        // second and fourth are what the seams answer. In the row false, true, true, true the
        // tablet flag has no effect because there is no inventory to ask, so the computer gets the
        // key.
        bool inventory, tablet, computer, inUse;
        const char* expected;
    } cases[] = {
        {true, true, true, true, "tablet"},     {true, false, true, true, "computer"},
        {true, false, true, false, "pause"},    {false, true, true, true, "computer"},
        {false, true, false, true, "pause"},    {true, true, false, false, "tablet"},
    };
    // Only the address is used, as the key for adding and removing the providers.
    int provider;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        heard.clear();
        holdsTablet = c.tablet;
        working = c.inUse;
        // Without a provider the manager finds no inventory at all, which is a different case from
        // an inventory that holds no tablet.
        if (c.inventory) EventManager::PlayerEvents.Inventory.Add(&provider, [] { return Stand<PlayerInventory>(); });
        if (c.computer) EventManager::Computer.Add(&provider, [] { return Stand<Computer>(); });
        Tap("escape");
        // Both are removed in each round, whether or not they were added, so no provider reaches
        // the next case.
        EventManager::PlayerEvents.Inventory.Remove(&provider);
        EventManager::Computer.Remove(&provider);
        if (s.ui->mainState == MainState::Pause) {
            // The pause becomes an entry in the list like the others, so one comparison shows both
            // that the right receiver got the key and that no other one did. The menu is closed
            // again for the next case.
            heard.push_back("pause");
            s.ui->OpenPausePanel(false);
        }
        EXPECT_EQ(heard, std::vector<std::string>{c.expected});
    }
}

TEST_F(UIManagerTest, EscapeGoesToTheOpenPanelExceptInStatesOfPlay) {
    UiTestScene s = Build();
    EventManager::UIEvents.OpenCarInfoPanel.Invoke(Stand<Car>());
    EXPECT_EQ(s.ui->state, State::CarInfo);
    EXPECT_EQ(s.carInfo->inits, 1);
    // The argument travels as std::any, and the cast throws unless exactly a Car* was stored.
    EXPECT_EQ(std::any_cast<Car*>(s.carInfo->lastArgument), Stand<Car>());
    EXPECT_TRUE(Shown("Canvas/CarPanel"));
    EXPECT_FALSE(Shown("Canvas/GamePanel"));  // the panel does not keep the head-up display
    EXPECT_FALSE(Shown("Canvas/MiniMap"));
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(CurrentMap(s), "GameUI");

    Tap("escape");
    // The open panel gets the key as a step back, and the pause menu must not open on the same
    // press.
    EXPECT_EQ(s.carInfo->backs, 1);
    EXPECT_EQ(s.ui->mainState, MainState::Game);

    // Driving and the drag race count as play although they are not State::Game, so escape pauses
    // there. The count of 1 after the loop shows that the earlier panel was not asked again.
    for (State playing : {State::DriveCar, State::DragRacePanel}) {
        s.ui->SetMainState(playing);
        Tap("escape");
        EXPECT_EQ(s.ui->mainState, MainState::Pause) << static_cast<int>(playing);
        s.ui->OpenPausePanel(false);
    }
    EXPECT_EQ(s.carInfo->backs, 1);
}

TEST_F(UIManagerTest, OpeningAPanelHidesTheOneItReplacesAndClosingReturnsToPlay) {
    UiTestScene s = Build();
    EventManager::UIEvents.OpenCarInfoPanel.Invoke(Stand<Car>());
    CircleMenu::CircleMenuSlots slots;
    slots.slots.resize(3);
    // The circle menu replaces the car panel without a close in between, so the manager itself has
    // to hide the old one.
    EventManager::UIEvents.OpenCirclePanel.Invoke(slots);
    EXPECT_EQ(s.ui->state, State::CirclePanel);
    EXPECT_FALSE(Shown("Canvas/CarPanel"));
    EXPECT_TRUE(Shown("Canvas/CircleMenu"));
    EXPECT_EQ(s.ui->currentBasePanel.get(), s.circle);

    // Closing leads to play and not to the car panel that was open before: replaced panels are not
    // remembered.
    EventManager::UIEvents.ToGame.Invoke();
    EXPECT_FALSE(Shown("Canvas/CircleMenu"));
    ExpectPlay(s);
}

TEST_F(UIManagerTest, ClosingWhileInPlayKeepsTheHeadUpDisplayAndTheNextResumeLocksTheCursor) {
    UiTestScene s = Build();
    // Closing with no panel open must change nothing, and must not upset the pause and resume that
    // follow.
    EventManager::UIEvents.ToGame.Invoke();  // customers raise it every frame
    ExpectPlay(s);
    Tap("escape");
    EXPECT_EQ(s.ui->mainState, MainState::Pause);
    Tap("escape");
    ExpectPlay(s);
}

TEST_F(UIManagerTest, ClosingAPanelBehindThePauseLeavesThePauseMenuItsCursor) {
    UiTestScene s = Build();
    EventManager::UIEvents.OpenCarInfoPanel.Invoke(Stand<Car>());
    s.ui->OpenPausePanel(true);
    // The car panel closes behind the pause menu, but the cursor and the input map stay as the
    // menu needs them. Only the later resume switches them to play, and it must not bring the car
    // panel back.
    EventManager::UIEvents.ToGame.Invoke();
    EXPECT_EQ(s.ui->mainState, MainState::Pause);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(CurrentMap(s), "GameUI");
    EXPECT_FALSE(Shown("Canvas/CarPanel"));
    Tap("escape");
    ExpectPlay(s);
}

TEST_F(UIManagerTest, SettingTheCurrentStateAgainChangesNothing) {
    UiTestScene s = Build();
    // The visible cursor serves as a marker: really entering State::Game would hide it, so finding
    // it still visible shows that setting the same state again had no effect.
    Cursor::visible = true;
    s.ui->SetMainState(State::Game);
    EXPECT_TRUE(Cursor::visible);
}

TEST_F(UIManagerTest, TheSkillKeyTogglesTheSkillPanelOnlyFromPlainPlay) {
    UiTestScene s = Build();
    Engine::Get().BeginBatch();
    // The key needs a registered panel to open, so the test adds one to the interface and
    // registers it by hand.
    GameObject* skills = Child(s.hud->gameObject(), "SkillPanel", false);
    UI_Manager::RegisterPanel(skills->AddComponent<SkillPanel>());
    Engine::Get().EndBatch();

    Tap("k");
    EXPECT_EQ(s.ui->state, State::Skill);
    EXPECT_TRUE(Shown("Canvas/SkillPanel"));
    EXPECT_TRUE(Cursor::visible);
    Tap("k");
    EXPECT_FALSE(Shown("Canvas/SkillPanel"));
    ExpectPlay(s);

    EventManager::UIEvents.OpenCarInfoPanel.Invoke(Stand<Car>());
    // With another panel open the key must neither replace that panel nor close it.
    Tap("k");
    EXPECT_EQ(s.ui->state, State::CarInfo);
    EventManager::UIEvents.ToGame.Invoke();

    Tap("escape");
    // Under the pause menu the panel state is still Game, so the key's handler has to look at the
    // main state as well.
    Tap("k");
    EXPECT_EQ(s.ui->state, State::Game);
    EXPECT_EQ(s.ui->mainState, MainState::Pause);
    EXPECT_FALSE(skills->activeSelf());
}

TEST_F(UIManagerTest, HooksOfMissingPanelsOrArgumentsLogAndLeaveThePlayAsItWas) {
    UiTestScene s = Build();
    UIEvents& ui = EventManager::UIEvents;
    // Each case raises one hook whose panel or argument is missing. Where logged is null, the log
    // must stay completely empty.
    const struct {
        const char* name;
        std::function<void()> raise;
        const char* logged;  // nullptr: nothing is said
    } cases[] = {
        {"car buying", [&] { ui.OpenCarBuyPanel.Invoke(Stand<Car>()); }, "there is no car buying panel"},
        {"car buying, no car", [&] { ui.OpenCarBuyPanel.Invoke(nullptr); }, nullptr},
        {"repair, no area", [&] { ui.OpenRepairPanel.Invoke(nullptr); }, "without a repair area"},
        {"repair", [&] { ui.OpenRepairPanel.Invoke(Stand<RepairArea>()); }, "there is no repair panel"},
        {"driving", [&] { ui.OpenDriveCarPanel.Invoke(Stand<Car>()); }, "there is no driving panel"},
        {"card game", [&] { ui.OpenGamblingPanel.Invoke(Stand<BlackjackGame>()); }, "there is no card game panel"},
        {"homeless", [&] { ui.OpenHomelessPanel.Invoke(); }, "there is no homeless panel"},
        {"waypoint", [&] { ui.OpenWaypointPanel.Invoke(nullptr, {}); }, "there is no waypoint panel"},
        {"tablet", [&] { ui.OpenTabletPanel.Invoke(Stand<Tablet>()); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a message from an earlier hook can neither satisfy nor
        // spoil the check.
        Log::ClearCapture();
        c.raise();
        if (c.logged) {
            EXPECT_TRUE(Log::Contains(c.logged));
        } else {
            EXPECT_TRUE(Log::Entries().empty());
        }
        EXPECT_FALSE(Log::Contains("ganme1"));
        // A hook that cannot open its panel must leave play as it was; otherwise the player would
        // end up with a free cursor and nothing to close.
        ExpectPlay(s);
    }

    // A decoration hook with no manager returns to play.
    ui.OpenCarInfoPanel.Invoke(Stand<Car>());
    ui.OpenDecarationPanel.Invoke(nullptr);
    EXPECT_FALSE(Shown("Canvas/CarPanel"));
    ExpectPlay(s);
}

TEST_F(UIManagerTest, RespawnMovesTheWalkingBodyOrTheDrivenCar) {
    UiTestScene s = Build();
    GameObject* body = GameObject::Create("Player");
    // This hook hands the manager the player's transform, which ResetMyPos moves later.
    EventManager::PlayerEvents.MyTransform.Invoke(&body->transform());
    s.ui->ResetMyPos();
    EXPECT_TRUE(Log::Contains("no \"Player Respawn Pos\""));
    // Without a respawn point the call logs the fact and leaves the body where it was.
    EXPECT_EQ(body->transform().position(), glm::vec3(0));

    GameObject* point = GameObject::Create("Player Respawn Pos");
    point->transform().SetPositionAndRotation(glm::vec3(3, 0, 4), Transform::FromEuler(glm::vec3(0, 90, 0)));
    s.ui->ResetMyPos();
    EXPECT_EQ(body->transform().position(), glm::vec3(3, 0, 4));
    // The angle goes through a quaternion and back, so it is compared with a small tolerance.
    EXPECT_NEAR(body->transform().eulerAngles().y, 90, 1e-3);

    Transform* moved = nullptr;
    // Returning true says that the seam has taken over the move. The manager must then leave the
    // transform alone, so the body stays at the origin although the respawn point is at (3, 0, 4).
    UISeams::MoveDrivenCar = [&](Transform& t, const glm::vec3&, const glm::quat&) {
        moved = &t;
        return true;
    };
    body->transform().setPosition(glm::vec3(0));
    s.ui->ResetMyPos();
    EXPECT_EQ(moved, &body->transform());
    EXPECT_EQ(body->transform().position(), glm::vec3(0));  // the vehicle physics moves a car

    moved = nullptr;
    // An inactive body must not reach the car seam either, so moved stays null.
    body->SetActive(false);
    s.ui->ResetMyPos();
    EXPECT_EQ(moved, nullptr);
    Destroy(body);
    // Destruction takes effect with the frame. After it the manager must report no player instead
    // of keeping a pointer to the old one.
    Frame();
    s.ui->ResetMyPos();  // the player is gone: nothing to move
    EXPECT_EQ(s.ui->player(), nullptr);
}

TEST_F(UIManagerTest, TheTooltipFollowsTheMouseAndGoesAwayInPlay) {
    UiTestScene s = Build();
    EventManager::UIEvents.OpenCarInfoPanel.Invoke(Stand<Car>());
    EventManager::UIEvents.OpenToolTip.Invoke("Tow the car");
    EXPECT_TRUE(Shown("Canvas/Tooltip"));
    EXPECT_EQ(s.tooltipText->text, "Tow the car");
    // The position is given in fractions of the screen, a quarter across and halfway up, and is
    // turned into pixels below for the comparison.
    MouseTo(0.25f, 0.5f);
    // The box is laid out with its top-left corner just right of and below the pointer.
    const glm::vec2 screen(Screen::width(), Screen::height());
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* box = RectLayout::Find(layout, s.tooltip);
    ASSERT_NE(box, nullptr);
    const glm::vec2 pointer(screen.x * 0.25f, screen.y * 0.5f);
    // Here y grows upwards, so max.y is the top edge of the box. On a screen of 1000 by 800 the
    // pointer would be at (250, 400): the left edge must lie from 250 to just under 280, and the
    // top edge from just over 370 to 400.
    EXPECT_GE(box->rect.min.x, pointer.x);
    EXPECT_LT(box->rect.min.x - pointer.x, 30.0f);
    EXPECT_LE(box->rect.max.y, pointer.y);
    EXPECT_LT(pointer.y - box->rect.max.y, 30.0f);

    EventManager::UIEvents.OpenToolTip.Invoke("");
    EXPECT_FALSE(s.tooltip->activeSelf());

    // The tooltip is opened again so that closing the panel has something to take down; it is
    // checked after a frame.
    EventManager::UIEvents.OpenToolTip.Invoke("Again");
    EventManager::UIEvents.ToGame.Invoke();
    Frame();
    EXPECT_FALSE(s.tooltip->activeSelf());
}

TEST_F(UIManagerTest, TheDeveloperPanelGrantsWhatItsFieldsSay) {
    UiTestScene s = Build();
    std::vector<int> exp, points;
    int listener;
    EventManager::SkillEvents.AddExpByInt.Add(&listener, [&](int v) { exp.push_back(v); });
    EventManager::SkillEvents.AddSkillPoint.Add(&listener, [&](int v) { points.push_back(v); });
    // A fresh account, so the sum at the end comes from this test's grants alone.
    CashManager::cash = std::make_shared<Cash>();

    s.ui->ClickDeveloperPanel();
    EXPECT_EQ(s.ui->state, State::Dev);
    ASSERT_TRUE(UIQuery::Type("Canvas/DevPanel/exp", "12"));
    ASSERT_TRUE(UIQuery::Click("Canvas/DevPanel/addExpBttn"));
    // Text that is not a number grants nothing, so the list of experience still holds only the 12.
    ASSERT_TRUE(UIQuery::Type("Canvas/DevPanel/exp", "twelve"));
    ASSERT_TRUE(UIQuery::Click("Canvas/DevPanel/addExpBttn"));
    // Spaces around the number are accepted.
    ASSERT_TRUE(UIQuery::Type("Canvas/DevPanel/skill", " 3 "));
    ASSERT_TRUE(UIQuery::Click("Canvas/DevPanel/addSkillBttn"));
    ASSERT_TRUE(UIQuery::Type("Canvas/DevPanel/cash", "150.5"));
    ASSERT_TRUE(UIQuery::Click("Canvas/DevPanel/addCashBttn"));
    // 1e40 is beyond the largest float, about 3.4e38. It has to be refused, or the account would
    // become infinite instead of staying at 150.5.
    ASSERT_TRUE(UIQuery::Type("Canvas/DevPanel/cash", "1e40"));
    ASSERT_TRUE(UIQuery::Click("Canvas/DevPanel/addCashBttn"));
    EXPECT_EQ(exp, std::vector<int>{12});
    EXPECT_EQ(points, std::vector<int>{3});
    EXPECT_EQ(CashManager::cash->cash, 150.5f);

    // The same call closes the panel when it is open, and the panel's own close button must lead
    // to the same state of play.
    s.ui->ClickDeveloperPanel();
    ExpectPlay(s);
    s.ui->ClickDeveloperPanel();
    ASSERT_TRUE(UIQuery::Click("Canvas/DevPanel/closeBttn"));
    ExpectPlay(s);

    // A whole number may have spaces around it and one sign. A fraction, a sign alone, letters
    // after the digits or a value beyond int, such as 9999999999 against 2147483647, give no
    // number at all.
    const struct {
        const char* text;
        std::optional<int> whole;
    } numbers[] = {{"12", 12}, {" -3 ", -3}, {"+4", 4}, {"1.5", std::nullopt}, {"", std::nullopt},
                   {"+", std::nullopt}, {"9999999999", std::nullopt}, {"7x", std::nullopt}};
    for (const auto& n : numbers) EXPECT_EQ(DevPanel::ParseWhole(n.text), n.whole) << n.text;

    // The listeners write to local vectors and are keyed by a local address, so they have to go
    // before the test returns. The static account is dropped as well.
    EventManager::SkillEvents.AddExpByInt.Remove(&listener);
    EventManager::SkillEvents.AddSkillPoint.Remove(&listener);
    CashManager::Reset();
}

TEST_F(UIManagerTest, InterfaceButtonsClickWithASoundAndKeepTheirOtherListeners) {
    UiTestScene s = Build();
    Button* button = Widget<Button>(s.hud->gameObject(), "okBttn");
    // The sound component joins a button that may already have listeners, and it must not replace
    // them.
    UIButton* sound = button->gameObject()->AddComponent<UIButton>();
    int clicks = 0, sounds = 0, listener;
    button->onClick.AddListener([&] { ++clicks; });
    EventManager::AudioEvents.PlayUIClick.Add(&listener, [&] { ++sounds; });
    ASSERT_TRUE(UIQuery::Click("Canvas/okBttn"));
    // Switching the component off silences only the sound: the button still reports its second
    // click, which gives 2 clicks and 1 sound.
    sound->setEnabled(false);
    ASSERT_TRUE(UIQuery::Click("Canvas/okBttn"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sounds, 1);
    EventManager::AudioEvents.PlayUIClick.Remove(&listener);
}

}  // namespace
