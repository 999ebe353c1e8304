// The game's values in `state FILE`. Each reads its manager through the hub and answers null
// while that manager is not loaded (outside the town). A piece that comes later adds its own key
// here with StateSnapshot::Add.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/state_snapshot.h"
#include "game/activities/blackjack_game.h"
#include "game/activities/drag_race_manager.h"
#include "game/activities/drag_race_scene_data.h"
#include "game/activities/drunk_manager.h"
#include "game/activities/gambling_panel.h"
#include "game/business/bank_manager.h"
#include "game/business/decoration_area.h"
#include "game/business/decoration_manager.h"
#include "game/business/employee.h"
#include "game/business/furniture.h"
#include "game/business/office.h"
#include "game/business/tax_manager.h"
#include "game/business/trash_manager.h"
#include "game/cars/car.h"
#include "game/cars/rust_metal_part.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_manager.h"
#include "game/frame/skill_manager.h"
#include "game/frame/time_manager.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/full_screen_ads.h"
#include "game/mobile/remote_config.h"
#include "game/player/player_inventory.h"
#include "game/trading/car_auction_manager.h"
#include "game/trading/customer.h"
#include "game/trading/junkyard.h"
#include "game/ui/ui_manager.h"
#include "platform/core/application.h"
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

// The kits a car owns by name, in the order they were fitted.
Json kits(const CarData& d) {
    Json list = Json::array();
    for (CarData::CarKit kit : d.currentKits) list.push_back(std::string(CarEnumName(kit)));
    return list;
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
                {"colour", d.currentColorHex.empty() ? d.factoryColorHex : d.currentColorHex},
                {"polish", Json{{"smoothness", StateSnapshot::Number(d.smoothes)}, {"metallic", StateSnapshot::Number(d.metallic)}}},
                {"fuel", StateSnapshot::Number(fuel(c))},
                {"kits", kits(d)},
                {"wheelType", d.currentWheelType},
                {"modified", StateSnapshot::Number(d.modifiedIncurred)}};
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
    // The taxes due now and the car tax gathered for the next Monday, in whole money.
    Add("taxes", [] {
        const TaxManager* tax = EventManager::TaxEvents.TaxManager.Invoke();
        if (!tax) return Json(nullptr);
        return Json{{"car", Number(tax->tax.carTax)},
                    {"office", Number(tax->tax.officeTax)},
                    {"bank", Number(tax->tax.bankTax)},
                    {"employee", tax->tax.employeeTax},
                    {"carThisWeek", Number(tax->noAddedCarTax)}};
    });
    // The loan: its total with interest, what remains and the weekly instalment (all 0 without one).
    Add("bank", [] {
        const BankManager* bank = EventManager::BankManager.Invoke();
        if (!bank) return Json(nullptr);
        return Json{{"loan", Number(bank->requestTotalPayment)},
                    {"remaining", Number(bank->totalPayment)},
                    {"instalment", Number(bank->nextPayment)}};
    });
    Add("houseBought", [] {
        const GameManager* manager = EventManager::GameManager.Invoke();
        return manager ? Json(manager->data.isHouseBuy == 1) : Json(nullptr);
    });
    Add("build", [] { return Json(Application::platform()); });
    // The phone build's ad layer: what the show gate decided last, how often each format was asked
    // for, and the remote switches and cool-downs of the interstitials. Null on desktop.
    Add("ads", [] {
        const AdController* ads = AdController::Instance;
        if (!ads) return Json(nullptr);
        Json requests = Json::object();
        for (const auto& [type, count] : ads->requests) requests[type] = count;
        Json remote(nullptr);
        if (const RemoteConfig* r = RemoteConfig::instance)
            remote = Json{{"isSellCarRemote", r->isSellCarRemote}, {"isCarSellAd", r->isCarSellAd},
                          {"sellCarAdsDelay", r->sellCarAdsDelay}, {"isSleepRemote", r->isSleepRemote},
                          {"isSleepAd", r->isSleepAd}, {"sleepAdsDelay", r->sleepAdsDelay}, {"fetches", r->fetches}};
        return Json{{"canShowAds", ads->canShowAds},
                    {"internet", AdConstants::isInternetAvaialble},
                    {"interstitialAllowed", AdConstants::showInterstitialAd},
                    {"requests", requests},
                    {"lastShowDecision", ads->lastShowDecision},
                    {"remote", remote}};
    });
    // The phone build's full-screen ads: which formats hold a loaded ad, how often each was shown,
    // the rewards paid and cancelled, and whether an ad covers the screen. Null on desktop.
    Add("fullScreenAds", [] {
        const FullScreenAds* full = FullScreenAds::Instance;
        if (!full) return Json(nullptr);
        Json held = Json::object(), shows = Json::object();
        for (AdController::AdType t : {AdController::AdType::STATIC, AdController::AdType::INTERSTITIAL,
                                       AdController::AdType::REWARDED, AdController::AdType::REWARDED_INTERSTITIAL,
                                       AdController::AdType::OPEN_AD}) {
            const SandboxAd* ad = full->HeldAd(t);
            held[AdController::AdTypeName(t)] = ad && ad->loaded();
        }
        for (const auto& [type, count] : full->shows) shows[type] = count;
        return Json{{"held", held}, {"shows", shows}, {"rewardsPaid", full->rewardsPaid},
                    {"rewardsCancelled", full->rewardsCancelled}, {"onScreen", GameObject::Find("SandboxAd") != nullptr}};
    });
    // The trash on the grounds, and whether the player carries a piece.
    Add("trash", [] {
        if (!EventManager::OfficeEvents.Office.Invoke()) return Json(nullptr);
        const PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
        return Json{{"count", TrashManager::CountTrash()},
                    {"carried", inventory && inventory->currentTrash != nullptr}};
    });
    // The employee: hired (the office's flag), standing in the town, his work (0 none, 1 idle,
    // 2 trash, 3 washing) and step, and where he is.
    Add("employee", [] {
        const Office* office = EventManager::OfficeEvents.Office.Invoke();
        if (!office) return Json(nullptr);
        const std::vector<Employee*> found = FindObjectsOfType<Employee>(/*includeInactive=*/true);
        const Employee* e = found.empty() ? nullptr : found.front();
        const bool shown = e && e->gameObject()->activeInHierarchy();
        return Json{{"hired", office->haveEmployee == 1},
                    {"shown", shown},
                    {"work", e ? static_cast<int>(e->workID) : 0},
                    {"step", e ? static_cast<int>(e->subWorkID) : 0},
                    {"position", e ? position(e->transform()) : Json(nullptr)}};
    });
    // Each decoratable area: locked or not, every part's variant in force and what is bought,
    // every market item bought and shown.
    Add("decoration", [] {
        const DecorationManager* manager = EventManager::DecorationManager.Invoke();
        if (!manager) return Json(nullptr);
        Json areas = Json::object();
        for (const Ref<DecorationArea>& a : manager->areas) {
            const DecorationArea* area = a.get();
            if (!area) continue;
            Json parts = Json::object();
            for (const DecorationArea::Room& room : area->rooms)
                for (const Ref<Furniture>& p : room.parts)
                    if (const Furniture* part = p.get()) {
                        Json bought = Json::array();
                        for (int v = 0; v < part->VariantCount(); ++v) bought.push_back(part->IsUnlocked(v));
                        parts[part->partID] = Json{{"selected", part->selectedIndex}, {"bought", bought}};
                    }
            Json items = Json::object();
            for (const DecorationArea::MarketItem& item : area->marketsItems)
                items[item.itemname] = Json{{"bought", item.isBuy}, {"used", item.isUse}};
            areas[area->gameObject()->name()] = Json{{"locked", area->isLock}, {"parts", parts}, {"items", items}};
        }
        return areas;
    });
    // The bar: beers carried, the drunk level, and the card table's last round.
    Add("bar", [] {
        const PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
        const DrunkManager* drunk = DrunkManager::Instance();
        if (!inventory && !drunk) return Json(nullptr);
        Json bar{{"beers", inventory ? Json(inventory->beerCount) : Json(nullptr)},
                 {"drunk", drunk ? Number(drunk->drunkValue) : Json(nullptr)},
                 {"lockPicks", inventory ? Json(inventory->lockPickCount) : Json(nullptr)}};
        const BlackjackGame* table = FindObjectOfType<BlackjackGame>(true);
        if (table)
            bar["cardGame"] = Json{{"inRound", table->InRound()},
                                   {"stake", table->panel ? Json(table->panel->bet) : Json(nullptr)},
                                   {"result", BlackjackHand::NameOf(table->lastOutcome)}};
        return bar;
    });
    // A street race under way (its hand-over record): the stake, the race's state and the result.
    Add("dragRace", [] {
        const DragRaceSceneData* data = DragRaceSceneData::Find();
        if (!data) return Json(nullptr);
        static constexpr std::array<std::string_view, 7> kStates = {"Setup", "WaitEngine", "Pending", "Eliminate",
                                                                   "Prepare", "Race", "End"};
        const DragRaceManager* race = FindObjectOfType<DragRaceManager>();
        const int id = race ? static_cast<int>(race->CurrentID()) : -1;
        return Json{{"bet", Number(data->bet)},
                    {"betIsCar", data->betIsCar},
                    {"state", id >= 0 && id < 7 ? Json(std::string(kStates[static_cast<size_t>(id)])) : Json(nullptr)},
                    {"won", data->isWinRace},
                    {"earning", Number(data->earning)}};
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
