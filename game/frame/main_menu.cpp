/*
 * Decides at start whether a saved game can be continued, then drives the menu's panels and the
 * way into the town. Continuing and starting anew both end in LoadGame, which passes no record
 * along; what differs is the save on disk, which YesNewGame overwrites first. The panel fade and
 * the rank counter run as tweens held in members, so that a later call or the menu's end can stop
 * them.
 */
#include "game/frame/main_menu.h"

#include <cmath>
#include <memory>

#include "game/frame/ad_seams.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_manager.h"
#include "game/frame/scene_loader.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_scenes.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/services/url_opener.h"
#include "platform/widgets/cursor.h"

void MainMenu::Start() {
    Time::setTimeScale(1);
    Cursor::visible = true;
    Cursor::lockState = Cursor::LockMode::None;
    data = SaveManager::LoadSteamCloud();
    // LoadSteamCloud returns a default GameData when it finds no usable save, so the test looks at
    // the record and not at whether a file exists.
    const bool canContinue = data.firstLogin != 0;
    if (Button* b = loadGameBttn.get()) {
        b->interactable = canContinue;
        if (CanvasGroup* group = b->GetComponent<CanvasGroup>()) group->alpha = canContinue ? 1.0f : 0.6f;
    }
    if (SceneLoader::Instance) SceneLoader::Instance->CloseLoadingPanel();
    TimeSeams::AnalyticsEvent("MainMenu");
    AdSeams::HideBannerAtMainMenu();
}

void MainMenu::OnDestroy() {
    // The tweens write through raw pointers to the panel and the text, so they are stopped with
    // the menu.
    fadeTween_.Kill();
    rankTween_.Kill();
}

void MainMenu::LoadGame() {
    if (SceneLoader* loader = SceneLoader::Instance) {
        loader->LoadScene(TQScenes::City);
    } else {
        Log::Warning("MainMenu: no scene loader; the town is loaded without the loading screen");
        SceneManager::LoadScene(static_cast<int>(TQScenes::City));
    }
}

void MainMenu::NewGame() {
    const Button* b = loadGameBttn.get();
    // Start made the button interactable when there was a game to continue, so here it tells
    // whether a question is needed. Without one the new game starts at once.
    if (b && b->IsInteractable()) {
        SetMainPanelShown(false);
        if (GameObject* panel = newGamePanel.get()) panel->SetActive(true);
        return;
    }
    YesNewGame();
}

void MainMenu::YesNewGame() {
    // A save that could not be wiped would come back as a continued game.
    const bool hadSave = Files::Exists(SaveManager::SavePath());
    if (!SaveManager::RemoveAllData()) {
        // Sorts out which message fits: an unwritable folder explains the failure by itself, so it
        // is tested before hadSave. In each case the town is not loaded.
        if (!SaveManager::DataFolderWritable())
            Log::Error("MainMenu: the data folder " + EventManager::GetGameSavePath() +
                       " cannot be written; the new game was not started");
        else if (hadSave)
            Log::Error("MainMenu: the old save could not be wiped; the new game was not started");
        else
            Log::Error("MainMenu: the new save could not be written; the new game was not started");
        return;
    }
    Log::Info("MainMenu: new game; the save and the stored preferences were wiped");
    LoadGame();
}

void MainMenu::CancelNewGame() {
    if (GameObject* panel = newGamePanel.get()) panel->SetActive(false);
    SetMainPanelShown(true);
}

void MainMenu::Exit() { Application::Quit(); }

void MainMenu::OpenStore() {
    Log::Info("MainMenu: open the store page");
    UrlOpener::Open(storeUrl);
}

void MainMenu::OpenDiscord() {
    Log::Info("MainMenu: open the players' chat group");
    UrlOpener::Open(discordUrl);
}

void MainMenu::NextInfo() {
    if (GameObject* panel = infoPanel.get()) panel->SetActive(false);
    if (GameObject* panel = startPanel.get()) panel->SetActive(true);
}

void MainMenu::OpenCamera() {
    if (CanvasGroup* group = mainPanelCanvas.get()) {
        // An older fade would go on writing the same alpha.
        fadeTween_.Kill();
        fadeTween_ = Tweens::To([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, 1.0f, 2.0f)
                         .SetTarget(group);
    }
    if (GameObject* cam = nextCam.get()) cam->SetActive(true);
}

void MainMenu::UpdateRank(int n) {
    Text* text = rankText.get();
    if (!text) return;
    rankTween_.Kill();
    // Shared by both lambdas, which outlive this call.
    auto value = std::make_shared<float>(0.0f);
    text->text = "#0";
    rankTween_ = Tweens::To([value] { return *value; },
                            [value, text](float v) {
                                *value = v;
                                // Rounded to the nearest whole rank: on the way to 42, a value of
                                // 17.6 shows "#18".
                                text->text = "#" + std::to_string(static_cast<int>(std::lround(v)));
                            },
                            static_cast<float>(n), 0.5f)
                     .SetTarget(text);
}

void MainMenu::SetMainPanelShown(bool shown) {
    CanvasGroup* group = mainPanelCanvas.get();
    if (!group) return;
    // A fade still running would overwrite the alpha set next.
    fadeTween_.Kill();
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}
