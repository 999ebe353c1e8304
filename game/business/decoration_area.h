#pragma once
// One place the player furnishes (the office, the house): rooms of furniture parts, and loose
// decoration items sold on their own that can be shown or hidden once bought. Holds which room,
// part and item the decoration panel has open, with their cameras, and keeps its state in the
// stored preferences under its number.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Furniture;
class GameObject;

class DecorationArea : public Component {
public:
    struct Room {
        std::string roomName;  // in the language
        std::string roomID;    // the name's key is "decorationRoom_" + roomID
        Ref<GameObject> cam;
        std::vector<Ref<Furniture>> parts;
    };
    struct MarketItem {
        std::string itemname;
        std::string icon;
        Ref<GameObject> cam;
        Ref<GameObject> obj;  // shown exactly when bought and in use
        bool isBuy = false;
        bool isUse = false;
        float price = 0;
    };

    bool isLock = false;  // cannot be decorated yet (the house until it is bought)
    Ref<GameObject> mainCam;
    int selectedRoomIndex = -1;
    Room* selectedRoom = nullptr;
    Furniture* selectedFurniture = nullptr;
    int selectedMarketItem = -1;
    std::vector<Room> rooms;
    std::vector<MarketItem> marketsItems;

    // Stored preference keys, {a} the area's number.
    static std::string UnlockKey(int area, int room, int part, int variant);
    static std::string SelectedKey(int area, int room, int part);
    static std::string BuyKey(int area, int item);
    static std::string UseKey(int area, int item);

    void Save(int areaIndex) const;
    // A stored choice of a variant that does not exist or is not bought falls back to the first.
    void Load(int areaIndex);

    // Opens the room, or closes it when it is the open one (false: the overview is back).
    bool SelectRoom(int roomIndex);
    void SelectFurniture(int partIndex);
    void SelectFurnitureType(int variant);
    void SelectMarketItem(int itemIndex);
    void UseMarketItem(bool use);
    bool ChangeUseTypeMarketItem();
    // With an item selected, not bought yet, and the cash for it: bought, in use, and paid.
    bool TryBuyMarketItem();
    void GoMain();
    void Close();
    void Localize();

    void ShowMarketItem(int itemIndex);  // its bought-and-used look

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LeaveFurniture();
    int languageListener_ = 0;
    bool listening_ = false;
};
