/*
 * Feeds body descriptions to the reader as text and checks what it accepts, what it refuses and
 * the words of each refusal. One good entry serves as the base, and most bad cases are that entry
 * with a single field changed, so a failure points at one rule. The last test leaves the made-up
 * text behind and holds the shipped bodies against the shipped catalogue.
 */
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "game/cars/car_body_shapes.h"
#include "game/cars/cars_data.h"

namespace {

const char* kGood = R"({"length": 4.2, "width": 1.8, "height": 1.45, "bodyHeight": 0.55, "wheelbase": 2.7,
    "cabinLength": 2.1, "cabinOffset": -0.2, "wheelRadius": 0.33, "mass": 1200, "doors": 2})";

std::string File(const std::string& entry) { return R"({"models": {"car_a": )" + entry + "}}"; }

// Swaps the value between the field's colon and the next comma or closing brace, so it suits plain
// values, not nested ones. The quotes in the search keep "length" from matching inside
// "cabinLength". The field must exist in kGood.
std::string With(const std::string& field, const std::string& value) {
    std::string entry = kGood;
    const std::size_t at = entry.find("\"" + field + "\"");
    const std::size_t colon = entry.find(':', at), end = entry.find_first_of(",}", colon);
    return entry.replace(colon + 1, end - colon - 1, " " + value);
}

TEST(CarBodyShapesTest, AGoodEntryReadsEveryField) {
    std::string error;
    auto shapes = CarBodyShapes::FromText(File(kGood), error);
    ASSERT_TRUE(shapes) << error;
    const CarBodyShape& s = shapes->Find("car_a");
    EXPECT_FLOAT_EQ(s.length, 4.2f);
    EXPECT_FLOAT_EQ(s.cabinOffset, -0.2f);
    EXPECT_EQ(s.doors, 2);
    // The roof is measured from the axle line: 1.45 less the wheel radius 0.33 gives 1.12.
    EXPECT_FLOAT_EQ(s.roof(), 1.45f - 0.33f);
    EXPECT_FALSE(shapes->Has("car_b"));
    EXPECT_FLOAT_EQ(shapes->Find("car_b").length, CarBodyShape{}.length);  // the default body
}

TEST(CarBodyShapesTest, BadEntriesAreEachNamed) {
    // The expected text is a fragment to be found anywhere in the error. In the wheelbase row, 4
    // plus two radii of 0.33 makes 4.66, more than the 4.2 of length.
    const std::pair<std::string, std::string> cases[] = {
        {File(With("length", "\"long\"")), "models \"car_a\": 'length' must be a number"},
        {File(With("width", "9")), "'width' 9 is outside 1.2 to 2.6"},
        {File(With("doors", "3")), "'doors' must be 2 or 4"},
        {File(With("wheelbase", "4")), "wheelbase 4 with its wheels does not fit in length 4.2"},
        {File(With("cabinOffset", "1.5")), "the cabin (length 2.1, offset 1.5) reaches past the body's ends"},
        {File(With("height", "1.0")), "leaves no room for the cabin"},
        {File(std::string(kGood).replace(1, 0, "\"colour\": 1, ")), "unknown field 'colour'"},
        {File(R"({"length": 4})"), "missing field 'width'"},
        {R"({"models": {}})", "'models' holds no body"},
        {R"({"cars": {}})", "the top level must be an object with the object 'models'"},
        {"{", "not JSON"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(CarBodyShapes::FromText(text, error)) << expected;
        EXPECT_NE(error.find(expected), std::string::npos) << "got: " << error;
    }
}

TEST(CarBodyShapesTest, TheShippedBodiesCoverTheCatalogueAndNoTwoModelsLookAlike) {
    ASSERT_EQ(CarBodyShapes::LoadShipped(), std::nullopt);
    const CarBodyShapes& shapes = CarBodyShapes::Shipped();
    EXPECT_EQ(shapes.Missing(CarsData::Shipped()), "");
    std::set<std::tuple<float, float, float>> sizes;
    // Two models with the same three measures fall together in the set, which then ends up smaller
    // than the map.
    for (const auto& [name, s] : shapes.models) sizes.insert({s.length, s.width, s.height});
    EXPECT_EQ(sizes.size(), shapes.models.size());

    CarsData catalogue;
    CarData stray;
    stray.carPrefab = "car_nobody";
    catalogue.cars.push_back(&stray);
    EXPECT_EQ(shapes.Missing(catalogue), "no body for \"car_nobody\"");
}

}  // namespace
