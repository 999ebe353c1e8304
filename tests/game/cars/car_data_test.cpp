/*
 * Checks the car record itself: looking up templates, copying, the texts shown to the player,
 * kits, damage and the start test. Most tests copy the catalogue's first template, set a few
 * fields by hand and read the result back, so randomness matters in few of them. Messages to the
 * player pass through localization and the NewNotification event, where the fixture listens and
 * records them. Both of these outlive a test, so TearDown has to undo what SetUp did.
 */
#include "game/cars/car_data.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "tests/game/cars/car_test_support.h"

namespace {

using Kit = CarData::CarKit;
using Item = CarData::CarDataItem;

std::shared_ptr<Car_CarPart> Damaged(Car_CarPartID id) {
    return std::make_shared<Car_CarPart>(Car_CarPart{id, Car_CarPartState::Changed});
}

// Supplies a new catalogue, its own small English table and a list of the notifications received.
class CarDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        Random::InitState(3);
        Localization::Reset();
        // The table holds two sets of keys. AddDamagedPart uses the carPart_ names with the first
        // sentence, and the random damage uses the car_ names with "Damaged: {0}", so the texts
        // tell which path was taken.
        Localization::LoadFromTables({{"English",
                                       {{"car_partWasDamaged", "{0} was damaged"},
                                        {"carPart_hood", "Hood"},
                                        {"carPart_frontleftdoor", "Front left door"},
                                        {"car_part_damaged", "Damaged: {0}"},
                                        {"car_hood", "the hood"},
                                        {"car_roof", "the roof"}}}});
        // The fixture's address is the key of this listener. Left registered, the lambda would
        // write into a fixture that no longer exists.
        EventManager::NewNotification.Add(this, [this](const std::string& text, float seconds) {
            notifications.emplace_back(text, seconds);
        });
        catalogue = MakeTestCatalogue();
        koda = catalogue->cars[0];
    }
    void TearDown() override {
        EventManager::NewNotification.Remove(this);
        Localization::Reset();
    }

    std::vector<std::pair<std::string, float>> notifications;
    std::unique_ptr<CarsData> catalogue;
    CarData* koda = nullptr;
};

// Brand and model joined by one space form the name. Case, spacing and completeness all count, and
// of two equal names the one added first wins.
TEST_F(CarDataTest, TemplatesAreFoundByTheirExactName) {
    auto other = std::make_unique<CarData>();
    other->brand = CarData::CarBrand::Koda;
    other->model = "Oktavo";
    other->marketValue = 1;
    const CarData* second = catalogue->AddTemplate(std::move(other));

    EXPECT_EQ(koda->GetName(), "Koda Oktavo");
    EXPECT_EQ(catalogue->GetCarByName("Koda Oktavo"), koda);  // the first of two with one name
    for (const char* near : {"koda Oktavo", "Koda  Oktavo", "KodaOktavo", "Koda Oktavo ", " Koda Oktavo", "Oktavo", ""})
        EXPECT_EQ(catalogue->GetCarByName(near), nullptr) << '"' << near << '"';
    EXPECT_NE(catalogue->GetCarByName("Koda Oktavo"), second);
}

// A copy gets separate lists but the same part objects behind them. Removing an entry from one car
// leaves the other's list alone, whereas changing a part object would show in both.
TEST_F(CarDataTest, ACopyHasItsOwnListsOfTheSameParts) {
    CarData source = CarData::CreateBuyableData(*koda);
    source.damagedParts = {Damaged(Car_CarPartID::Hood), Damaged(Car_CarPartID::Roof), Damaged(Car_CarPartID::Trunk)};
    source.icons = {"icon_a"};
    source.currentParts = {CarData::CarPart::Bla0};
    source.isLastStart = true;
    // The pointer is only compared, never followed, so it need not point at a real seller.
    source.carSeller = reinterpret_cast<CarBuyingArea*>(&source);  // any address: it must not travel
    source.sellPrice = 4321;
    source.headLightColorHex = "00FF00";

    CarData copy = CarData::CreateCopyData(source);
    ASSERT_EQ(copy.damagedParts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(copy.damagedParts[i], source.damagedParts[i]);  // same objects
    copy.damagedParts.erase(copy.damagedParts.begin());
    EXPECT_EQ(source.damagedParts.size(), 3u);
    copy.currentKits.push_back(Kit::MusicSet);
    EXPECT_NE(copy.currentKits.size(), source.currentKits.size());

    // Everything the save holds is carried over, and the model's figures too...
    CarData again = CarData::CreateCopyData(source);
    EXPECT_EQ(ToJsonText(CarSaveDatabase::CarSaveDatas::GetSave(again, glm::vec3(0), glm::vec3(0))),
              ToJsonText(CarSaveDatabase::CarSaveDatas::GetSave(source, glm::vec3(0), glm::vec3(0))));
    EXPECT_EQ(again.specialID, source.specialID);
    EXPECT_EQ(again.carCreator, source.carCreator);
    EXPECT_EQ(again.marketValue, source.marketValue);
    EXPECT_EQ(again.carPrefab, source.carPrefab);
    EXPECT_EQ(again.minYear, source.minYear);
    // ...but not the seller, the pictures or the engine assembly.
    EXPECT_EQ(again.carSeller, nullptr);
    EXPECT_TRUE(again.icons.empty());
    EXPECT_TRUE(again.currentParts.empty());
    EXPECT_FALSE(again.isLastStart);
}

// Figures are treated differently: mileage is rounded, 123456.7 to 123,457, while points are cut
// off, 37.9 to 37. The year carries no thousands separator, and items without a line of their own
// give a fixed text.
TEST_F(CarDataTest, InformationLinesReadTheRecord) {
    CarData car = CarData::CreateCopyData(*koda);
    car.mileage = 123456.7f;
    car.year = 2014;
    car.gearType = CarData::GearType::Automatic;
    car.damageValue = 37.9f;
    car.paintValue = 0.4f;
    car.currentKits = {Kit::DefaultKit, Kit::ABS, Kit::Nos};
    const std::pair<Item, const char*> cases[] = {
        {Item::Mileage, "123,457"}, {Item::Year, "2014"},      {Item::Gear, "Automatic"},
        {Item::Damage, "37"},       {Item::Paint, "0"},        {Item::ABS, "+"},
        {Item::TCS, "-"},           {Item::ESP, "-"},          {Item::DefaultKit, "+"},
        {Item::RacingKit, "-"},     {Item::DriftKit, "-"},     {Item::Turbo, "-"},
        {Item::NoS, "+"},           {Item::Kit, "no have data!"}, {Item::None, "no have data!"},
        {Item::Name, "no have data!"},
    };
    for (const auto& [item, expected] : cases)
        EXPECT_EQ(car.GetDataValue(item), expected) << CarEnumName(item);
    car.gearType = CarData::GearType::Manuel;
    EXPECT_EQ(car.GetDataValue(Item::Gear), "Manuel");
}

// The rows sit on the limits. Mileage counts as good below 75000 and damage below 25, so 75000 and
// 25 themselves fail. The default kit alone does not count as a good kit, and a car with nothing
// good yields None.
TEST_F(CarDataTest, GoodPartsAreOnlyThoseThatHold) {
    struct Case {
        float mileage, damage;
        std::vector<Kit> kits;
        std::set<Item> possible;
    };
    const Case cases[] = {
        {80000, 30, {Kit::DefaultKit}, {Item::None}},
        {74999, 30, {Kit::DefaultKit}, {Item::Mileage}},
        {75000, 24.9f, {}, {Item::Damage}},
        {90000, 25, {Kit::DefaultKit, Kit::ABS}, {Item::Kit}},
        {1000, 0, {Kit::DefaultKit, Kit::ABS}, {Item::Mileage, Item::Damage, Item::Kit}},
    };
    for (const Case& c : cases) {
        CarData car = CarData::CreateCopyData(*koda);
        car.mileage = c.mileage;
        car.damageValue = c.damage;
        car.currentKits = c.kits;
        std::set<Item> seen;
        // The answer is drawn at random from what holds, so 200 draws gather the possible ones
        // before comparing.
        for (int i = 0; i < 200; ++i) seen.insert(car.GetGoodPart());
        EXPECT_EQ(seen, c.possible) << c.mileage << " km, " << c.damage << " points";
    }
}

// AddableKit asks whether the kit could be fitted now and turns false once it is on the car.
// AddableKitForTuning asks whether the model takes it at all and stays true.
TEST_F(CarDataTest, KitsAreFittedOnceAndOnlyWhatTheModelTakesIsAddable) {
    CarData car = CarData::CreateCopyData(*koda);
    car.addableKits = {Kit::Turbo, Kit::ABS};
    car.AddKit(Kit::Turbo);
    car.AddKit(Kit::Turbo);
    EXPECT_EQ(car.currentKits, std::vector<Kit>{Kit::Turbo});
    EXPECT_FALSE(car.AddableKit(Kit::Turbo));  // fitted already
    EXPECT_TRUE(car.AddableKitForTuning(Kit::Turbo));
    EXPECT_TRUE(car.AddableKit(Kit::ABS));
    EXPECT_FALSE(car.AddableKit(Kit::Nos));
    EXPECT_TRUE(car.CheckHaveKit(Kit::Turbo));
    car.damageValue = 12;
    car.paintValue = 20.5f;
    car.UpdateTotalDamageValue();
    EXPECT_FLOAT_EQ(car.totalDamageValue, 32.5f);
}

// The second Hood adds neither a part nor a message, so two notices are expected from three calls.
TEST_F(CarDataTest, ADamagedPartIsAddedOnceAndThePlayerIsTold) {
    CarData car = CarData::CreateCopyData(*koda);
    car.damageValue = 5;
    car.AddDamagedPart(Car_CarPartID::Hood);
    car.AddDamagedPart(Car_CarPartID::Hood);
    car.AddDamagedPart(Car_CarPartID::FrontLeftDoor);
    ASSERT_EQ(car.damagedParts.size(), 2u);
    EXPECT_EQ(car.damagedParts[0]->id, Car_CarPartID::Hood);
    EXPECT_EQ(car.damagedParts[0]->state, Car_CarPartState::Changed);
    EXPECT_EQ(car.damageValue, 5);  // points are the damage manager's business
    const std::vector<std::pair<std::string, float>> expected = {{"Hood was damaged", 3.0f},
                                                                 {"Front left door was damaged", 3.0f}};
    EXPECT_EQ(notifications, expected);

    // Nobody listening: nothing breaks.
    EventManager::NewNotification.Remove(this);
    car.AddDamagedPart(Car_CarPartID::Roof);
    EXPECT_EQ(car.damagedParts.size(), 3u);
}

// With the pool cut to two real parts the third call finds nothing free. It must log this and
// return, not go on searching, and it sends no notice. The ids are compared as a set because their
// order is random.
TEST_F(CarDataTest, RandomDamageTakesEachFreePartOnceAndThenStops) {
    catalogue->carCreator->carDamagableParts = {Car_CarPartID::None, Car_CarPartID::Hood, Car_CarPartID::Roof};
    CarData car = CarData::CreateCopyData(*koda);
    car.AddRandomDamageablePart();
    car.AddRandomDamageablePart();
    car.AddRandomDamageablePart();  // nothing left but the placeholder
    ASSERT_EQ(car.damagedParts.size(), 2u);
    std::set<Car_CarPartID> ids = {car.damagedParts[0]->id, car.damagedParts[1]->id};
    EXPECT_EQ(ids, (std::set<Car_CarPartID>{Car_CarPartID::Hood, Car_CarPartID::Roof}));
    ASSERT_EQ(notifications.size(), 2u);
    EXPECT_TRUE(notifications[0].first == "Damaged: the hood" || notifications[0].first == "Damaged: the roof");
    EXPECT_TRUE(Log::Contains("no undamaged part left"));
}

// Three parts without Bla2 are refused and the missing one is named in the log; adding it is
// enough to pass. A refusal must leave isLastStart false, or the next attempt would count as
// passed.
TEST_F(CarDataTest, TheStartTestNeedsEveryRequiredPartOnce) {
    CarData car = CarData::CreateCopyData(*koda);
    EXPECT_FALSE(car.IsCarStartable());
    EXPECT_TRUE(Log::Contains("Toplam parca sayisi : 0"));

    car.currentParts = {CarData::CarPart::Bla0, CarData::CarPart::Bla1, CarData::CarPart::Bla5};
    EXPECT_FALSE(car.IsCarStartable());
    EXPECT_TRUE(Log::Contains("Toplam parca sayisi : 3"));
    EXPECT_TRUE(Log::Contains("<color=red><b>Bla2 eksik!</b></color>"));
    EXPECT_FALSE(car.isLastStart);

    car.currentParts.push_back(CarData::CarPart::Bla2);
    EXPECT_TRUE(car.IsHavePart(CarData::CarPart::Bla2));
    EXPECT_TRUE(car.IsCarStartable());
    car.currentParts.clear();
    EXPECT_TRUE(car.IsCarStartable());  // once passed, always passed
}

// Asking for the picture also changes the record: blank entries are dropped from the list for good
// before the first one left is returned. An empty list gives an empty text.
TEST_F(CarDataTest, PicturesSkipEmptyEntries) {
    CarData car;
    EXPECT_EQ(car.GetCarIcon(), "");
    car.icons = {"", "front", "", "side"};
    EXPECT_EQ(car.GetCarIcon(), "front");
    EXPECT_EQ(car.icons, (std::vector<std::string>{"front", "side"}));
}

// Amounts are rounded before the separators go in, so 999.5 becomes 1,000 and gains a comma.
TEST_F(CarDataTest, MoneyAndMileageTexts) {
    CarData car;
    car.mileage = 98765.4f;
    car.marketValue = 1234567;
    car.buyPrice = 999.5f;
    car.sellPrice = 0;
    car.customerSellPrice = 12000;
    EXPECT_EQ(car.GetMileage(), "98,765");
    EXPECT_EQ(car.GetMarketValue(), "1,234,567 $");
    EXPECT_EQ(car.GetBuyPrice(), "1,000 $");
    EXPECT_EQ(car.GetSellPrice(), "0 $");
    EXPECT_EQ(car.GetCustomerSellPrice(), "12,000 $");
}

// A template with no creator cannot have anything drawn for it. The call still returns a plain
// copy with brand and model but no plate, and logs the reason.
TEST_F(CarDataTest, ACopyWithoutACreatorIsLeftAsItIs) {
    CarData loose;
    loose.brand = CarData::CarBrand::Rada;
    loose.model = "Samaro";
    CarData car = CarData::CreateBuyableData(loose);
    EXPECT_EQ(car.GetName(), "Rada Samaro");
    EXPECT_TRUE(car.plateNumber.empty());
    EXPECT_TRUE(Log::Contains("has no car creator"));
}

}  // namespace
