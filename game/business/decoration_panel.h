#pragma once
// The full-screen decoration editor: one button per area (a locked one faded and not usable), the
// rooms of the chosen area, the parts of the open room, the variants of the chosen part with the
// buy button, and the area's market of loose items. Cameras follow the choice.

#include <any>
#include <vector>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Button;
class DecorationArea;
class DecorationManager;
class GameObject;

class DecorationPanel : public UI_PanelBase {
public:
    static constexpr float kLockedAlpha = 0.4f;

    DecorationPanel() { id = State::Decoration; }

    Ref<DecorationArea> currentManager;  // the area being edited
    Ref<DecorationManager> decorationManager;
    std::vector<Ref<GameObject>> managerBttns;  // one button group per area
    std::vector<Ref<Button>> rooms;             // child 0 is a text
    Ref<GameObject> furnitureMainPanel;
    std::vector<Ref<Button>> furnitures;        // child 0 is an image
    Ref<GameObject> furniturePanel;
    std::vector<Ref<Button>> furnituresTypes;
    int selectedRoomIndex = -1;
    int selectedFurnitureIndex = -1;
    int selectedFurnitureTypeIndex = -1;
    Ref<Button> buyButton;  // child 0 is a text
    Ref<GameObject> marketBttn, marketPanel;
    Ref<Button> marketBuyBttn, marketUseBttn, marketNotUseBttn;
    std::vector<Ref<Button>> marketItemSlots;
    Ref<GameObject> signPanel;

    void Init(const std::any& argument) override;
    void Init(DecorationManager* manager);
    void SelectManager(int areaIndex);
    void SelectedRoom(int roomIndex);
    void SelectedMainFurniture(int partIndex);
    void SelectFurniture(int variant);
    void Click_Buy();
    void SelectMarket();
    void SelectMarketItem(int itemIndex);
    void Click_BuyMarketItem();
    void Click_UseMarketItem();
    void Back() override;
    void Close() override;

private:
    void HideSubPanels(bool parts, bool variants, bool market, bool sign);
    void ShowMarketButtons(bool buy, bool use, bool notUse);
};
