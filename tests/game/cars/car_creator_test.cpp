/*
 * Draws cars from a small test catalogue and checks the creator's prices, random ranges, plates,
 * codes and the false claims of sellers. Prices are compared with figures worked out by hand,
 * while random results are checked car by car against hard limits and then in bulk against
 * expected shares. The tests reach the creator directly or through the static Create functions of
 * CarData, which find it through the template. Seeds are fixed, so a share that falls within its
 * tolerance once does so on each run.
 */
#include "game/cars/car_creator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/cars/cars_data.h"
#include "game/frame/tq_helper.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "tests/game/cars/car_test_support.h"

namespace {

using Kit = CarData::CarKit;

// Gives each test a new catalogue, an empty log and seed 7. Tests may therefore rewrite the
// template or the creator's lists without putting them back.
class CarCreatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        Random::InitState(7);
        catalogue = MakeTestCatalogue();
        creator = catalogue->carCreator;
        koda = catalogue->cars[0];  // 10000, years 2000-2020
    }

    // Both pointers below are taken from this catalogue in SetUp and must not be used once it is
    // gone.
    std::unique_ptr<CarsData> catalogue;
    CarCreator* creator = nullptr;
    CarData* koda = nullptr;
};

// ---- prices ----

struct AskingCase {
    int year;
    float mileage;
    float points;
    float expected;
};

// The last rows show that the three shifts simply add up. For 2015, 113750 and 75 each side is
// half way: 10000 + 750 - 750 - 750 = 9250.
TEST_F(CarCreatorTest, AskingPriceMovesWithYearMileageAndCondition) {
    // Market value 10000, years 2000-2020, mileage 5000-150000 (mid 77500), weight 1.5: each factor
    // moves the price by up to 1500.
    const AskingCase cases[] = {
        {2010, 77500, 50, 10000},   // everything in the middle
        {2020, 77500, 50, 11500},   // newest
        {2000, 77500, 50, 8500},    // oldest
        {2010, 5000, 50, 11500},    // least driven
        {2010, 150000, 50, 8500},   // most driven
        {2010, 77500, 0, 11500},    // spotless: damage factor -1
        {2010, 77500, 100, 8500},   // 100 points: factor +1
        {2010, 77500, 150, 7000},   // past 100 points the factor exceeds 1
        {2015, 113750, 75, 9250},   // half way on every side
        {2020, 5000, 0, 14500},     // the best car there is
    };
    for (const AskingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "year " << c.year << " mileage " << c.mileage << " points " << c.points);
        EXPECT_NEAR(creator->GetAskingPrice(*koda, c.year, c.mileage, c.points), c.expected, 0.01f);
    }
}

// Here 100 points is neutral, whereas the asking price is neutral at 50. One point is thus worth
// 15 instead of 30: a car with 50 points gains 750 and comes to 10750.
TEST_F(CarCreatorTest, BestSellPriceCentresDamageAtOneHundredPoints) {
    const std::pair<float, float> cases[] = {{100, 10000}, {0, 11500}, {200, 8500}, {50, 10750}};
    for (const auto& [points, expected] : cases) {
        CarData car = CarData::CreateCopyData(*koda);
        car.year = 2010;
        car.mileage = 77500;
        car.totalDamageValue = points;
        EXPECT_NEAR(creator->CreateBestSellPrice(car), expected, 0.01f) << points << " points";
    }
}

// The position is measured from the middle of the range and then scaled by the weight: 75 in 0 to
// 100 lies half way up, and 0.5 times a weight of 2 gives 1. The result is not capped at 1, which
// the 150-point row of the asking prices relies on.
TEST_F(CarCreatorTest, SignedPositionRunsFromMinusOneToOne) {
    EXPECT_FLOAT_EQ(CarCreator::GetMultiplier(0, 100, 0, 1), -1);
    EXPECT_FLOAT_EQ(CarCreator::GetMultiplier(0, 100, 100, 1), 1);
    EXPECT_FLOAT_EQ(CarCreator::GetMultiplier(0, 100, 50, 1), 0);
    EXPECT_FLOAT_EQ(CarCreator::GetMultiplier(0, 100, 75, 2), 1);
    EXPECT_FLOAT_EQ(CarCreator::GetMultiplier(0, 100, 25, 2), -1);
    EXPECT_FLOAT_EQ(CarCreator::GetOffest(10, 20, 15), 0.5f);
    // A model built in one year only, or a collapsed range, has no sides: no division by zero.
    EXPECT_EQ(CarCreator::GetMultiplier(2015, 2015, 2015, 1.5f), 0);
    EXPECT_EQ(CarCreator::GetOffest(3, 3, 3), 0);
    // With a single model year the year factor drops out, and as mileage and points are in the
    // middle, the bare market value remains.
    koda->minYear = koda->maxYear = 2015;
    EXPECT_NEAR(creator->GetAskingPrice(*koda, 2015, 77500, 50), 10000, 0.01f);
}

struct BandCase {
    float value, modified, damage, paint;
    float base;  // 1.4 V + 1.05 I - 14.25 d - 14.25 p, not below 0
};

// Checks the five bands as fixed fractions of one base price. For value 25000, 1000 of
// modifications and 36 + 14 points the base is 35000 + 1050 - 712.5 = 35337.5. The last row would
// reach 1400 - 2137.5, which is below zero, so its bands all collapse to 0.
TEST_F(CarCreatorTest, SaleBandsFollowTheBasePrice) {
    const BandCase cases[] = {
        {10000, 0, 0, 0, 14000},
        {10000, 2000, 0, 0, 16100},
        {10000, 0, 20, 10, 13572.5f},
        {25000, 1000, 36, 14, 35337.5f},
        {1000, 0, 100, 50, 0},  // would be negative: a wreck is worth nothing, not less
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " damage " << c.damage);
        CarData car;
        car.marketValue = c.value;
        car.modifiedIncurred = c.modified;
        car.damageValue = c.damage;
        car.paintValue = c.paint;
        // The second argument has no share in the expected figures, and the call at the end of
        // this test leaves it out.
        const CarCreator::SellPriceInformation bands = creator->CreateSellPriceInformation(car, 123456);
        // A fixed 0.01 is too strict for large floats, so above a base of 10000 the tolerance
        // grows with it, to about 0.035 at 35337.5.
        const float tolerance = std::max(0.01f, c.base * 1e-6f);
        EXPECT_NEAR(bands.veryLowPrice.x, 0.70f * c.base, tolerance);
        EXPECT_NEAR(bands.lowPrice.x, 0.85f * c.base, tolerance);
        EXPECT_NEAR(bands.averagePrice.x, 0.93f * c.base, tolerance);
        EXPECT_NEAR(bands.highPrice.x, 1.07f * c.base, tolerance);
        EXPECT_NEAR(bands.veryHighPrice.x, 1.15f * c.base, tolerance);
        EXPECT_NEAR(bands.veryHighPrice.y, 1.30f * c.base, tolerance);
        // Each band starts exactly where the one below ends.
        EXPECT_EQ(bands.veryLowPrice.y, bands.lowPrice.x);
        EXPECT_EQ(bands.lowPrice.y, bands.averagePrice.x);
        EXPECT_EQ(bands.averagePrice.y, bands.highPrice.x);
        EXPECT_EQ(bands.highPrice.y, bands.veryHighPrice.x);
    }
    CarData plain;
    plain.marketValue = 10000;
    const auto bands = creator->CreateSellPriceInformation(plain);
    // The base is 1.4 times 10000, and the average band runs from 0.93 to 1.07 of that 14000.
    EXPECT_NEAR(bands.averagePrice.x, 13020, 0.01f);
    EXPECT_NEAR(bands.averagePrice.y, 14980, 0.01f);
}

// ---- creation variants ----

struct VariantCase {
    const char* name;
    CarData (*create)(const CarData&);
    float mileageMin, mileageMax;  // with the default creator
    float fuelMin, fuelMax;
    int mostParts;        // the largest number of parts one car can get
    bool alwaysMostParts; // the wreck: every part but the placeholder
    bool polished;        // smoothness and metallic drawn, else 0
    float performanceShare;  // expected share of cars with Nos or Turbo
};

const VariantCase kVariants[] = {
    {"normal", &CarData::CreateBuyableData, 5000, 150000, 30, 100, 10, false, true, 0.29f},
    {"lie copy", &CarData::CreateLieData, 5000, 150000, 30, 100, 10, false, true, 0.29f},
    {"auction", &CarData::CreateAuctionData, 5000, 5750, 30, 100, 2, false, true, 0.69f},
    {"wreck", &CarData::CreateRustData, 120000, 150000, 3, 30, 14, true, false, 0.29f},
    {"street race", &CarData::CreateDragRaceData, 5000, 5750, 90, 100, 2, false, true, 0.69f},
};

// Writes the palette in the same hex form the car record uses, so a drawn colour can be looked up
// as text.
std::set<std::string> PaletteHex(const CarCreator& creator) {
    std::set<std::string> hex;
    for (const ::Color& c : creator.colors) hex.insert(TQHelper::GetHexByColor(c));
    return hex;
}

// Each car is held to hard limits with ASSERT, which stops at the first bad one, while counters
// run along for the checks after the loop. Those later checks are needed because a draw stuck at
// one value would still pass the limits.
TEST_F(CarCreatorTest, EveryVariantStaysInsideItsRanges) {
    const std::set<std::string> palette = PaletteHex(*creator);
    for (const VariantCase& v : kVariants) {
        SCOPED_TRACE(v.name);
        // Seeding again for each variant keeps its draws independent of the rows before it, so
        // adding or reordering variants does not change the others' results.
        Random::InitState(11);
        int mostPartsSeen = 0, performanceCars = 0, damagedSeen = 0, paintedSeen = 0;
        std::set<int> wheelTypes;
        const int n = 2000;
        for (int i = 0; i < n; ++i) {
            CarData car = v.create(*koda);
            // The bounds are products of floats: allow their rounding.
            ASSERT_GE(car.mileage, v.mileageMin - 0.01f);
            ASSERT_LE(car.mileage, v.mileageMax + 0.01f);
            ASSERT_GE(car.fuelValue, v.fuelMin);
            ASSERT_LE(car.fuelValue, v.fuelMax);
            ASSERT_GE(car.year, koda->minYear);
            ASSERT_LE(car.year, koda->maxYear);

            // Parts: each at most once, never the placeholder, in the list matching its state.
            const int parts = static_cast<int>(car.damagedParts.size() + car.paintedParts.size());
            ASSERT_LE(parts, v.mostParts);
            if (v.alwaysMostParts) {
                ASSERT_EQ(parts, v.mostParts);
            }
            mostPartsSeen = std::max(mostPartsSeen, parts);
            // Both lists feed one set of ids. A part that is damaged and painted at once, or
            // listed twice, makes the set smaller than the count of parts.
            std::set<Car_CarPartID> ids;
            for (const auto& p : car.damagedParts) {
                ASSERT_EQ(p->state, Car_CarPartState::Changed);
                ids.insert(p->id);
            }
            for (const auto& p : car.paintedParts) {
                ASSERT_EQ(p->state, Car_CarPartState::Painted);
                ids.insert(p->id);
            }
            ASSERT_EQ(static_cast<int>(ids.size()), parts);
            ASSERT_FALSE(ids.count(Car_CarPartID::None));
            damagedSeen += static_cast<int>(car.damagedParts.size());
            paintedSeen += static_cast<int>(car.paintedParts.size());

            // Points: 10 a part plus a remainder of 0 to 6, and none without parts.
            const float damageRest = car.damageValue - 10.0f * car.damagedParts.size();
            const float paintRest = car.paintValue - 10.0f * car.paintedParts.size();
            if (parts == 0) {
                ASSERT_EQ(car.damageValue, 0);
                ASSERT_EQ(car.paintValue, 0);
            } else {
                ASSERT_TRUE(damageRest >= 0 && damageRest <= 6 && damageRest == std::floor(damageRest));
                ASSERT_TRUE(paintRest >= 0 && paintRest <= 6 && paintRest == std::floor(paintRest));
            }
            ASSERT_EQ(car.totalDamageValue, car.damageValue + car.paintValue);
            // The price is worked out again from the template's figures and the car's own draws.
            // It must use the final total of points, so the creator has to price the car after its
            // parts are settled.
            ASSERT_FLOAT_EQ(car.customerSellPrice,
                            creator->GetAskingPrice(*koda, car.year, car.mileage, car.totalDamageValue));

            // Kits: standard wheels always, nothing twice, nothing the model cannot take.
            ASSERT_TRUE(car.CheckHaveKit(Kit::DefaultKit));
            // A kit fitted twice would vanish in the set and make the sizes differ.
            std::set<Kit> kits(car.currentKits.begin(), car.currentKits.end());
            ASSERT_EQ(kits.size(), car.currentKits.size());
            for (Kit kit : car.currentKits) ASSERT_TRUE(car.AddableKitForTuning(kit) || kit == Kit::DefaultKit);
            // Wheel type and kit must agree both ways: type 1 means the racing kit is fitted, type
            // 2 the drift kit, and type 0 neither of them.
            ASSERT_EQ(car.currentWheelType == 1, car.CheckHaveKit(Kit::RacingKit));
            ASSERT_EQ(car.currentWheelType == 2, car.CheckHaveKit(Kit::DriftKit));
            wheelTypes.insert(car.currentWheelType);
            if (car.CheckHaveKit(Kit::Nos) || car.CheckHaveKit(Kit::Turbo)) ++performanceCars;

            // The rest of the draw.
            ASSERT_EQ(car.plateNumber.size(), 7u);
            ASSERT_EQ(car.specialID.size(), 3u);
            ASSERT_GE(car.plateType, 0);
            ASSERT_LE(car.plateType, 13);
            // A dirt value is either exactly 0 or at least 30; the gap between them is never
            // drawn.
            ASSERT_TRUE(car.dirtyValue == 0 || (car.dirtyValue >= 30 && car.dirtyValue <= 100)) << car.dirtyValue;
            ASSERT_EQ(car.frontSuspension, car.rearSuspension);
            ASSERT_GE(car.frontSuspension, 0.01f);
            ASSERT_LE(car.frontSuspension, 1.0f);
            if (v.polished) {
                ASSERT_TRUE(car.smoothes >= 0.4f && car.smoothes <= 0.9f);
                ASSERT_TRUE(car.metallic >= 0.2f && car.metallic <= 0.5f);
            } else {
                ASSERT_EQ(car.smoothes, 0);
                ASSERT_EQ(car.metallic, 0);
            }
            ASSERT_GE(car.wheelModelType, 0);
            ASSERT_LT(car.wheelModelType, 3);
            ASSERT_TRUE(palette.count(car.factoryColorHex)) << car.factoryColorHex;
            ASSERT_EQ(car.currentColorHex, car.factoryColorHex);
            ASSERT_TRUE(std::isfinite(car.customerSellPrice));
        }
        // The ends of every range come up: an off-by-one in a draw would hide one of them.
        EXPECT_EQ(mostPartsSeen, v.mostParts);
        EXPECT_EQ(wheelTypes, (std::set<int>{0, 1, 2}));
        // Of 2000 cars the tolerance of 0.04 allows 80 either way, so for a share of 0.29 between
        // 500 and 660 cars pass.
        EXPECT_NEAR(static_cast<float>(performanceCars) / n, v.performanceShare, 0.04f);
        if (v.alwaysMostParts) {
            // A wreck's part is damaged five times in six.
            EXPECT_NEAR(static_cast<float>(damagedSeen) / (damagedSeen + paintedSeen), 5.0f / 6.0f, 0.02f);
        } else {
            EXPECT_NEAR(static_cast<float>(damagedSeen) / (damagedSeen + paintedSeen), 0.5f, 0.04f);
        }
    }
}

// Of 1400 cars 400 are expected to stay untouched, give or take 56.
TEST_F(CarCreatorTest, NormalCreationSometimesLeavesACarUntouched) {
    // Counts of -3 to 0 (4 in 14) give no parts and no points; the price then gets the spotless bonus.
    int untouched = 0;
    for (int i = 0; i < 1400; ++i) {
        CarData car = CarData::CreateBuyableData(*koda);
        if (car.damagedParts.empty() && car.paintedParts.empty()) {
            ++untouched;
            EXPECT_EQ(car.totalDamageValue, 0);
        }
    }
    EXPECT_NEAR(untouched / 1400.0f, 4.0f / 14.0f, 0.04f);
}

// ABS is built into the model but missing from its addable list, so creation has to put it in both
// of the car's lists. The counts of 1 make sure that the random kit draws do not add it a second
// time.
TEST_F(CarCreatorTest, ModelKitsAreAlwaysFittedAndAddable) {
    koda->exactlyKits = {Kit::ABS};
    koda->addableKits = {Kit::DefaultKit, Kit::Turbo};
    for (int i = 0; i < 200; ++i) {
        CarData car = CarData::CreateBuyableData(*koda);
        EXPECT_TRUE(car.CheckHaveKit(Kit::ABS));
        EXPECT_TRUE(car.AddableKitForTuning(Kit::ABS));
        EXPECT_EQ(std::count(car.currentKits.begin(), car.currentKits.end(), Kit::ABS), 1);
        EXPECT_EQ(std::count(car.addableKits.begin(), car.addableKits.end(), Kit::ABS), 1);
        EXPECT_FALSE(car.CheckHaveKit(Kit::ESP));  // the model cannot take it
    }
    // The template itself is not touched.
    EXPECT_EQ(koda->addableKits.size(), 2u);
    EXPECT_TRUE(koda->currentKits.empty());
}

// The car is compared as its saved text. The special id is appended so that it counts whether or
// not the save carries it. Positions are fixed at zero, as they come from the caller and not from
// the draw.
TEST_F(CarCreatorTest, TheSameSeedDrawsTheSameCar) {
    auto draw = [&] {
        Random::InitState(99);
        CarData car = CarData::CreateBuyableData(*koda);
        return ToJsonText(CarSaveDatabase::CarSaveDatas::GetSave(car, glm::vec3(0), glm::vec3(0))) + car.specialID;
    };
    EXPECT_EQ(draw(), draw());
}

// ---- plates and codes ----

TEST_F(CarCreatorTest, PlatesAreAsciiWithoutEOrHAndFavourSAndI) {
    std::map<char, int> letters;
    int digits = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string plate = CarCreator::CreatePlateNumber();
        ASSERT_EQ(plate.size(), 7u);
        for (char c : plate) {
            if (c >= '0' && c <= '9')
                ++digits;
            else {
                ASSERT_TRUE(c >= 'A' && c <= 'Z') << "not an ASCII capital: " << static_cast<int>(c);
                ++letters[c];
            }
        }
    }
    EXPECT_FALSE(letters.count('E'));
    EXPECT_FALSE(letters.count('H'));
    EXPECT_EQ(letters.size(), 24u);
    // Digit or letter is a coin toss.
    EXPECT_NEAR(digits / 28000.0, 0.5, 0.02);
    int others = 0;
    for (const auto& [c, count] : letters)
        if (c != 'S' && c != 'I') others += count;
    // Of the 24 letters in use 22 are ordinary, so this is the mean count of one of them and the
    // yardstick for S and I.
    const double single = others / 22.0;
    EXPECT_NEAR(letters['S'] / single, 2.0, 0.3);
    EXPECT_NEAR(letters['I'] / single, 2.0, 0.3);
}

TEST_F(CarCreatorTest, IdentityCodesUseEveryLetterButEAndHOnce) {
    std::map<char, int> letters;
    for (int i = 0; i < 6000; ++i) {
        const std::string code = CarCreator::CreateSpecialID();
        ASSERT_EQ(code.size(), 3u);
        for (char c : code)
            if (!(c >= '0' && c <= '9')) {
                ASSERT_TRUE(c >= 'A' && c <= 'Z');
                ++letters[c];
            }
    }
    EXPECT_EQ(letters.size(), 24u);
    EXPECT_FALSE(letters.count('E') || letters.count('H'));
    const auto [low, high] = std::minmax_element(letters.begin(), letters.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LT(high->second, low->second * 1.6);  // all about equally likely
    std::set<int> types;
    // With 14 types, 500 draws give each about 36 chances, enough for both ends to show up.
    for (int i = 0; i < 500; ++i) types.insert(CarCreator::CreatePlateType());
    EXPECT_EQ(*types.begin(), 0);
    EXPECT_EQ(*types.rbegin(), 13);
    EXPECT_EQ(types.size(), 14u);
}

TEST_F(CarCreatorTest, DirtIsSpotlessOrInTheHalfItWasDrawnFor) {
    int clean = 0, lower = 0, upper = 0;
    for (int i = 0; i < 5000; ++i) {
        const float dirt = creator->GetRandomDirty();
        if (dirt == 0)
            ++clean;
        else if (dirt <= 65)
            ++lower;
        else
            ++upper;
        ASSERT_TRUE(dirt == 0 || (dirt >= 30 && dirt <= 100));
    }
    EXPECT_NEAR(clean / 5000.0, 0.6, 0.03);
    EXPECT_NEAR(lower / 5000.0, 0.2, 0.03);
    EXPECT_NEAR(upper / 5000.0, 0.2, 0.03);
}

// ---- a creator short of content ----

TEST_F(CarCreatorTest, ShortPartListsAndEmptyPalettesGiveSaneCarsAndALogLine) {
    struct Case {
        const char* name;
        std::vector<Car_CarPartID> parts;
        int mostParts;
    };
    const Case cases[] = {
        {"no parts at all", {}, 0},
        {"only the placeholder", {Car_CarPartID::None}, 0},
        {"placeholder and two parts", {Car_CarPartID::None, Car_CarPartID::Hood, Car_CarPartID::Roof}, 2},
    };
    creator->colors.clear();
    creator->carWheelPrefab.rimModels.clear();
    creator->minMileage = creator->maxMileage = 40000;  // a collapsed range
    creator->minDirty = creator->maxDirty = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creator->carDamagableParts = c.parts;
        // Cleared for each part list, so the messages checked at the end must have been logged by
        // that same case.
        Log::ClearCapture();
        for (auto create : {&CarData::CreateBuyableData, &CarData::CreateAuctionData, &CarData::CreateRustData,
                            &CarData::CreateDragRaceData}) {
            for (int i = 0; i < 100; ++i) {
                CarData car = create(*koda);
                const int parts = static_cast<int>(car.damagedParts.size() + car.paintedParts.size());
                ASSERT_LE(parts, c.mostParts);
                if (parts == 0) {
                    ASSERT_EQ(car.totalDamageValue, 0);
                }
                // A division by zero would show up here as infinity or NaN, which could slip
                // through later comparisons unnoticed.
                for (float v : {car.mileage, car.damageValue, car.paintValue, car.dirtyValue, car.customerSellPrice,
                                car.fuelValue})
                    ASSERT_TRUE(std::isfinite(v));
                // With no rim models or colours to pick from, the car falls back to wheel model 0
                // and an empty colour text.
                ASSERT_EQ(car.wheelModelType, 0);
                ASSERT_TRUE(car.factoryColorHex.empty());
            }
        }
        EXPECT_TRUE(Log::Contains("too few for"));
        EXPECT_TRUE(Log::Contains("no factory colours"));
    }
}

// ---- a seller's lies ----

struct LieCase {
    const char* name;
    int damagedParts;
    float mileage;
    bool allKitsFitted;
    bool canHide, canLowerMileage, canInventKits;
};

// Each case tells 300 seeded lies about the same car. The three flags are checked in both
// directions: a lie that fits must turn up at least once, and one that does not fit must never
// turn up.
TEST_F(CarCreatorTest, ASellerTellsOnlyLiesThatCanBeTold) {
    const LieCase cases[] = {
        {"nothing to lie about", 0, 50000, true, false, false, false},
        {"only damage", 1, 50000, true, true, false, false},
        {"only damage, three parts", 3, 50000, true, true, false, false},
        {"only mileage", 0, 200000, true, false, true, false},
        {"only kits", 0, 50000, false, false, false, true},
        {"anything", 2, 180000, false, true, true, true},
    };
    // The default kit is left out, since the real car has it in each case and there is nothing to
    // invent about it.
    const std::vector<Kit> liableKits = {Kit::DriftKit, Kit::RacingKit, Kit::ABS, Kit::TCS,
                                         Kit::ESP,      Kit::Nos,       Kit::Turbo};
    for (const LieCase& c : cases) {
        SCOPED_TRACE(c.name);
        CarData real = CarData::CreateCopyData(*koda);
        // Holds three ids, so a case may ask for three damaged parts at the most.
        const Car_CarPartID ids[] = {Car_CarPartID::Hood, Car_CarPartID::Roof, Car_CarPartID::Trunk};
        for (int i = 0; i < c.damagedParts; ++i) {
            real.damagedParts.push_back(std::make_shared<Car_CarPart>(Car_CarPart{ids[i], Car_CarPartState::Changed}));
            real.damageValue += 10;
        }
        real.mileage = c.mileage;
        real.customerSellPrice = 10000;
        real.currentKits = {Kit::DefaultKit};
        if (c.allKitsFitted) real.currentKits.insert(real.currentKits.end(), liableKits.begin(), liableKits.end());

        int hidden = 0, lowered = 0, invented = 0;
        std::set<std::size_t> inventedCounts;
        for (int seed = 1; seed <= 300; ++seed) {
            Random::InitState(static_cast<std::uint64_t>(seed));
            // The claim starts as an exact copy and CreateLieData then alters it in place. A fresh
            // copy for each seed keeps lies from piling up.
            CarData claimed = CarData::CreateCopyData(real);
            creator->CreateLieData(real, claimed);

            // With a lie or without one, the claimed price lies 8 to 12 percent above the real
            // 10000.
            ASSERT_GE(claimed.customerSellPrice, 10800 - 0.01f);
            ASSERT_LE(claimed.customerSellPrice, 11200 + 0.01f);
            ASSERT_EQ(real.damagedParts.size(), static_cast<std::size_t>(c.damagedParts));  // the truth stays

            // The sizes are unsigned. If the claim had gained parts, the difference would wrap to
            // a huge number and fail the limit of two below.
            const std::size_t removed = real.damagedParts.size() - claimed.damagedParts.size();
            // Exact comparison of floats works here because copying leaves the value unchanged to
            // the last bit.
            const bool mileageLowered = claimed.mileage != real.mileage;
            const std::size_t added = claimed.currentKits.size() - real.currentKits.size();
            ASSERT_LE((removed > 0) + mileageLowered + (added > 0), 1) << "one lie at most";
            if (removed > 0) {
                ++hidden;
                ASSERT_LE(removed, 2u);
                ASSERT_FLOAT_EQ(claimed.damageValue, real.damageValue - 10.0f * removed);
                // Copies share their part objects, so comparing pointers proves that the remaining
                // parts are the real ones and not newly made.
                for (const auto& part : claimed.damagedParts)  // what is left is still the real thing
                    ASSERT_NE(std::find(real.damagedParts.begin(), real.damagedParts.end(), part),
                              real.damagedParts.end());
            }
            if (mileageLowered) {
                ++lowered;
                // A lowered mileage keeps 85 to 95 percent of the truth: 200000 may be claimed as
                // anything from 170000 to 190000.
                ASSERT_GE(claimed.mileage, real.mileage * 0.85f - 0.1f);
                ASSERT_LE(claimed.mileage, real.mileage * 0.95f + 0.1f);
            }
            if (added > 0) {
                ++invented;
                inventedCounts.insert(added);
                // Invented kits are appended behind the real ones, so checking starts at the old
                // size.
                for (std::size_t k = real.currentKits.size(); k < claimed.currentKits.size(); ++k)
                    ASSERT_NE(std::find(liableKits.begin(), liableKits.end(), claimed.currentKits[k]), liableKits.end());
            }
        }
        EXPECT_EQ(hidden > 0, c.canHide);
        EXPECT_EQ(lowered > 0, c.canLowerMileage);
        EXPECT_EQ(invented > 0, c.canInventKits);
        if (c.canInventKits) {
            EXPECT_EQ(inventedCounts, (std::set<std::size_t>{1, 2}));
        }
        if (c.canHide && !c.canLowerMileage && !c.canInventKits) {
            EXPECT_EQ(hidden, 300) << "the only lie is always told";
        }
    }
}

// High mileage and missing kits are ruled out, which leaves hiding as the only lie. One part takes
// 10 points with it, so 14 becomes 4; counting a second removal that never took place would give
// -6.
TEST_F(CarCreatorTest, HidingTwoPartsOfOneStopsAtTheFirst) {
    CarData real = CarData::CreateCopyData(*koda);
    real.damagedParts.push_back(std::make_shared<Car_CarPart>(Car_CarPart{Car_CarPartID::Hood, Car_CarPartState::Changed}));
    real.damageValue = 14;
    real.mileage = 1000;
    real.currentKits = AllTuningKits();
    // Whatever count is drawn, one part can go once.
    for (int seed = 1; seed <= 50; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        CarData claimed = CarData::CreateCopyData(real);
        creator->CreateLieData(real, claimed);
        EXPECT_TRUE(claimed.damagedParts.empty());
        EXPECT_FLOAT_EQ(claimed.damageValue, 4);
    }
}

}  // namespace
