/*
 * Offers this component through the event hub while it is enabled and carries money and house
 * ownership between the save record and the running game. Load hands the amount to the current
 * cash asset and Save asks for it back, so data.cash can lag behind the real amount in between.
 */
#include "game/frame/game_manager.h"

#include "game/business/bed.h"
#include "game/business/my_house.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/core/log.h"

void GameManager::OnEnable() {
    EventManager::GameManager.Add(this, [this] { return this; });
}

void GameManager::OnDisable() { EventManager::GameManager.Remove(this); }

Bed* GameManager::GetBed() const { return data.isHouseBuy == 1 ? houseBed.get() : containerBed.get(); }

void GameManager::OnBuyHouse() { data.isHouseBuy = 1; }

void GameManager::Load(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("Loading GM");
    cash->infinity = false;
    CashManager::cash = cash;
    data = gameData.gameManagerSave;
    // Only -1 gives the start money; a stored 0 stays 0, so a player who spent everything is not
    // refilled.
    CashManager::InitCash(data.cash == -1 ? dataContainer.startCash : static_cast<float>(data.cash));
    if (MyHouse* myHouse = house.get()) myHouse->SetBuy(data.isHouseBuy == 1);
    Log::Info("Loading GM is done");
}

void GameManager::Save(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("Saving GM");
    // Without a money asset the loaded amount stays: nothing the player had is written over.
    if (const std::optional<int> whole = CashManager::CashForSave()) data.cash = *whole;
    gameData.gameManagerSave = data;
    Log::Info("Saving GM is done");
}
