// The town's small interface pieces as a player meets them: notifications that stack and go each
// after its own time (also the service building's door), tooltips over an element, tab pages
// switched by their buttons (an id past the pages shows nothing), and objects shown only near.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/player/first_person_look.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/scene_widgets.h"
#include "game/ui/info_panel.h"
#include "game/ui/opener_by_distance.h"
#include "game/ui/panel_opener.h"
#include "game/ui/panel_opener_button.h"
#include "game/ui/tool_tip_activator.h"
#include "game/ui/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {

using State = UI_Manager::State;
// Each child of this object is one notice, with its text on a child named "Text".
constexpr const char* kList = "GameCanvas/NotificationPanel/notifications";

// Loads the real town and waits out its start, so that each test begins with an empty notice list.
// Input, pointer and panel seams are static, so they are reset before the scene loads and again
// before it is torn down.
class TownNoticesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RawInput::Reset();
        Pointer::Reset();
        PanelOpenerSeams::Reset();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        Seconds(5);  // the start's own notices are gone by now
    }
    void TearDown() override {
        Pointer::Reset();
        // The tab test puts a lambda here that refers to one of its local variables, so the seam
        // must not keep it after the test.
        PanelOpenerSeams::Reset();
        RawInput::Reset();
        SceneTest::TearDown();
    }
    // Returns the texts in child order, which is the order in which the notices were raised. A
    // slot marked for destruction can still be a child of the list, so it is skipped.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (Transform* slot : UIQuery::Find(kList)->transform().children())
            if (!slot->gameObject()->isDestroying()) texts.push_back(slot->Find("Text")->gameObject()->GetComponent<Text>()->text);
        return texts;
    }
    static Transform* Canvas() { return &UIQuery::Find("GameCanvas")->transform(); }
    // A failed ASSERT here leaves only this helper; the calling test goes on, with the failure
    // recorded. The frame after the click lets its effects take place before the caller looks.
    static void Click(const std::string& path) {
        std::string why;
        ASSERT_TRUE(UIQuery::Click(path, &why)) << path << ": " << why;
        Frames(1);
    }
};

// The notices last 1 and 3 seconds. The checks fall at 0.6 seconds, when both are up, at 1.2, when
// only "second" is left, and at 3.2, when the list is empty.
TEST_F(TownNoticesTest, NoticesRaisedTogetherStackGrowAndGoEachAfterItsOwnTime) {
    ASSERT_TRUE(Notices().empty());
    EventManager::NewNotification.Invoke("first", 1);
    EventManager::NewNotification.Invoke("second", 3);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"first", "second"}));

    // By this time the slots have finished growing, so both must have the full height of 30.
    Seconds(0.6);
    for (Transform* slot : UIQuery::Find(kList)->transform().children())
        EXPECT_FLOAT_EQ(slot->gameObject()->GetComponent<Widget>()->sizeDelta.y, 30);
    Seconds(0.6);
    EXPECT_EQ(Notices(), std::vector<std::string>{"second"});
    Seconds(2);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(TownNoticesTest, TheServiceBuildingsDoorOnlyTellsThePlayerItDoesNotOpen) {
    GameObject* door = GameObject::Find("RepairDoor");
    ASSERT_NE(door, nullptr);
    GameObject* player = EventManager::PlayerEvents.Player.get();
    // The body is placed 2.5 units from the door along z, with an identity rotation, and the look
    // angles are zeroed as well. The view then does not depend on where the start of the scene
    // left the player.
    player->GetComponent<CharacterBody>()->Teleport(door->transform().position() + glm::vec3(0, -1.1f, -2.5f),
                                                    glm::quat(1, 0, 0, 0));
    player->GetComponentInChildren<FirstPersonLook>()->rotation = glm::vec2(0);
    // The new pose gets a few frames to take effect before the key goes down.
    Frames(3);
    // Press and release are fed in separate frames, so that the key is seen as held for one frame.
    RawInput::Feed({InputEvent::Kind::KeyDown, "e"});
    Frames(1);
    RawInput::Feed({InputEvent::Kind::KeyUp, "e"});
    Frames(1);
    EXPECT_EQ(Notices(), std::vector<std::string>{Localization::Get("next_update_coming")});
    Seconds(2.2);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(TownNoticesTest, ATooltipShowsTheTextOrTheLocalisedKeyAndLeavingHidesIt) {
    // A panel is opened first because a tooltip is taken down again during plain play.
    EventManager::UIEvents.OpenInfoPanel.Invoke(InfoPanel_Info("title", "text"));
    ASSERT_EQ(UI_Manager::instance->state, State::Info);
    Transform* panel = &UIQuery::Find("GameCanvas/InfoPanel")->transform();
    // The two targets are 400 units apart and 100 wide, so the pointer can be over only one of
    // them.
    ToolTipActivator* plain = SceneWidgets::MakePanel(panel, "plainTip", glm::vec2(-200, 0), glm::vec2(100, 40))
                                  ->AddComponent<ToolTipActivator>();
    plain->value = "Just a value";
    ToolTipActivator* keyed = SceneWidgets::MakePanel(panel, "keyedTip", glm::vec2(200, 0), glm::vec2(100, 40))
                                  ->AddComponent<ToolTipActivator>();
    // An activator with an id shows the localised text of that id, and its value must not appear.
    keyed->value = "not this";
    keyed->id = "master";
    GameObject* tooltip = UI_Manager::instance->tooltip.get();

    struct Case {
        ToolTipActivator* over;
        std::string text;
    };
    for (const Case& c : {Case{plain, "Just a value"}, Case{keyed, Localization::Get("master")}}) {
        std::string why;
        ASSERT_TRUE(Pointer::MoveTo(c.over->gameObject(), &why)) << why;
        Frames(1);
        EXPECT_TRUE(tooltip->activeSelf());
        EXPECT_EQ(UIQuery::TextOf("GameCanvas/tooltip/tooltipText"), c.text);
        // A null target takes the pointer off the element; the tooltip is checked after the next
        // frame.
        Pointer::MoveTo(nullptr);
        Frames(1);
        EXPECT_FALSE(tooltip->activeSelf());
    }
}

// One click on a tab button: the page id the button carries, and what should be seen afterwards.
struct TabCase {
    const char* name;
    int id;
    int shown;  // the page shown after the click, -1 for none
    // Null when the case expects no particular log line.
    const char* logged;
};
// gtest prints a case by its name, not its bytes.
void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class TabPagesTest : public TownNoticesTest, public ::testing::WithParamInterface<TabCase> {};

// Builds three pages, opens the first and clicks a button with the id of the case. Id 1 moves from
// page 0 to page 1; id 9 has no page, so page 0 closes and no page is current.
TEST_P(TabPagesTest, ATabButtonShowsItsPageOnly) {
    const TabCase& c = GetParam();
    int drops = 0;
    PanelOpenerSeams::dropHeldItem = [&drops] { ++drops; };
    std::vector<DecorationManager*> decorating;
    // The fixture's address is the key under which the listener is removed at the end. The lambda
    // refers to a local vector, so it must not stay registered beyond the test.
    EventManager::UIEvents.OpenDecarationPanel.Add(this, [&](DecorationManager* m) { decorating.push_back(m); });

    GameObject* tabs = SceneWidgets::MakePanel(Canvas(), "Tabs", glm::vec2(0), glm::vec2(800, 600));
    // The panel stays inactive while it is put together, so its pages and the button are in place
    // when it is activated and opens page 0.
    tabs->SetActive(false);
    PanelOpener* opener = tabs->AddComponent<PanelOpener>();
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(SceneWidgets::MakePanel(&tabs->transform(), "page" + std::to_string(i), glm::vec2(0), glm::vec2(600, 400)));
        pages.back()->SetActive(false);
        // The position in this list is the page id that a button refers to.
        opener->panels.push_back(pages.back());
    }
    const std::string button = "tab" + std::to_string(c.id);
    PanelOpenerButton* tab = SceneWidgets::MakeButton(&tabs->transform(), button, button, glm::vec2(0, 280), glm::vec2(120, 50), nullptr)
                                 ->gameObject()
                                 ->AddComponent<PanelOpenerButton>();
    tab->panel = opener;
    tab->id = c.id;
    tabs->SetActive(true);  // opening starts on the first page
    EXPECT_TRUE(pages[0]->activeSelf());

    Click("GameCanvas/Tabs/" + button);
    // When shown is -1 no index matches, so the same loop then requires all three pages to be
    // hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i]->activeSelf(), i == c.shown) << "page " << i;
    EXPECT_EQ(opener->currentPanel.get(), c.shown >= 0 ? pages[c.shown] : nullptr);
    if (c.logged) {
        EXPECT_TRUE(Log::Contains(c.logged));
    }
    // The decoration id has effects beyond its page: the held item is dropped once and the
    // decoration hook is raised once. Both must happen even though these three pages include none
    // for it.
    const bool decoration = c.id == PanelOpener::kDecorationPage;
    EXPECT_EQ(drops, decoration ? 1 : 0);
    ASSERT_EQ(decorating.size(), decoration ? 1u : 0u);
    if (decoration) {
        // The hook must carry the same manager that the DecorationManager event hands out.
        EXPECT_EQ(decorating[0], EventManager::DecorationManager.Invoke());
    }
    EventManager::UIEvents.OpenDecarationPanel.Remove(this);
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// valid as part of a test name.
INSTANTIATE_TEST_SUITE_P(Cases, TabPagesTest,
                         ::testing::Values(TabCase{"second_page", 1, 1, nullptr},
                                           TabCase{"past_the_pages", 9, -1, "there is no page 9"},
                                           TabCase{"decoration_without_its_page", 7, -1, "there is no page 7"}),
                         [](const auto& info) { return std::string(info.param.name); });

class OpenerByDistanceTest : public EngineTest {};

// The limit is inclusive: an object at (4, 0, 3) is sqrt(16 + 9) = 5 away and is shown at a
// distance of 5, while one at 5.01 is hidden.
TEST_F(OpenerByDistanceTest, ObjectsAreShownWithinTheirDistanceCheckedAboutOnceASecond) {
    GameObject* player = GameObject::Create("Player");
    GameObject* atEdge = GameObject::Create("AtEdge");
    atEdge->transform().setPosition({4, 0, 3});  // exactly 5 away
    GameObject* beyond = GameObject::Create("Beyond");
    beyond->transform().setPosition({0, 0, 5.01f});
    OpenerByDistance* opener = GameObject::Create("Opener")->AddComponent<OpenerByDistance>();
    opener->player = player;
    opener->items = {{atEdge, 5}, {beyond, 5}};
    // Both objects start in the state opposite to the one expected, so a change proves that a
    // check has run.
    atEdge->SetActive(false);

    Frames(30);  // half a second: no check yet
    EXPECT_FALSE(atEdge->activeSelf());
    EXPECT_TRUE(beyond->activeSelf());
    // Together with the 30 frames this makes about 1.1 seconds, just past the first check.
    Engine::Get().RunSeconds(0.6);
    EXPECT_TRUE(atEdge->activeSelf());
    EXPECT_FALSE(beyond->activeSelf());

    player->transform().setPosition({0, 0, 100});
    // At least one check falls within 1.1 seconds, whatever the phase of the timer.
    Engine::Get().RunSeconds(1.1);
    EXPECT_FALSE(atEdge->activeSelf());
}

}  // namespace
