#pragma once
// The player's inventory as the town places it: one held object per item id, the trash carry
// point, the newspaper, and the tablet with its screen (a canvas of its own: the sale site, the
// post editor and the feedback form, and the camera's views).

class PlayerInventory;

PlayerInventory* BuildPlayerInventory();
