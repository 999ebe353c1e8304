/*
 * Using the house turns on the street camera and passes the house to the purchase panel; Buy then
 * moves the money, records the sale and lets SetBuy swap the sign and doors.
 */
#include "game/business/my_house.h"

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_manager.h"
#include "game/frame/save_id.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {
constexpr auto kAchievementBuyAHouse = static_cast<SteamAchievementID>(33);

void Show(const Ref<GameObject>& object, bool show) {
    if (GameObject* go = object.get()) go->SetActive(show);
}
}  // namespace

void MyHouse::OnInteract() {
    if (!IsInteractable()) return;
    Show(buyCam, true);
    EventManager::UIEvents.OpenBuyHousePanel.Invoke(this);
}

bool MyHouse::Buy() {
    if (isBought) return false;
    if (!CashManager::CheckCash(buyPrice)) return false;
    // Looked up before any cash moves, so a missing manager leaves the player's money untouched.
    GameManager* manager = EventManager::GameManager.Invoke();
    if (!manager) {
        Log::Error("MyHouse: there is no game manager to record the purchase; the house is not sold");
        return false;
    }
    CashManager::AddDailyTotal(SaveID::DailySpend, buyPrice);
    CashManager::AddCash(-buyPrice);
    manager->OnBuyHouse();
    EventManager::SetAchievement.Invoke(kAchievementBuyAHouse);
    SetBuy(true);
    Log::Info("MyHouse: the house is bought");
    return true;
}

// Charges nothing and works in both directions: false brings back the sign and fake door and locks
// decoration again.
void MyHouse::SetBuy(bool bought) {
    isBought = bought;
    Show(buySign, !bought);
    Show(fakeDoor, !bought);
    Show(realDoor, bought);
    HouseSeams::lockDecorationArea(!bought);
}

void MyHouse::ExitArea() { Show(buyCam, false); }
