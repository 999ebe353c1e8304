/*
 * Turns the shipped tutorial design into scene objects and joins them to a TutorialManager.
 * BuildTownTutorial reads the design, takes over the steps whose ids are known, has the helpers
 * build the trash, the walls, the step panel and the wake-up overlay, and then looks up the rest
 * of the town by name or type. The lookups happen once, so the objects they name have to exist
 * before the call. The tutorial's own pieces start inactive and wait to be switched on through the
 * pointers handed to the office and the manager. With an unusable file the manager is still
 * created, only without steps, trash or walls.
 */
#include "game/scenes/town_tutorial.h"

#include <optional>

#include "game/business/big_trash.h"
#include "game/business/office.h"
#include "game/business/trash_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/player/tutorial_panel.h"
#include "game/player/waypoint_manager.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/town_layout.h"
#include "game/trading/customer_manager.h"
#include "game/trading/tablet_post_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"

namespace {

constexpr glm::vec2 kFullScreen{1920, 1080};

// Finds a waypoint's object by name. A missing one is logged and returned as null, so one absent
// point costs its waypoint and not the whole tutorial.
GameObject* PointObject(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    if (!go) Log::Warning("Town: no " + name + " point; the tutorial's waypoint to it is left out");
    return go;
}

// The office's trash of the first day: piles cleared in one go, under one parent whose child
// count is the step's total. Hidden until a new game's tutorial shows it.
GameObject* BuildRestoreObjs(const TutorialDesign& design) {
    GameObject* root = GameObject::Create("restoreObjs");
    int n = 0;
    for (const TutorialDesign::Box& pile : design.trash) {
        GameObject* go = GameObject::Create("TutorialTrash_" + std::to_string(n++), &root->transform());
        go->transform().setPosition(pile.centre);
        // The size goes on a child made only for the look, and the pile itself keeps scale 1.
        // Scaling the pile would apply the size twice to the collider below: a pile 2 wide would
        // get a collider 4 wide.
        GameObject* look = GameObject::Create("Look", &go->transform());
        look->transform().setLocalScale(pile.size);
        Renderer* r = look->AddComponent<Renderer>();
        r->shape = Renderer::Shape::Box;
        r->material().setColor(Color(0.33f, 0.27f, 0.18f));
        go->AddComponent<BoxCollider>()->size = pile.size;
        BigTrash* trash = go->AddComponent<BigTrash>();
        AudioSource* sound = go->AddComponent<AudioSource>();
        sound->clip = "trash_pick";
        // Otherwise the pick-up sound would play as soon as the piles are shown, not when one is
        // cleared.
        sound->playOnAwake = false;
        trash->clip = sound;
    }
    root->SetActive(false);
    return root;
}

// Walls have a collider and no renderer, which makes them invisible. Unlike the piles they carry
// their size in the object's scale, and the collider keeps its default size. They share one root,
// so a single switch turns them on or off together.
GameObject* BuildWalls(const TutorialDesign& design) {
    GameObject* root = GameObject::Create("tutColliders");
    int n = 0;
    for (const TutorialDesign::Box& wall : design.walls) {
        GameObject* go = GameObject::Create("TutorialWall_" + std::to_string(n++), &root->transform());
        go->transform().setPosition(wall.centre);
        go->transform().setLocalScale(wall.size);
        go->AddComponent<BoxCollider>();
    }
    root->SetActive(false);
    return root;
}

// What BuildStepPanel hands back for the manager. Without a head-up display the four pointers stay
// null and are passed on that way.
struct PanelParts {
    GameObject* panel = nullptr;
    Text* title = nullptr;
    Text* text = nullptr;
    VerticalLayoutGroup* layout = nullptr;
};

// The step's title and text at the top left of the head-up display, beside the first hint pages
// (their own object under the same root, so they come up with the first step and go for good
// once clicked through).
PanelParts BuildStepPanel(const TutorialDesign& design) {
    PanelParts parts;
    GameObject* hud = UIQuery::Find("GameCanvas/GamePanel");
    if (!hud) {
        Log::Warning("Town: no head-up display; the tutorial shows no step panel");
        return parts;
    }
    parts.panel = SceneWidgets::MakePanel(&hud->transform(), "tutorialPanel", glm::vec2(0), kFullScreen);
    // The panel is 480 wide with a padding of 16 on either side, which leaves the 448 of the two
    // texts. In height, 44 + 6 + 140 and the padding of 24 come to 214 of the 220. At x = -700 its
    // left edge is at -940, 20 from the edge of a 1920 wide screen.
    GameObject* step = SceneWidgets::MakePanel(&parts.panel->transform(), "stepPanel", glm::vec2(-700, -20), glm::vec2(480, 220));
    Image* back = step->AddComponent<Image>();
    back->color = Color(0.05f, 0.08f, 0.12f, 0.75f);
    // The backing and the texts are no raycast targets, so the step panel doesn't take the pointer
    // from what lies under it.
    back->raycastTarget = false;
    parts.layout = step->AddComponent<VerticalLayoutGroup>();
    parts.layout->padding = {16, 16, 12, 12};
    parts.layout->spacing = 6;
    Transform* t = &step->transform();
    parts.title = SceneWidgets::MakeText(t, "tutorialTitleText", "", glm::vec2(0), glm::vec2(448, 44), 30);
    parts.text = SceneWidgets::MakeText(t, "tutorialText", "", glm::vec2(0), glm::vec2(448, 140), 24);
    parts.title->raycastTarget = false;
    parts.text->raycastTarget = false;

    // A design without hint pages gets no hints object at all, and the step panel works alone.
    if (!design.hintPages.empty()) {
        GameObject* hints = SceneWidgets::MakePanel(&parts.panel->transform(), "tutorialHints", glm::vec2(0, -200),
                                                    glm::vec2(900, 300));
        Image* hintBack = hints->AddComponent<Image>();
        hintBack->color = Color(0.05f, 0.08f, 0.12f, 0.85f);
        // The backing starts disabled and the pages inactive, so showing the parent panel alone
        // brings up none of them; the TutorialPanel holds both.
        hintBack->setEnabled(false);
        TutorialPanel* pages = hints->AddComponent<TutorialPanel>();
        pages->key = design.hintKey;
        pages->image = hintBack;
        int n = 0;
        // The pages are shown from this list, so their order in the file is their order in the
        // panel's list.
        for (const std::string& key : design.hintPages) {
            Text* page = SceneWidgets::MakeText(&hints->transform(), "hintPage" + std::to_string(n++), Localization::Get(key),
                                                glm::vec2(0), glm::vec2(860, 260), 28);
            page->gameObject()->SetActive(false);
            pages->panels.push_back(page->gameObject());
        }
    }
    parts.panel->SetActive(false);
    return parts;
}

// The first seconds of the new game: the player still lies in the container.
GameObject* BuildWakeUp() {
    GameObject* canvas = UIQuery::Find("GameCanvas");
    // With no canvas there is no overlay, and the manager gets null.
    if (!canvas) return nullptr;
    GameObject* overlay = SceneWidgets::MakePanel(&canvas->transform(), "tutorialWakeUp", glm::vec2(0), kFullScreen);
    Image* dark = overlay->AddComponent<Image>();
    dark->color = Color(0, 0, 0, 0.85f);
    SceneWidgets::MakeText(&overlay->transform(), "wakeUpText", Localization::Get("tut_wakeUp"), glm::vec2(0),
                           glm::vec2(1200, 80), 36);
    overlay->SetActive(false);
    return overlay;
}

}  // namespace

TutorialDesign TutorialDesign::LoadShipped() {
    TutorialDesign design;
    const auto file = Application::contentPath() / "town" / "tutorial.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    std::string error = "cannot read the file";
    // The parser runs only when the file could be read. The message set above therefore covers an
    // unreadable file, and the parser puts its own reason there for a broken one.
    if (!text || !FromJsonText(*text, design, &error)) {
        Log::Error("Town: " + file.string() + " is not usable (" + error + "); a new game has no tutorial");
        // A new object and not `design`, which a failed parse may have filled in part.
        return TutorialDesign{};
    }
    return design;
}

// Builds the pieces and fills the manager's references. The layout isn't used; the points are
// found by object name. Office and manager must outlive what is stored here, as the manager keeps
// a pointer to the office.
TutorialManager* BuildTownTutorial(const TownLayout&, Office& office) {
    const TutorialDesign design = TutorialDesign::LoadShipped();
    GameObject* root = GameObject::Create("TutorialManager");
    TutorialManager* tutorial = root->AddComponent<TutorialManager>();
    for (const TutorialDesign::Step& step : design.steps) {
        const TutorialManager::TutorialID id = TutorialIDFromName(step.id);
        // An id that names no step is logged and skipped, and the remaining steps keep the file's
        // order. A design with steps A, X, B, where X is unknown, gives A, B.
        if (id == TutorialManager::TutorialID::None) {
            Log::Error("Town: the tutorial step '" + step.id + "' is no step; it is left out");
            continue;
        }
        TutorialManager::TutorialItem item;
        item.id = id;
        item.totalCount = step.totalCount;
        item.showCount = step.showCount;
        tutorial->tutorials.push_back(item);
    }

    office.restoreObjs = BuildRestoreObjs(design);
    tutorial->tutColliders = BuildWalls(design);
    tutorial->office = &office;
    const PanelParts panel = BuildStepPanel(design);
    tutorial->tutorialPanel = panel.panel;
    tutorial->tutorialTitleText = panel.title;
    tutorial->tutorialText = panel.text;
    tutorial->verticalLayoutGroup = panel.layout;
    tutorial->tutorialWakeUp = BuildWakeUp();

    tutorial->bedPos = PointObject(design.bedPoint);
    tutorial->officePos = PointObject(design.dealershipPoint);
    tutorial->busStationPos = PointObject(design.busStationPoint);
    // These searches include inactive objects, so a panel or manager that is switched off at this
    // moment is still found.
    tutorial->wayPointManager = FindObjectOfType<WaypointManager>(/*includeInactive=*/true);
    tutorial->customerManager = FindObjectOfType<CustomerManager>(/*includeInactive=*/true);
    tutorial->tabletPanel = FindObjectOfType<Tablet_PostPanel>(/*includeInactive=*/true);

    // Door and desk are optional: without the object the manager's field keeps its default.
    if (GameObject* door = GameObject::Find("OfficeDoor")) tutorial->doorCollider = door->GetComponent<BoxCollider>();
    if (GameObject* desk = GameObject::Find("Computer")) tutorial->computer = desk->GetComponent<BoxCollider>();
    // The path consists of the names given in BuildCarSellPanel, so renaming the panel or the
    // button there breaks this lookup.
    tutorial->dontSellButton = UIQuery::Find("GameCanvas/CarSellPanel/mainPanel/Click_DontSell");
    tutorial->blackMarketMan = GameObject::Find("BlackMarketMan");

    // The clean office's analytics event is the tutorial's to send.
    if (TrashManager* trash = FindObjectOfType<TrashManager>(/*includeInactive=*/true)) trash->hasTutorial = true;

    AudioSource* sound = root->AddComponent<AudioSource>();
    sound->clip = "ui_click";
    sound->playOnAwake = false;
    tutorial->source = sound;
    return tutorial;
}
