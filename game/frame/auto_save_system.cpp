/*
 * Saves the game each time the timer passes `time`, provided an active player exists.
 */
#include "game/frame/auto_save_system.h"

#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "platform/core/time.h"

void AutoSaveSystem::Start() {
    gameSaver = EventManager::GameSaver.Invoke();
    player = EventManager::PlayerEvents.Player;
}

void AutoSaveSystem::Update() {
    if (tmpTime <= time) {
        tmpTime += Time::deltaTime();
        return;
    }
    // A player made after this started (a respawn) is taken from the hub.
    if (!player) player = EventManager::PlayerEvents.Player;
    GameObject* body = player.get();
    // The timer is not reset here, so a save that falls due without an active player is tried
    // every frame and happens as soon as one is there.
    if (!body || !body->activeInHierarchy()) return;
    tmpTime = 0;
    if (!gameSaver) gameSaver = EventManager::GameSaver.Invoke();
    if (GameSaver* saver = gameSaver.get()) saver->SaveGame();
}
