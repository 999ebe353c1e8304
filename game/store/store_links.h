#pragma once
// Connects the store's side of the game to the pieces that report to it (the office's name for the
// menus). Called once at start-up.
void LinkStoreToGame();
