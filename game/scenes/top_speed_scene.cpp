// The top-speed tracks: <content>/race/top_speed.json holds one entry per track (its boxes and
// its start). Each scene has the driving manager and its cameras, the track's manager, a small
// display of the speed and the records, the driving panel, and the pause menu with the way back
// to the town.
#include <string>
#include <vector>

#include "game/activities/top_speed_pist_manager.h"
#include "game/cars/car_manager.h"
#include "game/frame/game_mode.h"
#include "game/frame/tq_helper.h"
#include "game/player/input_manager.h"
#include "game/scenes/car_driving_rig.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/town_interface.h"
#include "game/scenes/town_drive_panel.h"
#include "game/scenes/town_layout.h"
#include "game/ui/pause_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

// The strings passed to v in Fields are the keys under which the track file stores each member, so
// they have to match the JSON text and not just the C++ names.
struct TopSpeedTrack {
    std::string name;
    TownLayout::Point start;
    std::vector<TownLayout::Box> boxes;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("start", start);
        v("boxes", boxes);
    }
};

struct TopSpeedTracks {
    std::vector<TopSpeedTrack> tracks;
    template <class V>
    void Fields(V& v) {
        v("tracks", tracks);
    }
};

// The track of that number; a broken or short file is logged and gives a plain strip.
TopSpeedTrack LoadTrack(int track) {
    const std::filesystem::path file = Application::contentPath() / "race" / "top_speed.json";
    TopSpeedTracks all;
    // Stays empty when the file cannot be read or the number is out of range; the log line below
    // then leaves out the extra reason.
    std::string why;
    const std::optional<std::string> text = Files::ReadAll(file);
    // The order of the tests matters: the text must exist before it is dereferenced, and the
    // tracks must be parsed before they are counted. With three tracks in the file, numbers 0 to 2
    // pass, while -1 and 3 fall through to the strip.
    if (text && FromJsonText(*text, all, &why, file.string()) && track >= 0 &&
        track < static_cast<int>(all.tracks.size()))
        return std::move(all.tracks[static_cast<std::size_t>(track)]);
    Log::Error("TopSpeed: " + file.string() + " has no track " + std::to_string(track) + (why.empty() ? "" : ": " + why) +
               "; a plain strip is used");
    TopSpeedTrack strip;
    // The ground below is 500 long and centred on zero, so it runs from z = -250 to 250. A start
    // at -200 leaves 50 units behind the car and 450 in front towards +z.
    strip.start.position = {0, 0.6f, -200};
    TownLayout::Box ground;
    ground.name = "Ground";
    // Half of the 0.5 thickness is below the centre and half above, which puts the driving surface
    // at y = 0 and the start 0.6 above it.
    ground.position = {0, -0.25f, 0};
    ground.size = {60, 0.5f, 500};
    strip.boxes.push_back(ground);
    return strip;
}

// The object's scale carries the size of the box, and position is its centre. Only the turn about
// the vertical axis is taken from the layout, so a box cannot be tilted into a ramp here.
void BuildBox(const TownLayout::Box& box) {
    GameObject* go = GameObject::Create(box.name);
    go->transform().setPosition(box.position);
    go->transform().setEulerAngles(glm::vec3(0, box.rotationY, 0));
    go->transform().setLocalScale(box.size);
    // The colour may be written with or without a leading '#': "#808080" and "808080" both reach
    // the parser as "808080". An empty string is legal to index at 0 and is passed on unchanged.
    go->AddComponent<Renderer>()->material().setColor(
        TQHelper::GetColorByHex(box.color[0] == '#' ? box.color.substr(1) : box.color));
    // A box without the flag is only drawn, and gets no collider.
    if (box.collider) go->AddComponent<BoxCollider>();
}

// Fills in the manager's text and panel fields as it creates the widgets, so the manager must
// exist before this is called.
void BuildTrackInterface(TopSpeedPistManager& manager) {
    auto L = [](const std::string& key) { return Localization::Get(key); };
    GameObject* root = GameObject::Create("UI");
    UI_Manager* ui = root->AddComponent<UI_Manager>();
    ui->gameMode = GameMode::TopSpeed;
    GameObject* canvas = SceneWidgets::MakeCanvas("GameCanvas");
    canvas->transform().SetParent(&root->transform(), false);
    ui->mainPanel = canvas->AddComponent<CanvasGroup>();
    Transform* c = &canvas->transform();
    SceneWidgets::MakeText(c, "topSpeedTitle", L("topSpeed_title"), glm::vec2(0, 490), glm::vec2(800, 50), 30);
    manager.speedText = SceneWidgets::MakeText(c, "speedText", "", glm::vec2(700, -440), glm::vec2(360, 70), 44);
    // The car's dashboard stands just above the track's own speed read-out, in the same corner.
    BuildDrivePanel(c, glm::vec2(760, -300));
    GameObject* top = SceneWidgets::MakePanel(c, "topSpeedPanel", glm::vec2(-700, 440), glm::vec2(420, 50));
    SceneWidgets::MakeText(&top->transform(), "topSpeedLabel", L("topSpeed_topSpeed"), glm::vec2(-100, 0), glm::vec2(220, 50), 26);
    manager.topSpeedRecordText =
        SceneWidgets::MakeText(&top->transform(), "topSpeedRecordText", "", glm::vec2(110, 0), glm::vec2(200, 50), 30);
    // The record panel starts hidden together with its label and value, which are its children;
    // the manager keeps the handle for switching it.
    top->SetActive(false);
    manager.topSpeedPanel = top;
    GameObject* sprint = SceneWidgets::MakePanel(c, "oneTo100Panel", glm::vec2(-700, 380), glm::vec2(420, 50));
    SceneWidgets::MakeText(&sprint->transform(), "oneTo100Label", L("topSpeed_oneTo100"), glm::vec2(-100, 0), glm::vec2(220, 50), 26);
    manager.oneTo100Text =
        SceneWidgets::MakeText(&sprint->transform(), "oneTo100Text", "", glm::vec2(110, 0), glm::vec2(200, 50), 30);
    sprint->SetActive(false);
    manager.oneTo100Panel = sprint;
    GameObject* pauseCanvas = SceneWidgets::MakeCanvas("PauseCanvas", 10);
    pauseCanvas->transform().SetParent(&root->transform(), false);
    ui->pausePanel = BuildScenePauseMenu(&pauseCanvas->transform(), GameMode::TopSpeed);
}

}  // namespace

void BuildTopSpeedScene(int track) {
    // LoadTrack gives a usable layout for every number, so nothing below has to handle a missing
    // track.
    const TopSpeedTrack layout = LoadTrack(track);
    for (const TownLayout::Box& box : layout.boxes) BuildBox(box);
    GameObject* sun = GameObject::Create("Sun");
    Light* light = sun->AddComponent<Light>();
    light->type = Light::Type::Directional;
    light->shadows = true;
    sun->transform().setEulerAngles(glm::vec3(50, -30, 0));

    GameObject* start = GameObject::Create("startPos");
    start->transform().SetPositionAndRotation(layout.start.position,
                                              Transform::FromEuler(glm::vec3(0, layout.start.rotationY, 0)));
    // The pause menu's respawn brings the car back to the start.
    GameObject* respawn = GameObject::Create(UI_Manager::kRespawnPointName);
    // This is a separate object with a copy of the start's pose. Moving startPos afterwards would
    // not move the respawn point. The name comes from UI_Manager's constant, so the two cannot
    // drift apart.
    respawn->transform().SetPositionAndRotation(start->transform().position(), start->transform().rotation());

    GameObject::Create("InputManager")->AddComponent<InputManager>();
    // The same mode is given to the UI manager and to the pause menu in BuildTrackInterface;
    // change all three together.
    BuildCarManager()->gameMode = GameMode::TopSpeed;
    TopSpeedPistManager* manager = GameObject::Create("TopSpeedPistManager")->AddComponent<TopSpeedPistManager>();
    manager->myStartPos = start;
    BuildTrackInterface(*manager);
}
