// The paint booth and the car wash in the real town, as a player uses them: an owned car parked
// in the bay, the master talked to with the interact key, the choices made in the panel; the
// prices and the wash's length by the skills, exactly what is taken, the clean or repainted car,
// and the previews that go again unless paid.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/business/area_manager.h"
#include "game/business/paint_area.h"
#include "game/business/paint_panel.h"
#include "game/business/service_bay_test_support.h"
#include "game/business/wash_area.h"
#include "game/cars/car.h"
#include "game/cars/car_dirt_manager.h"
#include "game/cars/car_dirty.h"
#include "game/cars/car_part_obj.h"
#include "game/cars/car_parts.h"
#include "game/cars/cars_data.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "game/frame/tq_helper.h"
#include "game/player/first_person_look.h"
#include "game/scenes/scene_test_support.h"
#include "game/store/steam_stats_id.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/localization.h"
#include "platform/core/templates.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/ui_query.h"

namespace {

using State = UI_Manager::State;
using PartID = Car_CarPartID;
// Widget paths are built by appending to these, so a renamed panel object is followed up in one
// place.
const std::string kPaint = "GameCanvas/PaintPanel";
const std::string kWash = "GameCanvas/WashPanel";
// The skills these tests may unlock. TearDown() locks each one again, so a test that unlocks
// another skill must add its id here.
const char* const kSkills[] = {"paintPrice", "washSpeed", "washPrice"};

// Shared ground for the booth and the wash. A test parks a car with a known record, talks to the
// master, then works the panel by widget path and compares cash, car and statistics. The
// statistics arrive through an event and gather in stats for the length of one test.
class PaintWashTest : public ServiceBayTest {
protected:
    void SetUp() override {
        ServiceBayTest::SetUp();
        booth = FindObjectOfType<PaintArea>();
        wash = FindObjectOfType<WashArea>();
        ASSERT_NE(booth, nullptr);
        ASSERT_NE(wash, nullptr);
        // The fixture is the key of this listener as well as its target, so TearDown() can take it
        // off by the same pointer.
        EventManager::AddStats.Add(this, [this](SteamStatsID id) { stats.push_back(id); });
    }
    void TearDown() override {
        // The handler writes into this fixture, so it has to be gone before the fixture is
        // destroyed.
        EventManager::AddStats.Remove(this);
        // The shipped skill table is shared by the tests of the process. A skill left unlocked
        // would change the prices the next test expects.
        for (const char* id : kSkills) SkillData::Shipped().GetSkill(id)->isLock = true;
        ServiceBayTest::TearDown();
    }
    static void Learn(const char* id, bool learnt) { SkillData::Shipped().GetSkill(id)->isLock = !learnt; }

    // An owned car standing in the area with that dirt (0-100), paint damage and colour.
    Car* ParkOwnedCar(CarAreaBase* area, float dirt, float paintValue = 0, std::vector<PartID> painted = {}) {
        // The callback writes the record of the car being parked. Each value a price or preview
        // depends on is set here, so the tests do not rest on what the car data ships with.
        return ServiceBayTest::ParkOwnedCar(*area, [&](CarData& record) {
            record.dirtyValue = dirt;
            // One chained assignment gives both colours the same value, so the car starts in its
            // factory colour.
            record.currentColorHex = record.factoryColorHex = "1E4E9C";
            record.smoothes = record.metallic = 0;
            record.paintValue = paintValue;
            // Parts already in the record are dropped first; the parts tab would otherwise list
            // more rows than the test asked for.
            record.paintedParts.clear();
            for (PartID id : painted)
                record.paintedParts.push_back(std::make_shared<Car_CarPart>(Car_CarPart{id, Car_CarPartState::Painted}));
            // A starting expense other than zero shows whether a job adds to the sum or overwrites
            // it: 100 becomes 200 after a wash for 100.
            record.expenseIncurred = 100;
        });
    }
    // A failed ASSERT leaves just this helper and not the calling test, which is why callers go on
    // to check UiState().
    static void TalkToMaster(CarAreaBase* area) {
        GameObject* master = area->employee.get();
        ASSERT_NE(master, nullptr);
        TalkTo(*master);
    }
    // Presses the widget and runs one frame, so that the panel has reacted before the next check.
    // The result tells whether the press was accepted; some tests ignore it on purpose, where a
    // refused press is as good as a press that does nothing.
    static bool Click(const std::string& path) {
        std::string why;
        const bool done = UIQuery::Click(path, &why);
        Frames(1);
        return done;
    }
    static bool Shown(const std::string& path) { return UIQuery::IsShown(UIQuery::Find(path)); }
    static bool Usable(const std::string& path) { return UIQuery::CanPress(UIQuery::Find(path)); }
    // The expected text is made with the game's own formatting, so a check on it is about the
    // amount and not about how money is written.
    static std::string Money(float v) { return TQHelper::Bold(TQHelper::GetFormatWithDollar(v)); }
    // Reads the first renderer of the part, as the material stands now, so an unpaid preview shows
    // up here while carData still holds the paid colour.
    static Color Look(Car* car, PartID id) { return car->parts->Find(id)->rendererLods.front()->material().color(); }
    // The roof stands in for the whole body. The property is looked up by this exact string.
    static float Polish(Car* car) {
        return car->parts->Find(PartID::Roof)->rendererLods.front()->material().GetFloat("_Smoothess");
    }

    PaintArea* booth = nullptr;
    WashArea* wash = nullptr;
    // Kept in order of arrival, so a test can check both how many jobs were counted and that a
    // cancelled one was not.
    std::vector<SteamStatsID> stats;
};

// One combination of the two wash skills, with the price and the length in seconds that it must
// lead to.
struct WashCase {
    const char* name;
    bool speedLearnt, priceLearnt;
    float price, seconds;
};
// gtest prints a case by its name, not its bytes.
void PrintTo(const WashCase& c, std::ostream* out) { *out << c.name; }

class WashSkillTest : public PaintWashTest, public ::testing::WithParamInterface<WashCase> {};

// Follows one paid wash from the panel to the freed car. Time is run in three steps around the
// end: for 120 seconds these are 60, 59 and 1.5, so the checks fall halfway, one second before the
// end and half a second after it.
TEST_P(WashSkillTest, TheWashCostsAndLastsByTheSkillsAndLeavesTheCarClean) {
    const WashCase& c = GetParam();
    Learn("washSpeed", c.speedLearnt);
    Learn("washPrice", c.priceLearnt);
    Car* car = ParkOwnedCar(wash, 50);
    // The area must have noticed the car before the master is spoken to, or he would have nothing
    // to serve.
    ASSERT_EQ(wash->TriggerCar(), car);
    TalkToMaster(wash);
    ASSERT_EQ(UiState(), State::Wash);
    EXPECT_EQ(UIQuery::TextOf(kWash + "/washPriceText"), Money(c.price));
    // A hint is up as long as its skill is locked, each one independent of the other.
    EXPECT_EQ(Shown(kWash + "/speedSkillHint"), !c.speedLearnt);
    EXPECT_EQ(Shown(kWash + "/priceSkillHint"), !c.priceLearnt);
    EXPECT_TRUE(Shown(kWash + "/carisDirty"));

    ASSERT_TRUE(Click(kWash + "/repairButton"));
    // The price is taken and booked on the car at the press, not at the end of the wash.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - c.price);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100 + c.price);
    EXPECT_TRUE(wash->isWash);
    EXPECT_TRUE(Shown(kWash + "/carClearing"));
    EXPECT_FALSE(Shown(kWash + "/repairButton"));
    EXPECT_TRUE(wash->foamParticle->activeSelf());
    // The body is kinematic during the wash, so physics does not push the car about; it must be
    // dynamic again afterwards.
    EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic());

    Seconds(c.seconds / 2);
    EXPECT_NEAR(wash->washRatio, 0.5f, 0.02f);
    // The cast cuts the fraction off, so a ratio of 0.509 reads %50. The expected text uses the
    // live ratio because the halfway point is hit just approximately.
    EXPECT_EQ(UIQuery::TextOf(kWash + "/totalRepairButton/totalWashText"),
              TQHelper::Bold("%" + std::to_string(static_cast<int>(wash->washRatio * 100))));
    EXPECT_NEAR(UIQuery::Find(kWash + "/barFrame/bar")->transform().localScale().y, wash->washRatio, 0.02f);
    Seconds(c.seconds / 2 - 1);
    EXPECT_TRUE(wash->isWash);
    // The dirt stays at its full 50 until the wash is over; it does not sink along with the
    // progress bar.
    EXPECT_FLOAT_EQ(car->carData.dirtyValue, 50);
    Seconds(1.5);
    EXPECT_FALSE(wash->isWash);
    EXPECT_EQ(car->carData.dirtyValue, 0);
    // The visible dirt has its own values beside the record, and both have to reach zero.
    for (const CarDirty* d : car->carDirt->dirties) EXPECT_EQ(d->value, 0);
    EXPECT_EQ(stats, std::vector<SteamStatsID>{SteamStatsID::wash_car});
    EXPECT_EQ(UiState(), State::Game);  // the panel closes once the car is clean
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(car->transform().parent(), nullptr);
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Idle);
    EXPECT_FALSE(wash->foamParticle->activeSelf());
    // Compared a second time to show that finishing takes no further money.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - c.price);
}

// Each skill changes one number: speed brings 120 seconds down to 80, price brings 100 down to 65.
// With both learnt the two effects stand side by side.
INSTANTIATE_TEST_SUITE_P(Cases, WashSkillTest,
                         ::testing::Values(WashCase{"no_skills", false, false, 100, 120},
                                           WashCase{"quick", true, false, 100, 80},
                                           WashCase{"cheap", false, true, 65, 120},
                                           WashCase{"quick_and_cheap", true, true, 65, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three ways a wash comes to nothing, run in one town: no dirt, too little cash, and a car
// destroyed during the wash. None of them may count as a washed car, which the last line checks
// for all three.
TEST_F(PaintWashTest, TheWashRefusesACleanCarTakesNothingFromTooLittleMoneyAndPaysBackACarThatWent) {
    Car* clean = ParkOwnedCar(wash, 0);
    TalkToMaster(wash);
    EXPECT_EQ(UiState(), State::Info);
    EXPECT_EQ(UIQuery::TextOf("GameCanvas/InfoPanel/infoDesc"), Localization::Get("car_not_usable"));
    Click("GameCanvas/InfoPanel/Close");
    // The bay has to be empty before the next car is parked, and the frames let the destruction
    // take effect.
    clean->DestroyCar();
    Frames(2);

    Car* car = ParkOwnedCar(wash, 40);
    // One dollar below the price of 100 that applies with washPrice locked.
    CashManager::cash->cash = 99;
    TalkToMaster(wash);
    ASSERT_EQ(UiState(), State::Wash);
    Click(kWash + "/repairButton");
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 99);
    EXPECT_FALSE(wash->isWash);

    CashManager::cash->cash = kStartCash;
    ASSERT_TRUE(Click(kWash + "/repairButton"));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 100);
    // Ten seconds of a 120 second wash, so the job is well under way but far from done.
    Seconds(10);
    car->DestroyCar();  // sold from the wash, say
    Seconds(0.5);
    EXPECT_FALSE(wash->isWash);
    // The whole 100 comes back, with nothing kept for the part of the wash already done.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash);
    EXPECT_TRUE(wash->IsEmpty());
    EXPECT_FALSE(wash->foamParticle->activeSelf());
    EXPECT_EQ(UiState(), State::Game);
    EXPECT_TRUE(stats.empty());
}

// The prices of the three jobs with paintPrice locked or learnt.
struct PaintCase {
    const char* name;
    bool priceLearnt;
    float allCar, parts, polish;  // the parts: 3 paint points
};
// gtest prints a case by its name, not its bytes.
void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }

class PaintSkillTest : public PaintWashTest, public ::testing::WithParamInterface<PaintCase> {};

// Buys all three jobs in turn and adds them up in paid. With the skill locked the sum runs 1500,
// 2100, 3600; learnt it is 1200, 1575, 2775.
TEST_P(PaintSkillTest, WholeCarPartsAndPolishCostByThePriceSkillAndStayOnTheCar) {
    const PaintCase& c = GetParam();
    Learn("paintPrice", c.priceLearnt);
    Car* car = ParkOwnedCar(booth, 20, 3, {PartID::Hood, PartID::FrontLeftDoor});
    TalkToMaster(booth);
    ASSERT_EQ(UiState(), State::Paint);
    // The car is held in the Paint state while the panel is open and goes back to Idle on Close.
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Paint);
    EXPECT_EQ(UIQuery::TextOf(kPaint + "/colorTab/paintAllCarPriceText"), Money(c.allCar));
    EXPECT_EQ(Shown(kPaint + "/priceSkillHint"), !c.priceLearnt);
    EXPECT_FALSE(Usable(kPaint + "/colorTab/paintCarBttn"));  // the car's own colour: nothing to paint

    // The whole car in the fourth of the booth's colours.
    ASSERT_TRUE(Click(kPaint + "/colorTab/ColorSlot3"));
    const Color red = booth->colors.at(3);
    EXPECT_EQ(Look(car, PartID::Roof), red);
    ASSERT_TRUE(Click(kPaint + "/colorTab/paintCarBttn"));
    float paid = c.allCar;
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - paid);
    EXPECT_EQ(car->carData.currentColorHex, TQHelper::GetHexByColor(red));
    // The painted colour is now the car's own, so there is again nothing to buy.
    EXPECT_FALSE(Usable(kPaint + "/colorTab/paintCarBttn"));
    // A whole-car paint repaints the damaged parts too.
    EXPECT_EQ(car->carData.paintValue, 0);

    // The damaged parts: another car with paint damage, the second tab.
    Click(kPaint + "/Close");
    // The first car has no paint damage left, so the parts job needs a fresh one. Its expense
    // starts at 100 again, while paid keeps counting across both cars.
    car->DestroyCar();
    Frames(2);
    car = ParkOwnedCar(booth, 20, 3, {PartID::Hood, PartID::FrontLeftDoor});
    TalkToMaster(booth);
    ASSERT_EQ(UiState(), State::Paint);
    ASSERT_TRUE(Click(kPaint + "/partsTabBttn"));
    EXPECT_EQ(UIQuery::TextOf(kPaint + "/partsTab/partRow0/Text"), "Hood");
    // Two painted parts fill rows 0 and 1, and the row after them stays hidden.
    EXPECT_TRUE(Shown(kPaint + "/partsTab/partRow1"));
    EXPECT_FALSE(Shown(kPaint + "/partsTab/partRow2"));
    EXPECT_FALSE(Shown(kPaint + "/partsTab/noPaintablePartsObj"));
    EXPECT_EQ(UIQuery::TextOf(kPaint + "/partsTab/paintPartsPriceText"), Money(c.parts));
    ASSERT_TRUE(Click(kPaint + "/partsTab/paintPartsBttn"));
    paid += c.parts;
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - paid);
    EXPECT_EQ(car->carData.paintValue, 0);
    EXPECT_TRUE(car->carData.paintedParts.empty());
    EXPECT_EQ(Look(car, PartID::Hood), TQHelper::GetColorByHex("1E4E9C"));  // no tint left
    // The tab refreshes in place: once the list is empty the notice appears and the button goes
    // dead without reopening the panel.
    EXPECT_TRUE(Shown(kPaint + "/partsTab/noPaintablePartsObj"));
    EXPECT_FALSE(Usable(kPaint + "/partsTab/paintPartsBttn"));

    // The polish.
    ASSERT_TRUE(Click(kPaint + "/polishTabBttn"));
    EXPECT_EQ(UIQuery::TextOf(kPaint + "/polishTab/polishCarPriceText"), Money(c.polish));
    // The slider still stands at the car's saved value of 0, so no polish has been chosen yet.
    EXPECT_FALSE(Usable(kPaint + "/polishTab/polishBttn"));
    UIQuery::Find(kPaint + "/polishTab/smoothesSlider")->GetComponent<Slider>()->setValue(0.8f);
    EXPECT_FLOAT_EQ(Polish(car), 0.8f);
    ASSERT_TRUE(Click(kPaint + "/polishTab/polishBttn"));
    paid += c.polish;
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - paid);
    EXPECT_FLOAT_EQ(car->carData.smoothes, 0.8f);
    // The second car carries the parts and the polish but not the whole-car paint of the first:
    // 100 + 600 + 1500 = 2200 with the skill locked.
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100 + c.parts + c.polish);
    Click(kPaint + "/Close");
    EXPECT_EQ(UiState(), State::Game);
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Idle);
    EXPECT_FLOAT_EQ(Polish(car), 0.8f);
    // One entry for each paid job, whichever tab it came from.
    EXPECT_EQ((std::vector<SteamStatsID>{SteamStatsID::paint_car, SteamStatsID::paint_car, SteamStatsID::paint_car}), stats);
}

// For 3 paint points the parts job comes to 200 a point locked and 125 a point learnt, so the
// skill cuts it more deeply than the two flat prices.
INSTANTIATE_TEST_SUITE_P(Cases, PaintSkillTest,
                         ::testing::Values(PaintCase{"locked", false, 1500, 600, 1500},
                                           PaintCase{"learnt", true, 1200, 375, 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

// Previews change the materials alone; the record, the cash and the statistics must stay as they
// were until a job is paid.
TEST_F(PaintWashTest, APreviewIsUndoneUnlessPaidAndMoneyIsTakenOnlyWhenAJobIsBought) {
    Car* car = ParkOwnedCar(booth, 0, 0, {});
    const Color blue = TQHelper::GetColorByHex("1E4E9C");
    TalkToMaster(booth);
    ASSERT_EQ(UiState(), State::Paint);
    EXPECT_FALSE(Usable(kPaint + "/colorTab/paintCarRestoreBttn"));

    // The picker previews as it is moved; so does a colour button, which moves the picker too.
    ColorPicker* picker = UIQuery::Find(kPaint + "/colorTab/colorPicker")->GetComponent<ColorPicker>();
    // Colours are compared as hex text, the form in which the record keeps them, so tiny float
    // differences do not matter.
    picker->setColor({0.2f, 0.8f, 0.3f});
    EXPECT_EQ(TQHelper::GetHexByColor(Look(car, PartID::Hood)), TQHelper::GetHexByColor({0.2f, 0.8f, 0.3f}));
    EXPECT_TRUE(Usable(kPaint + "/colorTab/paintCarRestoreBttn"));
    ASSERT_TRUE(Click(kPaint + "/colorTab/ColorSlot5"));
    EXPECT_EQ(TQHelper::GetHexByColor(picker->color()), TQHelper::GetHexByColor(booth->colors.at(5)));
    // The undo button goes back to the car's colour.
    ASSERT_TRUE(Click(kPaint + "/colorTab/paintCarRestoreBttn"));
    EXPECT_EQ(Look(car, PartID::Hood), blue);
    EXPECT_FALSE(Usable(kPaint + "/colorTab/paintCarBttn"));

    // Too little money: the paint button cannot be pressed and a press pays nothing.
    ASSERT_TRUE(Click(kPaint + "/colorTab/ColorSlot3"));
    // One dollar below the locked price of 1500. The next colour is picked after the change, so
    // the button is judged by the new cash.
    CashManager::cash->cash = 1499;
    Click(kPaint + "/colorTab/ColorSlot4");
    EXPECT_FALSE(Usable(kPaint + "/colorTab/paintCarBttn"));
    // Calls the handler directly, past the disabled button, to show that it checks the cash on its
    // own.
    UIQuery::Find(kPaint)->GetComponent<PaintPanel>()->ClickPaint();
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1499);
    EXPECT_EQ(car->carData.currentColorHex, "1E4E9C");

    // A polish preview and the parts tab with nothing to repaint.
    Click(kPaint + "/partsTabBttn");
    EXPECT_EQ(Look(car, PartID::Hood), blue);  // the parts tab drops the colour preview
    EXPECT_TRUE(Shown(kPaint + "/partsTab/noPaintablePartsObj"));
    EXPECT_FALSE(Usable(kPaint + "/partsTab/paintPartsBttn"));
    Click(kPaint + "/colorTabBttn");
    Click(kPaint + "/colorTab/ColorSlot4");
    Click(kPaint + "/polishTabBttn");
    // Unlike the parts tab, the polish tab keeps the colour preview, so two unpaid choices are
    // open at once when the panel closes.
    UIQuery::Find(kPaint + "/polishTab/metallicSlider")->GetComponent<Slider>()->setValue(0.9f);
    EXPECT_NE(Look(car, PartID::Hood), blue);
    EXPECT_FLOAT_EQ(car->parts->Find(PartID::Hood)->rendererLods.front()->material().GetFloat("_Metallic"), 0.9f);

    // Closing undoes every unpaid choice.
    Click(kPaint + "/Close");
    EXPECT_EQ(UiState(), State::Game);
    EXPECT_EQ(Look(car, PartID::Hood), blue);
    EXPECT_EQ(Look(car, PartID::Roof), blue);
    EXPECT_EQ(car->parts->Find(PartID::Hood)->rendererLods.front()->material().GetFloat("_Metallic"), 0);
    EXPECT_EQ(car->carData.currentColorHex, "1E4E9C");
    EXPECT_EQ(car->carData.metallic, 0);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1499);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100);
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Idle);
    EXPECT_TRUE(stats.empty());
}

}  // namespace
