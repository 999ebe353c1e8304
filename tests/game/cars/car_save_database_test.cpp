/*
 * Writes car records as JSON text, reads them back and rebuilds cars from them, checking each step
 * of that trip. A CarData goes through GetSave and ToJson or ToJsonText, comes back through
 * FromJsonText as a Save, and the creator or a template turns that into a CarData again. The tests
 * share a small catalogue that SetUp builds anew, so one test can change a template without
 * upsetting the next. The last test sends the pose of a parked object through the same text and
 * places a second object with it.
 */
#include "game/cars/car_save_database.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/cars/cars_data.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "tests/game/cars/car_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using Save = CarSaveDatabase::CarSaveDatas;
using Kit = CarData::CarKit;

class CarSaveDatabaseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixed seed comes before any car is drawn, so a run repeats the same draws and a
        // failure can be reproduced.
        Random::InitState(21);
        catalogue = MakeTestCatalogue();
        creator = catalogue->carCreator;
        koda = catalogue->cars[0];
    }

    // A car the player owns: drawn, bought, tuned a little and put on sale.
    CarData OwnedCar() {
        CarData car = CarData::CreateBuyableData(*koda);
        // Appended after whatever parts the draw gave the car, so a test can reach it with back().
        // The music set added below is likewise expected last in currentKits.
        car.damagedParts.push_back(
            std::make_shared<Car_CarPart>(Car_CarPart{Car_CarPartID::Hood, Car_CarPartState::Changed}));
        car.damageValue += 10;
        // 9100.5 has an exact float value, so the tests can compare it with == after it has been
        // through text.
        car.buyPrice = 9100.5f;
        car.sellPrice = 12500;
        car.expenseIncurred = 640.25f;
        car.modifiedIncurred = 300;
        car.headLightColorHex = "3366FF";
        car.postName = "Clean family car, one owner";
        car.AddKit(Kit::MusicSet);
        return car;
    }

    // The two pointers below are taken from this catalogue in SetUp, so it is kept for the whole
    // test.
    std::unique_ptr<CarsData> catalogue;
    CarCreator* creator = nullptr;
    CarData* koda = nullptr;
};

TEST_F(CarSaveDatabaseTest, ARecordIsWrittenWithTheSaveFieldNames) {
    CarData car = OwnedCar();
    const Json j = ToJson(Save::GetSave(car, glm::vec3(1, 2, 3), glm::vec3(0, 270, 0)));
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    // The vectors are compared element by element, so a key that is renamed, missing, added or
    // merely moved fails the test.
    const std::vector<std::string> expected = {
        "name",          "pos",           "rot",           "mileage",          "year",
        "gearType",      "damageValue",   "paintValue",    "dirtyValue",       "fuelValue",
        "expenseIncurred", "modifiedIncurred", "damagedParts", "paintedParts",  "customerSellPrice",
        "buyPrice",      "sellPrice",     "currentColorHex", "factoryColorHex", "headLightColorHex",
        "frontSuspension", "rearSuspension", "smoothes",    "metallic",         "exactlyKits",
        "addableKits",   "currentKits",   "currentWheelType", "wheelModelType", "plateNumber",
        "plateType",     "postName",
    };
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(j["name"], "Koda Oktavo");
    EXPECT_EQ(j["pos"], Json::parse(R"({"x":1,"y":2,"z":3})"));
    EXPECT_EQ(j["rot"]["y"], 270);
    EXPECT_TRUE(j["gearType"].is_number_integer());
    const Json& hood = j["damagedParts"].back();
    // Parts are stored by enum number, Hood as 12 and Changed as 2, so renumbering either enum
    // would change the meaning of existing saves.
    EXPECT_EQ(hood, Json::parse(R"({"id":12,"state":2})"));
    EXPECT_TRUE(j["currentKits"].back() == static_cast<int>(Kit::MusicSet));
    EXPECT_EQ(j["sellPrice"], 12500);
    EXPECT_EQ(j["buyPrice"], 9100.5);

    // A fresh record has its five lists, empty.
    const Json fresh = ToJson(Save{});
    for (const char* list : {"damagedParts", "paintedParts", "exactlyKits", "addableKits", "currentKits"})
        EXPECT_EQ(fresh[list], Json::array()) << list;
}

TEST_F(CarSaveDatabaseTest, ACarComesBackAsItWasSaved) {
    CarData car = OwnedCar();
    // A known code is set so that the empty specialID checked at the end shows it was lost on the
    // way and not just never there.
    car.specialID = "K7Z";
    const std::string text = ToJsonText(Save::GetSave(car, glm::vec3(4, 0, -9), glm::vec3(0, 90, 0)), 2);

    Save read;
    ASSERT_TRUE(FromJsonText(text, read));
    std::optional<CarData> back = creator->GetLoadData(read);
    ASSERT_TRUE(back.has_value());

    // The condition is the car's own...
    EXPECT_EQ(back->mileage, car.mileage);
    EXPECT_EQ(back->year, car.year);
    EXPECT_EQ(back->gearType, car.gearType);
    EXPECT_EQ(back->damageValue, car.damageValue);
    EXPECT_EQ(back->paintValue, car.paintValue);
    // The total has no key in the record; it is worked out again on load as damage plus paint.
    EXPECT_EQ(back->totalDamageValue, car.damageValue + car.paintValue);
    EXPECT_EQ(back->dirtyValue, car.dirtyValue);
    EXPECT_EQ(back->fuelValue, car.fuelValue);
    EXPECT_EQ(back->buyPrice, 9100.5f);
    EXPECT_EQ(back->sellPrice, 12500);
    EXPECT_EQ(back->customerSellPrice, car.customerSellPrice);
    EXPECT_EQ(back->currentKits, car.currentKits);
    EXPECT_EQ(back->addableKits, car.addableKits);
    EXPECT_EQ(back->plateNumber, car.plateNumber);
    EXPECT_EQ(back->postName, car.postName);
    ASSERT_EQ(back->damagedParts.size(), car.damagedParts.size());
    // The lists hold shared pointers, so the parts are compared through them; comparing the
    // vectors would compare addresses. The size check above keeps the index in range.
    for (std::size_t i = 0; i < car.damagedParts.size(); ++i) EXPECT_EQ(*back->damagedParts[i], *car.damagedParts[i]);
    // ...so a second save writes the same text.
    EXPECT_EQ(ToJsonText(Save::GetSave(*back, glm::vec3(4, 0, -9), glm::vec3(0, 90, 0)), 2), text);

    // The model is the template's, and the identity code is not kept.
    EXPECT_EQ(back->carCreator, creator);
    EXPECT_EQ(back->carPrefab, koda->carPrefab);
    EXPECT_EQ(back->specialID, "");
    EXPECT_TRUE(back->icons.empty());
}

TEST_F(CarSaveDatabaseTest, AModelChangedSinceTheSaveLoadsWithItsNewFigures) {
    CarData car = OwnedCar();
    const std::string text = ToJsonText(Save::GetSave(car, glm::vec3(0), glm::vec3(0)));
    // The template is changed after the text was written. These four figures have no key in the
    // record, so they must come from the template, while mileage and damage still come from the
    // text.
    koda->marketValue = 17500;
    koda->maxSpeed = 231;
    koda->maxEngineTorque = 333;
    koda->wheelType = VehicleWheelType::AWD;

    Save read;
    ASSERT_TRUE(FromJsonText(text, read));
    CarData back = koda->Load(read);
    EXPECT_EQ(back.marketValue, 17500);
    EXPECT_EQ(back.maxSpeed, 231);
    EXPECT_EQ(back.maxEngineTorque, 333);
    EXPECT_EQ(back.wheelType, VehicleWheelType::AWD);
    EXPECT_EQ(back.mileage, car.mileage);
    EXPECT_EQ(back.damageValue, car.damageValue);
}

TEST_F(CarSaveDatabaseTest, ACarWhoseModelIsGoneIsSkippedAndTheRestLoad) {
    CarData a = CarData::CreateBuyableData(*catalogue->cars[0]);
    CarData b = CarData::CreateBuyableData(*catalogue->cars[1]);
    std::vector<Save> saved = {Save::GetSave(a, glm::vec3(0), glm::vec3(0)), Save::GetSave(a, glm::vec3(0), glm::vec3(0)),
                               Save::GetSave(b, glm::vec3(0), glm::vec3(0))};
    // The unknown name sits between two good records, so the loader has to carry on past a failure
    // and not just stop at it.
    saved[1].name = "Lord Modelo T";

    const std::vector<CarCreator::LoadedCar> cars = creator->GetLoadDatas(saved);
    ASSERT_EQ(cars.size(), 2u);
    // recordIndex is the place in the input, not in the result: the second loaded car comes from
    // record 2, because record 1 was dropped. This is how a caller finds the record behind a car.
    EXPECT_EQ(cars[0].recordIndex, 0u);
    EXPECT_EQ(cars[1].recordIndex, 2u);
    // A record finds its template by this name, made of brand, space and model, so renaming a
    // model cuts off its saved cars.
    EXPECT_EQ(cars[1].data.GetName(), "Tofask Sahin");
    EXPECT_TRUE(Log::Contains("car creator datayı bulamadi"));
    EXPECT_TRUE(Log::Contains("\"Lord Modelo T\""));

    // Cleared so that the next log check cannot be met by a message from the list load above.
    Log::ClearCapture();
    EXPECT_FALSE(creator->GetLoadItem("Lord Modelo T").has_value());
    EXPECT_TRUE(Log::Contains("data not found!"));
    const auto item = creator->GetLoadItem("Koda Oktavo");
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->carPrefab, "car_Oktavo");
    EXPECT_EQ(item->engineSounds, "engine_i4");
}

TEST_F(CarSaveDatabaseTest, ADamagedRecordLoadsWhatItCanAndSaysWhatItDropped) {
    const std::string text = R"({
        "name": "Koda Oktavo", "pos": {"x": 1, "y": "up", "z": 3}, "mileage": "far",
        "year": 2011.5, "gearType": 7, "damageValue": 20,
        "damagedParts": [{"id": 12, "state": 2}, {"id": 99, "state": 2}, "junk"],
        "currentKits": [1, 42, 4], "plateNumber": "34ABC12", "extra": true
    })";
    Save read;
    // A value of the wrong kind costs only its own field: y falls back to 0 while x and z of the
    // same vector are kept, and the read as a whole still succeeds.
    ASSERT_TRUE(FromJsonText(text, read));
    EXPECT_EQ(read.pos, glm::vec3(1, 0, 3));  // a field of the wrong kind keeps its default
    EXPECT_EQ(read.mileage, 0);
    // 2011.5 is not a whole number, so it counts as the wrong kind for a year and is not cut down
    // to 2011.
    EXPECT_EQ(read.year, 0);

    std::optional<CarData> back = creator->GetLoadData(read);
    ASSERT_TRUE(back.has_value());
    // 7 names no gearbox, so the car gets Manuel and not an enum value outside the list.
    EXPECT_EQ(back->gearType, CarData::GearType::Manuel);
    // Of 1, 42 and 4, the first is DefaultKit and the last is ABS; 42 is dropped and the order of
    // the others stays.
    EXPECT_EQ(back->currentKits, (std::vector<Kit>{Kit::DefaultKit, Kit::ABS}));
    // Neither the junk entry (read as an empty part) nor the id 99 is a body part.
    ASSERT_EQ(back->damagedParts.size(), 1u);
    EXPECT_EQ(back->damagedParts[0]->id, Car_CarPartID::Hood);
    EXPECT_EQ(back->damageValue, 20);
    EXPECT_EQ(back->plateNumber, "34ABC12");
    EXPECT_TRUE(Log::Contains("unknown kit 42"));
    EXPECT_TRUE(Log::Contains("unknown part 99"));
    EXPECT_TRUE(Log::Contains("unknown gearbox 7"));
}

TEST_F(CarSaveDatabaseTest, ACarSavedFacingWestIsSpawnedFacingWest) {
    GameObject* parked = GameObject::Create("Parked car");
    parked->AddComponent<CarSaveDatabase>();
    parked->transform().setPosition(glm::vec3(12.5f, 0.25f, -40));
    parked->transform().setEulerAngles(glm::vec3(0, 270, 0));
    Frames(1);

    CarData car = OwnedCar();
    const std::string text = ToJsonText(Save::GetSave(car, parked->transform()));
    Save read;
    ASSERT_TRUE(FromJsonText(text, read));
    // The angle has to come back as 270 and not as -90, which is the same turn but a different
    // number in the file.
    EXPECT_NEAR(read.rot.y, 270, 1e-3f);

    GameObject* spawned = GameObject::Create("Loaded car");
    spawned->transform().SetPositionAndRotation(read.pos, Transform::FromEuler(read.rot));
    Frames(1);
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.9999
    // allows a difference of about 0.8 degrees. The next check is against a fixed direction, since
    // two objects turned wrongly in the same way would still agree with each other.
    EXPECT_GT(glm::dot(spawned->transform().forward(), parked->transform().forward()), 0.9999f);
    EXPECT_NEAR(spawned->transform().forward().x, -1, 1e-4f);  // +z forward, turned 270 about y
    EXPECT_NEAR(glm::distance(spawned->transform().position(), parked->transform().position()), 0, 1e-5f);
}

}  // namespace
