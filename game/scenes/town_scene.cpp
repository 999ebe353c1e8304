/*
 * Assembles the town in one pass: boxes, points and edge walls from the layout come first, then
 * the sun, the player and the pools, then the interface and the managers, and last the navigation
 * mesh and the tutorial. Steps pass results on through returned pointers or find them by object
 * name, so a step has to follow the ones it looks up. One Groups object is shared by the layout
 * steps, which keeps a single root for each group name. BuildHud hands back the widgets that the
 * time, skill and save managers are then wired to.
 */
#include <map>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

#include "game/mobile/phone_layer.h"
#include "game/scenes/town_touch_controls.h"
#include "game/business/office_area.h"
#include "game/scenes/car_driving_rig.h"
#include "game/business/office_obj.h"
#include "game/frame/audio_manager.h"
#include "game/frame/auto_save_system.h"
#include "game/frame/cash_displayer.h"
#include "game/frame/game_manager.h"
#include "game/frame/game_saver.h"
#include "game/frame/language_senteces.h"
#include "game/frame/volume_manager.h"
#include "game/business/bank_manager.h"
#include "game/business/office.h"
#include "game/business/tax_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/frame/pool_manager.h"
#include "game/frame/skill_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/scene_audio.h"
#include "game/scenes/office_computer.h"
#include "game/scenes/office_front.h"
#include "game/scenes/trading_interface.h"
#include "game/scenes/scene_data.h"
#include "game/scenes/town_customers.h"
#include "game/scenes/town_house.h"
#include "game/scenes/town_car_sources.h"
#include "game/scenes/town_interface.h"
#include "game/scenes/inventory_items.h"
#include "game/scenes/town_layout.h"
#include "game/scenes/town_life.h"
#include "game/scenes/town_service_areas.h"
#include "game/scenes/town_fuel_station.h"
#include "game/scenes/town_tuning_shop.h"
#include "game/scenes/town_staff.h"
#include "game/scenes/town_decoration.h"
#include "game/scenes/town_trash.h"
#include "game/scenes/town_tutorial.h"
#include "game/business/trash_box.h"
#include "game/scenes/town_bar.h"
#include "game/scenes/town_street_racers.h"
#include "game/scenes/town_top_speed_gate.h"
#include "game/scenes/town_trade_places.h"
#include "game/player/input_manager.h"
#include "game/player/player_pos_setter.h"
#include "game/player/player_template.h"
#include "game/scenes/scene_widgets.h"

namespace {

// Objects of one group sit under a root of that name; groups are made as they are first named.
class Groups {
public:
    // An empty group name gives a null parent instead of a root with no name. Pass Groups by
    // reference: a copy would not see roots added later and would make a second object of the same
    // name.
    Transform* operator()(const std::string& group) {
        if (group.empty()) return nullptr;
        auto it = roots_.find(group);
        // The lookup has to come first, because the argument of emplace creates the object even
        // when the key is already in the map.
        if (it == roots_.end()) it = roots_.emplace(group, &GameObject::Create(group)->transform()).first;
        return it->second;
    }

private:
    std::map<std::string, Transform*> roots_;
};

// A name that is not listed here, misspelt ones included, becomes a box without any message.
Renderer::Shape ShapeOf(const std::string& shape) {
    if (shape == "Plane") return Renderer::Shape::Plane;
    if (shape == "Cylinder") return Renderer::Shape::Cylinder;
    return Renderer::Shape::Box;
}

// Makes one visible piece of the town. The size goes into the scale of the transform, so the
// renderer and the collider are given no measures of their own. The group roots are made without a
// scale, which keeps the layout's sizes true in the world.
void BuildBox(const TownLayout::Box& box, Groups& groups) {
    GameObject* go = GameObject::Create(box.name, groups(box.group));
    Transform& t = go->transform();
    t.setPosition(box.position);
    t.setEulerAngles(glm::vec3(0, box.rotationY, 0));
    t.setLocalScale(box.size);
    Renderer* renderer = go->AddComponent<Renderer>();
    renderer->shape = ShapeOf(box.shape);
    // The colour is handed over without its leading hash, so "#FF8800" and "FF8800" give the same
    // result.
    renderer->material().setColor(TQHelper::GetColorByHex(box.color[0] == '#' ? box.color.substr(1) : box.color));
    // Boxes without the flag are scenery that can be walked through, and they do not count as
    // colliders for the navigation mesh either.
    if (box.collider) go->AddComponent<BoxCollider>();
}

// A trigger box of the layout: an invisible volume the size of the area.
GameObject* BuildArea(const TownLayout::Box& area, Groups& groups) {
    GameObject* go = GameObject::Create(area.name, groups(area.group));
    Transform& t = go->transform();
    t.setPosition(area.position);
    t.setEulerAngles(glm::vec3(0, area.rotationY, 0));
    t.setLocalScale(area.size);
    go->AddComponent<BoxCollider>()->isTrigger = true;
    return go;
}

// The town's edge: four walls that nobody sees, from the bottom of the bounds to their top, and
// below the ground a catcher that brings whoever falls through back to the respawn point.
void BuildTownEdge(const TownLayout& layout, GameObject* respawn, Groups& groups) {
    const glm::vec3 lo = layout.boundsMin, hi = layout.boundsMax;
    const glm::vec3 centre = (lo + hi) * 0.5f, extent = hi - lo;
    // Each wall is pushed outwards by half of this, so its inner face lies on the bounds. With a
    // lower x bound of -100, the west wall is centred at -101 and spans -102 to -100.
    constexpr float kThickness = 2;
    struct Wall {
        const char* name;
        glm::vec3 position, size;
    };
    // Every wall runs one thickness past the bounds at both ends, so neighbouring walls overlap at
    // the corners and leave no gap there.
    const Wall walls[] = {
        {"TownEdge_West", {lo.x - kThickness / 2, centre.y, centre.z}, {kThickness, extent.y, extent.z + 2 * kThickness}},
        {"TownEdge_East", {hi.x + kThickness / 2, centre.y, centre.z}, {kThickness, extent.y, extent.z + 2 * kThickness}},
        {"TownEdge_South", {centre.x, centre.y, lo.z - kThickness / 2}, {extent.x + 2 * kThickness, extent.y, kThickness}},
        {"TownEdge_North", {centre.x, centre.y, hi.z + kThickness / 2}, {extent.x + 2 * kThickness, extent.y, kThickness}},
    };
    for (const Wall& w : walls) {
        GameObject* go = GameObject::Create(w.name, groups("TownEdge"));
        go->transform().setPosition(w.position);
        go->transform().setLocalScale(w.size);
        go->AddComponent<BoxCollider>();
    }
    GameObject* catcher = GameObject::Create("FallCatcher", groups("TownEdge"));
    // The top of the catcher is level with the bottom of the bounds. It reaches 4 units past them
    // on each side, while the walls end at 2, so a fall close to a wall still meets it.
    catcher->transform().setPosition(glm::vec3(centre.x, lo.y - kThickness / 2, centre.z));
    catcher->transform().setLocalScale(glm::vec3(extent.x + 4 * kThickness, kThickness, extent.z + 4 * kThickness));
    // It has to be a trigger: a solid box would hold up whoever fell instead of letting them pass
    // into it.
    catcher->AddComponent<BoxCollider>()->isTrigger = true;
    catcher->AddComponent<PlayerPosSetter>()->newPos = respawn;
}

// Every named point, by name.
std::map<std::string, GameObject*> BuildPoints(const TownLayout& layout, Groups& groups) {
    std::map<std::string, GameObject*> points;
    for (const TownLayout::Point& p : layout.points) {
        GameObject* go = GameObject::Create(p.name, groups(p.group));
        go->transform().SetPositionAndRotation(p.position, Transform::FromEuler(glm::vec3(0, p.rotationY, 0)));
        // If two points share a name, both objects exist in the scene but the map keeps the later
        // one.
        points[p.name] = go;
    }
    return points;
}

// Carries the widgets from BuildHud to the managers made later. The pointers do not own anything;
// the objects live under the town canvas.
struct Hud {
    Text* clockText = nullptr;
    Text* dayText = nullptr;
    GameObject* savePanel = nullptr;
    GameObject* skillPointPanel = nullptr;
    GameObject* sleepPanel = nullptr;
    Text* spendText = nullptr;
    Text* earningText = nullptr;
    Text* resultText = nullptr;
    Button* nextDayBttn = nullptr;
    Text* newDayLoadingText = nullptr;
};

// The few texts the frame's managers write to; the interface manager's panels take them over.
Hud BuildHud() {
    Hud hud;
    Transform* top = &SceneWidgets::MakeCanvas("TownCanvas")->transform();
    hud.clockText = SceneWidgets::MakeText(top, "clockText", "", glm::vec2(820, 500), glm::vec2(240, 50));
    hud.dayText = SceneWidgets::MakeText(top, "dayText", "", glm::vec2(820, 450), glm::vec2(240, 50), 24);
    Text* cash = SceneWidgets::MakeText(top, "cashText", "", glm::vec2(820, 400), glm::vec2(240, 50));
    // The cash text is missing from Hud because its displayer sits on the same object and is wired
    // here, so no manager needs the pointer.
    cash->gameObject()->AddComponent<CashDisplayer>()->text = cash;

    hud.savePanel = SceneWidgets::MakePanel(top, "savePanel", glm::vec2(820, -480), glm::vec2(240, 60));
    SceneWidgets::MakeText(&hud.savePanel->transform(), "savingText", Localization::Get("town_saving"), glm::vec2(0),
                           glm::vec2(240, 60));
    // The panels start hidden and are handed to their managers by pointer: this one to the saver,
    // the skill point panel to the skill manager, the sleep panel to the time manager.
    hud.savePanel->SetActive(false);

    hud.skillPointPanel = SceneWidgets::MakePanel(top, "skillPointPanel", glm::vec2(-820, 480), glm::vec2(240, 60));
    SceneWidgets::MakeText(&hud.skillPointPanel->transform(), "skillPointText", Localization::Get("skill_skillPoint"),
                           glm::vec2(0), glm::vec2(240, 60), 24);
    hud.skillPointPanel->SetActive(false);

    // Children are placed from the middle of this 900 by 600 panel, so y runs from 300 down to
    // -300. The title reaches up to 270 and the button down to -255, which is the room left for
    // more rows.
    hud.sleepPanel = SceneWidgets::MakePanel(top, "sleepPanel", glm::vec2(0), glm::vec2(900, 600));
    Transform* sleep = &hud.sleepPanel->transform();
    SceneWidgets::MakeText(sleep, "sleepTitle", Localization::Get("sleep_title"), glm::vec2(0, 240), glm::vec2(800, 60),
                           36);
    hud.spendText = SceneWidgets::MakeText(sleep, "spendText", "", glm::vec2(0, 120), glm::vec2(600, 50));
    hud.earningText = SceneWidgets::MakeText(sleep, "earningText", "", glm::vec2(0, 60), glm::vec2(600, 50));
    hud.resultText = SceneWidgets::MakeText(sleep, "resultText", "", glm::vec2(0, 0), glm::vec2(600, 50));
    hud.newDayLoadingText = SceneWidgets::MakeText(sleep, "newDayLoadingText", Localization::Get("sleep_newDayLoading"),
                                                   glm::vec2(0, -120), glm::vec2(600, 50));
    // No click handler is given here; the button itself goes to the time manager along with the
    // texts of this panel.
    hud.nextDayBttn = SceneWidgets::MakeButton(sleep, "nextDayBttn", Localization::Get("sleep_nextDayBttn"),
                                               glm::vec2(0, -220), glm::vec2(360, 70), nullptr);
    hud.sleepPanel->SetActive(false);
    return hud;
}

}  // namespace

// The order of the calls below matters in many places, since later steps search by name for
// objects that earlier ones made or take their pointers. Check what a step looks up before moving
// it.
void BuildTownScene() {
    const TownLayout& layout = TownLayout::Shipped();
    const TownManagersData settings = TownManagersData::Shipped();

    Groups groups;
    for (const TownLayout::Box& box : layout.boxes) BuildBox(box, groups);
    std::map<std::string, GameObject*> points = BuildPoints(layout, groups);
    // Gives null for a name the layout does not have. Indexing the map directly would instead add
    // an empty entry for it.
    auto point = [&points](const std::string& name) -> GameObject* {
        auto it = points.find(name);
        return it == points.end() ? nullptr : it->second;
    };
    // The building is one of the layout's boxes and is found by name, so this has to follow the
    // loop over the boxes. A layout without it gets no OfficeObj.
    if (GameObject* building = GameObject::Find("OfficeBuilding")) building->AddComponent<OfficeObj>();
    // The trigger area is optional too: when the layout has none, neither the volume nor its
    // component is made.
    if (const TownLayout::Box* area = layout.FindArea(TownLayout::kOfficeArea))
        BuildArea(*area, groups)->AddComponent<OfficeArea>();
    BuildTownEdge(layout, point(TownLayout::kRespawnPoint), groups);
    BuildServiceAreas(layout);
    BuildTuningShop(layout);
    BuildFuelStation(layout);
    BuildTownCarSources(layout);
    BuildTownLife(layout);
    BuildStreetRacers(layout);
    BuildTopSpeedGate(layout);

    GameObject* sunObject = GameObject::Create("Sun");
    Light* sun = sunObject->AddComponent<Light>();
    sun->type = Light::Type::Directional;
    sun->shadows = true;
    // The same angles become the time manager's day rotation further down, so the light starts out
    // where that manager's day has it.
    sunObject->transform().setEulerAngles(settings.sunDayEuler);

    // The player stands at the tutorial start until the saver places it.
    if (GameObject* start = point("playerTutorialSP"))
        Templates::Instantiate(PlayerTemplate::kName, start->transform().position(), start->transform().rotation());
    else
        Templates::Instantiate(PlayerTemplate::kName);

    // The car the player drives, its cameras and buttons.
    BuildCarManager();

    // Control modes: the saver holds the player in Sleep while loading, through this.
    GameObject::Create("InputManager")->AddComponent<InputManager>();

    // Cars that leave the world wait here, inactive, to be used again.
    PoolManager* pool = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    // Both holding objects are children of the pool, so they stay with it in the object tree.
    pool->carParent = GameObject::Create("Pool Cars", &pool->transform());
    pool->fakeCarParent = GameObject::Create("Pool Fake Cars", &pool->transform());

    // The interface sounds, the car and skill texts in the current language, the screen effects.
    BuildAudioManager();
    GameObject::Create("LanguageSenteces")->AddComponent<LanguageSenteces>();
    GameObject::Create("VolumeManager")->AddComponent<VolumeManager>();

    // The widgets have to exist before the managers below, which are handed these pointers as they
    // are made.
    const Hud hud = BuildHud();
    BuildTownInterface();

    // Made ahead of the house and staff because that step takes the manager by reference.
    GameManager* gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The beds, the house for sale and the business's people about the town.
    BuildTownHouseAndStaff(layout, *gameManager);

    // The saveable managers, in the saver's order; those not built yet are stand-ins that keep
    // their part of the save as it was read.
    Office* office = GameObject::Create("Office")->AddComponent<Office>();
    // Spots are picked by the start of their name, so a new point such as "parking_12" in the
    // layout becomes a parking spot with no change here.
    office->SetParkingSpots(layout.PointsStartingWith("parking_"));
    BuildOfficeFront(*office, layout);
    BuildTownCustomers(layout, *office);
    // The screen is searched for by its path under the game canvas, so that canvas must already be
    // standing.
    BuildOfficeComputer(layout, UIQuery::Find(std::string("GameCanvas/") + TradingInterface::kOfficeScreen));
    BuildTownTrash(layout);
    {
        // The bin is found by name after the trash step has run. Without one, or without its
        // component, the staff step receives null and is still carried out.
        GameObject* bin = GameObject::Find("TrashBox");
        BuildTownStaff(layout, *office, bin ? bin->GetComponent<TrashBox>() : nullptr);
    }
    {
        // The auction hall and the junkyard share this canvas for their panels and get null when
        // it is not found. The tow lot takes the layout alone.
        GameObject* canvas = UIQuery::Find("GameCanvas");
        Transform* main = canvas ? &canvas->transform() : nullptr;
        BuildAuctionHall(layout, main);
        BuildJunkyard(layout, main);
        BuildTowLot(layout);
    }
    GameObject::Create("TaxManager")->AddComponent<TaxManager>();
    GameObject::Create("BankManager")->AddComponent<BankManager>();
    // The bar is given this inventory on the next line, so the two calls cannot change places.
    PlayerInventory* inventory = BuildPlayerInventory();
    BuildTownBar(layout, inventory);
    BuildTownDecoration(DecorationDesign::LoadShipped());

    SkillManager* skills = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    skills->skillPointPanel = hud.skillPointPanel;
    // The sound source is made under the skill manager's own object, with its clip taken from the
    // shipped interface sounds.
    skills->skillSource =
        MakeInterfaceSource(&skills->transform(), "skillSource", InterfaceSoundsData::Shipped().skillGain);

    TimeManager* time = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    time->clockText = hud.clockText;
    time->dayText = hud.dayText;
    // This is the light made above, passed with a day and a night rotation converted from the
    // angles in the settings.
    time->sun = sun;
    time->dayRot = Transform::FromEuler(settings.sunDayEuler);
    time->nightRot = Transform::FromEuler(settings.sunNightEuler);
    time->sleepPanel = hud.sleepPanel;
    time->spendText = hud.spendText;
    time->earningText = hud.earningText;
    time->resultText = hud.resultText;
    time->nextDayBttn = hud.nextDayBttn;
    time->newDayLoadingText = hud.newDayLoadingText;

    GameSaver* saver = GameObject::Create("GameSaver")->AddComponent<GameSaver>();
    saver->savePanel = hud.savePanel;
    // The same named point at which the player was first placed; null if the layout lacks it, in
    // which case the player was created without a given place.
    saver->playerTutorialSP = point("playerTutorialSP");
    saver->isEditor = settings.isEditor;
    saver->busyTimeout = settings.busyTimeout;
    // The saver gets the very bounds that the edge walls were built from, so both agree on where
    // the town ends.
    saver->hasTownBounds = true;
    saver->townMin = layout.boundsMin;
    saver->townMax = layout.boundsMax;

    AutoSaveSystem* autoSave = GameObject::Create("AutoSaveSystem")->AddComponent<AutoSaveSystem>();
    autoSave->time = settings.autoSaveInterval;

    // The phone build's remote settings for the interstitials after a sale and a night's sleep.
    BuildTownPhoneLayer();
    BuildTownTouchControls();

    // The walkers' navigation mesh, from every static box now in the town: the ground, roads and
    // lots (tops at most half a metre high) are floor, the buildings stand in the way.
    constexpr float kFloorTopMax = 0.5f;
    // Colliders added after this call are not in the mesh, and walkers would plan paths straight
    // through them. A new step that places static boxes belongs above this line.
    NavMesh::Build(NavBuildInput::FromStaticColliders(kFloorTopMax));
    ShowTownWalkers();

    // After the mesh: the tutorial's walls stand only for the first steps and must not shape it.
    BuildTownTutorial(layout, *office);
}
