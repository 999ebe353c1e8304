// Dirt and paint on a real car headless: the day's dirt per part, the sponge and the washer
// cleaning part by part through the parts' cleaning colliders with their experience, the mean
// dirt, the colour with its previews, repainted parts and the polish.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>

#include "game/cars/car_creator.h"
#include "game/cars/car_damage_manager.h"
#include "game/cars/car_dirt_manager.h"
#include "game/cars/car_dirty.h"
#include "game/cars/car_driving_links.h"
#include "game/cars/car_paint_manager.h"
#include "game/cars/car_part_obj.h"
#include "game/cars/car_parts.h"
#include "game/frame/exp_data.h"
#include "game/player/hand_tool_seams.h"
#include "game/player/sponge_hand.h"
#include "game/player/wash_machine.h"
#include "platform/camera/camera.h"
#include "car_scene_test_support.h"

namespace {

using PartID = Car_CarPartID;

class CarDirtPaintTest : public CarSceneTest {
protected:
    void SetUp() override {
        CarSceneTest::SetUp();
        HandToolSeams::Reset();
        LinkCarDriving();
        EventManager::SkillEvents.AddExp.Add(this, [this](ExpData_ExpType t) { ++exp[t]; });
    }
    void TearDown() override {
        EventManager::SkillEvents.AddExp.Remove(this);
        HandToolSeams::Reset();
        CarSceneTest::TearDown();
    }
    // An owned car with that dirt (0-100) and colour, restored as the office restores it.
    Car* Owned(float dirt, const std::string& hex = "1E4E9C") {
        Car* car = Spawn(Model());
        CarData record = CarData::CreateBuyableData(Model());
        record.dirtyValue = dirt;
        record.currentColorHex = hex;
        car->carLoadController->Load(std::move(record));
        Engine::Get().RunSeconds(0.3);
        return car;
    }
    static CarDirty* Dirt(Car* car, PartID id) { return car->parts->Find(id)->GetComponent<CarDirty>(); }
    static float Shown(Car* car, PartID id, const char* prop = CarDirty::kDirtyStrength) {
        return car->parts->Find(id)->rendererLods.front()->material().GetFloat(prop);
    }
    static Color ShownColor(Car* car, PartID id) { return car->parts->Find(id)->rendererLods.front()->material().color(); }
    static bool ColliderOn(Car* car, PartID id) {
        const Ref<Collider>& c = Dirt(car, id)->col;
        return c && c->enabled();
    }
    std::map<ExpData_ExpType, int> exp;
};

}  // namespace

TEST_F(CarDirtPaintTest, AnOwnedCarGathersEachDaysDirtOnEveryPartAndShowsTheMean) {
    Car* car = Owned(0);
    ASSERT_NE(car->carDirt, nullptr);
    const auto& parts = car->carDirt->dirties;
    ASSERT_GE(parts.size(), 10u);
    for (const CarDirty* d : parts) EXPECT_TRUE(d->isDone);  // clean: nothing to clean, colliders off
    EXPECT_FALSE(ColliderOn(car, PartID::Hood));

    for (int day = 1; day <= 3; ++day) {
        std::vector<float> before;
        for (const CarDirty* d : parts) before.push_back(d->value);
        car->carSetupController->SetupDailyCar();
        float sum = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const float added = parts[i]->value - before[i];
            if (parts[i]->value < 1) {
                EXPECT_GE(added, CarDirtManager::kDailyDirtMin - 1e-5f);
                EXPECT_LE(added, CarDirtManager::kDailyDirtMax + 1e-5f);
            }
            EXPECT_LE(parts[i]->value, 1.0f);
            EXPECT_FALSE(parts[i]->isDone);
            EXPECT_EQ(parts[i]->lods.front()->material().GetFloat(CarDirty::kDirtyStrength), parts[i]->value);
            sum += parts[i]->value;
        }
        EXPECT_NEAR(car->carData.dirtyValue, sum / static_cast<float>(parts.size()) * 100, 1e-3f) << "day " << day;
    }
    EXPECT_TRUE(ColliderOn(car, PartID::Hood));  // dirty again: cleanable

    // The mean of four parts at 1, 0.5, 0 and 0.5 is 50.
    std::vector<CarDirty*> four(parts.begin(), parts.begin() + 4);
    const float values[] = {1, 0.5f, 0, 0.5f};
    for (int i = 0; i < 4; ++i) four[static_cast<std::size_t>(i)]->SetDirty(values[i]);
    car->carDirt->dirties = four;
    car->carDirt->UpdateDirtyValue();
    EXPECT_FLOAT_EQ(car->carData.dirtyValue, 50);
}

TEST_F(CarDirtPaintTest, TheSpongeAndTheWasherCleanThePartTheyPointAtAndEachCleanPartGivesExperience) {
    const struct {
        const char* tool;
        bool washer;
        float distance;  // from the hood, within the tool's reach
    } tools[] = {{"sponge", false, 1.5f}, {"washer", true, 4.0f}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.tool);
        exp.clear();
        Car* car = Owned(30);
        const glm::vec3 hood = car->parts->Find(PartID::Hood)->transform().position();
        GameObject* eye = GameObject::Create("Eye");
        eye->transform().SetPositionAndRotation(hood + glm::vec3(0, t.distance, 0), Transform::FromEuler({90, 0, 0}));
        Camera* cam = eye->AddComponent<Camera>();
        GameObject* hand = GameObject::Create("Hand");
        HandCleaner* tool = t.washer ? static_cast<HandCleaner*>(hand->AddComponent<WashMachine>()) : hand->AddComponent<SpongeHand>();
        tool->main = cam;
        tool->layer = 1 << GameLayers::kCleaning;
        tool->speedSkill = nullptr;  // locked: the slow speed
        tool->ButtonValue(true);

        // 0.3 of dirt at 0.1 a second: about three seconds for the hood, the rest untouched.
        Engine::Get().RunSeconds(2);
        EXPECT_NEAR(Dirt(car, PartID::Hood)->value, 0.1f, 0.02f);
        EXPECT_EQ(exp[ExpData_ExpType::clearOneDirty], 0);
        Engine::Get().RunSeconds(1.5);
        EXPECT_EQ(Dirt(car, PartID::Hood)->value, 0);
        EXPECT_TRUE(Dirt(car, PartID::Hood)->isDone);
        EXPECT_FALSE(ColliderOn(car, PartID::Hood));
        EXPECT_EQ(Shown(car, PartID::Hood), 0);
        EXPECT_FLOAT_EQ(Dirt(car, PartID::Roof)->value, 0.3f);
        EXPECT_EQ(exp[ExpData_ExpType::clearOneDirty], 1);
        EXPECT_EQ(exp[ExpData_ExpType::clearOneCar], 0);
        const float n = static_cast<float>(car->carDirt->dirties.size());
        EXPECT_NEAR(car->carData.dirtyValue, 30 * (n - 1) / n, 1e-3f);
        Destroy(eye);
        Destroy(hand);
        Destroy(car->gameObject());
        Engine::Get().Frame();
    }
}

TEST_F(CarDirtPaintTest, TheLastDirtyPartWipedCleanGivesTheCleanCarExperienceAndNewDirtMakesAPartCleanableAgain) {
    Car* car = Owned(0);
    CarDirty* hood = Dirt(car, PartID::Hood);
    hood->SetDirty(0.05f);
    car->carDirt->UpdateDirtyValue();
    ASSERT_TRUE(ColliderOn(car, PartID::Hood));
    HandToolSeams::CleanDirt(*hood->gameObject(), 0.1f);  // as the tools call it
    EXPECT_EQ(hood->value, 0);
    EXPECT_TRUE(hood->isDone);
    EXPECT_FALSE(ColliderOn(car, PartID::Hood));
    EXPECT_EQ(exp[ExpData_ExpType::clearOneDirty], 1);
    EXPECT_EQ(exp[ExpData_ExpType::clearOneCar], 1);
    EXPECT_EQ(car->carData.dirtyValue, 0);
    EXPECT_FALSE(HandToolSeams::DirtOf(*hood->gameObject()).has_value());  // nothing left to find
    HandToolSeams::CleanDirt(*hood->gameObject(), 0.1f);  // a clean part gives nothing more
    EXPECT_EQ(exp[ExpData_ExpType::clearOneDirty], 1);

    hood->AddDirty(0.2f);
    EXPECT_FALSE(hood->isDone);
    EXPECT_TRUE(ColliderOn(car, PartID::Hood));
    EXPECT_FLOAT_EQ(HandToolSeams::DirtOf(*hood->gameObject()).value_or(-1), 0.2f);

    // An employee's cleaning gives no experience; the wash takes all dirt at once.
    car->carDirt->SetDirty(0.5f);
    car->carDirt->EmployeeWash(0.5f);
    EXPECT_EQ(car->carData.dirtyValue, 0);
    EXPECT_EQ(exp[ExpData_ExpType::clearOneDirty], 1);
    car->carDirt->SetDirty(0.7f);
    EXPECT_TRUE(car->carDirt->Washable());
    car->carDirt->CloseAllDirty();
    EXPECT_FALSE(car->carDirt->Washable());
    for (const CarDirty* d : car->carDirt->dirties) EXPECT_TRUE(d->isDone && d->value == 0);
}

TEST_F(CarDirtPaintTest, DirtNeverBecomesNotANumberAndIsNeverSavedSo) {
    Car* car = Owned(40);
    std::vector<CarDirty*> parts = car->carDirt->dirties;
    car->carDirt->dirties.clear();  // a car without body parts keeps its record's dirt
    car->carDirt->UpdateDirtyValue();
    car->carDirt->AddDirty();
    EXPECT_FLOAT_EQ(car->carData.dirtyValue, 40);
    car->carDirt->dirties = parts;

    parts.front()->SetDirty(NAN);
    EXPECT_EQ(parts.front()->value, 0);
    EXPECT_TRUE(parts.front()->isDone);

    car->carData.dirtyValue = NAN;
    EXPECT_EQ(car->GetSaveData().dirtyValue, 0);
    car->carData.dirtyValue = 250;
    EXPECT_EQ(car->GetSaveData().dirtyValue, 100);
}

TEST_F(CarDirtPaintTest, PreviewsChangeOnlyTheLookAndRepaintingClearsThePaintDamageButNotTheDamage) {
    Car* car = Owned(0, "1E4E9C");
    CarData& d = car->carData;
    ASSERT_NE(car->carPaint, nullptr);
    const Color blue = TQHelper::GetColorByHex("1E4E9C");
    const Color tint = d.carCreator->paintedColor;
    const Color tintedBlue{blue.r * tint.r, blue.g * tint.g, blue.b * tint.b, 1};

    // Two parts repainted earlier show the tint; the others the body colour.
    d.paintedParts = {std::make_shared<Car_CarPart>(Car_CarPart{PartID::Hood, Car_CarPartState::Painted}),
                      std::make_shared<Car_CarPart>(Car_CarPart{PartID::Trunk, Car_CarPartState::Painted})};
    d.paintValue = 6;
    d.damageValue = 10;
    d.UpdateTotalDamageValue();
    car->carDamage->UpdateParts();
    EXPECT_EQ(ShownColor(car, PartID::Hood), tintedBlue);
    EXPECT_EQ(ShownColor(car, PartID::Roof), blue);

    // A preview colours every part and leaves the record.
    const float smooth = d.smoothes;
    const Color red{0.7f, 0.07f, 0.1f, 1};
    car->carPaint->UpdateTempColor(red);
    EXPECT_EQ(ShownColor(car, PartID::Hood), red);
    EXPECT_EQ(ShownColor(car, PartID::Roof), red);
    car->carPaint->UpdatePolish(0.9f, 0.4f);
    EXPECT_FLOAT_EQ(Shown(car, PartID::Roof, CarPaintManager::kSmoothness), 0.9f);
    EXPECT_EQ(d.currentColorHex, "1E4E9C");
    EXPECT_EQ(d.smoothes, smooth);
    car->carPaint->RestoreAll();
    EXPECT_EQ(ShownColor(car, PartID::Hood), tintedBlue);
    EXPECT_EQ(ShownColor(car, PartID::Roof), blue);
    EXPECT_EQ(Shown(car, PartID::Roof, CarPaintManager::kSmoothness), smooth);

    // Repainting the parts: no tint, no paint points, the damage stays.
    car->carPaint->PaintParts();
    EXPECT_TRUE(d.paintedParts.empty());
    EXPECT_EQ(d.paintValue, 0);
    EXPECT_EQ(d.damageValue, 10);
    EXPECT_EQ(d.totalDamageValue, 10);
    EXPECT_EQ(ShownColor(car, PartID::Hood), blue);
    EXPECT_NE(car->parts->Find(PartID::Hood)->state, Car_CarPartState::Painted);

    // A whole-car paint and a polish go into the record and survive a restore.
    car->carPaint->PaintAllCar("B3121A");
    car->carPaint->SetPolish(0.6f, 0.3f);
    car->carPaint->RestoreAll();
    EXPECT_EQ(d.currentColorHex, "B3121A");
    EXPECT_EQ(ShownColor(car, PartID::Roof), TQHelper::GetColorByHex("B3121A"));
    EXPECT_FLOAT_EQ(d.smoothes, 0.6f);
    EXPECT_FLOAT_EQ(Shown(car, PartID::Roof, CarPaintManager::kMetallic), 0.3f);
    EXPECT_EQ(car->GetSaveData().currentColorHex, "B3121A");
}
