// The drag-race map: built from <content>/race/layout.json with the race's manager, its cameras,
// the starter, the start sound and the race screen.
#include <string>

#include "game/activities/drag_race_cameras.h"
#include "game/activities/drag_race_manager.h"
#include "game/activities/drag_race_manager_panel.h"
#include "game/activities/drag_race_shift_ui.h"
#include "game/activities/drag_race_text_parts.h"
#include "game/activities/drag_race_widgets.h"
#include "game/frame/game_mode.h"
#include "game/frame/tq_helper.h"
#include "game/player/car_cam.h"
#include "game/player/input_manager.h"
#include "game/scenes/car_driving_rig.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/race_layout.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/town_interface.h"
#include "game/ui/pause_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

// The size the race screen is laid out for. With offsets taken from the centre, x runs from -960
// to 960 and y from -540 to 540. The player's name at x -700, 440 wide, spans -920 to -480 and so
// stays on the canvas.
const glm::vec2 kFullScreen(1920, 1080);
std::string L(const std::string& key) { return Localization::Get(key); }

void BuildBox(const TownLayout::Box& box) {
    GameObject* go = GameObject::Create(box.name);
    go->transform().setPosition(box.position);
    go->transform().setEulerAngles(glm::vec3(0, box.rotationY, 0));
    go->transform().setLocalScale(box.size);
    Renderer* r = go->AddComponent<Renderer>();
    // The map may write a colour with or without a leading '#', and the helper is given the digits
    // without it: "#FF8800" is passed on as "FF8800". An empty colour is passed on unchanged,
    // since reading index 0 of an empty string gives the zero character.
    r->material().setColor(TQHelper::GetColorByHex(box.color[0] == '#' ? box.color.substr(1) : box.color));
    if (box.collider) go->AddComponent<BoxCollider>();
}

// Makes an object for a named map point. The object is created even when the map lacks the point,
// and then keeps its default pose, so callers can use the result without a null check. For
// required points the layout's own check has already ruled that case out.
GameObject* Point(const RaceLayout& layout, const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    if (const TownLayout::Point* p = layout.FindPoint(name))
        go->transform().SetPositionAndRotation(p->position, Transform::FromEuler(glm::vec3(0, p->rotationY, 0)));
    return go;
}

// A fixed view that looks at `target` and wins over the car cameras while shown.
GameObject* FixedCamera(const TownLayout::Point& p, Transform* parent, GameObject* target, int priority) {
    GameObject* go = GameObject::Create(p.name, parent);
    // The place is local to the parent. That lets one helper serve the intro cameras, whose parent
    // stays where it was created, and the finish cameras, whose parent is moved during the race
    // setup.
    go->transform().setLocalPosition(p.position);
    go->transform().setLocalRotation(Transform::FromEuler(glm::vec3(10, p.rotationY, 0)));
    VirtualCamera* cam = go->AddComponent<VirtualCamera>();
    cam->Priority = priority;
    cam->LookAt = target;
    // Cameras start switched off. With priorities of 20 and 30, one left active would compete with
    // the car cameras from the first frame.
    go->SetActive(false);
    return go;
}

template <class T>
T* Part(Transform* parent, const std::string& name, const std::string& text, glm::vec2 at, glm::vec2 size,
        float font = 28) {
    // Creates the text first and puts the part component on the same object, so hiding the part's
    // object hides its words as well. T needs a PartText member that accepts a Text pointer.
    Text* t = SceneWidgets::MakeText(parent, name, text, at, size, font);
    T* part = t->gameObject()->template AddComponent<T>();
    part->PartText = t;
    return part;
}

GameObject* SubPanel(Transform* parent, const std::string& name, glm::vec2 at, glm::vec2 size, bool backing) {
    GameObject* go = SceneWidgets::MakePanel(parent, name, at, size);
    if (backing) {
        Image* back = go->AddComponent<Image>();
        back->color = Color(0.05f, 0.05f, 0.08f, 0.8f);
        // The backing is decoration; with raycasts on, it could catch clicks meant for widgets
        // behind it.
        back->raycastTarget = false;
    }
    // Sub-panels begin hidden and are filled afterwards. Code that looks for something inside one
    // must therefore include inactive objects.
    go->SetActive(false);
    return go;
}

Slider* Bar(Transform* parent, const std::string& name, glm::vec2 at) {
    Slider* s = GameObject::Create(name, parent)->AddComponent<Slider>();
    s->anchoredPosition = at;
    s->sizeDelta = glm::vec2(700, 24);
    // The bar displays progress, so the player must not be able to drag it.
    s->interactable = false;
    return s;
}

// Builds the whole race screen and stores its pieces in the panel and its CanvasSettings. The
// loading, main and end panels are siblings under the root, so the end panel can be shown with the
// main one hidden. The start, prepare, return, pending and race panels are children of the main
// panel, and appear only while it and the root are active too.
DragRaceManagerPanel* BuildRacePanel(Transform* canvas) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "DragRaceManagerPanel", glm::vec2(0), kFullScreen);
    DragRaceManagerPanel* panel = root->AddComponent<DragRaceManagerPanel>();
    // The button handler made further down outlives this function, so it needs a handle that can
    // be tested later instead of a bare pointer.
    const Ref<DragRaceManagerPanel> handle(panel);
    // A reference, not a copy: the assignments below write straight into the panel's own settings.
    DragRace_CanvasSettings& c = panel->CanvasSettings;
    Transform* t = &root->transform();

    GameObject* loading = SubPanel(t, "LoadingPanel", glm::vec2(0), kFullScreen, true);
    SceneWidgets::MakeText(&loading->transform(), "loadingText", L("ui_dragRace_loading"), glm::vec2(0), glm::vec2(800, 80), 40);
    panel->LoadingPanel = loading;

    GameObject* main = SubPanel(t, "MainPanel", glm::vec2(0), kFullScreen, false);
    panel->MainPanel = main;
    Transform* m = &main->transform();
    // The two drivers, their running times and speeds.
    c.playerNameText = SceneWidgets::MakeText(m, "playerNameText", "", glm::vec2(-700, 480), glm::vec2(440, 50), 30);
    c.aiNameText = SceneWidgets::MakeText(m, "aiNameText", "", glm::vec2(700, 480), glm::vec2(440, 50), 30);
    GameObject* pr = SceneWidgets::MakePanel(m, "PlayerResultCanvas", glm::vec2(-700, 420), glm::vec2(440, 50));
    PlayerResultCanvas* prc = pr->AddComponent<PlayerResultCanvas>();
    prc->raceTimeText = SceneWidgets::MakeText(&pr->transform(), "raceTimeText", "", glm::vec2(-110, 0), glm::vec2(210, 50), 26);
    prc->carSpeedText = SceneWidgets::MakeText(&pr->transform(), "carSpeedText", "", glm::vec2(110, 0), glm::vec2(210, 50), 26);
    c.playerResultCanvas = prc;
    GameObject* ar = SceneWidgets::MakePanel(m, "AIResultCanvas", glm::vec2(700, 420), glm::vec2(440, 50));
    AIResultCanvas* arc = ar->AddComponent<AIResultCanvas>();
    arc->raceTimeText = SceneWidgets::MakeText(&ar->transform(), "raceTimeText", "", glm::vec2(-110, 0), glm::vec2(210, 50), 26);
    arc->carSpeedText = SceneWidgets::MakeText(&ar->transform(), "carSpeedText", "", glm::vec2(110, 0), glm::vec2(210, 50), 26);
    c.aiResultCanvas = arc;
    c.aiSpeedText = SceneWidgets::MakeText(m, "aiSpeedText", "0", glm::vec2(640, 360), glm::vec2(200, 44), 24);
    c.aiCarGearText = SceneWidgets::MakeText(m, "aiCarGearText", "1", glm::vec2(820, 360), glm::vec2(120, 44), 24);
    panel->dashboardSpeed = SceneWidgets::MakeText(m, "dashboardSpeed", "", glm::vec2(700, -420), glm::vec2(300, 60), 40);
    panel->dashboardGear = SceneWidgets::MakeText(m, "dashboardGear", "", glm::vec2(910, -420), glm::vec2(100, 60), 40);
    panel->dashboardRpm = SceneWidgets::MakeText(m, "dashboardRpm", "", glm::vec2(700, -480), glm::vec2(300, 44), 26);
    GameObject* distance = SceneWidgets::MakePanel(m, "DragRaceDistancePanel", glm::vec2(0, 470), glm::vec2(720, 80));
    DragRaceDistancePanel* dp = distance->AddComponent<DragRaceDistancePanel>();
    // The two bars are 24 high at offsets 16 and -16. The player's covers 4 to 28 and the rival's
    // -28 to -4, which leaves a gap of 8 and fits the 80-high panel.
    dp->PlayerDistanceSlider = Bar(&distance->transform(), "PlayerDistanceSlider", glm::vec2(0, 16));
    dp->AIDistanceSlider = Bar(&distance->transform(), "AIDistanceSlider", glm::vec2(0, -16));
    c.dragRaceDistancePanel = dp;
    GameObject* helpers = SceneWidgets::MakePanel(m, "DragRaceHelperSlots", glm::vec2(-620, -440), glm::vec2(640, 160));
    SceneWidgets::MakeText(&helpers->transform(), "helperText", L("ui_dragRace_helpers"), glm::vec2(0), glm::vec2(640, 160), 22);
    c.helperSlots = helpers->AddComponent<DragRaceHelperSlots>();
    // The slots start hidden although their help text is already set, so showing them takes no
    // further text setup.
    helpers->SetActive(false);

    GameObject* start = SubPanel(m, "StartEnginePanel", glm::vec2(0, -300), glm::vec2(900, 100), true);
    c.startEnginePart = Part<StartEnginePart>(&start->transform(), "StartEnginePart", L("ui_dragRace_startEngine"),
                                              glm::vec2(0), glm::vec2(880, 90), 34);
    panel->StartEnginePanel = start;

    GameObject* prepare = SubPanel(m, "PrepareRacePanel", glm::vec2(0, 300), glm::vec2(900, 160), true);
    Transform* pp = &prepare->transform();
    // The two prompts of this panel share one place, so showing both would print one over the
    // other. The slow-down prompt is switched off below, which makes the move-to-line prompt the
    // one seen first. The timer sits underneath: the prompts cover 10 to 70 and the timer -70 to
    // -10.
    c.moveRaceLinePart = Part<MoveRaceLinePart>(pp, "MoveRaceLinePart", L("ui_dragRace_moveRaceLine"), glm::vec2(0, 40),
                                                glm::vec2(880, 60), 32);
    c.slowDownPart = Part<SlowDownPart>(pp, "SlowDownPart", L("ui_dragRace_slowDown"), glm::vec2(0, 40), glm::vec2(880, 60), 32);
    c.slowDownPart->gameObject()->SetActive(false);
    c.raceTimerPart = Part<RaceTimerPart>(pp, "RaceTimerPart", "", glm::vec2(0, -40), glm::vec2(880, 60), 28);
    panel->PrepareRacePanel = prepare;

    GameObject* back = SubPanel(m, "ReturnRacePanel", glm::vec2(0, 120), glm::vec2(900, 90), true);
    c.returnToRaceText = SceneWidgets::MakeText(&back->transform(), "returnToRaceText", "", glm::vec2(0), glm::vec2(880, 80), 32);
    // The settings and the panel point at the same object here, so hiding it through one hides it
    // for the other.
    c.returnToRace = back;
    panel->ReturnRacePanel = back;

    GameObject* pending = SubPanel(m, "PendingPanel", glm::vec2(0, 300), glm::vec2(420, 140), true);
    // Makes one start light, switched off, and returns its object. Capturing by reference is fine
    // because the lambda is used within this function only. At x -130, 0 and 130 with a width of
    // 100, neighbouring lights are 30 apart and the row is 360 wide inside a 420-wide panel.
    auto lamp = [&](const char* name, float x, const Color& colour) {
        Image* i = GameObject::Create(name, &pending->transform())->AddComponent<Image>();
        i->anchoredPosition = glm::vec2(x, 0);
        i->sizeDelta = glm::vec2(100, 100);
        i->color = colour;
        i->raycastTarget = false;
        i->gameObject()->SetActive(false);
        return i->gameObject();
    };
    c.yellow1 = lamp("yellow1", -130, Color(1, 0.8f, 0.1f));
    c.yellow2 = lamp("yellow2", 0, Color(1, 0.8f, 0.1f));
    c.green = lamp("green", 130, Color(0.1f, 0.9f, 0.2f));
    panel->PendingPanel = pending;

    GameObject* race = SubPanel(m, "RacePanel", glm::vec2(0, -200), glm::vec2(600, 200), false);
    c.raceTimePart = Part<RaceTimePart>(&race->transform(), "RaceTimePart", "0", glm::vec2(0, 60), glm::vec2(300, 60), 40);
    DragRaceShiftUI* shift = race->AddComponent<DragRaceShiftUI>();
    // The two arrays are paired by index, so an entry moved in one must move in the other. The
    // same order becomes the order of shiftingTexts: 0 is late, 1 is good and 2 is best.
    const char* shiftKeys[3] = {"ui_dragRace_shiftLate", "ui_dragRace_shiftGood", "ui_dragRace_shiftBest"};
    const char* shiftNames[3] = {"shiftLate", "shiftGood", "shiftBest"};
    for (int i = 0; i < 3; ++i) {
        Text* s = SceneWidgets::MakeText(&race->transform(), shiftNames[i], L(shiftKeys[i]), glm::vec2(0, -30),
                                         glm::vec2(400, 60), 36);
        // The three verdicts lie on the same spot and start hidden, so they stay readable only if
        // one is shown at a time.
        s->gameObject()->SetActive(false);
        shift->shiftingTexts.emplace_back(s->gameObject());
    }
    panel->shiftUI = shift;
    panel->RacePanel = race;

    GameObject* end = SubPanel(t, "EndPanel", glm::vec2(0), glm::vec2(1100, 760), true);
    Transform* e = &end->transform();
    // The result table has the player's column at x -260 and the rival's at 260, with the time and
    // speed labels further left at -470. Those labels are 140 wide, so they begin at -540, just
    // inside the panel's left edge at -550. The penalty and bet rows have a single value and use
    // -260 for the label and 200 for the value.
    c.raceResultPart = Part<RaceResultPart>(e, "RaceResultPart", "", glm::vec2(0, 320), glm::vec2(1000, 70), 44);
    c.playerNamePart = Part<PlayerNamePart>(e, "PlayerNamePart", "", glm::vec2(-260, 230), glm::vec2(460, 50), 30);
    c.aiNamePart = Part<AINamePart>(e, "AINamePart", "", glm::vec2(260, 230), glm::vec2(460, 50), 30);
    SceneWidgets::MakeText(e, "timeLabel", L("ui_dragRace_time"), glm::vec2(-470, 160), glm::vec2(140, 50), 24);
    c.playerTimeResultPart = Part<PlayerTimeResultPart>(e, "PlayerTimeResultPart", "", glm::vec2(-260, 160), glm::vec2(300, 50));
    c.aiTimeResultPart = Part<AITimeResultPart>(e, "AITimeResultPart", "", glm::vec2(260, 160), glm::vec2(300, 50));
    SceneWidgets::MakeText(e, "speedLabel", L("ui_dragRace_speed"), glm::vec2(-470, 100), glm::vec2(140, 50), 24);
    c.playerSpeedResultPart = Part<PlayerSpeedResultPart>(e, "PlayerSpeedResultPart", "", glm::vec2(-260, 100), glm::vec2(300, 50));
    c.aiSpeedResultPart = Part<AISpeedResultPart>(e, "AISpeedResultPart", "", glm::vec2(260, 100), glm::vec2(300, 50));
    SceneWidgets::MakeText(e, "penaltyLabel", L("ui_dragRace_penalty"), glm::vec2(-260, 30), glm::vec2(400, 50), 24);
    c.playerTimePenalResultPart =
        Part<PlayerTimePenalResultPart>(e, "PlayerTimePenalResultPart", "", glm::vec2(200, 30), glm::vec2(300, 50));
    SceneWidgets::MakeText(e, "betLabel", L("ui_dragRace_bet"), glm::vec2(-260, -50), glm::vec2(400, 50), 24);
    c.betResultPart = Part<BetResultPart>(e, "BetResultPart", "", glm::vec2(200, -60), glm::vec2(500, 90));
    c.totalBetLabelPart = Part<TotalBetLabelPart>(e, "TotalBetLabelPart", "", glm::vec2(-260, -150), glm::vec2(400, 50), 26);
    c.totalBetResultPart = Part<TotalBetResultPart>(e, "TotalBetResultPart", "", glm::vec2(200, -150), glm::vec2(500, 50), 32);
    // The handler holds its own copy of the handle and looks the panel up at the moment of the
    // click. If the panel is gone by then, the click does nothing.
    SceneWidgets::MakeButton(e, "TurnScene", L("ui_dragRace_turnScene"), glm::vec2(0, -290), glm::vec2(420, 70), [handle] {
        if (DragRaceManagerPanel* p = handle.get()) p->TurnScene();
    });
    panel->EndPanel = end;

    // The root is switched off last, once the tree is complete. Activating a sub-panel is not
    // enough to show it while this root is inactive.
    root->SetActive(false);
    return panel;
}

// Puts the race canvas and the pause canvas under one "UI" object with a UI_Manager. The manager
// and the pause menu are given the same game mode, and the two values must be changed together.
void BuildRaceInterface() {
    GameObject* root = GameObject::Create("UI");
    UI_Manager* ui = root->AddComponent<UI_Manager>();
    ui->gameMode = GameMode::DragRace;
    GameObject* gameCanvas = SceneWidgets::MakeCanvas("GameCanvas");
    gameCanvas->transform().SetParent(&root->transform(), false);
    // The group sits on the canvas itself, so whatever the manager does to mainPanel applies to
    // the complete race screen below it.
    ui->mainPanel = gameCanvas->AddComponent<CanvasGroup>();
    BuildRacePanel(&gameCanvas->transform());
    GameObject* pauseCanvas = SceneWidgets::MakeCanvas("PauseCanvas", 10);
    pauseCanvas->transform().SetParent(&root->transform(), false);
    ui->pausePanel = BuildScenePauseMenu(&pauseCanvas->transform(), GameMode::DragRace);
}

}  // namespace

// Assembles the scene from the shipped layout in dependency order. Look targets, parents and the
// camera brain are created before the cameras and controllers that point at them, and the manager
// gets its links as the parts appear. Moving a block upwards can leave it using an object that
// does not exist yet.
void BuildDragRaceScene() {
    // If the map cannot be loaded this is an empty layout: no boxes and no intro or finish cameras
    // are made, and the named points keep default poses.
    const RaceLayout& layout = RaceLayout::Shipped();
    for (const TownLayout::Box& box : layout.boxes) BuildBox(box);

    GameObject* sun = GameObject::Create("Sun");
    Light* light = sun->AddComponent<Light>();
    light->type = Light::Type::Directional;
    light->shadows = true;
    // A directional light is defined by its angle alone, so the sun is given no position.
    sun->transform().setEulerAngles(glm::vec3(50, -30, 0));

    GameObject::Create("InputManager")->AddComponent<InputManager>();
    BuildRaceInterface();

    GameObject* view = GameObject::Create("RaceView");
    view->tag = "MainCamera";
    view->AddComponent<Camera>()->depth = 1;
    // The view has the real camera, and the brain drives it from whichever virtual camera
    // currently wins. The brain is kept in a local because the finish controller needs it further
    // down.
    CameraBrain* brain = view->AddComponent<CameraBrain>();
    brain->DefaultBlend = 1.0f;

    GameObject* racePoint = Point(layout, "racePoint");
    // Being a child of the race point, carParent and whatever hangs below it follow the map's
    // placement and heading of the race.
    GameObject* carParent = GameObject::Create("carParent", &racePoint->transform());
    GameObject* startPoint = Point(layout, "raceStartPoint");

    GameObject* root = GameObject::Create("DragRaceManager");
    DragRaceCameraController* cams = root->AddComponent<DragRaceCameraController>();
    // The order sets the index: the chase camera is 0 and the hood camera is 1.
    cams->cams.emplace_back(MakeChaseCamera(*root));
    cams->cams.emplace_back(MakeHoodCamera(*root));
    DragRaceManager* manager = root->AddComponent<DragRaceManager>();
    manager->dragRaceCamera = cams;
    manager->racePoint = racePoint;
    manager->raceStartPoint = startPoint;
    manager->carParent = carParent;
    manager->myStartPos = Point(layout, "myStartPos");
    manager->aiStartPos = Point(layout, "aiStartPos");

    GameObject* intro = GameObject::Create("DragRaceInitialCamera");
    DragRaceInitialCameraController* introCams = intro->AddComponent<DragRaceInitialCameraController>();
    introCams->clipSeconds = layout.introSeconds;
    // The cameras are added in the order in which the map file lists them, not sorted by name.
    // They look at the start point, which must already exist here.
    for (const TownLayout::Point* p : layout.PointsStartingWith("startCamera_"))
        introCams->startCameras.emplace_back(FixedCamera(*p, &intro->transform(), startPoint, 20));
    manager->dragRaceInitialCamera = introCams;

    // The finish cameras sit around the finish, which the manager moves to the race's length.
    GameObject* finish = GameObject::Create("DragRaceEndCamera", &carParent->transform());
    // The look target is a child of the finish with no offset of its own, so it moves along and
    // the cameras keep facing the finish. For example, a camera at (4, 2, -6) with the finish
    // moved to (0, 0, 400) ends up at (4, 2, 394) inside carParent.
    GameObject* finishLook = GameObject::Create("finishLook", &finish->transform());
    DragRaceEndCameraController* endCams = finish->AddComponent<DragRaceEndCameraController>();
    endCams->brain = brain;
    // Priority 30 beats the intro cameras' 20, so a finish camera wins even if an intro camera is
    // still active.
    for (const TownLayout::Point* p : layout.PointsStartingWith("endCamera_"))
        endCams->endCameras.emplace_back(FixedCamera(*p, &finish->transform(), finishLook, 30));
    manager->dragRaceEndCamera = endCams;

    // The layout check does not require this point. A map without it still loads, and the starter
    // then stands at the default pose.
    GameObject* starter = Point(layout, "starter");
    starter->transform().setLocalScale(glm::vec3(0.5f, 1.7f, 0.5f));
    starter->AddComponent<Renderer>()->material().setColor(Color(0.8f, 0.2f, 0.3f));
    DragRaceWomanController* woman = starter->AddComponent<DragRaceWomanController>();
    woman->animator = starter->AddComponent<Animator>();
    manager->dragRaceWomanController = woman;

    GameObject* sound = GameObject::Create("DragRaceAudio");
    AudioSource* source = sound->AddComponent<AudioSource>();
    source->clip = "RaceStart";
    // The start sound must wait for the race, so it may not play as soon as the scene opens.
    source->playOnAwake = false;
    DragRaceAudio* audio = sound->AddComponent<DragRaceAudio>();
    audio->source = source;
    manager->dragRaceAudio = audio;

}
