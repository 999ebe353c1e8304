/*
 * Builds a complete interface for a test and drives it frame by frame without a window. SetUp
 * resets the process-wide state that tests share (preferences, language, key rebinds, seams) and
 * gives each test its own data folder. Build then creates and wires the object tree and returns
 * pointers to its parts in UiTestScene. The input helpers feed events and run the frames that
 * react to them, after which a test reads the outcome from those pointers. TearDown lets the base
 * fixture take the scene down first and only then checks that no global instance is left.
 */
#pragma once
// A headless interface scene as the town builds it: the input manager with the game's action
// asset, the interface manager with its head-up display, game panel, pause menu, radial menu,
// developer panel and a stand-in for a later panel, and the mouse and keys fed through the input
// layer before each frame.

#include <any>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/frame/settings_manager.h"
#include "game/frame/time_seams.h"
#include "game/player/input_manager.h"
#include "game/player/input_reader.h"
#include "game/ui/circle_menu.h"
#include "game/ui/dev_panel.h"
#include "game/ui/game_panel.h"
#include "game/ui/pause_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/core/application.h"
#include "platform/core/localization.h"
#include "platform/core/prefs.h"
#include "platform/input/input_event.h"
#include "platform/input/player_input.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

// Stands for a panel of a later part of the game: records what the interface manager does to it.
class ProbePanel : public UI_PanelBase {
public:
    // Back is only counted and does not close the panel, so a test can tell that the call arrived
    // without the state changing.
    int inits = 0, backs = 0;
    std::any lastArgument;
    void Init(const std::any& argument) override {
        ++inits;
        // Stored before Open, so the argument can already be read by anything that Open sets off.
        lastArgument = argument;
        Open();
    }
    void Back() override { ++backs; }
    // The probe changes nothing of its own on closing: it raises ToGame, and whatever listens to
    // that event has to take the panel off the screen.
    void Close() override { EventManager::UIEvents.ToGame.Invoke(); }
};

// Plain pointers to objects that live in the engine's scene, so the struct can be copied freely
// and deletes nothing. They are null until Build fills them and must not be used after TearDown.
struct UiTestScene {
    InputManager* input = nullptr;
    PlayerInput* playerInput = nullptr;
    UI_Manager* ui = nullptr;
    CanvasGroup* hud = nullptr;
    GamePanel* game = nullptr;
    PausePanel* pause = nullptr;
    CircleMenu* circle = nullptr;
    DevPanel* dev = nullptr;
    ProbePanel* carInfo = nullptr;  // under state CarInfo
    GameObject* crossHair = nullptr;
    GameObject* tooltip = nullptr;
    Text* tooltipText = nullptr;
    GameObject* walkTouch = nullptr;
    GameObject* driveTouch = nullptr;
    GameObject* miniMap = nullptr;
    // Build makes one button image and one pivot for each sector, so both lists of the radial menu
    // have this length and index i means the same sector in each.
    static constexpr int kSectors = 8;
};

class UiSceneTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;
    using State = UI_Manager::State;
    using MainState = UI_Manager::MainState;

    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test's name keep test runs in parallel out of each other's files.
        // Process 4321 running a test named Opens gets torvane_ui_test_4321_Opens. The removal
        // that follows clears what an aborted run with the same id may have left.
        folder_ = std::filesystem::temp_directory_path() /
                  ("torvane_ui_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        Application::SetPersistentDataPath(folder_);
        // Set before Localization::Load, so that the texts do not depend on the language of the
        // machine.
        Application::SetSystemLanguageOverride("English");
        Prefs::Reset();
        ASSERT_TRUE(Localization::Load());
        // An empty result means that the actions loaded. When an assertion here fails, the test
        // body is skipped but TearDown still runs.
        ASSERT_EQ(InputReader::LoadActionsFrom({}), std::nullopt);
        ClearOverrides();
        InputReader::Shared().ResetState();
        InputSeams::Reset();
        UISeams::Reset();
        TimeSeams::Reset();
    }
    void TearDown() override {
        // This has to come before the checks: they ask whether the managers cleared their global
        // pointers and event slots when the scene went away. A slot left set would point to a
        // destroyed object in the next test.
        EngineTest::TearDown();
        EXPECT_EQ(InputManager::Instance, nullptr);
        EXPECT_EQ(UI_Manager::instance, nullptr);
        EXPECT_FALSE(EventManager::UIEvents.UIManager.isSet());
        EXPECT_EQ(IRebindService::Get(), nullptr);
        ClearOverrides();
        InputReader::Shared().ResetState();
        InputSeams::Reset();
        UISeams::Reset();
        TimeSeams::Reset();
        Application::SetSystemLanguageOverride(std::nullopt);
        Application::SetPersistentDataPath({});
        Localization::Reset();
        std::filesystem::remove_all(folder_);
    }

    // The asset lives for the whole run: keys rebound by one test must not reach the next.
    static void ClearOverrides() {
        // Actions can be null in TearDown when SetUp stopped before loading them.
        if (InputActionAsset* actions = InputReader::Actions()) actions->RemoveAllBindingOverrides();
    }
    // A null parent makes a top-level object.
    static GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
        GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        go->SetActive(active);
        return go;
    }
    // The object is switched on or off first and gets its component afterwards, so the component
    // of a panel made with active = false is never added to an active object.
    template <class T>
    static T* Widget(GameObject* parent, const std::string& name, bool active = true) {
        return Child(parent, name, active)->AddComponent<T>();
    }

    // Builds the scene and runs its first frame (every Start).
    UiTestScene Build() {
        UiTestScene s;
        // Fields such as mainPanel and miniMap are filled in only after AddComponent. The whole
        // tree is therefore built in one batch, and the first frame runs once everything is wired.
        Engine::Get().BeginBatch();
        GameObject* inputObject = GameObject::Create("Input Manager");
        s.playerInput = inputObject->AddComponent<PlayerInput>();
        s.playerInput->SetActions(InputReader::Actions(), "Player");
        s.input = inputObject->AddComponent<InputManager>();

        GameObject* root = GameObject::Create("UI");
        s.ui = root->AddComponent<UI_Manager>();
        GameObject* canvas = Child(root, "Canvas");
        canvas->AddComponent<Canvas>();
        s.hud = canvas->AddComponent<CanvasGroup>();
        s.ui->mainPanel = s.hud;

        s.game = Widget<GamePanel>(canvas, "GamePanel");
        s.crossHair = Child(s.game->gameObject(), "CrossHair");
        s.ui->miniPanels.crossHair = s.crossHair;
        s.walkTouch = Child(canvas, "PlayerMobileInputs");
        s.driveTouch = Child(canvas, "CarMobileInputs", false);
        s.ui->PlayerMobileInputs = s.walkTouch;
        s.ui->CarMobileInputs = s.driveTouch;
        s.miniMap = Child(canvas, "MiniMap");
        s.ui->miniMap = s.miniMap;

        s.carInfo = Widget<ProbePanel>(canvas, "CarPanel", false);
        // Files the probe under CarInfo, so that opening this state reaches it.
        s.carInfo->id = State::CarInfo;

        s.circle = Widget<CircleMenu>(canvas, "CircleMenu", false);
        for (int i = 0; i < UiTestScene::kSectors; ++i) {
            s.circle->buttonImages.push_back(Widget<Image>(s.circle->gameObject(), "Sector" + std::to_string(i)));
            GameObject* pivot = Child(s.circle->gameObject(), "Pivot" + std::to_string(i));
            Widget<Image>(pivot, "Icon");
            s.circle->pivots.push_back(pivot);
        }
        s.circle->titleText = Widget<Text>(s.circle->gameObject(), "Title");
        s.circle->descText = Widget<Text>(s.circle->gameObject(), "Desc");

        s.dev = Widget<DevPanel>(canvas, "DevPanel", false);
        s.dev->expField = Widget<InputField>(s.dev->gameObject(), "exp");
        s.dev->skillField = Widget<InputField>(s.dev->gameObject(), "skill");
        s.dev->cashField = Widget<InputField>(s.dev->gameObject(), "cash");
        s.dev->addExpBttn = Widget<Button>(s.dev->gameObject(), "addExpBttn");
        s.dev->addSkillBttn = Widget<Button>(s.dev->gameObject(), "addSkillBttn");
        s.dev->addCashBttn = Widget<Button>(s.dev->gameObject(), "addCashBttn");
        s.dev->closeBttn = Widget<Button>(s.dev->gameObject(), "closeBttn");

        s.tooltip = Child(canvas, "Tooltip", false);
        // The leading colons are needed: inside this class, the plain name means the Widget helper
        // template above and hides the platform's class.
        s.tooltip->AddComponent<::Widget>()->sizeDelta = {420, 80};  // the box the layout places
        s.tooltipText = Widget<Text>(s.tooltip, "Text");
        s.ui->tooltip = s.tooltip;

        // The pause menu has a canvas of its own beside the main one, so what is done to the hud's
        // CanvasGroup does not reach it.
        GameObject* pauseCanvas = Child(root, "PauseCanvas");
        pauseCanvas->AddComponent<Canvas>();
        s.pause = Widget<PausePanel>(pauseCanvas, "PausePanel", false);
        s.pause->mainPanel = Child(s.pause->gameObject(), "Main");
        s.pause->settingsPanel = Child(s.pause->gameObject(), "Settings", false);
        Engine::Get().EndBatch();
        Frame();
        return s;
    }

    static void Frame() { Engine::Get().Frame(); }
    static void Feed(Kind kind, const std::string& control, float x = 0, float y = 0) {
        RawInput::Feed(InputEvent{kind, control, x, y});
    }
    // A key pressed for one frame and let go in the next.
    static void Tap(const std::string& key) {
        Feed(Kind::KeyDown, key);
        Frame();
        Feed(Kind::KeyUp, key);
        Frame();
    }
    static void PadTap(const std::string& button) {
        Feed(Kind::GamepadButtonDown, button);
        Frame();
        Feed(Kind::GamepadButtonUp, button);
        Frame();
    }
    // Moves the mouse to a point given in fractions of the screen, as the window would report it.
    static void MouseTo(float fx, float fy) {
        // The event carries a movement, not a place, so the distance from the present position is
        // worked out first. On a 1000 by 500 screen with the mouse at (200, 100), MouseTo(0.5,
        // 0.5) aims at (500, 250) and feeds (300, 150).
        const glm::vec2 target = glm::vec2(fx, fy) * RawInput::screenSize();
        const glm::vec2 delta = target - RawInput::mousePosition();
        Feed(Kind::MouseMove, "position", delta.x, delta.y);
        Frame();
    }
    static void Click() {
        Feed(Kind::MouseButtonDown, "leftButton");
        Frame();
        Feed(Kind::MouseButtonUp, "leftButton");
        Frame();
    }
    static std::string CurrentMap(const UiTestScene& s) {
        InputActionMap* map = s.playerInput->currentActionMap();
        // With no current map the answer is an empty string, so a test can compare it without a
        // null check.
        return map ? map->name() : "";
    }

    std::filesystem::path folder_;
};
