// The repair bays in the real town, as a player uses them: an owned damaged car parked in a bay,
// the master talked to by looking at him and pressing the interact key, the repair paid in the
// panel; the lift, the progress, the repaired car and its booked expense; the bay freed when the
// car goes mid-way, the master's refusals, and the day cycle waiting for a paid job.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/business/area_manager.h"
#include "game/business/repair_area.h"
#include "game/business/repair_main_area.h"
#include "game/business/service_area_seams.h"
#include "game/business/service_bay_test_support.h"
#include "game/cars/car.h"
#include "game/cars/car_enums.h"
#include "game/trading/car_damage_panel.h"
#include "game/cars/cars_data.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/pool_manager.h"
#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "game/frame/i_time_control.h"
#include "game/frame/tq_helper.h"
#include "game/player/first_person_look.h"
#include "game/store/steam_stats_id.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/widgets/image.h"
#include "platform/widgets/ui_query.h"

namespace {

using State = UI_Manager::State;
using PartID = Car_CarPartID;
// A plain character pointer, so call sites wrap it in std::string before appending; two pointers
// cannot be added.
constexpr const char* kPanel = "GameCanvas/RepairPanel";

// Works on the first of the town's two bays unless a test asks for the other. The helpers park a
// damaged car, talk to that bay's master and read the panel's bars and the lift, while the tests
// run simulated time between the checks.
class RepairBayTest : public ServiceBayTest {
protected:
    void SetUp() override {
        // The seams are reset on both sides of a test, here ahead of the base set-up, so that
        // settings from one test do not reach the next.
        ServiceAreaSeams::Reset();
        ServiceBayTest::SetUp();
        RepairMainArea* main = EventManager::RepairMainArea.Invoke();
        ASSERT_NE(main, nullptr);
        // The tests index bays 0 and 1, and the expected lists of empty bays have two entries, so
        // another number of bays stops the test here.
        ASSERT_EQ(main->repairAreas.size(), 2u);
        bay = main->repairAreas[0].get();
    }
    void TearDown() override {
        // The skills live in shared shipped data and must be locked again for the next test. The
        // lookup result is checked before it is written to.
        for (::Skill* s : {FindSkill("repairSpeed"), FindSkill("repairPrice")})
            if (s) s->isLock = true;
        ServiceAreaSeams::Reset();
        ServiceBayTest::TearDown();
    }

    static ::Skill* FindSkill(const char* id) { return SkillData::Shipped().GetSkill(id); }

    // An owned car standing in the bay with that damage.
    Car* ParkOwnedCar(float damage, std::vector<PartID> parts, RepairArea* area = nullptr) {
        // A null area means the first bay; a default argument cannot name the member bay itself.
        return ServiceBayTest::ParkOwnedCar(*(area ? area : bay), [&](CarData& record) {
            record.damageValue = damage;
            record.damagedParts.clear();
            for (PartID id : parts)
                record.damagedParts.push_back(std::make_shared<Car_CarPart>(Car_CarPart{id, Car_CarPartState::Changed}));
            record.expenseIncurred = 100;
        });
    }

    // Takes the same null default as ParkOwnedCar(). The master is found as a child of the area by
    // name, so each bay leads to its own master.
    void TalkToMaster(RepairArea* area = nullptr) {
        area = area ? area : bay;
        TalkTo(*area->transform().Find("Master")->gameObject());
    }
    // Rows count from 0, and the value runs from 0 for an untouched part to 1 for a finished one.
    static float Fill(int row) {
        return UIQuery::Find(std::string(kPanel) + "/partSlot" + std::to_string(row) + "/fill")->GetComponent<Image>()->fillAmount;
    }
    // Height relative to the lift's parent: 0 when it is down, RepairArea::kLiftHeight when it is
    // up.
    static float LiftHeight(RepairArea* area) { return area->liftParent->transform().localPosition().y; }
    // Runs until the bay's repair is done or `limit` seconds have passed.
    void RunUntilRepaired(double limit) {
        // Counts simulated seconds, one frame step at a time. The limit keeps a stuck repair from
        // looping without end, so callers check isRepair afterwards. It watches the first bay
        // alone.
        for (double t = 0; t < limit && bay->isRepair; t += Engine::kHeadlessFrameStep) Engine::Get().Frame();
    }

    RepairArea* bay = nullptr;
};

// One whole repair in time order. Four points at 0.4 a second take 10 seconds, split evenly over
// two parts at 5 seconds each, with roughly 6 seconds of lift travel before and after.
TEST_F(RepairBayTest, ADamagedCarIsLiftedRepairedPartByPartAndSetDownWithItsExpenseBooked) {
    FindSkill("repairSpeed")->isLock = false;  // 0.4 points a second
    std::vector<SteamStatsID> stats;
    EventManager::AddStats.Add(this, [&stats](SteamStatsID id) { stats.push_back(id); });
    Car* car = ParkOwnedCar(4, {PartID::FrontBumper, PartID::Hood});
    ASSERT_EQ(bay->TriggerCar(), car);
    // True stands for an empty bay, so the first bay is taken from the moment the car stands in
    // it, before anything is paid.
    EXPECT_EQ(EventManager::GetEmptyRepairArea.Invoke(), (std::vector<bool>{false, true}));

    TalkToMaster();
    ASSERT_EQ(UiState(), State::Repair);
    EXPECT_EQ(bay->currentCar.get(), car);
    EXPECT_EQ(UIQuery::TextOf(std::string(kPanel) + "/partSlot0/Text"), "Front bumper");
    EXPECT_EQ(UIQuery::TextOf(std::string(kPanel) + "/partSlot1/Text"), "Hood");
    EXPECT_FALSE(Shown(std::string(kPanel) + "/partSlot2"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/speedSkillHint"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/priceSkillHint"));
    // Four points at 20 each with repairPrice locked.
    EXPECT_EQ(UIQuery::TextOf(std::string(kPanel) + "/repairPriceText"), TQHelper::Bold(TQHelper::GetFormatWithDollar(80.0f)));

    Click(std::string(kPanel) + "/repairButton");
    // Payment and expense are both booked at the press, before the lift has moved.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 80);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100 + 80);
    EXPECT_TRUE(bay->isRepair);
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Repair);
    EXPECT_FALSE(Shown(std::string(kPanel) + "/repairButton"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/totalRepairButton"));

    // The lift takes the car up; only then does the work start.
    Seconds(3);
    EXPECT_FALSE(bay->isWorking);
    EXPECT_GT(LiftHeight(bay), 0.5f);
    // 6.2 seconds in all since the press, just past the end of the lift's way up.
    Seconds(3.2);
    EXPECT_TRUE(bay->isWorking);
    EXPECT_NEAR(LiftHeight(bay), RepairArea::kLiftHeight, 1e-3);
    // The car hangs under the lift in the transform tree, so it travels with it; it has to be
    // detached again once down.
    EXPECT_EQ(car->transform().parent(), &bay->liftParent->transform());
    EXPECT_TRUE(bay->animWork);
    EXPECT_TRUE(bay->sparkEffect->activeSelf());

    // Halfway through the first part's share: the first bar fills, the second waits.
    Seconds(2.5);  // 1 of 4 points repaired
    // 2.5 seconds at 0.4 make 1 point, a quarter of the whole job and half of the first part's 2
    // points.
    EXPECT_NEAR(bay->repairRatio, 0.25f, 0.02f);
    EXPECT_NEAR(Fill(0), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Fill(1), 0);
    EXPECT_EQ(UIQuery::TextOf(std::string(kPanel) + "/totalRepairButton/totalRepairText"), TQHelper::Bold("%" + std::to_string(static_cast<int>(bay->repairRatio * 100))));

    // Leaving and talking again shows the progress instead of a new start.
    Click(std::string(kPanel) + "/Close");
    EXPECT_EQ(UiState(), State::Game);
    TalkToMaster();
    ASSERT_EQ(UiState(), State::Repair);
    EXPECT_TRUE(Shown(std::string(kPanel) + "/totalRepairButton"));
    // Opening the panel again on a running job must not charge a second time.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 80);

    Seconds(3);  // past the first part
    EXPECT_FLOAT_EQ(Fill(0), 1);
    // After about 5.5 seconds of work some 2.2 of 4 points are done. The second bar is compared
    // with the ratio of the whole repair, about 0.55.
    EXPECT_NEAR(Fill(1), bay->repairRatio, 0.02f);

    EXPECT_TRUE(stats.empty());
    // About 4.5 seconds of work are left, so 10 is ample.
    RunUntilRepaired(10);
    ASSERT_FALSE(bay->isRepair);
    EXPECT_EQ(stats, std::vector<SteamStatsID>{SteamStatsID::repair_car});
    // The listener holds a reference to the local stats, so it is removed before that vector goes
    // out of scope.
    EventManager::AddStats.Remove(this);
    EXPECT_FLOAT_EQ(car->carData.damageValue, 0);
    EXPECT_TRUE(car->carData.damagedParts.empty());
    // The repair clears the mechanical damage alone; what remains in the total is the paint
    // damage.
    EXPECT_FLOAT_EQ(car->carData.totalDamageValue, car->carData.paintValue);
    EXPECT_EQ(UiState(), State::Game);  // the panel closes once nothing is left to repair

    Seconds(6);  // the lift comes down
    EXPECT_NEAR(LiftHeight(bay), 0, 1e-3);
    EXPECT_EQ(car->transform().parent(), nullptr);
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Idle);
    // The bay lets go of the car after the lift is down, which makes room for the next job.
    EXPECT_FALSE(bay->currentCar);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 80);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 180);
}

struct PriceCase {
    const char* name;
    bool priceSkillLearnt;
    float damage;
    float price;
};
// gtest prints a case by its name, not its bytes.
void PrintTo(const PriceCase& c, std::ostream* out) { *out << c.name; }

class RepairPriceTest : public RepairBayTest, public ::testing::WithParamInterface<PriceCase> {};

// Checks the same sum in three places: the panel text, the cash taken and the expense added to the
// car.
TEST_P(RepairPriceTest, ThePriceFollowsThePriceSkillAndIsTakenExactly) {
    const PriceCase& c = GetParam();
    FindSkill("repairPrice")->isLock = !c.priceSkillLearnt;
    Car* car = ParkOwnedCar(c.damage, {PartID::Roof});
    TalkToMaster();
    ASSERT_EQ(UiState(), State::Repair);
    EXPECT_EQ(UIQuery::TextOf(std::string(kPanel) + "/repairPriceText"), TQHelper::Bold(TQHelper::GetFormatWithDollar(c.price)));
    EXPECT_EQ(Shown(std::string(kPanel) + "/priceSkillHint"), !c.priceSkillLearnt);
    Click(std::string(kPanel) + "/repairButton");
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - c.price);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100 + c.price);
}

// The price is points times rate: 30 at 20 gives 600, 30 at 15 gives 450. The 2.5 points at 20
// give 50, which shows that the points are not rounded before they are multiplied.
INSTANTIATE_TEST_SUITE_P(Cases, RepairPriceTest,
                         ::testing::Values(PriceCase{"locked_twenty_a_point", false, 30, 600},
                                           PriceCase{"learnt_fifteen_a_point", true, 30, 450},
                                           PriceCase{"fractional_damage", false, 2.5f, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RepairBayTest, TooLittleMoneyPaysNothingAndStartsNothing) {
    Car* car = ParkOwnedCar(30, {PartID::Roof});  // 600
    // One dollar short of the price.
    CashManager::cash->cash = 599;
    TalkToMaster();
    ASSERT_EQ(UiState(), State::Repair);
    Click(std::string(kPanel) + "/repairButton");
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 599);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100);
    EXPECT_FALSE(bay->isRepair);
    // The button is still on offer, so the player can come back with more money.
    EXPECT_TRUE(Shown(std::string(kPanel) + "/repairButton"));
}

// A car may carry damage points with an empty part list. The share of one part must then be the
// whole job and not a division by zero parts.
TEST_F(RepairBayTest, DamagePointsWithoutAListedPartAreRepairedAsOnePart) {
    FindSkill("repairSpeed")->isLock = false;
    Car* car = ParkOwnedCar(1, {});
    TalkToMaster();
    Click(std::string(kPanel) + "/repairButton");
    ASSERT_TRUE(bay->isRepair);
    EXPECT_FLOAT_EQ(bay->onePartRatio, 1);
    // About 6 seconds of lift and 1.5 of work, which is 0.6 of the single point, so the ratios are
    // read in the middle of the job.
    Seconds(7.5);
    EXPECT_TRUE(std::isfinite(bay->repairRatio));
    EXPECT_TRUE(std::isfinite(bay->currentPartRatio));
    RunUntilRepaired(5);
    EXPECT_FLOAT_EQ(car->carData.damageValue, 0);
}

// What stands in the bay, and the localization key of the answer the master must give. The damage
// counts only where car is true.
struct RefusalCase {
    const char* name;
    bool car;
    float damage;
    bool placeholder;
    const char* key;
};
// gtest prints a case by its name, not its bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RepairRefusalTest : public RepairBayTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RepairRefusalTest, TheMasterSaysWhyNothingStarts) {
    const RefusalCase& c = GetParam();
    if (c.car) ParkOwnedCar(c.damage, {});
    if (c.placeholder) {
        GameObject* fake = PoolManager::Instance->GetFakeCar(CarsData::Shipped().fakeCars.at(0));
        ASSERT_NE(fake, nullptr);
        // The placeholder is given 100 seconds, far more than the test runs, so it cannot leave
        // before the master is asked.
        bay->NewFakeCar(fake, 100);
    }
    TalkToMaster();
    ASSERT_EQ(UiState(), State::Info);
    EXPECT_EQ(UIQuery::TextOf("GameCanvas/InfoPanel/infoTitle"), Localization::Get("master"));
    EXPECT_EQ(UIQuery::TextOf("GameCanvas/InfoPanel/infoDesc"), Localization::Get(c.key));
    // A refusal must not leave the bay holding a car, even when a real one is parked there.
    EXPECT_FALSE(bay->currentCar);
    Click("GameCanvas/InfoPanel/Close");
    EXPECT_EQ(UiState(), State::Game);
}

// In the last case a car with 20 points of damage is present too, so the placeholder has to win
// over a job that would otherwise be accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepairRefusalTest,
    ::testing::Values(RefusalCase{"no_car", false, 0, false, "no_car_on_area"},
                      RefusalCase{"undamaged_car", true, 0, false, "car_not_usable"},
                      RefusalCase{"placeholder_even_with_a_car", true, 20, true, "fake_car"}),
    [](const auto& info) { return std::string(info.param.name); });

// The car goes while it is on the lift: destroyed outright, or sold (it stood on sale in the bay).
class RepairCarGoneTest : public RepairBayTest, public ::testing::WithParamInterface<bool> {};

// Both ways of losing the car must end alike: bay free, money back, lift down, mechanic idle and
// panel closed.
TEST_P(RepairCarGoneTest, TheBayIsFreedAndTheUnfinishedRepairPaidBack) {
    const bool sold = GetParam();
    Car* car = ParkOwnedCar(20, {PartID::Trunk});  // 400
    if (sold) {
        // The car is put on sale before the repair is paid, so the job starts on a car that is
        // already for sale.
        ASSERT_TRUE(car->carStates.inGarage);
        car->carSellableState->ToSell(9000);
        ASSERT_TRUE(car->carStates.isSelling);
    }
    TalkToMaster();
    Click(std::string(kPanel) + "/repairButton");
    ASSERT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 400);
    // Long enough for the lift to arrive and the work to begin, so the refund is tested on a job
    // partly done.
    Seconds(7);
    ASSERT_TRUE(bay->isWorking);

    if (sold)
        car->carSellableState->OnSell(9000);
    else
        car->DestroyCar();
    // A few frames for the bay to notice that its car is gone.
    Frames(3);
    EXPECT_FALSE(bay->isRepair);
    EXPECT_FALSE(bay->isWorking);
    // The full 400 is returned. The sum is the same for the sold car, so OnSell() itself does not
    // put the 9000 into the cash here.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash);
    EXPECT_EQ(EventManager::GetEmptyRepairArea.Invoke(), (std::vector<bool>{true, true}));
    // The empty lift is down within these three frames, without the slow descent it makes with a
    // car on it.
    EXPECT_NEAR(LiftHeight(bay), 0, 1e-3);
    EXPECT_FALSE(bay->animWork);
    EXPECT_EQ(UiState(), State::Game);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairCarGoneTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "sold" : "destroyed"); });

TEST_F(RepairBayTest, ACarDrivenOutBeforePayingLeavesTheBayFree) {
    Car* car = ParkOwnedCar(10, {PartID::Hood});
    TalkToMaster();
    Click(std::string(kPanel) + "/Close");
    // Closing the panel does not release the car; the bay holds on to it until it has left the
    // area.
    ASSERT_EQ(bay->currentCar.get(), car);
    // Puts the car down well away from the bay. The quaternion takes w first, so this is no
    // rotation.
    car->transform().SetPositionAndRotation(glm::vec3(-60, 0.6f, 25), glm::quat(1, 0, 0, 0));
    Seconds(1);
    EXPECT_FALSE(bay->currentCar);
    EXPECT_EQ(EventManager::GetEmptyRepairArea.Invoke(), (std::vector<bool>{true, true}));
}

// One point takes 2.5 seconds. At 7 seconds about 1 second of work is done, so night falls in the
// middle of the job.
TEST_F(RepairBayTest, NightfallWaitsForAPaidJobAndTheMechanicGoesHomeAfterIt) {
    FindSkill("repairSpeed")->isLock = false;
    ParkOwnedCar(1, {PartID::Hood});
    TalkToMaster();
    Click(std::string(kPanel) + "/repairButton");
    Seconds(7);
    ASSERT_TRUE(bay->isWorking);

    TimeManager_DayInfo night;
    night.infoType = TimeManager_DayInfo::InfoType::Night;
    // Night is announced to the bay directly, without running the clock. The lift must stay up and
    // the mechanic at work, because the job is paid.
    bay->TimeControl(night);
    EXPECT_NEAR(LiftHeight(bay), RepairArea::kLiftHeight, 1e-3);
    EXPECT_TRUE(bay->employee->activeSelf());
    EXPECT_TRUE(bay->animWork);

    RunUntilRepaired(5);
    // The job counts as running until the lift is down again, and the mechanic leaves after that.
    Seconds(6);
    EXPECT_FALSE(bay->PaidJobRunning());
    EXPECT_FALSE(bay->employee->activeSelf());  // the night came during the job
}

// Two cars and two bays: the other car is turned away from the taken bay, then from a bay number
// that does not exist, and is let into the free one.
TEST_F(RepairBayTest, TheRadialMenuSendsACarOnlyIntoAFreeBay) {
    RepairArea* second = EventManager::RepairMainArea.Invoke()->repairAreas[1].get();
    Car* first = ParkOwnedCar(5, {});
    Car* other = ParkOwnedCar(5, {}, second);
    // The other car is parked in the second bay first and then moved out; the half second lets
    // that bay notice it has left.
    other->transform().SetPositionAndRotation(glm::vec3(-60, 0.6f, 25), glm::quat(1, 0, 0, 0));
    Seconds(0.5);

    EventManager::AddCarToRepairArea.Invoke(other, 0);  // the first bay holds a car
    Seconds(0.5);
    EXPECT_EQ(bay->TriggerCar(), first);
    // A refused request moves nothing and leaves a line in the log, which is the trace the test
    // can look for.
    EXPECT_TRUE(Log::Contains("repair bay 0 is busy"));
    EventManager::AddCarToRepairArea.Invoke(other, 2);
    EXPECT_TRUE(Log::Contains("there is no repair bay 2"));

    EventManager::AddCarToRepairArea.Invoke(other, 1);
    Seconds(0.5);
    EXPECT_EQ(second->TriggerCar(), other);
    // With both cars placed, neither bay is reported empty.
    EXPECT_EQ(EventManager::GetEmptyRepairArea.Invoke(), (std::vector<bool>{false, false}));
}

// A placeholder holds the bay for the seconds given to NewFakeCar(), without payment or a talk to
// the master.
TEST_F(RepairBayTest, APlaceholderCarKeepsTheBayBusyUntilItsTimeRunsOut) {
    GameObject* fake = PoolManager::Instance->GetFakeCar(CarsData::Shipped().fakeCars.at(0));
    bay->NewFakeCar(fake, 2);
    EXPECT_EQ(EventManager::GetEmptyRepairArea.Invoke()[0], false);
    Seconds(0.2);
    // The lift is up after 0.2 seconds, whereas a paid job takes about 6 to raise its car.
    EXPECT_NEAR(LiftHeight(bay), RepairArea::kLiftHeight, 0.01f);
    EXPECT_TRUE(bay->animWork);
    // 2.2 seconds in all, just past the 2 the placeholder was given.
    Seconds(2);
    EXPECT_FALSE(bay->fakeCar);
    EXPECT_FALSE(fake->activeSelf());  // back in the pool
    EXPECT_EQ(EventManager::GetEmptyRepairArea.Invoke()[0], true);
    EXPECT_NEAR(LiftHeight(bay), 0, 0.01f);
}

}  // namespace

// The diagram is checked part by part for the first car, then reused for a second one to show that
// marks are not carried over. Hood and door are damaged, the trunk is merely painted, and the rest
// must look original.
TEST_F(RepairBayTest, TheRepairPanelsDiagramShowsTheServedCarsDamagedPartsAndTheirShares) {
    Car* car = ParkOwnedCar(3, {PartID::Hood, PartID::FrontLeftDoor});
    car->carData.buyPrice = 4000;  // owned: the condition is shown without the skill
    car->carData.paintedParts = {std::make_shared<Car_CarPart>(Car_CarPart{PartID::Trunk, Car_CarPartState::Painted})};
    TalkToMaster();
    ASSERT_EQ(UiState(), State::Repair);
    const std::string map = std::string(kPanel) + "/carDamagePanel";
    ASSERT_TRUE(Shown(map));
    const CarDamagePanel* diagram = UIQuery::Find(map)->GetComponent<CarDamagePanel>();
    ASSERT_NE(diagram, nullptr);
    EXPECT_FALSE(Shown(map + "/lockPanel"));
    EXPECT_EQ(UIQuery::TextOf(map + "/carNameText"), car->carData.GetName());

    float shares = 0;
    for (const CarDamagePanel::PartItem& item : diagram->parts) {
        const bool damaged = item.part.id == PartID::Hood || item.part.id == PartID::FrontLeftDoor;
        const bool painted = item.part.id == PartID::Trunk;
        // Puts the part's name into the failure message, since the checks below are shared by all
        // parts.
        SCOPED_TRACE(std::string(CarEnumName(item.part.id)));
        EXPECT_EQ(item.part.state, damaged   ? Car_CarPartState::Changed
                                   : painted ? Car_CarPartState::Painted
                                             : Car_CarPartState::Original);
        const Color want = damaged ? diagram->changedColor : painted ? diagram->paintedColor : diagram->originalColor;
        EXPECT_EQ(item.carPartImage->color.r, want.r);
        EXPECT_EQ(item.carPartImage->color.g, want.g);
        if (damaged) {
            shares += item.damageValue;
            // The share is cut to a whole number for display, so 1.5 would read %1. The sum is
            // therefore taken from damageValue and not from the text.
            EXPECT_EQ(item.damageText->text, "%" + std::to_string(static_cast<int>(item.damageValue)));
        } else {
            EXPECT_EQ(item.damageText->text, "");
        }
    }
    EXPECT_NEAR(shares, 3.0f, 1e-4f);  // the damaged parts' shares add up to the car's damage

    // Repaired and talked to again, the next car's diagram starts clean.
    CashManager::cash->cash = 10000;
    // The raised cash is sure to cover 3 points at 20, so the press can start the repair.
    Click(std::string(kPanel) + "/repairButton");
    // The speed skill is still locked here, hence the wider limit.
    RunUntilRepaired(60);
    ASSERT_FALSE(bay->isRepair);
    // Time for the lift to bring the first car down before the other master is visited.
    Seconds(6);
    // The second bay is used because the first car is still parked in the first one. Both bays
    // open the same panel, and diagram still points at its one damage map.
    Car* second = ParkOwnedCar(5, {PartID::Roof}, EventManager::RepairMainArea.Invoke()->repairAreas[1].get());
    second->carData.buyPrice = 3000;
    second->carData.paintedParts.clear();
    TalkToMaster(EventManager::RepairMainArea.Invoke()->repairAreas[1].get());
    ASSERT_EQ(UiState(), State::Repair);
    for (const CarDamagePanel::PartItem& item : diagram->parts)
        EXPECT_EQ(item.part.state, item.part.id == PartID::Roof ? Car_CarPartState::Changed : Car_CarPartState::Original)
            << CarEnumName(item.part.id);
}
