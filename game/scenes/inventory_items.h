#pragma once
// The player's inventory as the town places it: one held object per item id, the trash carry
// point, the newspaper, and the tablet with its screen (a canvas of its own: home, the car-sale
// site, the post editor with its photos and gallery, taxes, web pages, the feedback form, and the
// camera's views).

class PlayerInventory;

PlayerInventory* BuildPlayerInventory();
