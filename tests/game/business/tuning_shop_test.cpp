// The tuning bay in the real town: its prices with and without the price skill, kits bought and
// fitted through the panel's buttons (and what may not be bought), previews taken back when the
// shop closes, and a tuned car's record surviving a save and putting its kits on the controller.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/business/service_bay_test_support.h"
#include "game/business/tuning_area.h"
#include "game/business/tuning_panel.h"
#include "game/business/tuning_slot.h"
#include "game/cars/car_number_plate.h"
#include "game/cars/car_tuning.h"
#include "game/cars/car_wheel.h"
#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "game/frame/tq_helper.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/render/light.h"
#include "platform/vehicle/dvk_light.h"
#include "platform/vehicle/wheel_collider.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"

namespace {

using CarKit = CarData::CarKit;
const std::string kPanel = "GameCanvas/TuningPanel";
const std::string kKits = kPanel + "/kitsTabPanel/";

::Skill* PriceSkill() { return SkillData::Shipped().GetSkill("tuningPrice"); }

class TuningShopTest : public ServiceBayTest {
protected:
    void SetUp() override {
        ServiceBayTest::SetUp();
        bay = FindObjectOfType<TuningArea>();
        ASSERT_NE(bay, nullptr);
        ASSERT_NE(PriceSkill(), nullptr);
    }
    void TearDown() override {
        if (::Skill* s = PriceSkill()) s->isLock = true;
        ServiceBayTest::TearDown();
    }
    // A car of the first model (which cannot take the driver aids) with only the standard wheels.
    Car* ParkAndOpen() {
        Car* car = ParkOwnedCar(*bay, [](CarData& r) {
            r.currentKits = {CarKit::DefaultKit};
            r.currentWheelType = 0;
            r.addableKits = {CarKit::DefaultKit, CarKit::RacingKit, CarKit::DriftKit, CarKit::Nos, CarKit::Turbo};
            r.expenseIncurred = 100;
            r.modifiedIncurred = 0;
            r.plateNumber = "34AB123";
            r.plateType = 2;
            r.wheelModelType = 1;
            r.frontSuspension = r.rearSuspension = 0.5f;
            r.headLightColorHex.clear();
        });
        TalkTo(*bay->transform().Find("TuningMaster")->gameObject());
        EXPECT_EQ(UiState(), UI_Manager::State::Tuning);
        return car;
    }
    TuningPanel* Panel() const { return UIQuery::Find(kPanel)->GetComponent<TuningPanel>(); }

    TuningArea* bay = nullptr;
};

struct PriceCase {
    const char* name;
    float (*price)(const TuningArea&);
    float locked, learnt;
};

TEST_F(TuningShopTest, ThePriceSkillTakesItsShareOffEveryShippedPrice) {
    const PriceCase cases[] = {
        {"standard wheels", [](const TuningArea& a) { return a.GetKitPrice(CarKit::DefaultKit); }, 150, 120},
        {"racing kit", [](const TuningArea& a) { return a.GetKitPrice(CarKit::RacingKit); }, 900, 720},
        {"abs", [](const TuningArea& a) { return a.GetKitPrice(CarKit::ABS); }, 400, 320},
        {"turbo", [](const TuningArea& a) { return a.GetKitPrice(CarKit::Turbo); }, 1500, 1200},
        {"nitrous", [](const TuningArea& a) { return a.GetKitPrice(CarKit::Nos); }, 1200, 960},
        {"wheel model 5", [](const TuningArea& a) { return a.GetWheelPrice(5); }, 400, 320},
        {"suspension", [](const TuningArea& a) { return a.GetSuspensionPrice(); }, 120, 96},
        {"headlights", [](const TuningArea& a) { return a.GetLightPrice(); }, 80, 64},
        {"plate, free once learnt", [](const TuningArea& a) { return a.GetPlatePrice(); }, 30, 0},
        // Nothing the shop has no price for is ever sold.
        {"unknown wheel model", [](const TuningArea& a) { return a.GetWheelPrice(6); }, -1, -1},
        {"sound system", [](const TuningArea& a) { return a.GetKitPrice(CarKit::MusicSet); }, -1, -1},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PriceSkill()->isLock = true;
        EXPECT_FLOAT_EQ(c.price(*bay), c.locked);
        PriceSkill()->isLock = false;
        EXPECT_FLOAT_EQ(c.price(*bay), c.learnt);
    }
}

TEST_F(TuningShopTest, TheDiscountIsTakenAtTheCounterToo) {
    PriceSkill()->isLock = false;
    Car* car = ParkAndOpen();
    EXPECT_EQ(UIQuery::TextOf(kKits + "RacingKit/buyButton/Text"), TQHelper::GetFormatWithDollar(720.0f));
    Click(kKits + "RacingKit/buyButton");
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 720);
    EXPECT_FLOAT_EQ(car->carData.modifiedIncurred, 720);
}

TEST_F(TuningShopTest, KitsAreBoughtFittedAndPaidForExactlyOnce) {
    Car* car = ParkAndOpen();
    DVK_CarControllerV3& dvk = *car->dvkController;
    ASSERT_EQ(Panel()->car.get(), car);
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Tuning);

    // Owned and on the car: no buy, no add. Racing and drift: to buy, not to add.
    EXPECT_FALSE(Shown(kKits + "DefaultKit/buyButton"));
    EXPECT_FALSE(Shown(kKits + "DefaultKit/addButton"));
    EXPECT_TRUE(Shown(kKits + "DefaultKit/fittedLabel"));
    EXPECT_TRUE(Shown(kKits + "RacingKit/buyButton"));
    EXPECT_FALSE(Shown(kKits + "RacingKit/addButton"));
    EXPECT_EQ(UIQuery::TextOf(kKits + "RacingKit/buyButton/Text"), TQHelper::GetFormatWithDollar(900.0f));
    // The model cannot take the driver aids.
    for (const char* aid : {"ABS", "TCS", "ESP"}) {
        EXPECT_TRUE(Shown(kKits + aid + "/notAddablePanel")) << aid;
        EXPECT_FALSE(Shown(kKits + aid + "/buyButton")) << aid;
        EXPECT_TRUE(Shown(kKits + aid + "/kitName")) << aid;
    }

    const glm::vec3 parked = car->transform().position();
    Click(kKits + "RacingKit/buyButton");
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 900);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100 + 900);
    // The car swells a little and settles back where it stood.
    EXPECT_GT(car->transform().localScale().x, 1.0f);
    Seconds(1);
    EXPECT_FLOAT_EQ(car->transform().localScale().x, 1.0f);
    EXPECT_LT(glm::length(car->transform().position() - parked), 0.05f);
    EXPECT_FLOAT_EQ(car->carData.modifiedIncurred, 900);
    EXPECT_TRUE(car->carData.CheckHaveKit(CarKit::RacingKit));
    EXPECT_EQ(car->carData.currentWheelType, 1);  // fitted at once
    EXPECT_FALSE(Shown(kKits + "RacingKit/buyButton"));
    EXPECT_TRUE(Shown(kKits + "DefaultKit/addButton"));  // owned, no longer on the car
    EXPECT_FALSE(Shown(kKits + "DefaultKit/fittedLabel"));
    EXPECT_TRUE(Shown(kKits + "RacingKit/fittedLabel"));

    Click(kKits + "Turbo/buyButton");
    EXPECT_TRUE(dvk.useTurbo);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 900 - 1500);
    EXPECT_FLOAT_EQ(car->carData.modifiedIncurred, 2400);

    // Back to the standard wheels costs nothing: they are the car's.
    Click(kKits + "DefaultKit/addButton");
    EXPECT_EQ(car->carData.currentWheelType, 0);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 2400);
    EXPECT_TRUE(Shown(kKits + "RacingKit/addButton"));

    // The handling follows the wheels the next time the player gets in.
    Click(kPanel + "/Close");
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Idle);
    car->carTuning->BuyAndUseKit(CarKit::DriftKit);
    EXPECT_EQ(dvk.handlingPresetIndex, 0);
    car->carTuning->EnterCar();
    EXPECT_EQ(dvk.handlingPresetIndex, 2);
}

TEST_F(TuningShopTest, NothingIsFittedForFreeAndNothingPaidForThatDoesNotTakeEffect) {
    Car* car = ParkAndOpen();
    TuningPanel* panel = Panel();
    auto slot = [](const char* kit) { return UIQuery::Find(kKits + kit)->GetComponent<TuningSlot>(); };

    // A wheel kit the car does not own is not put on by the add road.
    panel->SelectWheelKits(2);
    EXPECT_EQ(car->carData.currentWheelType, 0);
    EXPECT_FALSE(car->carData.CheckHaveKit(CarKit::DriftKit));
    // A driver aid the model cannot take is not sold, whatever calls the slot.
    slot("ABS")->Buy();
    EXPECT_FALSE(car->carData.CheckHaveKit(CarKit::ABS));
    EXPECT_FALSE(car->dvkController->ABS);
    // A kit owned already is not sold again.
    slot("DefaultKit")->Buy();
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100);

    // Too little money: nothing bought, nothing taken.
    CashManager::cash->cash = 899;
    slot("RacingKit")->Buy();
    EXPECT_FALSE(car->carData.CheckHaveKit(CarKit::RacingKit));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 899);
    EXPECT_FLOAT_EQ(car->carData.modifiedIncurred, 0);
}

TEST_F(TuningShopTest, PreviewsAreTakenBackUnlessBoughtAndOnlyModificationsRaiseTheCarsValue) {
    Car* car = ParkAndOpen();
    TuningPanel* panel = Panel();
    CarTuning& tuning = *car->carTuning;
    const auto travel = [car](bool front) {
        for (WheelCollider* w : car->dvkController->allWheelColliders)
            if (car->dvkController->IsFrontWheel(*w) == front) return w->suspensionDistance;
        return -1.0f;
    };
    const auto plateText = [&tuning] { return tuning.carPlates.at(0)->text; };
    ASSERT_EQ(tuning.carPlates.size(), 2u);
    ASSERT_EQ(tuning.wheels.size(), 4u);
    EXPECT_FLOAT_EQ(travel(true), CarTuning::TravelFor(0.5f));
    EXPECT_EQ(plateText(), "34AB123");

    // Suspension: previewed from the sliders, undone by the restore button.
    Click(kPanel + "/suspensionTab");
    EXPECT_FALSE(Interactable(kPanel + "/suspensionTabPanel/suspensionBuyBttn"));
    UIQuery::Find(kPanel + "/suspensionTabPanel/frontSuspension")->GetComponent<Slider>()->setValue(0.9f);
    EXPECT_FLOAT_EQ(travel(true), CarTuning::TravelFor(0.9f));
    EXPECT_FLOAT_EQ(travel(false), CarTuning::TravelFor(0.5f));
    EXPECT_TRUE(Interactable(kPanel + "/suspensionTabPanel/suspensionBuyBttn"));
    Click(kPanel + "/suspensionTabPanel/suspensionRestoreBttn");
    EXPECT_FLOAT_EQ(travel(true), CarTuning::TravelFor(0.5f));

    // The same again, bought: 120, on the expenses only.
    UIQuery::Find(kPanel + "/suspensionTabPanel/rearSuspension")->GetComponent<Slider>()->setValue(0.2f);
    Click(kPanel + "/suspensionTabPanel/suspensionBuyBttn");
    EXPECT_FLOAT_EQ(car->carData.rearSuspension, 0.2f);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 120);

    // Headlights: the low beams show the colour while the tab is open.
    Click(kPanel + "/lightTab");
    EXPECT_TRUE(car->dvkController->headLights.front()->isOn);
    Click(kPanel + "/lightTabPanel/headLightPicker/lightColour3");
    EXPECT_EQ(TQHelper::GetHexByColor(car->dvkController->headLights.front()->lamp->color),
              TQHelper::GetHexByColor(::Color(0.3f, 0.5f, 1)));
    Click(kPanel + "/lightTabPanel/lightBuyBttn");
    EXPECT_EQ(car->carData.headLightColorHex, TQHelper::GetHexByColor(::Color(0.3f, 0.5f, 1)));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 200);

    // A plate previewed and left: the stored one shows again when the shop closes.
    Click(kPanel + "/plateTab");
    InputField* field = UIQuery::Find(kPanel + "/plateTabPanel/plateField")->GetComponent<InputField>();
    field->SetTextAndNotify("tq 99");
    EXPECT_EQ(field->text, "TQ 99");  // plates are in capitals
    EXPECT_EQ(plateText(), "TQ 99");
    EXPECT_TRUE(Interactable(kPanel + "/plateTabPanel/plateBuyBttn"));
    field->SetTextAndNotify("TOO LONG!");
    EXPECT_FALSE(Interactable(kPanel + "/plateTabPanel/plateBuyBttn"));
    field->SetTextAndNotify("TQ 99");

    // A wheel model: its own model again shows no price and cannot be bought.
    Click(kPanel + "/wheelTab");
    Click(kPanel + "/wheelTabPanel/wheelModel1");
    EXPECT_EQ(UIQuery::TextOf(kPanel + "/wheelTabPanel/wheelPriceTxt"), "");
    EXPECT_FALSE(Interactable(kPanel + "/wheelTabPanel/wheelBuyBttn"));
    Click(kPanel + "/wheelTabPanel/wheelModel4");
    EXPECT_EQ(tuning.wheels.at(0)->lastBody, 4);
    Click(kPanel + "/wheelTabPanel/wheelBuyBttn");
    EXPECT_EQ(car->carData.wheelModelType, 4);
    EXPECT_FLOAT_EQ(car->carData.modifiedIncurred, 300);  // only the rim counts as a modification
    EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 200 - 300);
    Click(kPanel + "/wheelTabPanel/wheelModel0");

    panel->Close();
    EXPECT_EQ(plateText(), "34AB123");
    EXPECT_EQ(car->carData.plateNumber, "34AB123");
    EXPECT_EQ(tuning.wheels.at(0)->lastBody, 4);
    EXPECT_FALSE(car->dvkController->headLights.front()->isOn);
    EXPECT_FLOAT_EQ(travel(false), CarTuning::TravelFor(0.2f));
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 100 + 500);
}

TEST_F(TuningShopTest, ACarOnSaleIsStillOnSaleWhenItLeavesTheShop) {
    Car* car = ParkOwnedCar(*bay, [](CarData& r) { r.sellPrice = 4500; });
    ASSERT_EQ(car->CurrentStateID(), CarStateBase::ID::Sellable);
    TalkTo(*bay->transform().Find("TuningMaster")->gameObject());
    ASSERT_EQ(car->CurrentStateID(), CarStateBase::ID::Tuning);
    Click(kPanel + "/Close");
    EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Sellable);
}

TEST_F(TuningShopTest, ATunedCarKeepsItsTuningThroughASaveAndItsKitSwitchesExactly) {
    Car* car = ParkAndOpen();
    Click(kKits + "RacingKit/buyButton");
    Click(kKits + "Nos/buyButton");
    car->carTuning->SetPlateNumber("NEW 1");
    Click(kPanel + "/Close");

    // The record as the save keeps it, brought back on a car whose switches were all on.
    const CarSaveDatabase::CarSaveDatas saved = car->GetSaveData();
    const CarData* templ = CarsData::Shipped().GetCarByName(saved.name);
    ASSERT_NE(templ, nullptr);
    CarData loaded = templ->Load(saved);
    EXPECT_EQ(loaded.currentKits, (std::vector<CarKit>{CarKit::DefaultKit, CarKit::RacingKit, CarKit::Nos}));
    EXPECT_EQ(loaded.currentWheelType, 1);
    EXPECT_EQ(loaded.plateNumber, "NEW 1");
    EXPECT_FLOAT_EQ(loaded.modifiedIncurred, 900 + 1200);

    Destroy(car->gameObject());
    Frames(1);
    Car* other = ParkOwnedCar(*bay, [](CarData&) {}, 1);
    DVK_CarControllerV3& dvk = *other->dvkController;
    dvk.ABS = dvk.TCS = dvk.ESP = dvk.useTurbo = dvk.useNOS = true;
    other->carLoadController->Load(std::move(loaded));
    Seconds(1);
    EXPECT_TRUE(dvk.useNOS);
    EXPECT_FALSE(dvk.useTurbo || dvk.ABS || dvk.TCS || dvk.ESP);
    EXPECT_EQ(other->carTuning->carPlates.at(1)->text, "NEW 1");
}

}  // namespace
