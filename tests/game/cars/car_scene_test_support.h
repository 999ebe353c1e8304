/*
 * Sets up the shared state a car needs in a scene and gives the tests two ways to put a car there.
 * SetUp clears what earlier tests left, registers the templates, lays the ground and subscribes to
 * the events, so what a car reports ends up in the fixture's lists. Spawn returns a bare car that
 * the test still has to set up, while LoadOwned pushes a saved record through the load controller
 * and lets the engine run a little. TearDown undoes the subscriptions before the engine goes down.
 */
#pragma once
// A headless street for car tests: flat ground, the shipped catalogue's car templates, money, the
// day's totals cleared, and the hub's office, tax and clock members answered by the test.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/cars/cars_data.h"
#include "game/frame/tq_helper.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_id.h"
#include "game/scenes/car_template.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "support/engine_fixture.h"

class CarSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CarSeams::Reset();
        Prefs::Reset();
        Random::InitState(11);
        money = std::make_shared<Cash>();
        money->cash = 10000;
        CashManager::cash = money;
        RegisterCarTemplates(CarsData::Shipped());
        ASSERT_FALSE(CarsData::Shipped().cars.empty());
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, just below cars spawned
        // at 0.6.
        ground->transform().setPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {400, 1, 400};

        auto& office = EventManager::OfficeEvents;
        // The fixture's address is the key for each handler, and TearDown removes by the same key.
        // A handler left behind would write into a fixture that no longer exists.
        office.BuyCar.Add(this, [this](Car* c) { bought.push_back(c); });
        office.ToSellCar.Add(this, [this](Car* c) { toSell.push_back(c); });
        office.SellCar.Add(this, [this](Car* c) { sold.push_back(c); });
        office.RemoveSellCar.Add(this, [this](Car* c) { removed.push_back(c); });
        EventManager::TaxEvents.AddTax.Add(this, [this](TaxManager_TaxType t, float v) { taxes.push_back({t, v}); });
        // The handler reads the member when asked, so a test can set the hour by assigning clock
        // at any time.
        EventManager::TimeEvents.GetTime.Add(this, [this] { return clock; });
    }
    void TearDown() override {
        auto& office = EventManager::OfficeEvents;
        office.BuyCar.Remove(this);
        office.ToSellCar.Remove(this);
        office.SellCar.Remove(this);
        office.RemoveSellCar.Remove(this);
        EventManager::TaxEvents.AddTax.Remove(this);
        EventManager::TimeEvents.GetTime.Remove(this);
        EngineTest::TearDown();
        CarSeams::Reset();
        CashManager::Reset();
        Prefs::Reset();
    }

    static const CarData& Model(int index = 0) { return *CarsData::Shipped().cars.at(index); }

    // A car of the model from its template, standing on the ground, not set up yet.
    static Car* Spawn(const CarData& model, glm::vec3 at = {0, 0.6f, 0}) {
        GameObject* go = Templates::Instantiate(model.carPrefab, at);
        // This check does not stop the test, so a missing template has to be passed on as null and
        // not dereferenced.
        EXPECT_NE(go, nullptr) << model.carPrefab;
        return go ? go->GetComponent<Car>() : nullptr;
    }

    // A saved owned car restored as the office restores it.
    static Car* LoadOwned(const CarData& model, float sellPrice, float fuel = 50, float damage = 0,
                          glm::vec3 at = {0, 0.6f, 0}) {
        Car* car = Spawn(model, at);
        CarData record = CarData::CreateBuyableData(model);
        // A price of 0 brings the car back parked; one above 0 brings it back on sale.
        record.sellPrice = sellPrice;
        record.fuelValue = fuel;
        record.damageValue = damage;
        // The record is moved away here, so its values must all be set before this call.
        car->carLoadController->Load(std::move(record));
        Engine::Get().RunSeconds(0.3);
        return car;
    }

    std::shared_ptr<Cash> money;
    float clock = 10;
    std::vector<Car*> bought, toSell, sold, removed;
    std::vector<std::pair<TaxManager_TaxType, float>> taxes;
};
