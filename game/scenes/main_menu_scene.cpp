/*
 * Builds the main menu: an information page, a start page with the game and link buttons, a
 * question before a new game, the leaderboard screen and the rank and version texts. One MainMenu
 * component handles the menu's own buttons, which reach it through a shared Ref and a pointer to
 * the handler. The panels are handed to that component at the end, so it can switch between them.
 * Only the information page is visible at first.
 */
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

#include "game/frame/game_version_text.h"
#include "game/frame/main_menu.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/main_menu_store.h"
#include "game/scenes/scene_data.h"
#include "game/scenes/scene_widgets.h"
#include "game/store/tq_user_data.h"

namespace {

// A button that calls one of the menu's handlers; named after the handler or the menu's field.
Button* MenuButton(Transform* parent, const std::string& name, const std::string& labelKey, glm::vec2 position,
                   const Ref<MainMenu>& menu, void (MainMenu::*handler)()) {
    // The lambda copies the Ref, as the parameter itself is a reference that ends with this call.
    // The handler is called only while the menu still exists.
    return SceneWidgets::MakeButton(parent, name, Localization::Get(labelKey), position, glm::vec2(420, 70),
                                    [menu, handler] {
                                        if (MainMenu* m = menu.get()) (m->*handler)();
                                    });
}

}  // namespace

void BuildMainMenuScene() {
    MainMenu* menu = GameObject::Create("MainMenu")->AddComponent<MainMenu>();
    const Ref<MainMenu> handler(menu);
    const StoreLinks links = StoreLinks::Shipped();
    menu->storeUrl = links.storePage;
    menu->discordUrl = links.chatInvite;

    GameObject* canvas = SceneWidgets::MakeCanvas("MenuCanvas");
    Transform* top = &canvas->transform();

    GameObject* main = SceneWidgets::MakePanel(top, "mainPanelCanvas", glm::vec2(0), glm::vec2(1920, 1080));
    // The group covers the information and start pages, which are children of this panel. The
    // new-game question, the leaderboard and the rank text hang directly under the canvas, so
    // fading or blocking the group leaves them alone.
    CanvasGroup* mainGroup = main->AddComponent<CanvasGroup>();

    // The information page comes first; its button leads on to the start page.
    GameObject* info = SceneWidgets::MakePanel(&main->transform(), "infoPanel", glm::vec2(0), glm::vec2(1200, 600));
    SceneWidgets::MakeText(&info->transform(), "infoPanelText", Localization::Get("menu_info"), glm::vec2(0, 100),
                           glm::vec2(1100, 200));
    MenuButton(&info->transform(), "NextInfo", "menu_nextInfo", glm::vec2(0, -200), handler, &MainMenu::NextInfo);

    GameObject* start =
        SceneWidgets::MakePanel(&main->transform(), "startPanel", glm::vec2(-560, 0), glm::vec2(480, 700));
    Transform* startT = &start->transform();
    Button* loadGame =
        MenuButton(startT, "loadGameBttn", "menu_continue", glm::vec2(0, 200), handler, &MainMenu::LoadGame);
    // A group on this button alone lets the menu dim or block Continue without touching the
    // buttons around it.
    loadGame->gameObject()->AddComponent<CanvasGroup>();
    MenuButton(startT, "NewGame", "menu_newGame", glm::vec2(0, 110), handler, &MainMenu::NewGame);
    MenuButton(startT, "OpenStore", "menu_store", glm::vec2(0, 20), handler, &MainMenu::OpenStore);
    MenuButton(startT, "OpenDiscord", "menu_discord", glm::vec2(0, -70), handler, &MainMenu::OpenDiscord);
    MenuButton(startT, "Exit", "menu_exit", glm::vec2(0, -160), handler, &MainMenu::Exit);
    // The buttons above go down in steps of 90, from 200 to -160, so -250 puts the leaderboard
    // button in the next place of the same column.
    BuildLeaderboardScreen(top, startT, -250);
    start->SetActive(false);

    GameObject* confirm = SceneWidgets::MakePanel(top, "newGamePanel", glm::vec2(0), glm::vec2(900, 400));
    SceneWidgets::MakeText(&confirm->transform(), "newGameQuestion", Localization::Get("menu_newGameQuestion"),
                           glm::vec2(0, 80), glm::vec2(860, 120));
    MenuButton(&confirm->transform(), "YesNewGame", "menu_yesNewGame", glm::vec2(-220, -100), handler,
               &MainMenu::YesNewGame);
    MenuButton(&confirm->transform(), "CancelNewGame", "menu_noNewGame", glm::vec2(220, -100), handler,
               &MainMenu::CancelNewGame);
    // Hidden until the question is asked; it stands beside the main panel, so it can appear over
    // the start page without depending on that page's state.
    confirm->SetActive(false);

    Text* rank = SceneWidgets::MakeText(top, "rankText", "", glm::vec2(800, 480), glm::vec2(240, 50), 30);
    SceneWidgets::MakeText(top, "versionText", "", glm::vec2(860, -510), glm::vec2(200, 40), 22)
        ->gameObject()
        ->AddComponent<GameVersionText>();

    // The camera the intro moves to; the window gives it a view once cameras exist.
    GameObject* nextCam = GameObject::Create("NextCam");
    // Inactive, so that it does not count as a live camera before the intro needs it.
    nextCam->SetActive(false);

    menu->loadGameBttn = loadGame;
    menu->newGamePanel = confirm;
    menu->infoPanel = info;
    menu->startPanel = start;
    menu->mainPanelCanvas = mainGroup;
    menu->nextCam = nextCam;
    menu->rankText = rank;
    // The rank is filled in at once only if the store object exists and is connected; otherwise
    // the text stays empty. This comes after the assignments above, so that UpdateRank finds
    // rankText already set.
    if (TQUserData* store = TQUserData::Instance; store && store->isConnectSteam)
        menu->UpdateRank(NameContainer::Shared().steamLeaderboardRank);
}
