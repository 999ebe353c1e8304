// The hired employee's day in the running town: trash to the bin, then (with his washing skill)
// the dirty owned cars on the grounds, then his idle point; and what he does when the player
// takes his piece of trash or drives off in the car he washes.
#include <vector>

#include "game/business/employee.h"
#include "game/business/employee_hiring.h"
#include "game/frame/cash_manager.h"
#include "game/business/office.h"
#include "game/business/staff_seams.h"
#include "game/business/trash_box.h"
#include "game/business/trash_manager.h"
#include "game/business/trash_obj.h"
#include "game/cars/car.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "game/frame/time_seams.h"
#include "game/scenes/scene_test_support.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"

namespace {

using Work = Employee::ID;
using Step = Employee::SubWorkID;

// Tests start with no trash on the ground and nobody hired, so the work he finds is what the test
// put there. He is driven through the same events and seams the game uses, then watched through
// his two state values: workID for the job and subWorkID for the step within it.
class EmployeeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        office = EventManager::OfficeEvents.Office.Invoke();
        ASSERT_NE(office, nullptr);
        manager = FindObjectOfType<TrashManager>();
        ASSERT_NE(manager, nullptr);
        // The town's own trash would give him extra work and spoil the counts. The frame that
        // follows lets the destruction take effect before anything is searched for.
        for (TrashObj* t : FindObjectsOfType<TrashObj>()) Destroy(t->gameObject());
        Frames(1);
        // Inactive objects must be included, as he stands in the scene switched off until he is
        // hired.
        std::vector<Employee*> found = FindObjectsOfType<Employee>(/*includeInactive=*/true);
        ASSERT_EQ(found.size(), 1u);
        employee = found.front();
        EXPECT_FALSE(employee->gameObject()->activeSelf()) << "nobody is hired yet";
        EXPECT_EQ(SkillSeams::EmployeeWashableSkill(), nullptr);
        // Experience gained is recorded in order, so a test can check that something earned none.
        // The handler holds this fixture, so TearDown has to remove it before the fixture goes.
        EventManager::SkillEvents.AddExp.Add(this, [this](ExpData_ExpType t) { exp.push_back(t); });
    }
    void TearDown() override {
        EventManager::SkillEvents.AddExp.Remove(this);
        // The shipped skill data is shared between tests. Locking the skill again keeps one test's
        // washing skill from reaching the next.
        if (Skill* s = SkillData::Shipped().GetSkill("washable")) {
            s->isLock = true;
            s->isOpenable = false;
        }
        SceneTest::TearDown();
    }

    // Goes through the office's event and not the hiring with its price, so tests that use it need
    // no cash. His skill is reachable through the seam after that, and is then locked or opened to
    // suit the test.
    void Hire(bool canWash) {
        EventManager::OfficeEvents.HireEmployee.Invoke();
        ASSERT_EQ(office->haveEmployee, 1);
        EXPECT_EQ(SkillSeams::EmployeeWashableSkill(), employee->washableSkill);
        ASSERT_NE(employee->washableSkill, nullptr);
        employee->washableSkill->isLock = !canWash;
    }
    // The office's daily step reaches him as the day starts.
    void StartDay() { OfficeSeams::employeeStartDay(); }
    TrashObj* Spawn(glm::vec3 at) {
        return Templates::Instantiate(manager->trashPrefabs.at(0), at)->GetComponent<TrashObj>();
    }
    // Puts a car of the first shipped model on the grounds with the given dirt, 0 being clean. Its
    // data is loaded first and given a second to settle; then it is marked as the office's own and
    // as in the garage.
    Car* ParkDirtyCar(glm::vec3 at, float dirt) {
        const CarData& model = *CarsData::Shipped().cars.at(0);
        Car* car = Templates::Instantiate(model.carPrefab, at)->GetComponent<Car>();
        CarData record = CarData::CreateBuyableData(model);
        record.dirtyValue = dirt;
        car->carLoadController->Load(std::move(record));
        Seconds(1);
        // Added when the office does not hold it yet, so the car is not listed twice.
        if (!office->Owns(car)) office->AddCarToAllCars(car);
        car->carStates.inGarage = true;
        return car;
    }
    // Counts game time in fixed frame steps, so the limit does not depend on how fast the machine
    // is. The condition is tested before each frame and once more at the end: if it already holds
    // no frame is run, and if it comes true on the last frame it still counts.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += Engine::kHeadlessFrameStep) {
            if (done()) return true;
            Engine::Get().Frame();
        }
        return done();
    }
    float DistanceToIdle() const {
        return glm::distance(employee->transform().position(), employee->idlePoint->transform().position());
    }

    Office* office = nullptr;
    TrashManager* manager = nullptr;
    Employee* employee = nullptr;
    std::vector<ExpData_ExpType> exp;
};

// The order of his jobs is the point here: both pieces of trash, then the car with dirt 4, then
// idle. The car with dirt 0 stands closer to the trash as a decoy.
TEST_F(EmployeeTest, HisDayTakesEveryPieceToTheBinWashesTheDirtyCarAndEndsAtHisIdlePoint) {
    Hire(/*canWash=*/true);
    Spawn({-52, 0.3f, 30});
    Spawn({-40, 0.3f, 36});
    Car* dirty = ParkDirtyCar({-59, 0.3f, 18}, 4);
    Car* clean = ParkDirtyCar({-49, 0.3f, 18}, 0);
    StartDay();
    EXPECT_TRUE(employee->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return employee->workID == Work::CollectTrash; }, 5));

    ASSERT_TRUE(RunUntil([&] { return employee->workID == Work::WashCar; }, 120)) << "the trash takes him long";
    // Leaves some time after the change of job before the trash is counted.
    Seconds(1.5);
    EXPECT_EQ(TrashManager::CountTrash(), 0);
    EXPECT_EQ(std::count(exp.begin(), exp.end(), ExpData_ExpType::throwOneTrash), 0) << "his throws earn nothing";

    ASSERT_TRUE(RunUntil([&] { return employee->subWorkID == Step::WashCar; }, 60));
    EXPECT_EQ(employee->washingCar(), dirty) << "a clean car is never chosen";
    // Both values are needed, because the idle job begins with the walk, when the step is still
    // MoveIdle.
    ASSERT_TRUE(RunUntil([&] { return employee->workID == Work::Idle && employee->subWorkID == Step::Idle; }, 120));
    EXPECT_FLOAT_EQ(dirty->carData.dirtyValue, 0);
    EXPECT_FLOAT_EQ(clean->carData.dirtyValue, 0);
    Seconds(1.5);
    EXPECT_LT(DistanceToIdle(), 0.05f);
    EXPECT_EQ(employee->currentState, "EmployeeIdleState");
}

TEST_F(EmployeeTest, WithNothingToDoHeWalksStraightToHisIdlePoint) {
    Hire(/*canWash=*/false);
    employee->gameObject()->SetActive(true);
    // Six metres off on both axes is about 8.5 metres away, far enough for the walk to be seen as
    // a step of its own.
    employee->transform().setPosition(employee->idlePoint->transform().position() + glm::vec3(6, 0, -6));
    ParkDirtyCar({-59, 0.3f, 18}, 50);  // no washing skill: not his work
    StartDay();
    ASSERT_TRUE(RunUntil([&] { return employee->subWorkID == Step::MoveIdle; }, 5));
    ASSERT_TRUE(RunUntil([&] { return employee->subWorkID == Step::Idle; }, 30));
    EXPECT_EQ(employee->workID, Work::Idle);
}

// Which piece he picks first is left open, so the test takes his target as it finds it and expects
// the other one afterwards.
TEST_F(EmployeeTest, WhenThePlayerTakesHisPieceHeTurnsToTheNext) {
    Hire(/*canWash=*/false);
    TrashObj* first = Spawn({-52, 0.3f, 30});
    TrashObj* second = Spawn({-40, 0.3f, 36});
    StartDay();
    ASSERT_TRUE(RunUntil([&] { return employee->subWorkID == Step::MoveTrash; }, 5));
    TrashObj* target = employee->movingTrash.get();
    ASSERT_TRUE(target == first || target == second);
    target->OnInteract();  // the player picks it up
    Frames(2);
    EXPECT_EQ(employee->subWorkID, Step::MoveTrash);
    EXPECT_EQ(employee->movingTrash.get(), target == first ? second : first);
    // The player's piece is not his: a new day leaves it in the player's hands.
    StartDay();
    // Four seconds of a new day give him time to act on the piece if he still took it for his own.
    Seconds(4);
    EXPECT_FALSE(target->gameObject()->isDestroying());
}

TEST_F(EmployeeTest, ACarThatGoesWhileHeWashesItIsDroppedAndHeLooksForAnother) {
    Hire(/*canWash=*/true);
    // Far more dirt than in the full-day test, so that he is still washing when the car is taken
    // from him.
    Car* car = ParkDirtyCar({-59, 0.3f, 18}, 100);
    StartDay();
    ASSERT_TRUE(RunUntil([&] { return employee->subWorkID == Step::WashCar; }, 60));
    ASSERT_EQ(employee->washingCar(), car);

    // The player gets in and drives off: he stops and, with no other car, goes idle.
    car->carStates.inCar = true;
    // The flag is set before the event goes out, so whoever hears it already sees the car in use.
    EventManager::PlayerEvents.EnterCar.Invoke(car);
    Frames(2);
    EXPECT_EQ(employee->washingCar(), nullptr);
    EXPECT_EQ(employee->workID, Work::Idle);

    // Back on the grounds and left by the player: he comes back to it.
    car->carStates.inCar = false;
    EventManager::PlayerEvents.ExitCar.Invoke(car);
    ASSERT_TRUE(RunUntil([&] { return employee->subWorkID == Step::WashCar; }, 60));

    // Sold or scrapped while he washes: the handle reads empty and he moves on.
    car->DestroyCar();
    // The car is destroyed through its own call and a few frames pass before his handle is read.
    // The pointer in this test must not be followed after that.
    Frames(3);
    EXPECT_EQ(employee->washingCar(), nullptr);
    EXPECT_NE(employee->subWorkID, Step::WashCar);
}

// The steps share one office and must run in this order: 100 is below the price of 500 and stays,
// 800 pays and leaves 300, and the second 800 is untouched because the place is already filled.
TEST_F(EmployeeTest, HiringTakesThePriceOnlyWhenTheOfficeTakesHimOn) {
    const struct {
        float cash;
        bool hired;
        float left;
    } steps[] = {{100, false, 100}, {800, true, 300}, {800, false, 800}};  // too poor, hired, already hired
    for (const auto& step : steps) {
        CashManager::cash->cash = step.cash;
        EXPECT_EQ(EmployeeHiring::Hire(500), step.hired) << "with " << step.cash;
        EXPECT_FLOAT_EQ(CashManager::cash->cash, step.left);
    }
    EXPECT_TRUE(EmployeeHiring::EmployeeHired());
    EXPECT_EQ(office->haveEmployee, 1);
}

}  // namespace
