/*
 * Shows a prepared race and, on Race, takes the stake and leaves for the race scene. Init fills
 * the widgets from the racer's raceData, Race checks the stake again and starts Entering, and
 * Entering pays, saves, waits and loads. The flag isSetuping is the lock between them: once it is
 * set, Race and Back do nothing and Close no longer tells the racer to leave the area.
 */
#include "game/activities/drag_race_select_panel.h"

#include "game/activities/drag_race_scene_data.h"
#include "game/activities/drag_race_street_racer_controller.h"
#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "game/frame/scene_loader.h"
#include "game/frame/tq_helper.h"
#include "game/trading/car_information_panel.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/scene_manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

void DragRaceSelectPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null instead of throwing when the argument holds another
    // type.
    if (DragRaceStreetRacerController* const* racer = std::any_cast<DragRaceStreetRacerController*>(&argument)) {
        Init(*racer);
        return;
    }
    Log::Warning("DragRaceSelectPanel: opened without a racer");
    Close();
}

void DragRaceSelectPanel::Init(DragRaceStreetRacerController* racer) {
    // Set before the check below, so that Close can still call ExitArea on a racer without race
    // data.
    area = racer;
    DragRaceSceneData* data = racer ? racer->raceData.get() : nullptr;
    if (!data) {
        Log::Warning("DragRaceSelectPanel: the racer has no race prepared; the panel does not open");
        Close();
        return;
    }
    isSetuping = false;
    // Undoes the dimming and locking that Race applied when the panel was last used.
    if (CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 1;
        group->interactable = true;
    }
    if (CarInformationPanel* info = myCarInfo.get()) info->InitAuction(data->myData);
    if (CarInformationPanel* info = aiCarInfo.get()) info->InitAuction(data->aiData);
    if (Text* t = betText.get())
        t->text = data->betIsCar ? Localization::Get("ui_dragRace_betIsCar") : TQHelper::GetFormatWithDollar(data->bet);
    if (Text* t = mapText.get()) t->text = racer->dragRaceScene.sceneName;
    if (Image* icon = mapIcon.get()) icon->sprite = racer->dragRaceScene.sceneIcon;
    // A car stake needs no cash, so the button is blocked only for a money bet the player cannot
    // cover.
    if (Button* b = raceBttn.get()) b->interactable = data->betIsCar || CashManager::CheckCash(data->bet);
    Open();
}

void DragRaceSelectPanel::Race() {
    if (isSetuping) return;
    DragRaceStreetRacerController* racer = area.get();
    DragRaceSceneData* data = racer ? racer->raceData.get() : nullptr;
    if (!data) return;
    if (!data->betIsCar && !CashManager::CheckCash(data->bet)) return;
    // Set before the routine starts, so a second press cannot take the stake twice.
    isSetuping = true;
    if (CanvasGroup* group = canvasGroup.get()) {
        group->interactable = false;
        group->alpha = kEnteringAlpha;
    }
    StartCoroutine(Entering());
}

Routine DragRaceSelectPanel::Entering() {
    DragRaceStreetRacerController* racer = area.get();
    DragRaceSceneData* data = racer ? racer->raceData.get() : nullptr;
    if (!data) co_return;
    if (data->betIsCar) {
        if (Office* office = EventManager::OfficeEvents.Office.Invoke()) office->RemoveCarForDragRace(racer->rangePlayerCar.get());
    } else {
        CashManager::AddCash(-data->bet);
    }
    // Saved after the stake is taken, so loading this save does not give it back.
    if (GameSaver* saver = EventManager::GameSaver.Invoke()) saver->SaveGame();
    // Read before the wait, so the race data is not needed once the routine resumes.
    const int scene = static_cast<int>(data->scene);
    co_await WaitForSecondsRealtime{kEnterSeconds};
    if (SceneLoader* loader = SceneLoader::Instance)
        loader->LoadScene(scene);
    else
        SceneManager::LoadScene(scene);
}

void DragRaceSelectPanel::Back() {
    if (isSetuping) return;
    Close();
}

void DragRaceSelectPanel::Close() {
    EventManager::UIEvents.ToGame.Invoke();
    // While entering, the racer is not told to leave, as that would drop the race being started.
    if (isSetuping) return;
    if (DragRaceStreetRacerController* racer = area.get()) racer->ExitArea();
}
