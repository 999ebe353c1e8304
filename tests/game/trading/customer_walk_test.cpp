// Walk-in customers on the navigation mesh: in the real town a car on sale gets its customer at
// the first visit hour, the customer walks to it, waits out its patience and leaves by the exit;
// in small worlds a customer whose way is blocked, or whose car stands off the mesh, still ends up
// at the car and never heads for the world origin.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/business/office.h"
#include "game/business/office_door.h"
#include "game/cars/car.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_data.h"
#include "game/frame/save_manager.h"
#include "game/frame/time_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "game/trading/customer.h"
#include "game/trading/customer_manager.h"
#include "game/trading/customer_template.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/collider.h"
#include "tests/game/cars/car_scene_test_support.h"

namespace {

// Gives null for no customer and also for two or more, so a test that asserts a result has checked
// the count as well.
Customer* OnlyCustomer() {
    const std::vector<Customer*> all = FindObjectsOfType<Customer>();
    return all.size() == 1 ? all.front() : nullptr;
}

// Accepts a point up to 0.6 from the mesh, which leaves room for the difference between an agent's
// position and the surface below it.
bool OnMesh(const glm::vec3& p) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, 0.6f) && hit.hit;
}

// Fixture for the real town. It loads the scene from a prepared save and fetches the office, the
// clock and the customer manager. A test then sets the office door, puts a car on sale with chosen
// visit hours and steps frames until the customer reaches the wanted state.
class CustomerTownTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameData seeded;
        seeded.firstLogin = 1;
        seeded.isTutorialDone = 1;
        seeded.playerPos = Point("officeDoor");
        // The save has to be written before the scene is loaded, since the town starts from it.
        ASSERT_TRUE(SaveManager::SaveSteamCloud(seeded));
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!")) << "the town never finished loading";
        // Office and clock are asked for through events that return them, which is done only after
        // the start message has shown that loading is over.
        office = EventManager::OfficeEvents.Office.Invoke();
        clock = EventManager::TimeEvents.TimeManager.Invoke();
        ASSERT_NE(office, nullptr);
        ASSERT_NE(clock, nullptr);
        ASSERT_NE(NavMesh::Current(), nullptr);
        manager = FindObjectOfType<CustomerManager>();
        ASSERT_NE(manager, nullptr) << "the town places the customer manager";
    }
    static glm::vec3 Point(const std::string& name) {
        const TownLayout::Point* p = TownLayout::Shipped().FindPoint(name);
        // A missing name is reported without stopping the test, and the origin is returned so that
        // the caller has no null pointer to follow.
        EXPECT_NE(p, nullptr) << name;
        return p ? p->position : glm::vec3(0.0f);
    }
    // An owned car in the lot put on sale, its visits replaced by `hours` (the offer 900).
    Car* CarOnSale(std::vector<float> hours) {
        const CarData& model = *CarsData::Shipped().cars.at(0);
        Car* car = Templates::Instantiate(model.carPrefab, Point("parking_1") + glm::vec3(0, 0.6f, 8))->GetComponent<Car>();
        car->carLoadController->Load(CarData::CreateBuyableData(model));
        EventManager::OfficeEvents.BuyCar.Invoke(car);
        // The car is created 0.6 above the point, so it gets half a second to settle in the sale
        // area before ToSell, which may refuse it.
        Seconds(0.5);
        EXPECT_TRUE(car->carSellableState->ToSell(1000)) << "the car stands in the sale area";
        // Clearing comes after ToSell, so that visits planned by the sale are dropped and only the
        // hours of the test remain.
        car->carSellableState->customerTimes.clear();
        for (float h : hours) car->carSellableState->customerTimes.push_back({car, h, 900, false});
        // Called last, once the list is final, so that the manager takes its next visit from the
        // chosen hours.
        office->UpdateSellCar();
        return car;
    }
    void OpenOffice() {
        OfficeDoor* door = FindObjectOfType<OfficeDoor>();
        ASSERT_NE(door, nullptr);
        // Interacting toggles the door, so a door that is already open must be left alone or it
        // would close.
        if (!door->isOpen) door->OnInteract();
        ASSERT_TRUE(office->isOpen);
    }

    Office* office = nullptr;
    TimeManager* clock = nullptr;
    CustomerManager* manager = nullptr;
};

TEST_F(CustomerTownTest, ACarOnSaleGetsItsCustomerWhoWalksToItWaitsAndLeavesByTheExit) {
    OpenOffice();
    const float visit = clock->clock + 0.02f;  // about a second of play ahead
    // The second visit lies 3 hours later on the game clock, far enough not to fall due during
    // this test, yet present to show that planning moves on.
    Car* car = CarOnSale({visit, visit + 3});
    EXPECT_EQ(manager->carSellableState.get(), car);
    EXPECT_FLOAT_EQ(manager->sellingTime, visit);
    EXPECT_EQ(FindObjectsOfType<Customer>().size(), 0u) << "nobody before the visit hour";

    // Steps until somebody appears, but at most 200 frames, so a customer who never comes fails
    // the next check and does not hang the test.
    for (int i = 0; i < 200 && FindObjectsOfType<Customer>().empty(); ++i) Engine::Get().Frame();
    Customer* customer = OnlyCustomer();
    ASSERT_NE(customer, nullptr) << "one customer at the visit hour";
    EXPECT_GT(clock->clock, visit);
    EXPECT_EQ(car->carSellableState->customerTimes.size(), 1u) << "the visit left the schedule";
    EXPECT_FLOAT_EQ(manager->sellingTime, visit + 3) << "the next visit is planned at once";
    EXPECT_EQ(customer->mainState, Customer::MainState::GoCar);
    EXPECT_FALSE(customer->IsInteractable());
    EXPECT_TRUE(customer->nav->isActiveAndEnabled());
    EXPECT_TRUE(customer->anim->GetBool("Move"));
    ASSERT_EQ(manager->customers.size(), 1u);
    EXPECT_LE(glm::distance(customer->goingPoint, car->transform().position()), 3.5f);

    // The customer is destroyed at the end of its visit. A Ref turns false then, where the plain
    // pointer would dangle.
    const Ref<Customer> ref(customer);
    const glm::vec3 start = customer->transform().position();
    bool stayedOnMesh = true;
    for (int i = 0; i < 60 * 40 && ref && ref->mainState == Customer::MainState::GoCar; ++i) {
        Engine::Get().Frame();
        // The state is read again after the frame, which may have ended the walk. Only walking
        // positions are judged, because the final step onto the point need not follow the mesh.
        if (ref && ref->mainState == Customer::MainState::GoCar) stayedOnMesh &= OnMesh(ref->transform().position());
    }
    ASSERT_TRUE(ref);
    EXPECT_GT(glm::distance(start, ref->goingPoint), 3.0f) << "the walk was a real one";
    EXPECT_TRUE(stayedOnMesh) << "the customer walked over the mesh";
    EXPECT_FALSE(Log::Contains("takildi!")) << "an open way does not get stuck";
    ASSERT_EQ(ref->mainState, Customer::MainState::OnCar);
    EXPECT_TRUE(ref->IsInteractable());
    EXPECT_FALSE(ref->anim->GetBool("Move"));
    EXPECT_FLOAT_EQ(ref->currentAngryTime, 0) << "walking time is not patience";
    // The state changes to OnCar slightly before the customer stands exactly on its point, so the
    // closing step gets half a second.
    Seconds(0.5);
    EXPECT_LT(glm::distance(ref->transform().position(), ref->goingPoint), 0.05f) << "it stepped onto its point";

    // Patience is cut to 3 seconds. The customer must still be there 2.5 seconds after this call
    // and be leaving after 3.5.
    ref->SetAngryTime(3);
    Seconds(2.5);
    EXPECT_EQ(ref->mainState, Customer::MainState::OnCar) << "still patient";
    Seconds(1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->mainState, Customer::MainState::GoExit) << "patience ran out";
    EXPECT_FALSE(ref->IsInteractable());
    EXPECT_TRUE(manager->customers.empty());

    glm::vec3 last = ref->transform().position();
    for (int i = 0; i < 60 * 60 && ref; ++i) {
        // The position is stored before each frame, because it can't be read once the frame has
        // removed the customer. The last stored value shows where it vanished.
        last = ref->transform().position();
        Engine::Get().Frame();
    }
    EXPECT_FALSE(ref) << "it reached the exit and went; it is at " << last.x << "," << last.y << "," << last.z << " agent " << (ref && ref->nav->hasPath());
    EXPECT_LT(glm::distance(last, Point("customerExit")), 1.5f);
    // Without this message the customer left by arriving, and was not removed by the stuck test on
    // its way out.
    EXPECT_FALSE(Log::Contains("takildi! go exit"));
}

TEST_F(CustomerTownTest, AtNightfallTheCustomerAtTheCarEndsTheVisitAndLeaves) {
    OpenOffice();
    const float visit = clock->clock + 0.02f;
    CarOnSale({visit});
    for (int i = 0; i < 200 && FindObjectsOfType<Customer>().empty(); ++i) Engine::Get().Frame();
    const Ref<Customer> customer(OnlyCustomer());
    ASSERT_TRUE(customer);
    // Patience is made practically endless, so that nightfall is the only thing that can end the
    // visit.
    customer->SetAngryTime(100000);
    for (int i = 0; i < 60 * 40 && customer && customer->mainState == Customer::MainState::GoCar; ++i)
        Engine::Get().Frame();
    ASSERT_TRUE(customer);
    ASSERT_EQ(customer->mainState, Customer::MainState::OnCar);

    // The clock is set just short of 20 and then runs over it by itself, so the change to night
    // happens as it does in play.
    clock->SetTime(19.99f);
    for (int i = 0; i < 60 * 5 && !clock->isNight; ++i) Engine::Get().Frame();
    ASSERT_TRUE(clock->isNight);
    // One more frame lets the customer react to the night, whichever of the two was updated first.
    Engine::Get().Frame();
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->mainState, Customer::MainState::GoExit) << "the night sends the customer home";
    EXPECT_FALSE(customer->IsInteractable());
    EXPECT_TRUE(manager->customers.empty());
}

// A standing car is cut out of the walkers' mesh, so the point a customer picks near it is beside
// the body, where the player can walk up and talk, never inside it.
TEST_F(CustomerTownTest, TheCustomerWaitsBesideTheCarNotInsideItsBody) {
    OpenOffice();
    const float visit = clock->clock + 0.02f;
    Car* car = CarOnSale({visit});
    const Transform* body = car->transform().Find("BodyCollider");
    ASSERT_NE(body, nullptr);
    // Half of the box's size, so that a point can be compared with the distance from the middle to
    // each side.
    const glm::vec3 half = body->gameObject()->GetComponent<BoxCollider>()->size.get() * 0.5f;
    const glm::vec3 centre = car->transform().position();
    auto inside = [&](const glm::vec3& p) {
        // The point is turned into the car's own axes, so the comparison holds whichever way the
        // car faces. Height is ignored: only the footprint counts.
        const glm::vec3 local = glm::inverse(car->transform().rotation()) * (p - centre);
        return std::abs(local.x) < half.x && std::abs(local.z) < half.z;
    };
    // The cut in the mesh needs the car to stand still for a while, so the probes wait a second.
    Seconds(1);
    for (const glm::vec3 offset : {glm::vec3(0), glm::vec3(0, 0, half.z * 0.6f), glm::vec3(half.x * 0.6f, 0, 0)}) {
        NavMeshHit hit;
        const glm::vec3 ground(centre.x + offset.x, 0.03f, centre.z + offset.z);
        // A sample may still find mesh within 0.2 beside the body, which is fine. Only a hit that
        // lies inside the footprint fails.
        EXPECT_FALSE(NavMesh::SamplePosition(ground, hit, 0.2f) && hit.hit && inside(hit.position))
            << "the mesh runs under the car at " << ground.x << "," << ground.z;
    }
    for (int i = 0; i < 200 && FindObjectsOfType<Customer>().empty(); ++i) Engine::Get().Frame();
    Customer* customer = OnlyCustomer();
    ASSERT_NE(customer, nullptr);
    EXPECT_FALSE(inside(customer->goingPoint)) << "the customer was sent into the car's body";
}

TEST_F(CustomerTownTest, AVisitThatFallsDueWhileTheOfficeIsClosedIsDroppedAndTheNextPlanned) {
    // The same toggle is used here to close the door, and only if it is open.
    if (office->isOpen) FindObjectOfType<OfficeDoor>()->OnInteract();
    ASSERT_FALSE(office->isOpen);
    const float visit = clock->clock + 0.01f;
    Car* car = CarOnSale({visit, visit + 2});
    // The visit is due after about half a second, so two seconds take the clock safely past it,
    // while the one 2 hours later stays ahead.
    Seconds(2);
    EXPECT_TRUE(FindObjectsOfType<Customer>().empty());
    // One entry left, and it is the later one: the missed visit was dropped, not kept for when the
    // office opens.
    ASSERT_EQ(car->carSellableState->customerTimes.size(), 1u);
    EXPECT_FLOAT_EQ(car->carSellableState->customerTimes.front().comeTime, visit + 2);
    EXPECT_EQ(manager->carSellableState.get(), car);
    EXPECT_FLOAT_EQ(manager->sellingTime, visit + 2);
}

// Small worlds: the street of the car tests with a mesh of chosen boxes and the customer template.
class CustomerWalkTest : public CarSceneTest {
protected:
    // The customer template is registered before any test can spawn from it, and the manager gets
    // its exit here because no town scene supplies one.
    void SetUp() override {
        CarSceneTest::SetUp();
        CustomerTemplate::Register(CustomerDesign{});
        exit = GameObject::Create("Exit");
        manager = GameObject::Create("CustomerManager")->AddComponent<CustomerManager>();
        manager->exitPoint = exit;
    }
    // The assertion makes this a void function, and when it fails it leaves only this helper, not
    // the calling test.
    static void BuildMesh(std::vector<NavBuildInput::Box> boxes) {
        NavBuildInput input;
        input.boxes = std::move(boxes);
        ASSERT_TRUE(NavMesh::Build(input));
    }
    // The box is 0.5 thick with its middle at -0.25, so its top is at height 0. The second number
    // of each pair is z: centre {0, 0} and size {40, 8} cover x from -20 to 20 and z from -4 to 4.
    static NavBuildInput::Box Floor(glm::vec2 center, glm::vec2 size) {
        return {{center.x, -0.25f, center.y}, {size.x, 0.5f, size.y}};
    }
    // Replaces the spawn points with a single one, so the start is known, and spawns directly
    // without waiting for the clock. It returns null if a customer is already there, so it suits
    // only the first one of a test.
    Customer* Send(const glm::vec3& from, Car* car) {
        manager->customerSP = {GameObject::Create("SP")};
        manager->customerSP.front()->transform().setPosition(from);
        manager->Spawn({car, 10, 900, false});
        return OnlyCustomer();
    }
    Car* CarAt(glm::vec3 at) {
        Car* car = LoadOwned(Model(), 0, 50, 0, at + glm::vec3(0, 0.6f, 0));
        return car;
    }

    GameObject* exit = nullptr;
    CustomerManager* manager = nullptr;
};

// A way that closes while the customer walks: it stops short, the stuck test says so once a
// second has passed without progress and the customer counts as arrived at its point.
TEST_F(CustomerWalkTest, ABlockedWayEndsInTheStuckTestAndTheCustomerStillReachesTheCar) {
    // A strip only 8 deep, so that one obstacle can close it completely.
    BuildMesh({Floor({0, 0}, {40, 8})});
    Car* car = CarAt({15, 0, 0});
    Customer* customer = Send({-15, 0, 0}, car);
    ASSERT_NE(customer, nullptr);
    const Ref<Customer> ref(customer);
    // The customer must already be under way when the obstacle appears. Otherwise the test would
    // cover a blocked start and not a way that closes.
    Engine::Get().RunSeconds(1);
    ASSERT_EQ(ref->mainState, Customer::MainState::GoCar);
    GameObject* block = GameObject::Create("Block");
    block->transform().setPosition({0, 1, 0});
    // The obstacle is 12 deep on a strip of 8, which leaves no gap at either side, and it stands
    // at x = 0 between the start at -15 and the car at 15.
    block->AddComponent<NavMeshObstacle>()->size = {2, 2, 12};
    for (int i = 0; i < 60 * 20 && ref->mainState == Customer::MainState::GoCar; ++i) Engine::Get().Frame();
    EXPECT_TRUE(Log::Contains("takildi!"));
    ASSERT_EQ(ref->mainState, Customer::MainState::OnCar);
    EXPECT_TRUE(ref->IsInteractable());
    Engine::Get().RunSeconds(0.5);
    // The blocked customer is not left at the obstacle: it ends on the very point it had been
    // walking to.
    EXPECT_LT(glm::distance(ref->transform().position(), ref->goingPoint), 0.05f);
    EXPECT_LT(glm::distance(ref->goingPoint, car->transform().position()), 4.0f);

    // Sent home after a wait: the walk out is judged from where it starts, not from the last test
    // of the walk in, which would call a standing start stuck at once.
    Engine::Get().RunSeconds(2);
    ref->OnFree();
    // Leaving takes the present position as the new base of the stuck test and puts the next check
    // one second ahead.
    EXPECT_EQ(ref->lastPos, ref->transform().position());
    EXPECT_FLOAT_EQ(ref->checkTime, Time::time() + 1);
    // Half a second stays below that second, so the customer can be gone here only if an old check
    // time was still in use.
    Engine::Get().RunSeconds(0.5);
    EXPECT_TRUE(ref) << "not removed as stuck at the start of its walk";
    EXPECT_FALSE(Log::Contains("takildi! go exit"));
}

// A car with no walkable ground within reach: the customer heads for the car itself, never the
// origin, and the stuck test brings it there.
TEST_F(CustomerWalkTest, ACarOffTheMeshIsWalkedToItselfNotToTheOrigin) {
    BuildMesh({Floor({-20, 0}, {20, 20})});  // x from -30 to -10; the origin is off it too
    // The car is 25 units beyond the edge of the mesh, so no walkable point can be found near it.
    Car* car = CarAt({15, 0, 0});
    Customer* customer = Send({-20, 0, 0}, car);
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(Log::Contains("no walkable point"));
    const glm::vec3 carAt = car->transform().position();
    // The fallback target is the car's exact position, height included.
    EXPECT_LT(glm::distance(customer->goingPoint, carAt), 1e-3f);
    const Ref<Customer> ref(customer);
    for (int i = 0; i < 60 * 5 && ref->mainState == Customer::MainState::GoCar; ++i) Engine::Get().Frame();
    EXPECT_TRUE(Log::Contains("takildi!"));
    EXPECT_EQ(ref->mainState, Customer::MainState::OnCar);
    Engine::Get().RunSeconds(0.5);
    // The car stands at x = 15, so a customer beside it is more than 10 from the origin.
    EXPECT_GT(glm::length(ref->transform().position()), 10.0f) << "never at the world origin";
}

// The buyer leaves every list before its object goes; the car's other customers are sent home.
TEST_F(CustomerWalkTest, TheBuyerLeavesEveryListBeforeItsObjectGoes) {
    BuildMesh({Floor({0, 0}, {40, 20})});
    Car* car = CarAt({5, 0, 0});
    Customer* buyer = Send({-5, 0, 0}, car);
    ASSERT_NE(buyer, nullptr);
    // The second customer is spawned through the manager, because Send would return null with two
    // present.
    manager->Spawn({car, 10, 800, false});
    ASSERT_EQ(manager->customers.size(), 2u);
    const Ref<Customer> ref(buyer);
    buyer->OnBuy();
    // Checked before a frame has run: OnBuy itself must take the buyer off the lists, as its
    // object is gone after the next frame and an entry would then refer to nothing.
    EXPECT_EQ(manager->customers.size(), 1u);
    for (const Ref<Customer>& c : car->carSellableState->toComesCustomers) EXPECT_NE(c.get(), buyer);
    Engine::Get().RunFrames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
