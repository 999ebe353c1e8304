/*
 * Builds the leaderboard screen for the main menu, with the ranking board on the right and the
 * player's profile on the left. Each side has a component that receives the widgets it is to fill;
 * the texts for names, points and statistics are created empty. The screen hangs under the canvas
 * and starts hidden, while the button that opens it sits on the start panel. Opening and closing
 * only switch the root object, so the rows and texts are built once and reused.
 */
#include "game/scenes/main_menu_store.h"

#include <string>

#include "game/scenes/scene_widgets.h"
#include "game/store/leaderboard_displayer.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

constexpr int kRows = 10;

std::string L(const std::string& key) { return Localization::Get(key); }

// Makes one row for both the ranking list and the player's own place. The offsets count from the
// row's centre, and the row reaches from -450 to 450: index -440 to -320, avatar -310 to -270,
// name -250 to 70, class 80 to 260, points 280 to 440. Widening one column means moving its
// neighbours.
LeaderBoardSlot* MakeSlot(Transform* parent, const std::string& name, glm::vec2 position) {
    GameObject* row = SceneWidgets::MakePanel(parent, name, position, glm::vec2(900, 52));
    Image* back = row->AddComponent<Image>();
    back->color = Color(1, 1, 1, 0.06f);
    back->raycastTarget = false;
    LeaderBoardSlot* slot = row->AddComponent<LeaderBoardSlot>();
    Transform* t = &row->transform();
    slot->indexText = SceneWidgets::MakeText(t, "indexText", "", glm::vec2(-380, 0), glm::vec2(120, 48), 24);
    Image* avatar = GameObject::Create("avatarBar", t)->AddComponent<Image>();
    avatar->anchoredPosition = glm::vec2(-290, 0);
    avatar->sizeDelta = glm::vec2(40, 40);
    avatar->raycastTarget = false;
    slot->avatarBar = avatar;
    slot->playerNameText = SceneWidgets::MakeText(t, "playerNameText", "", glm::vec2(-90, 0), glm::vec2(320, 48), 24);
    slot->classText = SceneWidgets::MakeText(t, "classText", "", glm::vec2(170, 0), glm::vec2(180, 48), 24);
    slot->pointText = SceneWidgets::MakeText(t, "pointText", "", glm::vec2(360, 0), glm::vec2(160, 48), 24);
    // A row starts hidden, so that a board with fewer entries than rows does not show empty bars.
    row->SetActive(false);
    return slot;
}

}  // namespace

// Takes two parents because the screen must not be a child of the start panel: it would then
// vanish whenever that panel is hidden. The value buttonY places the opening button in the
// caller's column.
void BuildLeaderboardScreen(Transform* canvas, Transform* startPanel, float buttonY) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "LeaderboardPanel", glm::vec2(0), glm::vec2(1700, 960));
    Image* back = root->AddComponent<Image>();
    back->color = Color(0.06f, 0.07f, 0.09f, 0.96f);
    Transform* t = &root->transform();
    SceneWidgets::MakeText(t, "leaderboardTitle", L("ui_leaderboard_title"), glm::vec2(250, 430), glm::vec2(900, 60), 38);

    // The board on the right.
    GameObject* board = SceneWidgets::MakePanel(t, "leaderboardBoard", glm::vec2(250, 0), glm::vec2(920, 800));
    TQ_LeaderboardDisplayer* displayer = board->AddComponent<TQ_LeaderboardDisplayer>();
    GameObject* rows = SceneWidgets::MakePanel(&board->transform(), "slotParent", glm::vec2(0, 60), glm::vec2(920, 600));
    // Rows are 52 high and 58 apart, which leaves a gap of 6. Row 0 is at 270 and row 9 at -252,
    // so the ten rows fit the parent's 600 units; an eleventh, at -310, would fall outside.
    for (int i = 0; i < kRows; ++i)
        displayer->slots.push_back(MakeSlot(&rows->transform(), "slot" + std::to_string(i), glm::vec2(0, 270 - 58 * i)));
    displayer->slotParent = rows;
    // Placed outside slotParent, so hiding the list does not hide the player's own row. In board
    // coordinates the last list row ends at -218 and this one begins at -274, so they do not
    // overlap.
    displayer->mySlot = MakeSlot(&board->transform(), "mySlot", glm::vec2(0, -300));
    const Ref<TQ_LeaderboardDisplayer> handle(displayer);
    displayer->refeshBttn = SceneWidgets::MakeButton(&board->transform(), "RefeshData", L("ui_leaderboard_refresh"),
                                                     glm::vec2(-230, -380), glm::vec2(300, 60), [handle] {
                                                         if (TQ_LeaderboardDisplayer* d = handle.get()) d->RefeshData();
                                                     })
                                ->gameObject();
    displayer->waitingData = SceneWidgets::MakeText(&board->transform(), "waitingData", L("ui_leaderboard_waiting"),
                                                    glm::vec2(0, 60), glm::vec2(700, 60), 28)
                                 ->gameObject();
    Text* error = SceneWidgets::MakeText(&board->transform(), "errorData", "", glm::vec2(0, 120), glm::vec2(800, 60), 28);
    // The same text is stored twice: as an object to show or hide, and as a Text to write the
    // message into.
    displayer->errorData = error->gameObject();
    displayer->errorText = error;

    // The player's profile on the left.
    GameObject* profile = SceneWidgets::MakePanel(t, "profilePanel", glm::vec2(-600, 60), glm::vec2(420, 700));
    // The component sits on the profile panel itself, and the picture and the three texts below
    // are its outputs.
    GetSteamProfile* steamProfile = profile->AddComponent<GetSteamProfile>();
    Transform* p = &profile->transform();
    SceneWidgets::MakeText(p, "profileTitle", L("ui_profile_title"), glm::vec2(0, 310), glm::vec2(400, 50), 32);
    Image* picture = GameObject::Create("profilePicture", p)->AddComponent<Image>();
    picture->anchoredPosition = glm::vec2(0, 200);
    picture->sizeDelta = glm::vec2(120, 120);
    picture->raycastTarget = false;
    steamProfile->picture = picture;
    steamProfile->nameText = SceneWidgets::MakeText(p, "steamNameText", "", glm::vec2(0, 110), glm::vec2(400, 50), 28);
    steamProfile->statsText = SceneWidgets::MakeText(p, "statsText", "", glm::vec2(0, -40), glm::vec2(400, 220), 22);
    steamProfile->achievementsText =
        SceneWidgets::MakeText(p, "achievementsText", "", glm::vec2(0, -250), glm::vec2(400, 160), 20);
    profile->AddComponent<FindUserPCData>();

    // Both the close and the open button use this Ref, and each checks it before switching the
    // screen.
    const Ref<GameObject> screen(root);
    SceneWidgets::MakeButton(t, "CloseLeaderboard", L("ui_leaderboard_close"), glm::vec2(-600, -420), glm::vec2(300, 60),
                             [screen] {
                                 if (GameObject* s = screen.get()) s->SetActive(false);
                             });
    // Hidden only after its contents are complete. The button made next is not part of this tree,
    // so it stays usable while the screen is closed.
    root->SetActive(false);

    SceneWidgets::MakeButton(startPanel, "OpenLeaderboard", L("menu_leaderboard"), glm::vec2(0, buttonY),
                             glm::vec2(420, 70), [screen] {
                                 if (GameObject* s = screen.get()) s->SetActive(true);
                             });
}
