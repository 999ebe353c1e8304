/*
 * Builds paths as plain text and creates nothing on disk.
 */
#include "game/frame/event_manager.h"

#include "platform/core/application.h"

// Joins without adding a separator, so each tail must bring its own leading slash.
static std::string Data(const char* tail) { return Application::persistentDataPath().string() + tail; }

// Ends in a slash, so a file name can be appended directly.
std::string EventManager::GetPhotoDataPath() { return Data("/ScreenShots/"); }
std::string EventManager::GetGameSavePath() { return Data("/Data"); }
std::string EventManager::GetSteamCloud() { return Data("/Data/gamesaves.trvn5"); }
std::string EventManager::GetGameSaveJson() { return Data("/Data/GameSaves.json"); }
std::string EventManager::GetSettingsSaveJson() { return Data("/Data/Settings.json"); }
std::string EventManager::GetSettingsInputSaveJson() { return Data("/Data/Inputs.json"); }
