#pragma once
// The main menu: continue the saved game or start a new one (asking first when a game exists),
// the store page, the players' chat group, the intro info page and the leaderboard rank.

#include <string>

#include "game/frame/game_data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

class MainMenu : public Component {
public:
    GameData data;  // read when the menu starts
    Ref<Button> loadGameBttn;
    Ref<GameObject> newGamePanel;
    Ref<GameObject> infoPanel;
    Ref<GameObject> startPanel;
    Ref<CanvasGroup> mainPanelCanvas;
    Ref<GameObject> nextCam;
    Ref<Text> rankText;
    // Addresses from <content>/services/links.json, opened in the player's browser (UrlOpener).
    std::string storeUrl;
    std::string discordUrl;

    void LoadGame();
    void NewGame();
    void YesNewGame();
    // The confirmation's back button: the main panel again, nothing wiped.
    void CancelNewGame();
    void Exit();
    void OpenStore();
    void OpenDiscord();
    void NextInfo();
    void OpenCamera();
    void UpdateRank(int n);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetMainPanelShown(bool shown);
    Tween fadeTween_;
    Tween rankTween_;
};
