/*
 * Runs the entry screen, where a timer, a button and a successful connection attempt all lead to
 * one scene change guarded by a shared flag. The connection attempt is a coroutine that sends the
 * request, waits, and then reads the result once. Its messages are member strings refilled on each
 * language change, so an attempt shows the language current at that moment.
 */
#include "game/frame/game_entryer.h"

#include "game/frame/scene_loader.h"
#include "game/frame/tq_scenes.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

void GameEntryer::Awake() {
    Log::Info("Game Version " + Application::version());
    Localize();
    languageListener_ = Localization::AddLanguageChangedListener([this] { Localize(); });
}

void GameEntryer::OnDestroy() {
    // The listener captures this, so it has to be withdrawn with the component; id 0 means none is
    // registered.
    if (languageListener_) Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

void GameEntryer::Localize() {
    connection_steam = Localization::Get("connection_steam");
    connection_steamFail = Localization::Get("connection_steamFail");
    connection_steamFailInfo = Localization::Get("connection_steamFailInfo");
}

void GameEntryer::Start() {
    sceneLoader = SceneLoader::Instance;
    StartCoroutine(Timer());
}

Routine GameEntryer::Timer() {
    co_await WaitForSeconds{nextSceneTime};
    NextScene();
}

void GameEntryer::Bttn_NextScene() { NextScene(); }

void GameEntryer::NextScene() {
    // The timer, the button and the connection may all arrive: the menu is loaded once.
    if (nextSceneRequested_) return;
    nextSceneRequested_ = true;
    if (Button* b = nextSceneBttn.get()) b->gameObject()->SetActive(false);
    SceneManager::LoadScene(static_cast<int>(TQScenes::MainMenu));
}

void GameEntryer::Bttn_ConnectSteam() {
    if (nextSceneRequested_) return;
    StartCoroutine(ConnectSteam());
}

Routine GameEntryer::ConnectSteam() {
    if (Text* t = infoText.get()) t->text = connection_steam;
    if (Text* t = logText.get()) t->text.clear();
    // Hidden during the attempt so that the button cannot start a second one; only the failure
    // path shows it again.
    if (Button* b = connectSteamBttn.get()) b->gameObject()->SetActive(false);
    if (userData.TryConnectSteam)
        userData.TryConnectSteam();
    else
        Log::Info("GameEntryer: no store user data yet; not connected");
    // The answer is read once after this pause, so a connection completed later than connectWait
    // is reported as failed.
    co_await WaitForSeconds{connectWait};
    if (IsConnected()) {
        NextScene();
        co_return;
    }
    if (Text* t = infoText.get()) t->text = connection_steamFail;
    if (Text* t = logText.get()) t->text = connection_steamFailInfo;
    if (Button* b = connectSteamBttn.get()) b->gameObject()->SetActive(true);
}

bool GameEntryer::IsConnected() const { return userData.isConnectSteam && userData.isConnectSteam(); }
