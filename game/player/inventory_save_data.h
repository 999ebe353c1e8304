#pragma once
// The inventory's part of the save (GameData.inventorySave): six counts, in this order.

struct PlayerInventory_InventorySaveData {
    int tabletCount = 0;
    int hammerCount = 0;
    int beerCount = 0;
    int metalCount = 0;
    int lockPickCount = 0;
    int auctionTicket = 0;

    template <class V>
    void Fields(V& v) {
        v("tabletCount", tabletCount);
        v("hammerCount", hammerCount);
        v("beerCount", beerCount);
        v("metalCount", metalCount);
        v("lockPickCount", lockPickCount);
        v("auctionTicket", auctionTicket);
    }
    bool operator==(const PlayerInventory_InventorySaveData&) const = default;
};
