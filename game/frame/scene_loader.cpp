/*
 * Runs one scene change at a time: LoadScene vets the request, restores normal time speed and sets
 * loading_, then the Loading coroutine shows the panel, waits for the asynchronous load and clears
 * loading_. The routine leaves the panel up; CloseLoadingPanel hides it. A duplicate found in
 * Awake registers no language listener and ignores LoadScene calls.
 */
#include "game/frame/scene_loader.h"

#include <memory>

#include "game/frame/ad_seams.h"
#include "game/frame/single_instance.h"
#include "game/frame/tq_helper.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"

void SceneLoader::Awake() {
    if (!ClaimSingleInstance(Instance, this)) {
        duplicate_ = true;
        return;
    }
    Application::SetTargetFrameRate(60);
    tips.Localize();
    languageListener_ = Localization::AddLanguageChangedListener([this] { tips.Localize(); });
}

void SceneLoader::OnDestroy() {
    // The listener captures this, so it has to be removed before the object goes. A duplicate
    // still holds 0 here and skips the removal.
    if (languageListener_) Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
    if (Instance == this) Instance = nullptr;
}

void SceneLoader::LoadScene(int buildIndex) {
    if (duplicate_) return;
    if (loading_) {
        Log::Warning("SceneLoader: scene " + std::to_string(buildIndex) +
                     " was asked for while another is loading; ignored");
        return;
    }
    if (!SceneManager::IsRegistered(buildIndex)) {
        Log::Error("SceneLoader: scene " + std::to_string(buildIndex) + " does not exist; nothing was loaded");
        return;
    }
    Time::setTimeScale(1);
    AdSeams::ShowBannerAtSceneLoad();
    // Set before the routine starts, because the routine clears it at its end. When StartCoroutine
    // returns 0 that end is not reached, so the flag is cleared below; otherwise later requests
    // would be refused.
    loading_ = true;
    if (StartCoroutine(Loading(buildIndex)) == 0) {
        loading_ = false;
        Log::Error("SceneLoader: the loader is not active; scene " + std::to_string(buildIndex) + " was not loaded");
    }
}

Routine SceneLoader::Loading(int buildIndex) {
    if (Text* t = tipText.get()) t->text = tips.GetRandomString();
    // With an empty list the panel keeps the sprite it has.
    if (Image* bg = panelBG.get(); bg && !loadingBGs.empty()) bg->sprite = TQHelper::GetRandomItemToList(loadingBGs);
    if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);

    co_await WaitForSecondsRealtime{0.5f};
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(buildIndex);
    // Polled by frames: g++ 12 destroys a WaitUntil temporary twice when its condition owns heap memory.
    while (!op->isDone) co_await NextFrame{};
    co_await WaitForSecondsRealtime{0.5f};
    loading_ = false;
}

void SceneLoader::CloseLoadingPanel() {
    if (GameObject* panel = loadingPanel.get()) panel->SetActive(false);
}
