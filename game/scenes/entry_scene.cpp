/*
 * Builds the entry scene in code: first the objects that outlive the scene, then a canvas with two
 * text lines, two buttons and a version label, and last the wiring of those widgets into the
 * GameEntryer. After the build, control runs the other way: a click goes through a checked handle
 * into the entryer, and the entryer reaches the store through two callbacks. The localisation
 * table must be loaded before this runs, because the labels are fetched while the widgets are
 * made.
 */
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/services/store_client.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

#include "game/frame/game_entryer.h"
#include "game/frame/game_version_text.h"
#include "game/frame/scene_loader.h"
#include "game/frame/settings_manager.h"
#include "game/frame/tq_helper.h"
#include "game/mobile/phone_layer.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/scene_data.h"
#include "game/scenes/scene_widgets.h"
#include "game/store/tq_user_data.h"

namespace {

// The loading screen lives on the loader's own canvas, above every scene's.
void BuildSceneLoader() {
    const LoadingScreenData loading = LoadingScreenData::Shipped();
    GameObject* root = SceneWidgets::MakeCanvas("SceneLoader", 100);
    SceneLoader* loader = root->AddComponent<SceneLoader>();

    GameObject* panel = GameObject::Create("loadingPanel", &root->transform());
    Image* background = panel->AddComponent<Image>();
    background->anchorMin = glm::vec2(0);
    background->anchorMax = glm::vec2(1);
    background->sizeDelta = glm::vec2(0);
    background->color = Color::black();
    Text* tip = SceneWidgets::MakeText(&panel->transform(), "tipText", "", glm::vec2(0, -420), glm::vec2(1600, 80), 30);
    // The panel starts hidden; at canvas order 100 it would otherwise cover the entry scene's own
    // widgets.
    panel->SetActive(false);

    loader->loadingPanel = panel;
    loader->panelBG = background;
    loader->tipText = tip;
    loader->loadingBGs = loading.backgrounds;
    // Only the number of tips comes from the data: a tipCount of 5 makes five empty strings. The
    // count must not be negative, since the cast would turn -1 into a huge size.
    loader->tips.list = std::vector<std::string>(static_cast<std::size_t>(loading.tipCount));
}

// The entry scene's connection goes through the persistent store user data.
GameEntryer::StoreUserData StoreUserDataConnection() {
    GameEntryer::StoreUserData userData;
    // Both callbacks look the store object up on each call instead of capturing it, so they keep
    // no pointer to a copy that has removed itself. With no instance, connecting does nothing and
    // the query answers false.
    userData.TryConnectSteam = [] {
        if (TQUserData* store = TQUserData::Instance) store->TryConnectSteam();
    };
    userData.isConnectSteam = [] { return TQUserData::Instance && TQUserData::Instance->isConnectSteam; };
    return userData;
}

}  // namespace

void BuildEntryScene() {
    // The objects kept for the whole run; built again when the scene comes back, the copies
    // remove themselves.
    GameObject::Create("Settings Manager")->AddComponent<SettingsManager>();
    GameObject::Create("TQUserData")->AddComponent<TQUserData>();
    BuildSceneLoader();
    BuildPhoneServices();

    GameObject* canvas = SceneWidgets::MakeCanvas("EntryCanvas");
    Transform* top = &canvas->transform();
    Text* infoText = SceneWidgets::MakeText(top, "infoText", Localization::Get("entry_info"), glm::vec2(0, 120),
                                            glm::vec2(1400, 80), 34);
    Text* logText = SceneWidgets::MakeText(top, "logText", "", glm::vec2(0, 50), glm::vec2(1400, 60), 26);

    GameEntryer* entryer = GameObject::Create("GameEntryer")->AddComponent<GameEntryer>();
    // The two click handlers copy this Ref and test it, so a click that comes after the entryer is
    // gone does nothing.
    const Ref<GameEntryer> handler(entryer);
    Button* connect = SceneWidgets::MakeButton(top, "connectSteamBttn", Localization::Get("entry_connectBttn"),
                                               glm::vec2(0, -60), glm::vec2(420, 70), [handler] {
                                                   if (handler) handler->Bttn_ConnectSteam();
                                               });
    Button* next = SceneWidgets::MakeButton(top, "nextSceneBttn", Localization::Get("entry_nextSceneBttn"),
                                            glm::vec2(0, -150), glm::vec2(420, 70), [handler] {
                                                if (handler) handler->Bttn_NextScene();
                                            });
    Text* version = SceneWidgets::MakeText(top, "versionText", "", glm::vec2(860, -510), glm::vec2(200, 40), 22);
    version->gameObject()->AddComponent<GameVersionText>();

    // These fields are filled after AddComponent has returned, so code that runs inside that call
    // still finds them unset.
    entryer->infoText = infoText;
    entryer->logText = logText;
    entryer->connectSteamBttn = connect;
    entryer->nextSceneBttn = next;
    entryer->userData = StoreUserDataConnection();
}
