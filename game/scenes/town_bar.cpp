/*
 * Builds the bar and the drinking, fainting and lock-picking parts around it from the layout's
 * named points and one BarData read at the start. BuildTownBar drives everything: it first makes
 * what does not need the room, then stops if a required point is missing, and otherwise puts the
 * room below one interior object owned by the venue. The helpers create shapes, attach the game
 * components and fill in their references, so most of the work is wiring. The card table has to
 * exist before its panel, because the two are linked to each other, and the panels need a
 * "GameCanvas" that is already in the scene.
 */
#include "game/scenes/town_bar.h"

#include <optional>

#include "game/activities/bar_back_room.h"
#include "game/activities/bar_barman.h"
#include "game/activities/bar_chair.h"
#include "game/activities/bar_table.h"
#include "game/activities/beer_hand.h"
#include "game/activities/billboard.h"
#include "game/activities/blackjack_card.h"
#include "game/activities/blackjack_game.h"
#include "game/activities/cameraman_fallow.h"
#include "game/activities/drunk_manager.h"
#include "game/activities/fainting_manager.h"
#include "game/activities/gambling_panel.h"
#include "game/activities/lockpick_controller.h"
#include "game/activities/mini_game1.h"
#include "game/activities/red_bar.h"
#include "game/frame/tq_helper.h"
#include "game/player/player_inventory.h"
#include "game/scenes/scene_audio.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/shipped_data.h"
#include "game/scenes/town_layout.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace {

using SceneParts::Child;
using SceneParts::Look;
AudioSource* Sound(Transform* parent, const std::string& name, const std::string& clip) {
    return SceneParts::Sound(parent, name, clip, false);
}

std::string L(const std::string& key) { return Localization::Get(key); }

// A part of furniture: a shape with a solid box the size of it.
GameObject* Solid(Transform* parent, const std::string& name, glm::vec3 local, glm::vec3 size, const Color& colour,
                  Renderer::Shape shape = Renderer::Shape::Box) {
    GameObject* go = Child(parent, name, local);
    Look(go, shape, size, colour);
    // A box is used for cylinders too, so a round stool or table top collides as a square block.
    go->AddComponent<BoxCollider>();
    return go;
}

// Makes a camera that starts inactive, so that creating it does not change the current view; the
// component that receives it holds it for later use. The position and the angles are relative to
// the parent.
GameObject* View(Transform* parent, const std::string& name, glm::vec3 local, glm::vec3 euler) {
    GameObject* cam = GameObject::Create(name, parent);
    cam->transform().setLocalPosition(local);
    cam->transform().setLocalRotation(Transform::FromEuler(euler));
    cam->AddComponent<Camera>()->depth = 5;
    cam->SetActive(false);
    return cam;
}

// A person as the bar shows one: a body and a head, seated height.
void RegisterPatrons(const std::vector<std::string>& names) {
    const Color colours[] = {Color(0.7f, 0.2f, 0.2f), Color(0.2f, 0.3f, 0.7f), Color(0.2f, 0.6f, 0.3f),
                             Color(0.6f, 0.5f, 0.2f)};
    int i = 0;
    for (const std::string& name : names) {
        // Empty names are skipped, and so are names that already have a template, which keeps an
        // earlier registration and makes a repeated name in the list harmless.
        if (name.empty() || Templates::Has(name)) continue;
        // The counter moves only for names that are really registered, and the colours repeat
        // after four: the fifth new patron gets the first colour again.
        const Color body = colours[i++ % 4];
        // The colour is captured by value because the template's function is kept and runs after
        // this loop has ended.
        Templates::Register(name, [body](GameObject& root) {
            Look(Child(&root.transform(), "Body", {0, 0.75f, 0}), Renderer::Shape::Capsule, {0.45f, 0.45f, 0.3f}, body);
            Look(Child(&root.transform(), "Head", {0, 1.3f, 0}), Renderer::Shape::Sphere, glm::vec3(0.24f),
                 Color(0.85f, 0.7f, 0.55f));
        });
    }
}

// Returns its argument so that an object can be hidden within the expression that stores it.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// ---- the card table and its panel -------------------------------------------------------------

BlackjackGame* BuildCardTable(const TownLayout::Point& at, Transform* interior) {
    GameObject* root = GameObject::Create("CardTable", interior);
    // Only the root takes the layout's place and turn. All the parts below use table coordinates,
    // so the dealer, the cards and the camera turn with the table.
    root->transform().SetPositionAndRotation(at.position, Transform::FromEuler(glm::vec3(0, at.rotationY, 0)));
    Transform* t = &root->transform();
    GameObject* top = Solid(t, "TableTop", {0, 0.8f, 0}, {1.8f, 0.06f, 1.1f}, Color(0.1f, 0.4f, 0.2f));
    Solid(t, "TableLeg", {0, 0.4f, 0}, {0.3f, 0.8f, 0.3f}, Color(0.3f, 0.2f, 0.1f));
    // The game sits on the table top and not on the root, since the top is the object that Solid
    // gave a collider.
    BlackjackGame* game = top->AddComponent<BlackjackGame>();
    // The dealer stands on the far side (+z of the table), the player sits on the near side.
    Look(Child(t, "Dealer", {0, 0.9f, 0.95f}), Renderer::Shape::Capsule, {0.5f, 0.9f, 0.35f}, Color(0.1f, 0.1f, 0.1f));
    Look(Child(t, "DealerHead", {0, 1.75f, 0.95f}), Renderer::Shape::Sphere, glm::vec3(0.25f), Color(0.85f, 0.7f, 0.55f));
    // The top is 0.06 thick around y = 0.8, so its surface is at 0.83 and the cards lie 0.005
    // above it. They hang on the unscaled root, because the top carries its own scale, which would
    // distort them.
    GameObject* cards = Child(t, "Cards", {0, 0.835f, 0});
    game->cardParent = &cards->transform();
    // The two rows start at the same x; the player's is on the -z side, where the stool is, and
    // the dealer's on the +z side.
    game->weCardPos = &Child(&cards->transform(), "weCardPos", {-0.15f, 0, -0.3f})->transform();
    game->curpierCardPos = &Child(&cards->transform(), "curpierCardPos", {-0.15f, 0, 0.25f})->transform();
    GameObject* deck = Child(&cards->transform(), "cardSPPos", {0.6f, 0.02f, 0.3f});
    Look(deck, Renderer::Shape::Box, {0.07f, 0.03f, 0.095f}, Color(0.6f, 0.1f, 0.1f));
    game->cardSPPos = &deck->transform();
    game->cardSound = Sound(t, "cardSound", "card_deal");
    // A stool where the player sits, hidden while the table is in use.
    game->closeObj = Solid(t, "PlayerStool", {0, 0.3f, -1.0f}, {0.4f, 0.6f, 0.4f}, Color(0.35f, 0.2f, 0.1f),
                           Renderer::Shape::Cylinder);
    game->gameCam = View(t, "TableCam", {0, 1.55f, -1.0f}, {48, 0, 0});
    // Each rank shows a coloured band, its width by rank, on a white card.
    Templates::Register("BlackjackCardTemplate", [](GameObject& card) {
        card.transform().setLocalScale(glm::vec3(1));
        Look(Child(&card.transform(), "Paper", {0, 0, 0}), Renderer::Shape::Box, {0.063f, 0.002f, 0.088f},
             Color(0.96f, 0.96f, 0.93f));
        // The component must be on the card before the loop, which adds one entry per rank to its
        // list.
        BlackjackCard* c = card.AddComponent<BlackjackCard>();
        // The ranks go in rising order, so the face of rank r is at index r - 1: rank 1 at 0 and
        // rank 13 at 12. The width is 0.004 per rank, which makes the widest band 0.052 and keeps
        // it inside the paper's 0.063.
        for (int rank = 1; rank <= 13; ++rank) {
            // The band is 0.001 thick around y = 0.0015, so its underside meets the top of the
            // paper at 0.001 and the two do not share a surface.
            GameObject* face = Child(&card.transform(), "Face" + std::to_string(rank), {0, 0.0015f, 0});
            const bool red = rank % 2 == 0;
            Look(face, Renderer::Shape::Box, {0.004f * static_cast<float>(rank), 0.001f, 0.06f},
                 red ? Color(0.8f, 0.1f, 0.1f) : Color(0.1f, 0.1f, 0.1f));
            // All the faces start hidden; a new card shows blank paper until one of them is
            // switched on.
            face->SetActive(false);
            c->cardbodysList.push_back({{Ref<GameObject>(face)}});
        }
    });
    // The card is referred to by its template name, which must stay the same as the one registered
    // above.
    game->cardPrefab = "BlackjackCardTemplate";
    return game;
}

Button* PanelButton(Transform* parent, const std::string& name, const std::string& label, glm::vec2 at,
                    std::function<void()> onClick) {
    return SceneWidgets::MakeButton(parent, name, label, at, {260, 64}, std::move(onClick));
}

// Builds the stake, play, result and exit views under one root and links them with the table's
// game. Of these views only startPanel is left active in itself, so switching on the root shows
// the stake view first.
void BuildGamblingPanel(Transform* canvas, BlackjackGame* table) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "GamblingPanel", {0, 0}, {1920, 1080});
    GamblingPanel* panel = root->AddComponent<GamblingPanel>();
    Transform* r = &root->transform();
    // The button and slider callbacks outlive this function, so they capture this handle and test
    // it before use; with an empty handle a click does nothing.
    Ref<GamblingPanel> handle = panel;
    panel->winText = L("cardGame_win");
    panel->lostText = L("cardGame_lost");
    panel->drawText = L("cardGame_draw");
    SceneWidgets::MakeText(r, "titleText", L("cardGame_title"), {0, 480}, {600, 60}, 40);
    PanelButton(r, "backButton", L("cardGame_back"), {-800, 480}, [handle] {
        if (handle) handle->Back();
    });

    GameObject* start = SceneWidgets::MakePanel(r, "startPanel", {0, -330}, {1000, 300});
    panel->startPanel = start;
    Transform* s = &start->transform();
    SceneWidgets::MakeText(s, "stakeLabel", L("cardGame_stake"), {-380, 90}, {200, 50});
    panel->currentBetText = SceneWidgets::MakeText(s, "currentBetText", "", {0, 90}, {400, 50}, 32);
    panel->maxBetText = SceneWidgets::MakeText(s, "maxBetText", "", {380, 90}, {240, 50});
    Slider* slider = GameObject::Create("betSlider", s)->AddComponent<Slider>();
    slider->anchoredPosition = {0, 20};
    slider->sizeDelta = {700, 40};
    slider->onValueChanged.AddListener([handle](float v) {
        if (handle) handle->OnSliderChanged(v);
    });
    // The listener is attached before the panel gets the slider, so changes of value already reach
    // OnSliderChanged from then on.
    panel->betSlider = slider;
    // The panel stores the button's object and not the Button, so the whole button can be shown or
    // hidden.
    panel->startButton = PanelButton(s, "startButton", L("cardGame_start"), {0, -80}, [handle] {
                             if (handle) handle->StartButton();
                         })->gameObject();
    // The message stands at (0, 20), the same place as the slider, so the two would overlap if
    // both were visible. It starts hidden.
    panel->nocashPanel =
        Hidden(SceneWidgets::MakeText(s, "nocashPanel", L("cardGame_noCash"), {0, 20}, {800, 50})->gameObject());

    GameObject* play = SceneWidgets::MakePanel(r, "inGamePanel", {0, 0}, {1920, 1080});
    panel->inGamePanel = play;
    Transform* p = &play->transform();
    SceneWidgets::MakeText(p, "dealerLabel", L("cardGame_dealer"), {-200, 380}, {300, 50});
    panel->curpierStatus = SceneWidgets::MakeText(p, "curpierStatus", "", {100, 380}, {300, 50}, 36);
    SceneWidgets::MakeText(p, "playerLabel", L("cardGame_you"), {-200, -250}, {300, 50});
    panel->weStatus = SceneWidgets::MakeText(p, "weStatus", "", {100, -250}, {300, 50}, 36);
    GameObject* buttons = SceneWidgets::MakePanel(p, "buttonPanels", {0, -360}, {700, 80});
    panel->buttonPanels = buttons;
    PanelButton(&buttons->transform(), "hitButton", L("cardGame_hit"), {-160, 0}, [handle] {
        if (handle) handle->HitButton();
    });
    PanelButton(&buttons->transform(), "standButton", L("cardGame_stand"), {160, 0}, [handle] {
        if (handle) handle->StandButton();
    });
    // Hit and stand are hidden apart from the play view: activating inGamePanel alone does not
    // bring them up.
    buttons->SetActive(false);

    // The result is a child of the play view, so it can be seen only while that view is active.
    // Its winPanel is left active and appears with it unless it is switched off separately.
    GameObject* end = SceneWidgets::MakePanel(p, "endGameStatus", {0, 80}, {800, 160});
    panel->endGameStatus = end;
    panel->endStatusText = SceneWidgets::MakeText(&end->transform(), "endStatusText", "", {0, 40}, {800, 60}, 44);
    GameObject* win = SceneWidgets::MakePanel(&end->transform(), "winPanel", {0, -40}, {600, 60});
    panel->winPanel = win;
    SceneWidgets::MakeText(&win->transform(), "wonLabel", L("cardGame_won"), {-150, 0}, {200, 50});
    panel->winBetText = SceneWidgets::MakeText(&win->transform(), "winBetText", "", {100, 0}, {300, 50}, 32);
    end->SetActive(false);
    play->SetActive(false);

    GameObject* exit = SceneWidgets::MakePanel(r, "exitPanel", {0, 0}, {900, 300});
    panel->exitPanel = exit;
    Transform* e = &exit->transform();
    Image* backing = exit->AddComponent<Image>();
    backing->color = Color(0.05f, 0.05f, 0.07f, 0.9f);
    SceneWidgets::MakeText(e, "exitQuestion", L("cardGame_exitQuestion"), {0, 60}, {860, 60});
    PanelButton(e, "exitYesButton", L("cardGame_yes"), {-160, -60}, [handle] {
        if (handle) handle->ConfirmExit();
    });
    PanelButton(e, "exitNoButton", L("cardGame_no"), {160, -60}, [handle] {
        if (handle) handle->CancelExit();
    });
    exit->SetActive(false);

    // The link goes both ways: the panel passes the player's choices to the game, and the game
    // needs the panel to show its state. Without a table the panel is still built, but has no
    // game.
    panel->game = table;
    if (table) table->panel = panel;
    // Comes after the last PanelButton call, when all six buttons are already below the root.
    AddClickSounds(root);
    root->SetActive(false);
}

// ---- the bar room -----------------------------------------------------------------------------

void BuildCounter(const TownLayout::Point& at, Transform* interior, const BarData& data) {
    GameObject* root = GameObject::Create("BarCounterArea", interior);
    root->transform().SetPositionAndRotation(at.position, Transform::FromEuler(glm::vec3(0, at.rotationY, 0)));
    Transform* t = &root->transform();
    GameObject* counter = Solid(t, "BarCounter", {0, 0.55f, 0.4f}, {6, 1.1f, 0.8f}, Color(0.35f, 0.18f, 0.08f));
    // The barman's component is on the counter, which has the collider; the figure behind it is
    // only a shape.
    counter->AddComponent<BarBarman>()->beerPrice = data.beerPrice;
    Look(Child(t, "Barman", {0, 0.9f, -0.6f}), Renderer::Shape::Capsule, {0.5f, 0.9f, 0.35f}, Color(0.9f, 0.9f, 0.9f));
    Look(Child(t, "BarmanHead", {0, 1.75f, -0.6f}), Renderer::Shape::Sphere, glm::vec3(0.25f), Color(0.85f, 0.7f, 0.55f));
    // The five bottles are 0.8 apart and centred on the counter: i = 0 gives x = -1.6, i = 2 gives
    // 0 and i = 4 gives 1.6.
    for (int i = 0; i < 5; ++i)
        Look(Child(t, "Bottle" + std::to_string(i), {-1.6f + 0.8f * static_cast<float>(i), 1.3f, -1.3f}),
             Renderer::Shape::Cylinder, {0.1f, 0.3f, 0.1f}, Color(0.2f, 0.5f, 0.25f));
}

std::vector<Ref<BarChair>> BuildChairs(Transform* interior, glm::vec3 counterAt) {
    std::vector<Ref<BarChair>> chairs;
    // Along the counter, leaving its middle free for the player buying a beer.
    const float xs[] = {-2.6f, -1.8f, 1.8f, 2.6f};
    int i = 0;
    for (float x : xs) {
        GameObject* seat = Solid(interior, "BarChair" + std::to_string(i), counterAt + glm::vec3(x, 0.35f, 1.3f),
                                 {0.45f, 0.7f, 0.45f}, Color(0.5f, 0.1f, 0.1f), Renderer::Shape::Cylinder);
        BarChair* chair = seat->AddComponent<BarChair>();
        // On the chair's parent, so that the seat's own scale does not squash the patron.
        GameObject* point = Child(interior, "sitPoint" + std::to_string(i), counterAt + glm::vec3(x, 0.05f, 1.3f), 180);
        chair->sitPoint = &point->transform();
        // The camera has the same half turn as sitPoint, so it looks the way a seated patron
        // faces, tilted by 10 degrees. It too hangs on the interior, away from the seat's scale.
        chair->cam = View(interior, "ChairCam" + std::to_string(i), counterAt + glm::vec3(x, 1.45f, 1.3f), {10, 180, 0});
        chairs.emplace_back(chair);
        ++i;
    }
    return chairs;
}

std::vector<Ref<BarTable>> BuildTables(Transform* interior, glm::vec3 centre) {
    std::vector<Ref<BarTable>> tables;
    const glm::vec3 spots[] = {{2.5f, 0, 3}, {5, 0, 0.5f}};
    int i = 0;
    for (glm::vec3 spot : spots) {
        GameObject* root = Child(interior, "BarTable" + std::to_string(i), centre + spot);
        Solid(&root->transform(), "Top", {0, 0.75f, 0}, {0.9f, 0.05f, 0.9f}, Color(0.4f, 0.25f, 0.12f),
              Renderer::Shape::Cylinder);
        Solid(&root->transform(), "Leg", {0, 0.37f, 0}, {0.12f, 0.74f, 0.12f}, Color(0.2f, 0.2f, 0.2f));
        // The component is on the unscaled root, not on the top, so the props added below keep
        // their own proportions.
        BarTable* table = root->AddComponent<BarTable>();
        const struct {
            const char* name;
            glm::vec3 scale;
            Color colour;
        } props[] = {{"Glasses", {0.2f, 0.15f, 0.1f}, Color(0.9f, 0.8f, 0.3f)},
                     {"Bottle", {0.08f, 0.3f, 0.08f}, Color(0.2f, 0.5f, 0.25f)},
                     {"Ashtray", {0.15f, 0.04f, 0.15f}, Color(0.3f, 0.3f, 0.32f)}};
        for (const auto& prop : props) {
            // The table top ends at y = 0.775, and each prop's base is put just above it at 0.78
            // by adding half of its height. The 0.3 tall bottle is therefore centred at 0.93. All
            // three props share the middle of the table and are left active here.
            GameObject* go = Child(&root->transform(), prop.name, {0, 0.78f + prop.scale.y / 2, 0});
            Look(go, Renderer::Shape::Cylinder, prop.scale, prop.colour);
            table->randomObjs.emplace_back(go);
        }
        tables.emplace_back(table);
        ++i;
    }
    return tables;
}

void BuildDance(const TownLayout& layout, Transform* interior, Transform* canvas, const BarData& data) {
    const TownLayout::Point* stageAt = layout.FindPoint("barStage");
    const TownLayout::Point* doorAt = layout.FindPoint("barBackRoomDoor");
    // Both points are checked before anything is created, so a layout with just one of them does
    // not leave half a stage behind.
    if (!stageAt || !doorAt) {
        Log::Warning("Town: no barStage or barBackRoomDoor point; the bar has no dance");
        return;
    }
    GameObject* stage = GameObject::Create("DanceStage", interior);
    stage->transform().SetPositionAndRotation(stageAt->position, Transform::FromEuler(glm::vec3(0, stageAt->rotationY, 0)));
    Transform* st = &stage->transform();
    Look(Child(st, "StageFloor", {0, 0.1f, 0}), Renderer::Shape::Box, {3, 0.2f, 2.4f}, Color(0.45f, 0.1f, 0.4f));
    // The stage floor is 0.2 thick and starts at y = 0, so its surface is at 0.2, the height used
    // for the dancer and for each dancePos.
    GameObject* dancer = Child(st, "Dancer", {0, 0.2f, 0});
    Look(Child(&dancer->transform(), "Body", {0, 0.85f, 0}), Renderer::Shape::Capsule, {0.4f, 0.8f, 0.3f},
         Color(0.9f, 0.3f, 0.6f));
    Look(Child(&dancer->transform(), "Head", {0, 1.6f, 0}), Renderer::Shape::Sphere, glm::vec3(0.22f),
         Color(0.85f, 0.7f, 0.55f));
    Animator* dance = dancer->AddComponent<Animator>();

    GameObject* door = GameObject::Create("BackRoomDoor", interior);
    // The layout gives the foot of the door; adding 1.1, half of the 2.2 height, makes it stand on
    // the floor.
    door->transform().SetPositionAndRotation(doorAt->position + glm::vec3(0, 1.1f, 0),
                                             Transform::FromEuler(glm::vec3(0, doorAt->rotationY, 0)));
    Look(door, Renderer::Shape::Box, {1.2f, 2.2f, 0.1f}, Color(0.25f, 0.1f, 0.1f));
    door->AddComponent<BoxCollider>();
    BarBackRoom* room = door->AddComponent<BarBackRoom>();
    room->interactID = IInteractable::InteractID::Back_Room;  // the door's prompt names the room
    // A value of at least 1 is needed because the loop below divides by it; a 0 or a negative
    // number in the file becomes 1.
    room->maxCombo = std::max(data.maxCombo, 1);
    room->womanAnim = dance;
    room->dancer = &dancer->transform();
    // Runs up to and including maxCombo, so there is one place more than the combo count and the
    // list can be indexed by level from 0. With maxCombo 4 the x values are -1, -0.5, 0, 0.5 and
    // 1, and odd levels are moved by 0.3 in z.
    for (int level = 0; level <= room->maxCombo; ++level) {
        const float x = -1.0f + 2.0f * static_cast<float>(level) / static_cast<float>(room->maxCombo);
        room->dancePos.emplace_back(&Child(st, "dancePos" + std::to_string(level), {x, 0.2f, 0.3f * (level % 2)})->transform());
    }
    room->cam = View(st, "DanceCam", {0, 1.6f, 3.2f}, {8, 180, 0});
    // A cameraman beside the stage keeps the dancer in frame.
    GameObject* cameraman = Child(st, "Cameraman", {1.9f, 0, 1.6f});
    Look(Child(&cameraman->transform(), "Body", {0, 0.9f, 0}), Renderer::Shape::Capsule, {0.45f, 0.9f, 0.3f},
         Color(0.25f, 0.25f, 0.3f));
    Look(Child(&cameraman->transform(), "Camera", {0, 1.6f, 0.35f}), Renderer::Shape::Box, {0.2f, 0.2f, 0.4f},
         Color(0.05f, 0.05f, 0.05f));
    // Follows the same transform that BarBackRoom holds as its dancer, so the cameraman stays with
    // her as she changes place.
    cameraman->AddComponent<CameramanFallow>()->target = &dancer->transform();

    GameObject* danceCanvas = SceneWidgets::MakePanel(canvas, "DanceCanvas", {0, 0}, {1920, 1080});
    Transform* dc = &danceCanvas->transform();
    Animator* cover = danceCanvas->AddComponent<Animator>();
    room->screenAnim = cover;
    SceneWidgets::MakeText(dc, "danceHint", L("bar_danceHint"), {0, -300}, {1000, 50});
    GameObject* gameRoot = SceneWidgets::MakePanel(dc, "MiniGame1", {0, -400}, {900, 120});
    MiniGame1* game = gameRoot->AddComponent<MiniGame1>();
    game->lineSpeed = data.lineSpeed;
    // Makes a plain coloured bar for the mini-game. Raycasts are off so that these images do not
    // catch the pointer.
    auto rect = [](Transform* parent, const char* name, glm::vec2 size, const Color& colour) {
        Image* image = GameObject::Create(name, parent)->AddComponent<Image>();
        image->sizeDelta = size;
        image->color = colour;
        image->raycastTarget = false;
        return image;
    };
    game->area = rect(&gameRoot->transform(), "area", {900, 100}, Color(0.1f, 0.1f, 0.12f, 0.85f));
    game->targetLine = rect(&gameRoot->transform(), "targetLine", {100, 100}, Color(0.2f, 0.8f, 0.3f, 0.9f));
    // At 120 high the player's line stands out by 10 above and below the 100 high area, which
    // keeps it visible over the target.
    game->myLine = rect(&gameRoot->transform(), "myLine", {12, 120}, Color(1, 1, 1, 1));
    room->miniGame = game;
    // Hidden by itself as well as through the canvas, so showing the canvas brings up the hint but
    // not the mini-game.
    gameRoot->SetActive(false);
    room->canvas = danceCanvas;
    danceCanvas->SetActive(false);
}

void BuildBillboard(const TownLayout& layout, const BarData& data) {
    const TownLayout::Point* at = layout.FindPoint("barBillboard");
    // The billboard is optional, so a layout without this point is not logged.
    if (!at) return;
    // Created without a parent, so hiding the bar's interior does not hide the board.
    GameObject* board = GameObject::Create("Billboard");
    board->transform().SetPositionAndRotation(at->position, Transform::FromEuler(glm::vec3(0, at->rotationY, 0)));
    Look(board, Renderer::Shape::Box, {6, 2.6f, 0.15f}, Color::white());
    Billboard* billboard = board->AddComponent<Billboard>();
    billboard->MinimumAdvertTime = data.advertMinSeconds;
    billboard->MaximumAdvertTime = data.advertMaxSeconds;
    for (const BarData::Advert& a : data.adverts)
        billboard->Adverts.push_back({a.advert, TQHelper::GetColorByHex(a.color)});
    GameObject* lamp = Child(&board->transform(), "BillboardLight", {0, 0, 2});
    Light* light = lamp->AddComponent<Light>();
    light->type = Light::Type::Point;
    light->range = 8;
    billboard->MainLight = light;
}

void BuildHeldItems(PlayerInventory* inventory, const BarData& data) {
    if (!inventory) return;
    // The hand display has a canvas of its own and so does not depend on "GameCanvas" being there.
    GameObject* canvas = SceneWidgets::MakeCanvas("BarHandCanvas", 4);
    GameObject* panel = SceneWidgets::MakePanel(&canvas->transform(), "beerPanel", {700, -420}, {320, 90});
    SceneWidgets::MakeText(&panel->transform(), "beerHint", L("bar_drinkHint"), {0, 25}, {320, 36}, 20);
    Image* fill = GameObject::Create("beerValueFill", &panel->transform())->AddComponent<Image>();
    fill->anchoredPosition = {0, -20};
    fill->sizeDelta = {280, 24};
    fill->color = Color(0.95f, 0.75f, 0.2f);
    fill->fillMethod = Image::FillMethod::Horizontal;
    panel->SetActive(false);

    // The slot may be empty; the beer is then left without its component, and the panel made above
    // stays hidden. The lock-pick below is treated in the same way and does not depend on the
    // beer.
    if (GameObject* beer = inventory->inventoryList[PlayerInventory::Beer].get()) {
        Look(Child(&beer->transform(), "Glass", {0, 0, 0}), Renderer::Shape::Cylinder, {0.08f, 0.15f, 0.08f},
             Color(0.95f, 0.75f, 0.2f, 0.8f));
        BeerHand* hand = beer->AddComponent<BeerHand>();
        // A zero or negative maximum in the file is raised to 0.1, while the default of 10 is
        // kept. The next line copies the corrected value, so the glass starts full and the two
        // must stay in this order.
        hand->beerMaxValue = std::max(data.beerMaxValue, 0.1f);
        hand->beerValue = hand->beerMaxValue;
        hand->faintingValue = data.faintingValue;
        hand->inventory = inventory;
        hand->beerValueFill = fill;
        hand->beerPanel = panel;
        hand->anim = beer->AddComponent<Animator>();
        hand->drinking = Sound(&beer->transform(), "drinking", "beer_drink");
        hand->burp = Sound(&beer->transform(), "burp", "beer_burp");
    }
    if (GameObject* pick = inventory->inventoryList[PlayerInventory::LockPick].get()) {
        LockpickController* lock = pick->AddComponent<LockpickController>();
        lock->LockpickHealth = data.lockpickHealth;
        // Limits the angle to 1 to 180: the default 25 is unchanged, 0 becomes 1 and 400 becomes
        // 180.
        lock->AngleValue = std::clamp(data.lockpickAngle, 1, 180);
        lock->foundRightTime = data.lockpickFoundRightTime;
        lock->inventory = inventory;
        lock->lockAnim = pick->AddComponent<Animator>();
        // The parts are nested: the rotater carries both the whole pick and its broken pieces, so
        // they share its turn, while lockPick adds a movement of its own.
        GameObject* rotater = Child(&pick->transform(), "lockPickRotater", {0, 0, 0});
        lock->lockPickRotater = &rotater->transform();
        GameObject* body = Child(&rotater->transform(), "lockPick", {0, 0, 0});
        lock->lockPick = &body->transform();
        // The body is 0.1 long and centred at 0.05, so one end lies on the lockPick's origin and
        // the pick swings about that end, not its middle.
        GameObject* shape = Child(&body->transform(), "lockPickBody", {0.05f, 0, 0});
        Look(shape, Renderer::Shape::Box, {0.1f, 0.005f, 0.005f}, Color(0.7f, 0.7f, 0.75f));
        lock->lockPickBody = &shape->transform();
        GameObject* pieces = Child(&rotater->transform(), "lockPickRagdoll", {0.03f, -0.02f, 0});
        Look(pieces, Renderer::Shape::Box, {0.04f, 0.005f, 0.005f}, Color(0.7f, 0.7f, 0.75f));
        // The pieces start hidden, as the pick is whole at first.
        pieces->SetActive(false);
        lock->lockPickRagdoll = pieces;
        // Comes last, once the parts and the inventory are set on the controller.
        LockpickController::LinkSeams(lock);
    }
}

}  // namespace

BarData BarData::Shipped() {
    BarData data = ReadShippedData<BarData>("Bar", "activities/bar.json");
    return data;
}

void BuildTownBar(const TownLayout& layout, PlayerInventory* inventory) {
    const BarData data = BarData::Shipped();
    GameObject* drunk = GameObject::Create("DrunkManager");
    drunk->AddComponent<DrunkManager>();

    FaintingManager* faint = GameObject::Create("FaintingManager")->AddComponent<FaintingManager>();
    // The number of points is open: each layout point with this prefix adds one, and with none the
    // list stays empty.
    for (const TownLayout::Point* p : layout.PointsStartingWith("faintPoint_")) {
        GameObject* spot = GameObject::Create(p->name + "_spot", &faint->transform());
        spot->transform().SetPositionAndRotation(p->position, Transform::FromEuler(glm::vec3(0, p->rotationY, 0)));
        faint->points.emplace_back(&spot->transform());
    }
    faint->faintCam = View(&faint->transform(), "FaintCam", {0, 0, 0}, {80, 0, 0});

    BuildHeldItems(inventory, data);

    const TownLayout::Point* counterAt = layout.FindPoint("barCounter");
    const TownLayout::Point* tableAt = layout.FindPoint("barCardTable");
    const TownLayout::Point* barAt = layout.FindPoint("bar");
    BuildBillboard(layout, data);
    // The drunkenness, fainting, held items and billboard are already built here, so they work in
    // a town whose bar cannot be built.
    if (!counterAt || !tableAt || !barAt) {
        Log::Warning("Town: no barCounter, barCardTable or bar point; the bar stays closed");
        return;
    }
    // The same list of names goes to barPeople below; registering first means each non-empty name
    // has a template by the time the venue holds it.
    RegisterPatrons(data.patrons);
    GameObject* venue = GameObject::Create("RedBar");
    venue->transform().setPosition(barAt->position);
    RedBar* bar = venue->AddComponent<RedBar>();
    bar->barPeople = data.patrons;
    bar->openDistance = data.openDistance;
    GameObject* interior = GameObject::Create("BarInterior", &venue->transform());
    // The room's parts are all created below this object, so the venue can show or hide them with
    // a single switch.
    bar->allBody = interior;
    Transform* in = &interior->transform();
    // Warm lamps under the roof: one over the counter, one over the card table and the stage.
    const glm::vec3 lamps[] = {counterAt->position - barAt->position + glm::vec3(0, 4, 2),
                               tableAt->position - barAt->position + glm::vec3(2, 4, 0)};
    for (const glm::vec3& at : lamps) {
        Light* light = Child(in, "BarLamp", at)->AddComponent<Light>();
        light->type = Light::Type::Point;
        light->range = 12;
        light->intensity = 2.5f;
        light->color = Color(1.0f, 0.85f, 0.65f);
    }

    BuildCounter(*counterAt, in, data);
    bar->chairs = BuildChairs(in, counterAt->position);
    bar->tables = BuildTables(in, tableAt->position);
    BlackjackGame* table = BuildCardTable(*tableAt, in);
    // The canvas is looked up by name, so the town's interface has to be built before the bar.
    // Without it the table and the rest of the room still stand, but the table's game gets no
    // panel, and the stage and back-room door are not built.
    GameObject* gameCanvas = GameObject::Find("GameCanvas");
    if (gameCanvas) {
        BuildGamblingPanel(&gameCanvas->transform(), table);
        BuildDance(layout, in, &gameCanvas->transform(), data);
    } else {
        Log::Warning("Town: no GameCanvas; the card game and the dance have no panels");
    }
}
