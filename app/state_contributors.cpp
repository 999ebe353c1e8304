// The game's values in `state FILE`. Each reads its manager through the hub and answers null
// while that manager is not loaded (outside the town). A piece that comes later adds its own key
// here with StateSnapshot::Add.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/state_snapshot.h"
#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill_manager.h"
#include "game/frame/time_manager.h"
#include "game/trading/customer.h"
#include "game/cars/rust_metal_part.h"
#include "game/player/player_inventory.h"
#include "game/trading/car_auction_manager.h"
#include "game/trading/junkyard.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

namespace {
using Json = StateSnapshot::Json;

Json position(const Transform& t) {
    const glm::vec3 p = t.position();
    return StateSnapshot::Vector(p.x, p.y, p.z);
}

// The interface manager's states by value; 13 is not used.
std::string_view panelName(UI_Manager_State state) {
    static constexpr std::array<std::string_view, 29> kNames = {
        "None",  "Game",        "CarBuying", "CarSelling", "DriveCar", "Tablet",        "Sleep",
        "Travel", "Repair",     "Info",      "CarInfo",    "Pause",    "CirclePanel",   "",
        "Wash",  "Paint",       "Decoration", "Dev",       "Tuning",   "GasStation",    "Skill",
        "BuyHouse", "BlackJack", "BlackMarket", "Auction", "DragRaceData", "TopSpeedPanel", "DragRacePanel",
        "Homeless"};
    const int i = static_cast<int>(state);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(i)] : "";
}

bool driving() {
    for (const Car* car : FindObjectsOfType<Car>())
        if (car->carStates.inCar) return true;
    return false;
}

// The record takes the tank's fuel when the driver gets out (or the game is saved); while someone
// drives, the tank is the truth.
float fuel(const Car& c) {
    const DVK_CarControllerV3* tank = c.dvkController;
    if (!c.carStates.inCar || !tank || tank->fuelTankCapacity <= 0) return c.carData.fuelValue;
    return std::clamp(tank->fuelTank / tank->fuelTankCapacity * 100.0f, 0.0f, 100.0f);
}

Json car(const Car& c) {
    const CarData& d = c.carData;
    return Json{{"id", d.id},
                {"model", c.ModelName()},
                {"position", position(c.transform())},
                {"price", StateSnapshot::Number(d.buyPrice)},
                {"salePrice", StateSnapshot::Number(d.sellPrice)},
                {"state", c.currentState},
                {"damage", StateSnapshot::Number(d.damageValue)},
                {"mileage", StateSnapshot::Number(d.mileage)},
                {"expenses", StateSnapshot::Number(d.expenseIncurred)},
                {"dirt", StateSnapshot::Number(d.dirtyValue)},
                {"fuel", StateSnapshot::Number(fuel(c))}};
}
}  // namespace

void StateSnapshot::addGameContributors() {
    Add("scene", [] { return Json(SceneManager::activeSceneIndex()); });
    Add("cash", [] { return CashManager::cash ? Number(CashManager::cash->cash) : Json(nullptr); });
    Add("day", [] {
        const TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
        return time ? Json(time->totalDay) : Json(nullptr);
    });
    Add("hour", [] {
        const TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
        return time && std::isfinite(time->clock) ? Number(time->clock) : Json(nullptr);
    });
    Add("level", [] {
        const SkillManager* skills = EventManager::SkillEvents.SkillManager.Invoke();
        return skills ? Json(skills->level) : Json(nullptr);
    });
    Add("experience", [] {
        const SkillManager* skills = EventManager::SkillEvents.SkillManager.Invoke();
        return skills ? Json(skills->exp) : Json(nullptr);
    });
    Add("player", [] {
        const GameObject* body = EventManager::PlayerEvents.Player.get();
        if (!body || body->isDestroying()) return Json(nullptr);
        return Json{{"position", position(body->transform())}, {"driving", driving()}};
    });
    Add("office", [] {
        const Office* office = EventManager::OfficeEvents.Office.Invoke();
        return office ? Json{{"open", office->isOpen}, {"level", office->subOfficeIndex}, {"sign", office->officeName}} : Json(nullptr);
    });
    Add("cars", [] {
        const Office* office = EventManager::OfficeEvents.Office.Invoke();
        if (!office) return Json(nullptr);
        Json cars = Json::array();
        for (const Ref<Car>& c : office->allCars)
            if (const Car* owned = c.get(); owned && !owned->isDestroying()) cars.push_back(car(*owned));
        return cars;
    });
    // The customers in the town: the car each came for and what it will pay at most.
    Add("customers", [] {
        if (!EventManager::OfficeEvents.Office.Invoke()) return Json(nullptr);
        Json customers = Json::array();
        for (const Customer* c : FindObjectsOfType<Customer>()) {
            const Car* wanted = c->car();
            customers.push_back(Json{{"car", wanted ? Json(wanted->carData.id) : Json(nullptr)},
                                     {"offer", Number(c->data.tradePrice)},
                                     {"state", static_cast<int>(c->mainState)}});
        }
        return customers;
    });
    // What the player carries: scrap metal, the auction ticket and the two tools.
    Add("inventory", [] {
        const PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
        if (!inventory) return Json(nullptr);
        return Json{{"metal", inventory->metalCount},
                    {"auctionTicket", inventory->auctionTicket},
                    {"tablet", inventory->tabletCount},
                    {"hammer", inventory->hammerCount}};
    });
    // Today's auction: set up, started, the lot on offer (1..4), its price and who bid last.
    Add("auction", [] {
        const CarAuctionManager* auction = FindObjectOfType<CarAuctionManager>();
        if (!auction) return Json(nullptr);
        return Json{{"open", auction->isOpenToday},
                    {"startHour", auction->openClock},
                    {"started", auction->isStart},
                    {"lot", auction->isStart ? auction->roomIndex + 1 : 0},
                    {"price", Number(auction->currentValue)},
                    {"playerBidLast", auction->isLastBidPlayer},
                    {"seated", auction->isSitting}};
    });
    // The junkyard: wrecks standing in it and scrap pieces lying about.
    Add("junkyard", [] {
        const Junkyard* yard = FindObjectOfType<Junkyard>();
        if (!yard) return Json(nullptr);
        int scrap = 0;
        for (const RustMetalPart* piece : FindObjectsOfType<RustMetalPart>()) scrap += piece->isInteractable;
        return Json{{"wrecks", yard->WreckCount()}, {"scrap", scrap}};
    });
    Add("panel", [] {
        const UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke();
        return ui ? Json(std::string(panelName(ui->state))) : Json(nullptr);
    });
}
