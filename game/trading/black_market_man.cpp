/*
 * Opens his panel with himself as the argument; leaving returns to the game.
 */
#include "game/trading/black_market_man.h"

#include "game/frame/event_manager.h"

void BlackMarketMan::OnInteract() { EventManager::UIEvents.OpenBlackMarketPanel.Invoke(this); }

void BlackMarketMan::ExitInteract() { EventManager::UIEvents.ToGame.Invoke(); }
