/*
 * Moves the save between SaveManager and SteamStorage, replacing unsaved edits on each load, while
 * Random touches only v and LocalStorage.
 */
#include "game/frame/tq_steam_cloud.h"

#include "game/frame/save_manager.h"
#include "platform/core/random.h"

void TQ_SteamCloud::Start() { LoadEditor(); }

void TQ_SteamCloud::LoadEditor() { SteamStorage = SaveManager::LoadSteamCloud(); }

bool TQ_SteamCloud::Save() { return SaveManager::SaveSteamCloud(SteamStorage); }

void TQ_SteamCloud::Random() {
    // The leading :: is needed because plain Random names this method here.
    v = static_cast<float>(::Random::Range(0, 1000));
    LocalStorage.saveID = v;
}
