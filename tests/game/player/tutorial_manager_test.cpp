// The guided first day in the real town, headless: a new game wakes the player, then each step is
// prepared, completed by the piece of the game that reports it, and left for the next; and the
// developer switch that starts a new game past it.
#include "game/player/tutorial_manager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/business/big_trash.h"
#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/cars/cars_data.h"
#include "tests/game/cars/car_scene_test_support.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "game/frame/time_manager.h"
#include "game/player/input_manager.h"
#include "game/player/player_inventory.h"
#include "game/player/waypoint_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "game/trading/customer.h"
#include "game/trading/tablet_post_panel.h"
#include "platform/core/engine.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/collider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"

namespace {

using TutorialID = TutorialManager_TutorialID;

// An unknown name fails the test but still returns the origin, so the caller can run on without a
// null pointer.
glm::vec3 Point(const std::string& name) {
    const TownLayout::Point* p = TownLayout::Shipped().FindPoint(name);
    EXPECT_NE(p, nullptr) << name;
    return p ? p->position : glm::vec3(0.0f);
}

// Fixture for the guided first day in the town scene. Tests move on by waiting for log lines
// rather than by fixed times, then read the running step from the tutorial manager and its effects
// from the scene, the panel and the waypoint. Analytics and the review prompt are replaced by
// counters.
class TutorialTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The switch is static and one test turns it on, so it is put back before each test loads
        // its scene.
        TutorialManager::skipTutorial = false;
        // Both hooks are in place before the scene loads, so a milestone reported early in the day
        // is counted as well.
        TimeSeams::AnalyticsEvent = [this](const std::string& name) { events.push_back(name); };
        TutorialSeams::ShowRateMenu = [this] {
            ++rateMenus;
            return true;
        };
    }

    // A new game up to the end of the wake-up, the first step running.
    void StartNewGame() {
        Load(kTownScene);
        // The manager is looked up after the game has started, when the scene's objects exist. The
        // wait for the first step allows one second more than the wake-up takes.
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        tutorial = FindObjectOfType<TutorialManager>();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(RunUntilLog("Tutorial: step CollectTrash", TutorialManager::kWakeUpSeconds + 1));
    }
    // None stands for no step running, which is the case during the wake-up and after the end.
    TutorialID Step() const {
        const TutorialManager::TutorialItem* item = tutorial->Current();
        return item ? item->id : TutorialID::None;
    }
    static std::string PanelText() {
        GameObject* go = UIQuery::Find("GameCanvas/GamePanel/tutorialPanel/stepPanel/tutorialText");
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        // The question mark tells a missing panel from one whose text is empty.
        return t ? t->text : "?";
    }
    static bool Shown(const std::string& path) {
        GameObject* go = UIQuery::Find(path);
        // The object must exist and all its parents must be active, so a page inside a hidden
        // panel counts as not shown.
        return go && go->activeInHierarchy();
    }
    static Collider* ColliderOf(const char* name) {
        GameObject* go = GameObject::Find(name);
        // This gives null when either the object or its box collider is missing. The tests use the
        // result directly, so the name has to exist in the town.
        return go ? go->GetComponent<BoxCollider>() : nullptr;
    }
    static std::string WaypointTarget() {
        WaypointManager* w = FindObjectOfType<WaypointManager>();
        const Transform* t = w ? w->target() : nullptr;
        // An empty name means no target, and the tests compare with it to check that no marker is
        // set.
        return t ? t->gameObject()->name() : "";
    }
    // An owned car standing on the lot, bought through the office as a purchase books it.
    static Car* OwnedCarOnTheLot() {
        const CarData& model = *CarsData::Shipped().cars.at(0);
        Car* car = Templates::Instantiate(model.carPrefab, Point("parking_1") + glm::vec3(0, 0.6f, 8))->GetComponent<Car>();
        // The car gets its data before the office is told of the purchase, since the office is
        // handed this very car. The half second afterwards lets the scene take it in before a step
        // uses it.
        car->carLoadController->Load(CarData::CreateBuyableData(model));
        EventManager::OfficeEvents.BuyCar.Invoke(car);
        Seconds(0.5);
        return car;
    }

    TutorialManager* tutorial = nullptr;
    std::vector<std::string> events;
    int rateMenus = 0;
};

TEST_F(TutorialTest, ANewGameWakesThePlayerUpAndPreparesTheFirstDay) {
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("start tutorial"));
    Engine::Get().RunFrames(2);
    tutorial = FindObjectOfType<TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isTutorial);
    // An index of -1 means that no step has begun, although isTutorial is already true. Those are
    // separate states.
    EXPECT_EQ(tutorial->tutorialIndex, -1);
    EXPECT_TRUE(Shown("GameCanvas/tutorialWakeUp"));
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager_InputType::Sleep);
    // What the first steps keep closed, and what they show.
    EXPECT_FALSE(ColliderOf("OfficeDoor")->enabled());
    EXPECT_FALSE(ColliderOf("Computer")->enabled());
    EXPECT_FALSE(GameObject::Find("BlackMarketMan"));
    EXPECT_TRUE(GameObject::Find("tutColliders"));
    EXPECT_TRUE(FindObjectOfType<Tablet_PostPanel>(true)->isTutorial);
    EXPECT_EQ(EventManager::PlayerEvents.Inventory.Invoke()->tabletCount, 1) << "the sale step needs the tablet";
    // A report while no step runs changes nothing.
    EventManager::InteractTutorialItem.Invoke(TutorialID::CollectTrash);

    ASSERT_TRUE(RunUntilLog("Tutorial: step CollectTrash", TutorialManager::kWakeUpSeconds + 1));
    EXPECT_FALSE(Shown("GameCanvas/tutorialWakeUp"));
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager_InputType::Player);
    TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
    EXPECT_FLOAT_EQ(time->clock, 7);
    EXPECT_TRUE(time->isLock);
    const Office* office = EventManager::OfficeEvents.Office.Invoke();
    // The step's total comes from the piles laid out in the town, so the test counts them instead
    // of fixing a number. More than one is needed for a partial count to exist.
    const int piles = office->restoreObjs->transform().childCount();
    ASSERT_GT(piles, 1);
    EXPECT_EQ(tutorial->Current()->totalCount, piles);
    EXPECT_EQ(tutorial->Current()->currentCount, 0);
    EXPECT_TRUE(Shown("GameCanvas/GamePanel/tutorialPanel"));
    // The counter is matched together with its colour tags, as they are part of the text. With
    // five piles the text would hold (0/5).
    EXPECT_NE(PanelText().find("<color=orange><b> (0/" + std::to_string(piles) + ")</b></color>"), std::string::npos)
        << PanelText();
}

// Each step: what it prepares, then its completion through the piece that reports it; a report
// of any other step on the way is ignored.
TEST_F(TutorialTest, EveryStepIsPreparedCompletedByItsReportAndLeftForTheNext) {
    StartNewGame();
    Office* office = EventManager::OfficeEvents.Office.Invoke();
    TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
    // The car does not exist yet. The BuyCar case fills this in and the ToSell and OnSell cases
    // read it later, which is why the lambdas capture by reference and why the order of the cases
    // matters.
    Car* car = nullptr;

    // Both functions return void, which the ASSERT macros used inside some of them require.
    struct Case {
        TutorialID id;
        std::function<void()> prepared;  // checks the step's preparation
        std::function<void()> complete;  // plays the step
    };
    // The rows stand in the order the tutorial runs its steps. The loop compares each row's
    // position with tutorialIndex, so a new step needs its row in the same place.
    const std::vector<Case> cases = {
        {TutorialID::CollectTrash, [&] { EXPECT_TRUE(time->isLock); },
         [&] {
             // The piles are gathered before the first is used, so the loop does not depend on
             // what OnInteract does to the list of children.
             std::vector<BigTrash*> piles;
             for (Transform* child : office->restoreObjs->transform().children())
                 piles.push_back(child->gameObject()->GetComponent<BigTrash>());
             for (size_t i = 0; i < piles.size(); ++i) {
                 EXPECT_EQ(Step(), TutorialID::CollectTrash) << "still collecting before pile " << i;
                 piles[i]->OnInteract();
                 Engine::Get().RunFrames(1);
                 // The last pile is left out because collecting it finishes the step, and the
                 // panel then no longer shows this count. For the first of four piles the text
                 // holds (1/4).
                 if (i + 1 < piles.size()) {
                     EXPECT_NE(PanelText().find(" (" + std::to_string(i + 1) + "/" + std::to_string(piles.size()) + ")"),
                               std::string::npos);
                 }
             }
         }},
        {TutorialID::UpdateSign, [&] { EXPECT_TRUE(ColliderOf("Computer")->enabled()); },
         [&] { EventManager::InteractTutorialItem.Invoke(TutorialID::UpdateSign); }},
        {TutorialID::TravelTo,
         [&] {
             EXPECT_FALSE(GameObject::Find("tutColliders")) << "the walls are gone";
             EXPECT_EQ(WaypointTarget(), "busStop_Dealership");
         },
         [&] { EventManager::InteractTutorialItem.Invoke(TutorialID::TravelTo); }},
        {TutorialID::BuyCar, [&] { EXPECT_EQ(WaypointTarget(), "") << "each step clears the last one's marker"; },
         [&] {
             // The car has to be owned before the report, because the next step puts it up for
             // sale.
             car = OwnedCarOnTheLot();
             EventManager::InteractTutorialItem.Invoke(TutorialID::BuyCar);
         }},
        {TutorialID::ToSell,
         [&] {
             // Find also returns objects that are switched off, so activeSelf can be read here.
             // The button stays hidden until the Sleep step, which checks that it is back.
             EXPECT_FALSE(UIQuery::Find("GameCanvas/CarSellPanel/mainPanel/Click_DontSell")->activeSelf());
             EXPECT_EQ(WaypointTarget(), "officeDoor");
         },
         [&] { ASSERT_TRUE(car->carSellableState->ToSell(4000)) << "the car stands on the lot"; }},
        {TutorialID::OpenOffice, [&] { EXPECT_TRUE(ColliderOf("OfficeDoor")->enabled()); },
         [&] { EventManager::InteractTutorialItem.Invoke(TutorialID::OpenOffice); }},
        {TutorialID::Customer, [&] { EXPECT_TRUE(FindObjectsOfType<Customer>().empty()); },
         [&] {
             // This step ends by waiting, not by a report. One second short of the time it must
             // still be running, and another 1.1 seconds take it just past the end.
             Seconds(TutorialManager::kCustomerSeconds - 1);
             EXPECT_EQ(Step(), TutorialID::Customer) << "not before the wait is over";
             Seconds(1.1);
         }},
        {TutorialID::OnSell,
         [&] {
             const std::vector<Customer*> customers = FindObjectsOfType<Customer>();
             ASSERT_EQ(customers.size(), 3u);
             for (const Customer* c : customers) {
                 // All three customers come for the car listed before, at the 4000 given to
                 // ToSell. Their patience is set far beyond the length of the step.
                 EXPECT_EQ(c->data.car, car);
                 EXPECT_FLOAT_EQ(c->data.tradePrice, 4000) << "they pay the asking price";
                 EXPECT_GE(c->angryTime, 1000000);
             }
         },
         [&] { EventManager::InteractTutorialItem.Invoke(TutorialID::OnSell); }},
        {TutorialID::Sleep,
         [&] {
             // Sleep gives back what the earlier steps held: the tablet leaves its tutorial mode,
             // the button returns and the clock is unlocked, now at 20 or later.
             EXPECT_FALSE(FindObjectOfType<Tablet_PostPanel>(true)->isTutorial);
             EXPECT_TRUE(UIQuery::Find("GameCanvas/CarSellPanel/mainPanel/Click_DontSell")->activeSelf());
             EXPECT_FALSE(time->isLock);
             EXPECT_TRUE(time->init);
             EXPECT_GE(time->clock, 20);
             EXPECT_EQ(WaypointTarget(), "containerBed");
         },
         [&] { EventManager::InteractTutorialItem.Invoke(TutorialID::Sleep); }},
        {TutorialID::END, [&] { EXPECT_TRUE(GameObject::Find("BlackMarketMan")); },
         [&] {
             // The ending runs on a timer as well and is checked on both sides of it.
             Seconds(TutorialManager::kEndingSeconds - 1);
             EXPECT_EQ(Step(), TutorialID::END);
             Seconds(1.1);
         }},
    };
    // A step added or removed without its row stops the test here, before the rows are run against
    // the wrong steps.
    ASSERT_EQ(tutorial->tutorials.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The step's name is added to failures reported from inside the row's lambdas too, where
        // the line alone would not tell the step.
        SCOPED_TRACE(std::string(TutorialIDName(c.id)));
        ASSERT_EQ(tutorial->tutorialIndex, static_cast<int>(i));
        ASSERT_EQ(Step(), c.id);
        c.prepared();
        // Another step's report, the one before and the one after, is ignored.
        for (const TutorialID other : {static_cast<TutorialID>(static_cast<int>(c.id) - 1),
                                       static_cast<TutorialID>(static_cast<int>(c.id) + 1)})
            EventManager::InteractTutorialItem.Invoke(other);
        // Had one of the two foreign reports been counted, the step would no longer stand at 0.
        EXPECT_EQ(tutorial->Current()->currentCount, 0);
        c.complete();
        Engine::Get().RunFrames(2);
        // The last step has no successor, so its outcome is checked after the loop instead.
        if (i + 1 < cases.size()) {
            EXPECT_EQ(tutorial->tutorialIndex, static_cast<int>(i) + 1);
        }
    }

    EXPECT_FALSE(tutorial->isTutorial);
    EXPECT_EQ(tutorial->Current(), nullptr);
    EXPECT_FALSE(Shown("GameCanvas/GamePanel/tutorialPanel"));
    EXPECT_EQ(WaypointTarget(), "");
    // After the end nothing counts.
    EventManager::InteractTutorialItem.Invoke(TutorialID::END);
    EXPECT_FALSE(tutorial->isTutorial);

    // Each milestone once, at the end of its step; the review prompt once, after the sale.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Garbage_cleared"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Office_unlocked"), 1);
    // The prompt is counted at the replaced hook and by its log line, and the two have to agree.
    EXPECT_EQ(rateMenus, 1);
    EXPECT_EQ(CountLines("==================== Rate Us ========================="), 1);
}

TEST_F(TutorialTest, ASaveDuringTheTutorialMarksItDoneAndTheContinuedGameSkipsIt) {
    StartNewGame();
    // The save is made while the first step is still unfinished, yet the stored flag must say
    // done, so a continued game does not begin the tutorial again.
    EventManager::GameSaver.Invoke()->SaveGame();
    ASSERT_TRUE(RunUntilLog("Saving is done!"));
    EXPECT_EQ(SaveManager::LoadSteamCloud().isTutorialDone, 1);

    // The first run has already logged the start of the game and of a step. Left in place, those
    // lines would end the next wait at once and fail the check that no step ran.
    Log::ClearCapture();
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    // The wait goes past the moment when a new game would begin its first step, so the missing log
    // line proves that none started.
    Seconds(TutorialManager::kWakeUpSeconds + 1);
    // The scene was loaded again, so the manager found before belongs to the earlier load and has
    // to be looked up anew.
    tutorial = FindObjectOfType<TutorialManager>();
    EXPECT_TRUE(Log::Contains("init day"));
    EXPECT_FALSE(tutorial->isTutorial);
    EXPECT_EQ(tutorial->tutorialIndex, -1);
    EXPECT_FALSE(Log::Contains("Tutorial: step"));
    EXPECT_FALSE(Shown("GameCanvas/GamePanel/tutorialPanel"));
    EXPECT_FALSE(GameObject::Find("restoreObjs")) << "the first day's trash is not laid out again";
    EXPECT_TRUE(ColliderOf("OfficeDoor")->enabled());
    EXPECT_TRUE(ColliderOf("Computer")->enabled());
    EXPECT_TRUE(GameObject::Find("BlackMarketMan"));
    EXPECT_FALSE(TimeSeams::IsTutorial());
}

// A saved game that never finished the tutorial (an old save) is not a new game: no step starts
// and the reports of the pieces are ignored.
TEST_F(TutorialTest, AContinuedGameWithoutTheFlagRunsNoStep) {
    GameData seeded;
    // The save is written by hand because saving through the game sets the tutorial flag, as the
    // test above shows, and could not give this pair of values.
    seeded.firstLogin = 1;
    seeded.isTutorialDone = 0;
    seeded.playerPos = Point("officeDoor");
    // It has to be stored before the load, which decides from it whether the game is new or
    // continued.
    ASSERT_TRUE(SaveManager::SaveSteamCloud(seeded));
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    tutorial = FindObjectOfType<TutorialManager>();
    // With the flag unset the game still counts as in its tutorial, though no step will run. Code
    // that asks isTutorial must not take that to mean there is a current step.
    EXPECT_TRUE(tutorial->isTutorial);
    EXPECT_TRUE(TimeSeams::IsTutorial()) << "the ads stay off";
    EventManager::InteractTutorialItem.Invoke(TutorialID::CollectTrash);
    Seconds(TutorialManager::kWakeUpSeconds + 1);
    EXPECT_EQ(tutorial->tutorialIndex, -1);
    EXPECT_EQ(tutorial->Current(), nullptr);
    EXPECT_FALSE(Shown("GameCanvas/GamePanel/tutorialPanel"));
}

// The developer switch: a new game plays at once, as a continued one does.
TEST_F(TutorialTest, TheSkipSwitchStartsANewGameWithTheDayRunningAndTheDoorsUsable) {
    // The switch must be set before the load, as it takes effect while the new game starts.
    TutorialManager::skipTutorial = true;
    RawInput::Reset();
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    // The exact order matters: the tutorial's start is still logged, but the day begins straight
    // after it and before the game is announced as started.
    EXPECT_EQ(Matching({"start tutorial", "START DAY", "START GAME!"}),
              (std::vector<std::string>{"start tutorial", "START DAY", "START GAME!"}));
    tutorial = FindObjectOfType<TutorialManager>();
    EXPECT_FALSE(tutorial->isTutorial);
    TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
    EXPECT_FALSE(time->isLock);
    EXPECT_TRUE(time->init);
    EXPECT_EQ(InputManager::Instance->currentInput, InputManager_InputType::Player);
    EXPECT_TRUE(ColliderOf("OfficeDoor")->enabled());
    EXPECT_FALSE(GameObject::Find("tutColliders"));

    GameObject* player = EventManager::PlayerEvents.Player.get();
    const glm::vec3 before = player->transform().position();
    RawInput::Feed({InputEvent::Kind::KeyDown, "w"});
    // Holding the key for two seconds must move the player more than 3 units. This shows that
    // control really works, beyond the input type checked above.
    Seconds(2);
    RawInput::Feed({InputEvent::Kind::KeyUp, "w"});
    EXPECT_GT(glm::distance(player->transform().position(), before), 3.0f) << "the player walks";
    // Raw input is shared between tests, so nothing fed here is left behind for the next one.
    RawInput::Reset();
}

// The hint pages come up with the first step, one click each, and never again once seen.
TEST_F(TutorialTest, HintPagesAdvanceOnePerClickAndNeverShowAgain) {
    StartNewGame();
    const char* hints = "GameCanvas/GamePanel/tutorialPanel/tutorialHints";
    ASSERT_TRUE(Shown(hints));
    auto page = [&](int i) { return Shown(std::string(hints) + "/hintPage" + std::to_string(i)); };
    // Press and release each get a frame of their own, so a whole click is seen as one and should
    // turn a single page.
    auto click = [] {
        RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonDown, "leftButton", 0, 0});
        Engine::Get().RunFrames(1);
        RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonUp, "leftButton", 0, 0});
        Engine::Get().RunFrames(1);
    };
    EXPECT_TRUE(page(0));
    EXPECT_FALSE(page(1));
    click();
    EXPECT_FALSE(page(0));
    EXPECT_TRUE(page(1));
    EXPECT_FALSE(page(2));
    click();
    EXPECT_TRUE(page(2));
    // The last page is up but not yet clicked away, so the pages do not count as seen. The
    // preference turns to 1 with the third click.
    EXPECT_EQ(Prefs::GetInt("tutorialHints"), 0);
    click();
    // Find returns hidden objects too, so finding nothing means the pages were removed and not
    // just switched off.
    EXPECT_FALSE(UIQuery::Find(hints)) << "gone after the last page";
    EXPECT_EQ(Prefs::GetInt("tutorialHints"), 1);

    // A new game over the same preferences: the pages stay away.
    Prefs::Save();
    // Without emptying the log, the lines of the first run would satisfy both waits below before
    // the second game had got that far.
    Log::ClearCapture();
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("START GAME!"));
    ASSERT_TRUE(RunUntilLog("Tutorial: step CollectTrash", TutorialManager::kWakeUpSeconds + 1));
    Engine::Get().RunFrames(2);
    // The panel itself is up, so the tutorial is running and the missing pages are due to the
    // stored preference.
    EXPECT_TRUE(Shown("GameCanvas/GamePanel/tutorialPanel"));
    EXPECT_FALSE(UIQuery::Find(hints));
}

}  // namespace
