// Getting about the town and its life, in the real town headless: the bus (fare once, only for a
// trip that happens, never to the stop one stands at), the waypoint marker, the street traffic's
// hours, crowds, doors and passers-by that keep walking.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/player/city_manager.h"
#include "game/player/door.h"
#include "game/player/fast_travel_obj.h"
#include "game/player/random_people.h"
#include "game/player/random_point_on_mesh.h"
#include "game/player/town_walker.h"
#include "game/player/travel_manager.h"
#include "game/player/waypoint_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/trading/town_car_spawner.h"
#include "game/ui/travel_panel.h"
#include "game/ui/ui_manager.h"
#include "game/ui/waypoint_panel.h"
#include "platform/core/log.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

// Fixture that runs the shipped town scene and finds its pieces through the event hub or by type.
// The tests drive the components by direct calls and then advance the game clock.
class TownLifeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load(kTownScene);
        // The scene gets two seconds to start up before the lookups below. If an assertion fails
        // here, the test body is skipped, so the tests can use the player and the cash without
        // checking them again.
        Seconds(2);
        ASSERT_TRUE(CashManager::cash);
        player = EventManager::PlayerEvents.Player.get();
        ASSERT_NE(player, nullptr);
    }
    static float Cash() { return CashManager::cash->cash; }
    static UI_Manager_State PanelState() { return EventManager::UIEvents.UIManager.Invoke()->state; }

    GameObject* player = nullptr;
};

TEST_F(TownLifeTest, TheBusChargesItsFareOnceAndOnlyForATripThatHappens) {
    TravelManager* manager = EventManager::TravelEvents.travelManager.Invoke();
    ASSERT_NE(manager, nullptr);
    // Stops 0, 1 and 2 are used by index in these tests.
    ASSERT_GE(manager->points.size(), 3u);
    TravelPanel* panel = FindObjectOfType<TravelPanel>(/*includeInactive=*/true);
    ASSERT_NE(panel, nullptr);
    FastTravelObj* here = manager->Point(0);
    FastTravelObj* there = manager->Point(1);

    here->OnInteract();
    Engine::Get().Frame();
    ASSERT_EQ(PanelState(), UI_Manager_State::Travel);
    // The button of the stop the player opened the panel from is disabled, while the others can be
    // chosen.
    EXPECT_FALSE(panel->buttons[0]->interactable);
    EXPECT_TRUE(panel->buttons[1]->interactable);

    const float start = Cash();
    // Calling the method directly goes round the disabled button, so the method has to turn down
    // the current stop and an unknown index by itself.
    panel->SelectTravelPoint(0);  // the stop the player stands at
    panel->SelectTravelPoint(7);  // no such stop
    EXPECT_FALSE(panel->isTraveling);
    EXPECT_FLOAT_EQ(Cash(), start);

    // Short of the fare: nothing happens and the panel stays.
    CashManager::AddCash(-(start - 5));
    panel->SelectTravelPoint(1);
    EXPECT_FALSE(panel->isTraveling);
    EXPECT_FLOAT_EQ(Cash(), 5);
    EXPECT_EQ(PanelState(), UI_Manager_State::Travel);

    // The 5 left over plus 95 make 100, and the fare of 10 brings that to 90. The same fare is why
    // 5 was too little above.
    CashManager::AddCash(95);
    panel->SelectTravelPoint(1);
    ASSERT_TRUE(panel->isTraveling);
    EXPECT_FLOAT_EQ(Cash(), 90);
    // A second choice, going back and closing during the ride change nothing.
    panel->SelectTravelPoint(2);
    panel->Back();
    panel->Close();
    EXPECT_FLOAT_EQ(Cash(), 90);
    EXPECT_EQ(PanelState(), UI_Manager_State::Travel);

    // The extra half second carries the clock past the end of the ride, when the panel closes and
    // the player is put at the stop's travel point.
    Seconds(TravelPanel::kRideSeconds + 0.5);
    EXPECT_FALSE(panel->isTraveling);
    EXPECT_EQ(PanelState(), UI_Manager_State::Game);
    EXPECT_FLOAT_EQ(Cash(), 90);
    EXPECT_LT(glm::distance(player->transform().position(), there->travelPoint->transform().position()), 0.5f);
}

TEST_F(TownLifeTest, ARideCutShortStillArrives) {
    TravelManager* manager = EventManager::TravelEvents.travelManager.Invoke();
    TravelPanel* panel = FindObjectOfType<TravelPanel>(/*includeInactive=*/true);
    manager->Point(0)->OnInteract();
    Engine::Get().Frame();
    panel->SelectTravelPoint(2);
    // Switching the panel off in mid-ride has to finish the trip on the spot. No time passes
    // before the position is checked, so the arrival cannot depend on a later frame.
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(panel->isTraveling);
    EXPECT_LT(glm::distance(player->transform().position(), manager->Point(2)->travelPoint->transform().position()), 0.5f);
}

TEST(WaypointPlacement, TheMarkerStaysOnScreenAndBehindGoesToTheTurningSide) {
    // With a half size of 24 the marker's centre may lie from 24 to 1896 across and from 24 to
    // 1056 down, which keeps the whole picture on the screen.
    const glm::vec2 screen(1920, 1080), half(24, 24);
    struct Row {
        glm::vec2 projected;
        bool inFront;
        glm::vec2 expected;
    };
    // A target behind the player is projected mirrored, so its side is swapped and x goes to an
    // edge. A point drawn at (400, 300) lies on the left half and goes to x 1896 with y kept. One
    // at (1500, -50) goes to x 24, and its y is clamped to 24.
    const std::vector<Row> rows = {
        {{960, 540}, true, {960, 540}},     // ahead: where it shows
        {{-300, 540}, true, {24, 540}},     // ahead but off the left edge
        {{2500, 2000}, true, {1896, 1056}}, // off the top right
        {{400, 300}, false, {1896, 300}},   // behind, drawn on the left: turn right
        {{1500, -50}, false, {24, 24}},     // behind, drawn on the right: turn left
        {{960, 540}, false, {24, 540}},     // straight behind: an edge, never the middle
    };
    for (const Row& r : rows) {
        const glm::vec2 got = WaypointManager::MarkerPlace(r.projected, r.inFront, half, screen);
        EXPECT_FLOAT_EQ(got.x, r.expected.x) << r.projected.x << "," << r.projected.y;
        EXPECT_FLOAT_EQ(got.y, r.expected.y) << r.projected.x << "," << r.projected.y;
    }
}

TEST_F(TownLifeTest, TheWaypointShowsTheDistanceAndHidesWithinFiveMetres) {
    WaypointManager* waypoints = FindObjectOfType<WaypointManager>();
    WaypointPanel* panel = FindObjectOfType<WaypointPanel>(/*includeInactive=*/true);
    ASSERT_NE(waypoints, nullptr);
    ASSERT_NE(panel, nullptr);
    GameObject* target = GameObject::Create("WaypointTarget");
    const glm::vec3 feet = player->transform().position();
    const glm::vec3 ahead = player->transform().forward();
    // At 5.5 metres the target is just outside the hiding distance, and the panel reads 5m.
    target->transform().setPosition(feet + ahead * 5.5f);

    waypoints->SetTarget(&target->transform(), WaypointPanel_WaypointID::TravelPoint);
    Engine::Get().Frame();
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->image->sprite, "waypoint_bus");
    EXPECT_EQ(panel->meterText->text, "5m");
    EXPECT_TRUE(panel->image->enabled());

    // At 4 metres the text is emptied and the image disabled, but the target stays set, so walking
    // away again needs no new SetTarget.
    target->transform().setPosition(feet + ahead * 4.0f);
    Engine::Get().Frame();
    EXPECT_EQ(panel->meterText->text, "");
    EXPECT_FALSE(panel->image->enabled());

    // Closing goes further than hiding: the panel object itself goes inactive and the target
    // becomes null.
    waypoints->CloseTarget();
    Engine::Get().Frame();
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(waypoints->target(), nullptr);
}

TEST_F(TownLifeTest, StreetTrafficOpensByDayAndStaysClosedAfterTheLastHour) {
    CityManager* city = FindObjectOfType<CityManager>();
    ASSERT_NE(city, nullptr);
    TownCarSpawner* spawner = city->townCarSpawner.get();
    ASSERT_NE(spawner, nullptr);
    // The spawner does not follow the clock by itself here, so its hours come from the city
    // manager's TimeControl.
    EXPECT_FALSE(spawner->followClock);
    using Type = TimeManager_DayInfo::InfoType;
    // Hand-made clock messages let the hours be tested without running the day.
    auto info = [](Type type, float clock) {
        TimeManager_DayInfo i;
        i.infoType = type;
        i.clock = clock;
        return i;
    };
    city->TimeControl(info(Type::Night, 20));
    ASSERT_FALSE(spawner->isOpening);
    // An InitMe message late in the day must not reopen the street after the night has closed it,
    // while the same message at 8 does open it.
    city->TimeControl(info(Type::InitMe, 19.5f));
    EXPECT_FALSE(spawner->isOpening);
    city->TimeControl(info(Type::InitMe, 8));
    // Either flag counts as open, since the spawner may be in one or the other state when
    // TimeControl returns.
    EXPECT_TRUE(spawner->isOpening || spawner->isReady);
    EXPECT_TRUE(Log::Contains("City Is "));
}

TEST_F(TownLifeTest, CrowdsAndBodiesAreDrawnWithinTheirBounds) {
    std::vector<RandomPeople*> people;
    GameObject* root = GameObject::Create("CrowdRoot");
    root->SetActive(false);
    RandomPeopleGroup* group = root->AddComponent<RandomPeopleGroup>();
    for (int i = 0; i < 4; ++i) {
        GameObject* p = GameObject::Create("P" + std::to_string(i), &root->transform());
        RandomPeople* person = p->AddComponent<RandomPeople>();
        // Body 0 is the plain default. Twelve more leave room on both sides of kFirstWomanBody.
        for (int b = 0; b < 13; ++b) person->bodys.push_back(GameObject::Create("B", &p->transform()));
        group->peoples.push_back(person);
        people.push_back(person);
    }
    struct Row {
        int min, max;
    };
    // The rows cover nobody, everybody, a maximum above the crowd's size and a swapped pair.
    for (const Row r : {Row{0, 0}, Row{4, 4}, Row{2, 9}, Row{3, 1}}) {
        group->min = r.min;
        group->max = r.max;
        for (int round = 0; round < 10; ++round) {
            group->UpdateGroup();
            // The limits are sorted and then cut to the four people there are. So {2, 9} allows 2
            // to 4 shown, and {3, 1} allows 1 to 3.
            const int lo = std::min(std::min(r.min, r.max), 4), hi = std::min(std::max(r.min, r.max), 4);
            EXPECT_GE(group->shownCount(), lo);
            EXPECT_LE(group->shownCount(), hi);
        }
    }
    // A person never shows its plain default body when it has others, and women are the later ones.
    for (int round = 0; round < 30; ++round) {
        people[0]->RandomOpen();
        EXPECT_GE(people[0]->shownBody(), 1);
        EXPECT_EQ(people[0]->isWoman, people[0]->shownBody() >= RandomPeople::kFirstWomanBody);
    }
    RandomPeople* lone = GameObject::Create("Lone")->AddComponent<RandomPeople>();
    lone->RandomOpen();  // no bodies: nothing to show, no fault
    EXPECT_EQ(lone->shownBody(), -1);
}

TEST_F(TownLifeTest, DoorsOpenAndCloseByUseAndThePromptFollows) {
    // One door of each kind is used, a hinged one and a sliding garage door. The door's type picks
    // the check below.
    for (const char* name : {"ShopDoor_Hinge", "garageDoor_1"}) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Door* door = go->GetComponent<Door>();
        ASSERT_NE(door, nullptr) << name;
        // The closed pose is noted before the first use, as both the opening and the closing are
        // measured against it.
        const glm::vec3 closedAt = go->transform().localPosition();
        const glm::quat closedTurn = go->transform().localRotation();
        EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Open);
        door->OnInteract();
        // The flag and the prompt switch at once on use, before the door has finished moving.
        EXPECT_TRUE(door->isOpen);
        EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Close);
        Seconds(door->duration + 0.2);
        // The garage door must rise by more than 2. For the hinge, the dot product of two unit
        // quaternions is the cosine of half the angle between them, so cos 45° means a 90° swing.
        // The absolute value is taken because q and -q are the same rotation.
        if (door->type == Door::DoorType::GarageDoor)
            EXPECT_GT(go->transform().localPosition().y, closedAt.y + 2) << name;
        else
            EXPECT_NEAR(std::abs(glm::dot(go->transform().localRotation(), closedTurn)), std::cos(glm::radians(45.0f)), 0.01f);
        door->OnInteract();
        EXPECT_FALSE(door->isOpen);
        EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Open);
        Seconds(door->duration + 0.2);
        EXPECT_NEAR(glm::distance(go->transform().localPosition(), closedAt), 0, 0.01f) << name;
    }
}

TEST_F(TownLifeTest, PassersByKeepWalkingAndPassOverSpotsTheyCannotReach) {
    std::vector<TownWalker*> walkers = FindObjectsOfType<TownWalker>();
    ASSERT_GE(walkers.size(), 2u);
    // One walker is given a spot up in the air that no path reaches besides its usual ones.
    GameObject* sky = GameObject::Create("SkySpot");
    sky->transform().setPosition(glm::vec3(0, 50, 0));
    // The unreachable spot goes to the front of the list, so the walker has to pass over it and
    // still use the others.
    walkers[0]->spots.insert(walkers[0]->spots.begin(), sky);
    Seconds(90);
    for (TownWalker* w : walkers) {
        // This holds for the walker with the sky spot too: it must have arrived somewhere at least
        // once and still stand on the mesh.
        EXPECT_GE(w->arrivals(), 1) << w->gameObject()->name();
        EXPECT_TRUE(w->GetComponent<NavMeshAgent>()->isOnNavMesh());
    }
}

class RandomPointOnMeshTest : public EngineTest {};

TEST_F(RandomPointOnMeshTest, PointsFallOnTheMeshByAreaAndAMeshWithoutAreaIsRefused) {
    // A 10 x 10 right triangle and a tiny one far away.
    const std::vector<glm::vec3> vertices = {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {100, 0, 0}, {100.1f, 0, 0}, {100, 0, 0.1f}};
    const std::vector<int> triangles = {0, 1, 2, 3, 4, 5};
    // Areas are half the product of the legs: 50 for the big triangle and 0.005 for the tiny one.
    const std::vector<float> sizes = RandomPointOnMesh::GetTriSizes(triangles, vertices);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_FLOAT_EQ(sizes[0], 50);
    int onBig = 0;
    for (int i = 0; i < 200; ++i) {
        const std::optional<glm::vec3> p = RandomPointOnMesh::GetRandomPointOnMesh(triangles, vertices);
        ASSERT_TRUE(p);
        // The big triangle ends at x 10 and the tiny one starts at 100, so x alone tells which was
        // drawn.
        if (p->x < 50) {
            ++onBig;
            // The long side is the line x + z = 10. The small allowance is for float rounding.
            EXPECT_LE(p->x + p->z, 10.0001f);
            EXPECT_GE(std::min(p->x, p->z), 0);
        }
    }
    // By area the tiny triangle is drawn about once in 10,000 times, so five misses in 200 is
    // ample room. Picking triangles evenly would land near 100 and fail.
    EXPECT_GE(onBig, 195);
    // The log is emptied so that the message below can only come from the next call.
    Log::ClearCapture();
    // The first three indices name the same point, a triangle of no area, and the last two do not
    // make up a triangle. Nothing can be drawn, so the result is empty and the reason is logged.
    EXPECT_FALSE(RandomPointOnMesh::GetRandomPointOnMesh({0, 0, 0, 1, 9}, vertices));
    EXPECT_TRUE(Log::Contains("triIndex should never be -1"));
}

}  // namespace
