// The office in the real town: owned and on-sale cars, their save and restore, the saved levels
// kept within the town's content, and the record's unknown fields kept through a save.
#include "game/business/office.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/cars/car.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "game/frame/game_saver.h"
#include "game/frame/save_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/town_layout.h"
#include "platform/core/engine.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"

namespace {

using ID = CarStateBase::ID;

// Starts the town from a save made by the test, or from a new game, and checks what the office
// makes of it and what it writes back. StartTown stores the seeded record before loading the scene
// and waits until the town is running; SaveNow saves that town and reads the result back. Other
// tests drive cars through buying, selling and parking, or put their own functions into
// OfficeSeams to record what the office calls. The seams and the experience event outlive a single
// test, so SetUp and TearDown must both leave them clean.
class OfficeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        OfficeSeams::Reset();
        // Counts car purchases only; other kinds of experience are ignored.
        EventManager::SkillEvents.AddExp.Add(this, [this](ExpData_ExpType t) {
            if (t == ExpData_ExpType::buyCar) ++buyExp;
        });
    }
    void TearDown() override {
        // The listener holds this fixture's pointer, so it must be gone before the fixture is
        // destroyed.
        EventManager::SkillEvents.AddExp.Remove(this);
        OfficeSeams::Reset();
        SceneTest::TearDown();
    }

    // The town from a save holding `office` as its officeData (or a new game without one).
    void StartTown(const Json* office = nullptr) {
        // Without a record nothing is written here, and the town starts from whatever SetUp left.
        if (office) {
            GameData seeded;
            seeded.firstLogin = 1;
            seeded.isTutorialDone = 1;
            seeded.playerPos = Point("officeDoor");
            seeded.officeData = *office;
            // The save has to exist before the scene loads, since loading is when the office reads
            // it.
            ASSERT_TRUE(SaveManager::SaveSteamCloud(seeded));
        }
        Load(kTownScene);
        // Waits for the log line rather than a fixed time. A failed assertion here leaves only
        // StartTown; the calling test carries on.
        ASSERT_TRUE(RunUntilLog("START GAME!")) << "the town never finished loading";
        Seconds(0.5);  // saved cars are restored a moment after they are placed
    }
    static Office* TheOffice() { return EventManager::OfficeEvents.Office.Invoke(); }
    static GameData SaveNow() {
        EventManager::GameSaver.Invoke()->SaveGame();
        // Saving goes on after SaveGame returns, so reading back before this line is logged could
        // give the old save. EXPECT is used because GoogleTest's fatal assertions cannot stand in
        // a function that returns a value.
        EXPECT_TRUE(RunUntilLog("Saving is done!"));
        return SaveManager::LoadSteamCloud();
    }
    static glm::vec3 Point(const std::string& name) {
        const TownLayout::Point* p = TownLayout::Shipped().FindPoint(name);
        EXPECT_NE(p, nullptr) << name;
        // An unknown name fails the test but still yields the origin, so the caller does not work
        // with a null point.
        return p ? p->position : glm::vec3(0.0f);
    }
    static const CarData& Model(int i) { return *CarsData::Shipped().cars.at(i); }
    // Builds a car record as the game would save it. A sellPrice of 0 makes a car that is merely
    // owned, a higher one puts it on sale when restored, and a position of zero stands for no
    // saved place.
    static CarSaveDatabase::CarSaveDatas Saved(const CarData& model, glm::vec3 pos, float sellPrice) {
        CarSaveDatabase::CarSaveDatas record = CarSaveDatabase::CarSaveDatas::GetSave(
            CarData::CreateBuyableData(model), pos, glm::vec3(0, 90, 0));
        record.sellPrice = sellPrice;
        record.fuelValue = 40;
        return record;
    }

    // GoogleTest makes a new fixture object for each test, so the count starts at 0 every time.
    int buyExp = 0;
};

TEST_F(OfficeTest, BuyingACarMakesItOwnedOnceWithExperienceOnce) {
    StartTown();
    Office* office = TheOffice();
    ASSERT_NE(office, nullptr);
    ASSERT_TRUE(office->allCars.empty());

    GameObject* go = Templates::Instantiate(Model(0).carPrefab, Point("carMarket") + glm::vec3(0, 0.6f, 0));
    ASSERT_NE(go, nullptr);
    Car* car = go->GetComponent<Car>();
    car->SetupBuyableCar(nullptr);
    Seconds(0.1);
    // The purchase goes through the car's own state; the office must learn of it and take the car
    // in.
    ASSERT_TRUE(car->carBuyableState->OnBuy(1000));

    EXPECT_TRUE(office->Owns(car));
    EXPECT_FALSE(office->OnSale(car));
    EXPECT_EQ(buyExp, 1);
    // This raises the purchase event directly for a car already owned. Neither a second entry nor
    // a second grant of experience may follow.
    EventManager::OfficeEvents.BuyCar.Invoke(car);  // bought again: nothing changes
    EXPECT_EQ(office->allCars.size(), 1u);
    EXPECT_EQ(buyExp, 1);

    const GameData saved = SaveNow();
    Office::OfficeSaveData record;
    // officeData is kept as JSON inside the game's save, so it is turned back into the office's
    // record before its fields are compared.
    FromJson(saved.officeData, record);
    ASSERT_EQ(record.carsData.size(), 1u);
    EXPECT_EQ(record.carsData[0].name, Model(0).GetName());
}

TEST_F(OfficeTest, SavedCarsComeBackOwnedAndTheOneOnSaleIsOnSaleAgain) {
    Office::OfficeSaveData seeded;
    // The order of these four records matters, because the restored cars are looked up by index
    // below.
    seeded.carsData.push_back(Saved(Model(0), Point("parking_2") + glm::vec3(0, 0.6f, 0), 0));
    CarSaveDatabase::CarSaveDatas gone = Saved(Model(0), Point("parking_3"), 0);
    gone.name = "Nobody Nothing";  // a model this version does not have
    seeded.carsData.push_back(gone);
    seeded.carsData.push_back(Saved(Model(1), Point("parking_3") + glm::vec3(0, 0.6f, 0), 9000));
    seeded.carsData.push_back(Saved(Model(0), glm::vec3(0.0f), 0));  // no place saved
    const Json office = ToJson(seeded);
    StartTown(&office);

    Office* o = TheOffice();
    EXPECT_TRUE(Log::Contains("office car data bulamadi-oyunu patlatmaz"));
    // Skipping the unknown model closes the gap in the list: the car on sale was the third record
    // and is now at index 1, and the one without a place moves from 3 to 2.
    ASSERT_EQ(o->allCars.size(), 3u) << "the unknown model is skipped, the others load";
    Car* parked = o->allCars[0].get();
    Car* onSale = o->allCars[1].get();
    Car* unplaced = o->allCars[2].get();
    EXPECT_EQ(parked->ModelName(), Model(0).GetName());
    EXPECT_EQ(parked->CurrentStateID(), ID::Idle);
    EXPECT_TRUE(parked->carStates.isBuying);
    EXPECT_EQ(onSale->ModelName(), Model(1).GetName());
    EXPECT_EQ(onSale->CurrentStateID(), ID::Sellable);
    ASSERT_EQ(o->sellingCars.size(), 1u);
    EXPECT_EQ(o->sellingCars[0].get(), onSale);
    EXPECT_FLOAT_EQ(onSale->carData.sellPrice, 9000);
    EXPECT_EQ(buyExp, 0) << "a restored car grants no experience";
    // The other two cars hold parking_2 and parking_3, so parking_0 is the first free spot. The
    // distance allows for the car settling on the ground.
    EXPECT_LT(glm::distance(unplaced->transform().position(), Point("parking_0")), 1.0f)
        << "a car without a saved place stands at the first free parking spot";

    // A second save shows that restored cars are written again with their price, fuel and place.
    // Fuel and position get some tolerance because the town has been running meanwhile.
    const GameData saved = SaveNow();
    Office::OfficeSaveData record;
    FromJson(saved.officeData, record);
    ASSERT_EQ(record.carsData.size(), 3u) << "the car that could not be rebuilt is not kept";
    EXPECT_EQ(record.carsData[0].name, Model(0).GetName());
    EXPECT_FLOAT_EQ(record.carsData[1].sellPrice, 9000);
    EXPECT_NEAR(record.carsData[1].fuelValue, 40, 0.5f);
    EXPECT_NEAR(record.carsData[0].pos.x, Point("parking_2").x, 0.5f);
}

TEST_F(OfficeTest, CarsWithoutAPlaceTakeTheFreeParkingSpotsInTurn) {
    Office::OfficeSaveData seeded;
    // One car has a saved place at parking_1 and four have none, which makes five cars for four
    // spots.
    seeded.carsData.push_back(Saved(Model(0), Point("parking_1") + glm::vec3(0, 0.6f, 0), 0));
    for (int i = 0; i < 4; ++i) seeded.carsData.push_back(Saved(Model(i % 2), glm::vec3(0.0f), 0));
    const Json office = ToJson(seeded);
    StartTown(&office);

    const std::vector<Ref<Car>>& cars = TheOffice()->allCars;
    ASSERT_EQ(cars.size(), 5u);
    // The car at parking_1 keeps its place, and the next three fill 0, 2 and 3 in that order,
    // passing over the taken spot.
    const char* expected[] = {"parking_1", "parking_0", "parking_2", "parking_3"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_LT(glm::distance(cars[i]->transform().position(), Point(expected[i])), 1.0f) << i;
    // The fifth car must be more than 2 units from each spot, so it cannot have been put on top of
    // another car.
    for (const char* spot : expected)
        EXPECT_GT(glm::distance(cars[4]->transform().position(), Point(spot)), 2.0f)
            << "no spot is left for the last car: it stays where it was saved";
}

TEST_F(OfficeTest, SavedLevelsOutsideTheTownAreKeptWithinIt) {
    struct Case {
        int office, tow, wantOffice, wantTow;
    };
    // The limits are read from the shipped design, so the test keeps up when levels are added or
    // removed.
    const Office::DesignData design = Office::DesignData::LoadShipped();
    // The highest level is the last index: three prices give 2. The cast comes before the
    // subtraction, because the size is unsigned and an empty list would wrap round instead of
    // giving -1.
    const int top = static_cast<int>(design.officesPrices.size()) - 1;
    const int topTow = static_cast<int>(design.towPrices.size()) - 1;
    // The first case lies above both ranges and the second below them; the third is valid and must
    // pass unchanged. The lower ends differ: an office has at least level 0, while -1 is the tow
    // value before any slot is bought.
    for (const Case c : {Case{1000000, 99, top, topTow}, Case{-7, -40, 0, -1}, Case{1, 0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.office) + " / " + std::to_string(c.tow));
        // Each case needs a fresh town, so the fixture is taken down and set up again by hand. The
        // body ends in the set-up state, which GoogleTest's own TearDown then closes.
        TearDown();
        SetUp();
        Json office = Json::object();
        office["subOfficeIndex"] = c.office;
        office["towSlotID"] = c.tow;
        StartTown(&office);
        EXPECT_EQ(TheOffice()->subOfficeIndex, c.wantOffice);
        EXPECT_EQ(TheOffice()->towSlotID, c.wantTow);
        const GameData saved = SaveNow();
        // The fallback of -100 is no valid level, so a field absent from the save fails the check
        // instead of passing by chance.
        EXPECT_EQ(saved.officeData.value("subOfficeIndex", -100), c.wantOffice);
        EXPECT_EQ(saved.officeData.value("towSlotID", -100), c.wantTow);
    }
}

TEST_F(OfficeTest, FieldsThisVersionDoesNotKnowSurviveASave) {
    // A partial record: signGlow is a field the office does not know, and carsData is left out
    // altogether.
    const Json office = Json::parse(R"({"officeName":"Çınar Motors","signGlow":{"r":1,"on":true},"haveEmployee":1})");
    StartTown(&office);
    EXPECT_EQ(TheOffice()->officeName, "Çınar Motors");
    const GameData saved = SaveNow();
    ASSERT_TRUE(saved.officeData.contains("signGlow"));
    // The whole nested object is compared, so losing or changing an inner value would fail too.
    EXPECT_EQ(saved.officeData.at("signGlow"), office.at("signGlow"));
    EXPECT_EQ(saved.officeData.value("officeName", ""), "Çınar Motors");
    EXPECT_EQ(saved.officeData.value("haveEmployee", 0), 1);
    // The car list must be written even though the loaded record had none. The fallback is a JSON
    // null, which is not an array.
    EXPECT_TRUE(saved.officeData.value("carsData", Json()).is_array());
}

// The car whose first visit comes earliest gets the customer; ties go to the car on sale first.
TEST_F(OfficeTest, TheEarliestFirstVisitIsHandedOn) {
    StartTown();
    Office* office = TheOffice();
    CarSellableState* handed = nullptr;
    float handedTime = -1;
    int calls = 0;
    // Set after the town has started, so that loading cannot replace it. The time is stored only
    // when a car is handed over, and a call that clears the car leaves the last time standing.
    OfficeSeams::handVisit = [&](CarSellableState* s, float t) {
        handed = s;
        if (s) handedTime = t;
        ++calls;
    };
    std::vector<Car*> cars;
    for (int i = 0; i < 3; ++i) {
        // The cars stand 5 units apart and away from the parking spot, so they do not push one
        // another.
        GameObject* go = Templates::Instantiate(Model(0).carPrefab, Point("parking_0") + glm::vec3(i * 5, 0.6f, 8));
        Car* car = go->GetComponent<Car>();
        car->carLoadController->Load(CarData::CreateBuyableData(Model(0)));
        cars.push_back(car);
    }
    Seconds(0.3);
    // Replaces whatever visits the car has with fixed times, kept in the order given.
    const auto visits = [](Car* car, std::vector<float> times) {
        car->carSellableState->customerTimes.clear();
        for (float t : times) car->carSellableState->customerTimes.push_back({car, t, 1000, false});
    };
    visits(cars[0], {});
    // The 9 comes second on purpose. If the earliest of all visits counted, this car would win
    // with 9; since only the first one does, it ties with the next car at 12.
    visits(cars[1], {12, 9});
    visits(cars[2], {12});
    for (Car* car : cars) office->AddCarToSellingCars(car);
    EXPECT_EQ(office->nextVisitCar.get(), cars[1]) << "a tie goes to the car put on sale first; only the first visit counts";
    EXPECT_EQ(handed, cars[1]->carSellableState.get());
    EXPECT_FLOAT_EQ(handedTime, 12);

    // The count is taken after the three cars are on sale, so it shows whether the two calls below
    // hand a visit over again.
    const int before = calls;
    office->AddCarToSellingCars(cars[1]);
    office->RemoveCarToSellingCars(nullptr);
    EXPECT_EQ(calls, before) << "putting on sale twice or withdrawing what is not on sale changes nothing";

    office->SellCar(cars[1]);
    EXPECT_FALSE(office->Owns(cars[1]));
    // Selling a car also picks the next visit. The first car is still on sale but has no visits,
    // so the third one follows with 12.
    EXPECT_EQ(office->nextVisitCar.get(), cars[2]);
    // So late a time counts as no visit. The list is changed behind the office's back, which is
    // why UpdateSellCar has to be called to choose again.
    visits(cars[2], {100000});
    office->UpdateSellCar();
    EXPECT_EQ(office->nextVisitCar.get(), nullptr);
    EXPECT_EQ(handed, nullptr) << "no visit: the customer manager's car is cleared";
    EXPECT_FLOAT_EQ(handedTime, 12);
}

TEST_F(OfficeTest, TheDayCycleSkipsTheFirstDayAndLightsTheSign) {
    StartTown();
    Office* office = TheOffice();
    std::vector<std::string> calls;
    // These three write into one list, so the order of the calls is checked along with their
    // number. They are set after the town has started, which keeps calls made during loading out
    // of the list.
    OfficeSeams::signLook = [&](bool night) { calls.push_back(night ? "night" : "day"); };
    OfficeSeams::trashDailyUpdate = [&] { calls.push_back("trash"); };
    OfficeSeams::employeeStartDay = [&] { calls.push_back("employee"); };
    using Kind = TimeManager_DayInfo::InfoType;
    const auto info = [](Kind kind, int day, float clock) {
        TimeManager_DayInfo i;
        i.infoType = kind;
        i.totalDay = day;
        i.clock = clock;
        return i;
    };
    // On the first day even the sign is left alone.
    office->TimeControl(info(Kind::Day, 1, 7));
    EXPECT_TRUE(calls.empty());
    // InitMe at 21 o'clock on the second day gives the night look and the trash update.
    // haveEmployee is still 0 in this new game, so no employee starts a day.
    office->TimeControl(info(Kind::InitMe, 2, 21));
    EXPECT_EQ(calls, (std::vector<std::string>{"night", "trash"}));
    calls.clear();
    office->haveEmployee = 1;
    office->TimeControl(info(Kind::Day, 3, 7));
    office->TimeControl(info(Kind::Night, 3, 20));
    office->TimeControl(info(Kind::Sleep, 3, 22));
    // The day brings the sign, the trash and the employee in that order, the night only the sign,
    // and sleep adds nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"day", "trash", "employee", "night"}));
}

TEST_F(OfficeTest, AnOwnedCarOnTheGroundsIsInTheGarageUntilItLeaves) {
    StartTown();
    const glm::vec3 lift(0, 0.6f, 0);
    // Puts a car that can be bought slightly above a named point and returns null if the prefab
    // gives none; the caller asserts both results before using them.
    auto place = [&](const char* at) {
        GameObject* go = Templates::Instantiate(Model(0).carPrefab, Point(at) + lift);
        Car* car = go ? go->GetComponent<Car>() : nullptr;
        if (car) car->SetupBuyableCar(nullptr);
        return car;
    };
    Car* owned = place("carMarket");
    Car* forSale = place("parking_2");  // on the grounds, not the player's
    ASSERT_TRUE(owned && forSale);
    Seconds(0.1);
    ASSERT_TRUE(owned->carBuyableState->OnBuy(1000));
    Seconds(0.5);
    EXPECT_FALSE(owned->carStates.inGarage) << "bought at the market";

    struct Step {
        const char* to;
        bool inGarage;
    };
    // Going in, out and in again shows that the mark is both set and cleared, not merely set once.
    for (const Step& step : {Step{"parking_1", true}, Step{"carMarket", false}, Step{"parking_0", true}}) {
        owned->transform().setPosition(Point(step.to) + lift);
        // The garage mark follows a moment after the move, so some time must pass before it is
        // read.
        Seconds(0.5);
        EXPECT_EQ(owned->carStates.inGarage, step.inGarage) << step.to;
    }
    EXPECT_FALSE(forSale->carStates.inGarage) << "a car the player does not own is never marked";
    // On the grounds the car can be put up for sale.
    EXPECT_TRUE(owned->carSellableState->ToSell(5000));
    EXPECT_TRUE(TheOffice()->OnSale(owned));
}

TEST_F(OfficeTest, TheInterfaceSaysWhetherTheOfficeIsOpen) {
    StartTown();
    Office* office = TheOffice();
    Text* line = office->officeStateText.get();
    ASSERT_NE(line, nullptr) << "taken from the interface at load";
    // Compares the widget itself, not just its text: the office must write to the very line the
    // player sees.
    EXPECT_EQ(line, UIQuery::Find("GameCanvas/GamePanel/officeStatePanel/officeStateText")->GetComponent<Text>());
    EXPECT_EQ(line->text, "Office is <color=red><b>Close</b></color>");
    office->SetOpen(true);
    // Opening updates the line within the call; no frame runs in between.
    EXPECT_EQ(line->text, "Office is <color=green><b>Open</b></color>");
}

TEST_F(OfficeTest, ANewOrWipedSaveHoldsTheOfficesDefaultRecord) {
    // Two ways to an empty save: storing a default GameData and wiping everything. Both must lead
    // to the same office record.
    const std::function<bool()> roads[] = {
        [] { return SaveManager::SaveSteamCloud(GameData{}); },
        [] { return SaveManager::RemoveAllData(); },
    };
    for (const auto& road : roads) {
        ASSERT_TRUE(road());
        const Json office = SaveManager::LoadSteamCloud().officeData;
        EXPECT_EQ(office.value("officeName", ""), "torvane");
        EXPECT_EQ(office.value("subOfficeIndex", -100), 0);
        EXPECT_FLOAT_EQ(office.value("letterSpace", 0.0f), 0.6f);
        EXPECT_FLOAT_EQ(office.value("letterSize", 0.0f), 0.8f);
        EXPECT_FLOAT_EQ(office.value("letterSizeMultiplier", 0.0f), 100);
        EXPECT_EQ(office.value("letterColorID", ""), "FFFFFF");
        // No tow slot is -1, not 0, because 0 is already the first slot bought.
        EXPECT_EQ(office.value("towSlotID", -100), -1);
        EXPECT_EQ(office.value("haveEmployee", -100), 0);
        EXPECT_EQ(office.value("carsData", Json()), Json::array());
    }
}

TEST_F(OfficeTest, AHiredEmployeeShowsThreeRealSecondsAfterLoadingEvenWithTimeStopped) {
    Office::OfficeSaveData seeded;
    seeded.haveEmployee = 1;
    GameData data;
    data.firstLogin = 1;
    data.isTutorialDone = 1;
    data.playerPos = Point("officeDoor");
    data.officeData = ToJson(seeded);
    // The save is written by hand instead of through StartTown, since the seam has to be replaced
    // after the scene is built and before loading ends.
    ASSERT_TRUE(SaveManager::SaveSteamCloud(data));
    std::vector<std::pair<bool, bool>> shown;

    Load(kTownScene);
    // Watched in place of the town's own staff (the scene fills the seam as it is built).
    OfficeSeams::showStaff = [&](bool employee, bool homeless) { shown.emplace_back(employee, homeless); };
    ASSERT_TRUE(RunUntilLog("Office loading done"));
    double waited = 0;
    // Counts the time by the fixed length of the frames it runs, as the game clock stands still.
    // The limit of 5 seconds ends the loop if the employee never shows.
    for (; waited < 5 && shown.empty(); waited += Engine::kHeadlessFrameStep) {
        Time::setTimeScale(0);  // held stopped, whatever the loading does with it
        Engine::Get().Frame();
    }
    // Time is set running again before the checks, so that a failing assertion cannot leave it
    // stopped.
    Time::setTimeScale(1);
    ASSERT_EQ(shown.size(), 1u) << "the employee never showed while time stood still";
    // The first flag is the employee and the second the homeless figure: only the employee may
    // show.
    EXPECT_EQ(shown[0], std::make_pair(true, false));
    EXPECT_NEAR(waited, 3.0, 0.1);
}

}  // namespace
