/*
 * Checks the car catalogue from both ends: a small hand-built one for moving templates between
 * level lists, and the shipped JSON file for its contents and its loader. The list tests call
 * AddToList and UpdateList and then look at the catalogue's lists, which hold plain pointers to
 * templates. The shipped catalogue is loaded, checked for coverage, and used to create cars of
 * several kinds. The loader tests parse the shipped file, damage a copy, turn it back into text
 * and expect FromText to return null with an error naming the damage.
 */
#include "game/cars/cars_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "tests/game/cars/car_test_support.h"

namespace {

using Level = CarData::CarLevel;

class CarsDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Clearing the captured log per test means a later Log::Contains can only match a line
        // logged by the test that asks.
        Log::ClearCapture();
        // A fixed seed makes the random draws repeat from run to run, so a failing car can be
        // reproduced.
        Random::InitState(5);
    }
};

// ---- the level lists ----

TEST_F(CarsDataTest, AuctionCarsStayOutOfTheLevelListsButTakeTheLevel) {
    auto catalogue = MakeTestCatalogue();
    CarData* bmm = catalogue->cars[2];
    // The test needs the car to start in highCars; otherwise the empty list checked after the move
    // would prove nothing.
    ASSERT_EQ(catalogue->highCars, std::vector<CarData*>{bmm});
    catalogue->auctionHighCars.push_back(bmm);
    // Set to something other than High first, so the later check on the level can only pass if
    // AddToList wrote it.
    bmm->level = Level::Mid;

    catalogue->AddToList(bmm, Level::High);
    EXPECT_TRUE(catalogue->highCars.empty());
    EXPECT_EQ(bmm->level, Level::High);
    EXPECT_EQ(catalogue->cars.size(), 3u);  // still a template, found by name
    EXPECT_EQ(catalogue->GetCarByName("BMM Seria5"), bmm);
}

// AddToList first takes the template out of the list it was in, then files it under the new level.
// Here koda goes from midCars to lowCars and then to no list, while the count of 3 in cars stays
// the same throughout. A null template changes nothing.
TEST_F(CarsDataTest, AddToListMovesATemplateBetweenLevels) {
    auto catalogue = MakeTestCatalogue();
    CarData* koda = catalogue->cars[0];
    catalogue->AddToList(koda, Level::Low);
    EXPECT_TRUE(catalogue->midCars.empty());
    EXPECT_EQ(catalogue->lowCars, std::vector<CarData*>{koda});
    catalogue->AddToList(koda, Level::None);  // in no level list, still a template
    EXPECT_TRUE(catalogue->lowCars.empty());
    EXPECT_EQ(catalogue->cars.size(), 3u);
    catalogue->AddToList(nullptr, Level::High);
    EXPECT_EQ(catalogue->cars.size(), 3u);

    // A template from elsewhere joins the catalogue's list of all cars.
    CarData outside;
    outside.brand = CarData::CarBrand::Rada;
    outside.model = "Nivo";
    catalogue->AddToList(&outside, Level::VeryLow);
    EXPECT_EQ(catalogue->cars.size(), 4u);
    EXPECT_EQ(catalogue->veryLowCars.back(), &outside);

    // The rebuild starts from cars, which now holds four templates. The count of 2 in veryLowCars
    // shows that `outside` is neither dropped nor listed twice, and koda must not reappear in
    // lowCars, where it stood earlier.
    catalogue->auctionHighCars = {koda};
    catalogue->UpdateList();
    EXPECT_EQ(catalogue->veryLowCars.size(), 2u);
    EXPECT_FALSE(std::count(catalogue->lowCars.begin(), catalogue->lowCars.end(), koda));
    catalogue->AddToList(&outside, Level::None);  // let go before `outside` does
    // Level None only clears the level lists and leaves the pointer in cars, so it is erased
    // separately. `outside` is declared after the catalogue and is destroyed first, which would
    // leave a dangling pointer there.
    std::erase(catalogue->cars, &outside);
}

TEST_F(CarsDataTest, PicksFromEmptyListsGiveNothing) {
    // Even a default-built catalogue has its carCreator, since the last check calls through it.
    CarsData empty;
    EXPECT_EQ(empty.GetRandomCar(), nullptr);
    EXPECT_EQ(empty.GetRandomHighCar(), nullptr);
    EXPECT_EQ(empty.GetAuctionHighCar(), nullptr);
    EXPECT_EQ(empty.GetJunkyardCar(), nullptr);
    EXPECT_EQ(empty.GetRandomFakeCar(), "");
    EXPECT_TRUE(Log::Contains("no car template in auctionHighCars"));
    EXPECT_EQ(empty.carCreator->GetRandomColor(), "");
}

// ---- the shipped catalogue ----

TEST_F(CarsDataTest, TheShippedCatalogueLoadsAndCoversEveryList) {
    // LoadShipped gives nullopt on success. The ASSERT stops here on failure, because every later
    // check reads the loaded catalogue.
    ASSERT_EQ(CarsData::LoadShipped(), std::nullopt);
    const CarsData& shipped = CarsData::Shipped();
    EXPECT_GE(shipped.cars.size(), 30u);
    for (const auto* list : {&shipped.highCars, &shipped.midCars, &shipped.lowCars, &shipped.veryLowCars,
                             &shipped.auctionHighCars})
        EXPECT_FALSE(list->empty());
    EXPECT_FALSE(shipped.fakeCars.empty());

    std::set<std::string> names;
    std::set<CarData::CarBrand> brands;
    for (const CarData* t : shipped.cars) {
        // insert reports false for a name already seen. Names have to be unique because
        // GetCarByName must lead back to this very template.
        EXPECT_TRUE(names.insert(t->GetName()).second) << t->GetName();
        EXPECT_EQ(shipped.GetCarByName(t->GetName()), t);
        EXPECT_EQ(t->carCreator, shipped.carCreator);
        brands.insert(t->brand);
    }
    EXPECT_EQ(brands.size(), 28u) << "every maker has a model";
    for (const CarData* t : shipped.auctionHighCars) EXPECT_EQ(t->level, Level::High);
    for (const CarData* t : shipped.veryLowCars) EXPECT_EQ(t->level, Level::VeryLow);

    // The creator's menu has the car's seven slots and the part list its placeholder.
    const CarCreator& creator = *shipped.carCreator;
    EXPECT_GE(creator.circleMenu.size(), 7u);
    ASSERT_FALSE(creator.carDamagableParts.empty());
    EXPECT_EQ(creator.carDamagableParts.front(), Car_CarPartID::None);
    // The link runs both ways: each template points to the shared creator, and the creator points
    // back to its catalogue.
    EXPECT_EQ(creator.carsData, &shipped);
}

TEST_F(CarsDataTest, EveryShippedModelMakesSaneCarsOfEveryKind) {
    const CarsData& shipped = CarsData::Shipped();
    // An empty catalogue would skip the loop below and pass without creating a car.
    ASSERT_FALSE(shipped.cars.empty());
    for (const CarData* t : shipped.cars) {
        SCOPED_TRACE(t->GetName());
        // The four creators are static functions taking the template, so one loop can call them
        // all through a plain pointer.
        for (auto create : {&CarData::CreateBuyableData, &CarData::CreateAuctionData, &CarData::CreateRustData,
                            &CarData::CreateDragRaceData}) {
            // Creation draws random values, so one car proves little: 4 kinds times 20 draws gives
            // 80 cars per model.
            for (int i = 0; i < 20; ++i) {
                CarData car = create(*t);
                ASSERT_TRUE(std::isfinite(car.customerSellPrice));
                ASSERT_GT(car.customerSellPrice, 0);
                ASSERT_GE(car.year, t->minYear);
                ASSERT_LE(car.year, t->maxYear);
                ASSERT_EQ(car.carPrefab, t->carPrefab);
                // Even a wreck of the cheapest model is worth something to a customer.
                const auto bands = shipped.carCreator->CreateSellPriceInformation(car);
                ASSERT_GT(bands.veryLowPrice.x, 0);
            }
        }
    }
}

// ---- a broken catalogue ----

Json ShippedJson() {
    // An unreadable file and unparsable text both end as a null Json, which the caller catches
    // with is_object.
    std::optional<std::string> text = Files::ReadAll(CarsData::ShippedPath());
    if (!text) return Json();
    return ParseJson(*text).value_or(Json());
}

// One way to spoil the catalogue: `damage` edits a copy of the good JSON in place, and `message`
// must appear somewhere in the resulting error.
struct BrokenCase {
    const char* name;
    std::function<void(Json&)> damage;
    const char* message;  // a piece of the error
};

TEST_F(CarsDataTest, ABrokenCatalogueIsRefusedWithTheEntryNamed) {
    const Json good = ShippedJson();
    ASSERT_TRUE(good.is_object());
    // Several messages quote positions, names and limits from the shipped file, such as cars[2]
    // being "Rada Samaro" or cars[5] having maxRPM 5000. Reordering or retuning those entries
    // means updating the texts here.
    const BrokenCase cases[] = {
        {"two templates of one name",
         [](Json& j) {
             // A name is made of brand and model, so both are copied. The error is reported
             // against the later entry, cars[1].
             j["cars"][1]["brand"] = j["cars"][0]["brand"];
             j["cars"][1]["model"] = j["cars"][0]["model"];
         },
         "cars[1] \"Tofask Sahin\": another template has the name \"Tofask Sahin\""},
        {"reversed years",
         [](Json& j) {
             j["cars"][2]["minYear"] = 2015;
             j["cars"][2]["maxYear"] = 2001;
         },
         "cars[2] \"Rada Samaro\": minYear 2015 is after maxYear 2001"},
        {"unknown maker", [](Json& j) { j["cars"][0]["brand"] = "Fort"; }, "'brand' has unknown value \"Fort\""},
        {"maker None", [](Json& j) { j["cars"][0]["brand"] = "None"; }, "brand \"None\" is not a maker"},
        {"misspelt field",
         [](Json& j) {
             // The value moves to a key differing only in the case of one letter, so field names
             // must match exactly.
             j["cars"][3]["marketvalue"] = j["cars"][3]["marketValue"];
             j["cars"][3].erase("marketValue");
         },
         "cars[3] \"Rada Nivo\": unknown field 'marketvalue'"},
        {"text for a number", [](Json& j) { j["cars"][4]["maxRPM"] = "high"; }, "'maxRPM' must be a number"},
        {"shift point above the limit", [](Json& j) { j["cars"][5]["gearShiftUp"] = 9000; },
         "gearShiftUp 9000 is above maxRPM 5000"},
        {"unknown kit", [](Json& j) { j["cars"][0]["addableKits"].push_back("Spoiler"); },
         "'addableKits' has unknown value \"Spoiler\""},
        {"unknown sound set", [](Json& j) { j["cars"][0]["engineSounds"] = "engine_w16"; },
         "engineSounds \"engine_w16\" is not a sound set"},
        {"no very low cars",
         [](Json& j) {
             // Moving the cars to Low keeps each entry valid by itself, so the empty list is what
             // gets refused.
             for (Json& car : j["cars"])
                 if (car["level"] == "VeryLow") car["level"] = "Low";
         },
         "veryLowCars holds no template"},
        {"auction car that does not exist", [](Json& j) { j["auctionHighCars"].push_back("Lerrari Testarosso"); },
         "auctionHighCars names \"Lerrari Testarosso\", which no template"},
        {"no auction cars", [](Json& j) { j["auctionHighCars"] = Json::array(); }, "auctionHighCars holds no template"},
        {"no fake cars", [](Json& j) { j["fakeCars"] = Json::array(); }, "fakeCars holds no scenery car"},
        {"part list without its placeholder",
         [](Json& j) { j["carCreator"]["carDamagableParts"].erase(0); },
         "carCreator: carDamagableParts must start with the placeholder"},
        {"part list too short for ten parts",
         [](Json& j) {
             // Trimming from the end keeps the placeholder at the front, so only the length rule
             // is broken: 8 entries against the 11 needed, the placeholder plus ten parts.
             Json& parts = j["carCreator"]["carDamagableParts"];
             while (parts.size() > 8) parts.erase(parts.size() - 1);
         },
         "carDamagableParts needs at least 11 entries"},
        {"reversed fuel range", [](Json& j) { j["carCreator"]["minFuel"] = 120; },
         "carCreator: minFuel 120 is above maxFuel 100"},
        {"chance above one", [](Json& j) { j["carCreator"]["clearDirtRange"] = 6; },
         "clearDirtRange 6 is not a chance"},
        {"bad colour", [](Json& j) { j["carCreator"]["colors"].push_back("#12345"); },
         "colour \"#12345\" is not a hex colour"},
        {"menu short of slots", [](Json& j) { j["carCreator"]["circleMenu"].erase(6); },
         "'circleMenu' needs at least 7 slots"},
        {"no creator", [](Json& j) { j.erase("carCreator"); }, "catalogue: missing field 'carCreator'"},
        {"not a list", [](Json& j) { j["cars"] = "many"; }, "'cars' must be a list"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one damage from adding to the next.
        Json broken = good;
        c.damage(broken);
        std::string error;
        EXPECT_EQ(CarsData::FromText(Dump(broken), error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }

    std::string error;
    // The undamaged JSON takes the same trip through Dump and FromText, which shows that the
    // refusals above come from the damage and not from the rewriting.
    EXPECT_NE(CarsData::FromText(Dump(good), error), nullptr) << error;
    EXPECT_EQ(CarsData::FromText("{ \"cars\": [", error), nullptr);
    EXPECT_NE(error.find("not JSON"), std::string::npos) << error;
    EXPECT_EQ(CarsData::FromFile("/nonexistent/catalogue.json", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/catalogue.json cannot be read"), std::string::npos) << error;
}

TEST_F(CarsDataTest, EveryProblemOfABrokenCatalogueIsListed) {
    // Three separate faults go into one copy, two in car entries and one in the creator. All must
    // appear in a single error text, so the loader has to carry on checking after the first
    // problem.
    Json broken = ShippedJson();
    broken["cars"][0]["minYear"] = 3000;
    broken["cars"][7]["brand"] = "Nope";
    broken["carCreator"]["minMileage"] = 999999;
    std::string error;
    EXPECT_EQ(CarsData::FromText(Dump(broken), error), nullptr);
    EXPECT_NE(error.find("cars[0]"), std::string::npos) << error;
    EXPECT_NE(error.find("cars[7]"), std::string::npos) << error;
    EXPECT_NE(error.find("minMileage 999999"), std::string::npos) << error;
}

}  // namespace
