#pragma once
// The entry scene: shows the version, offers the desktop store connection and opens the main
// menu after 13 seconds, on the next-scene button, or half a second after a connection succeeds,
// whichever comes first. The main menu is loaded once.

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

class SceneLoader;

// What the entry scene asks of the store user data (the persistent store object). Until that
// object exists the scene builder connects these to the store client; unset, the connection
// fails with a log line.
struct GameEntryer_StoreUserData {
    std::function<void()> TryConnectSteam;
    std::function<bool()> isConnectSteam;
};

class GameEntryer : public Component {
public:
    using StoreUserData = GameEntryer_StoreUserData;

    Ref<Text> infoText;
    Ref<Text> logText;
    Ref<Button> connectSteamBttn;
    Ref<Button> nextSceneBttn;
    StoreUserData userData;
    Ref<SceneLoader> sceneLoader;
    std::string connection_steam;
    std::string connection_steamFail;
    std::string connection_steamFailInfo;

    float nextSceneTime = 13;  // seconds
    float connectWait = 0.5f;  // seconds between the request and the look at its answer

    void Bttn_ConnectSteam();
    void Bttn_NextScene();

    bool nextSceneRequested() const { return nextSceneRequested_; }

    // Reads the three connection texts in the current language.
    void Localize();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Timer();
    Routine ConnectSteam();
    void NextScene();
    bool IsConnected() const;

    bool nextSceneRequested_ = false;
    // The saved language is applied after this scene wakes: the texts follow every change.
    Localization::ListenerId languageListener_ = 0;
};
