#pragma once
// The town's money and house: loads and saves the game manager's sub-record, makes its money
// asset the current one, knows the two beds the player can wake up in and tells the house whether
// it is bought.

#include <memory>
#include <string>

#include "game/frame/cash.h"
#include "game/frame/data_container.h"
#include "game/frame/game_data.h"
#include "game/frame/i_saveable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Bed;
class MyHouse;

class GameManager : public Component, public SavedManager<"Game"> {
public:
    using GameManagerSave = GameManager_GameManagerSave;

    std::shared_ptr<Cash> cash = std::make_shared<Cash>();
    GameManagerSave data;
    Ref<MyHouse> house;
    Ref<Bed> containerBed;
    Ref<Bed> houseBed;
    DataContainer dataContainer = DataContainer::Shipped();

    // The house bed once the house is bought, else the container bed. Empty when the scene has
    // no such bed.
    Bed* GetBed() const;
    void OnBuyHouse();

    // ISaveable
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
