/*
 * Prepares a copy of the gate's car for the track and charges for the entry. Init makes the data
 * object that outlives the scene, SelectMap checks and takes the money, and Entering loads the
 * scene after a delay. The flag isOpening is set on payment and blocks SelectMap and Back until
 * the next Init.
 */
#include "game/activities/top_speed_select_panel.h"

#include "game/activities/top_speed_pist_entryer.h"
#include "game/activities/top_speed_scene_data.h"
#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/data_container.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "game/frame/scene_loader.h"
#include "game/frame/tq_helper.h"
#include "game/frame/tq_scenes.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/scene_manager.h"
#include "platform/widgets/text.h"

void TopSpeedSelectPanel::Init(const std::any& argument) {
    // The pointer form of any_cast returns null on a mismatch instead of throwing; the argument
    // must hold exactly a TopSpeedPistEntryer*.
    if (TopSpeedPistEntryer* const* gate = std::any_cast<TopSpeedPistEntryer*>(&argument)) {
        Init(*gate);
        return;
    }
    Log::Warning("TopSpeedSelectPanel: opened without a gate");
    Close();
}

void TopSpeedSelectPanel::Init(TopSpeedPistEntryer* gate) {
    Car* car = gate ? gate->rangeCar.get() : nullptr;
    if (!car) {
        Close();
        return;
    }
    // An earlier opening may have left its object behind; removing it leaves one for the track to
    // find.
    if (TopSpeedSceneData* old = data.get()) Destroy(old->gameObject());
    entryPrice = DataContainer::Shipped().topSpeedConfig.entryPrice;
    if (Text* t = entryPriceText.get()) t->text = TQHelper::GetFormatWithDollar(entryPrice);
    TopSpeedSceneData* d = GameObject::Create(TopSpeedSceneData::kObjectName)->AddComponent<TopSpeedSceneData>();
    // Must come before the copy, which takes carData as it stands at that moment.
    car->SyncFuelToRecord();
    d->data = CarData::CreateCopyData(car->carData);
    data = d;
    isOpening = false;
    if (GameObject* black = blackPanel.get()) black->SetActive(false);
    Open();
}

void TopSpeedSelectPanel::SelectMap(int id) {
    if (isOpening || !data) return;
    if (id != 0 && id != 1) return;
    if (!CashManager::CheckCash(entryPrice)) return;
    isOpening = true;
    if (GameObject* black = blackPanel.get()) black->SetActive(true);
    // Paid before the save, so the saved game already includes the charge.
    CashManager::AddCash(-entryPrice);
    if (GameSaver* saver = EventManager::GameSaver.Invoke()) saver->SaveGame();
    StartCoroutine(Entering(static_cast<int>(id == 0 ? TQScenes::TopSpeed : TQScenes::TopSpeed2)));
}

Routine TopSpeedSelectPanel::Entering(int scene) {
    co_await WaitForSecondsRealtime{kEnterSeconds};
    if (SceneLoader* loader = SceneLoader::Instance)
        loader->LoadScene(scene);
    else
        SceneManager::LoadScene(scene);
}

void TopSpeedSelectPanel::Back() {
    if (isOpening) return;
    Close();
}

void TopSpeedSelectPanel::Close() { EventManager::UIEvents.ToGame.Invoke(); }
