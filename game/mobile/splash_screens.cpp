/*
 * Each splash component starts a coroutine that waits in game time and then moves on, one by scene
 * name and the other through the ad controller. The preference functions forward straight to
 * Prefs.
 */
#include "game/mobile/splash_screens.h"

#include "game/mobile/ad_controller.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/scene_manager.h"

void NQSplashScreen::Start() { StartCoroutine(Next()); }

Routine NQSplashScreen::Next() {
    co_await WaitForSeconds(4);
    const int index = SceneManager::buildIndexByName(kNextScene);
    // A negative index means the name was not found, and the splash then stays on screen.
    if (index >= 0) SceneManager::LoadScene(index);
    else Log::Warning(std::string("NQSplashScreen: there is no scene named ") + kNextScene);
}

void SceneLoaderScript::Start() { StartCoroutine(SceneLoad()); }

Routine SceneLoaderScript::SceneLoad() {
    co_await WaitForSeconds(sceneLoadingTime);
    // Without a controller nothing is requested and the current scene stays.
    if (AdController::Instance) AdController::LoadNextSceneMethod();
}

std::string ICloudPrefs::GetString(const std::string& key) { return Prefs::GetString(key); }
void ICloudPrefs::SetString(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
int ICloudPrefs::GetInt(const std::string& key) { return Prefs::GetInt(key); }
void ICloudPrefs::SetInt(const std::string& key, int value) { Prefs::SetInt(key, value); }
float ICloudPrefs::GetFloat(const std::string& key) { return Prefs::GetFloat(key); }
// The last parameter is accepted but ignored.
void ICloudPrefs::SetFloat(const std::string& key, float value, bool) { Prefs::SetFloat(key, value); }
