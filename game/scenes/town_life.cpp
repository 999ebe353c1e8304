/*
 * Turns the layout's points and the tuning values into bus stops, doors, standing crowds and
 * strolling walkers, and builds the travel panel and the waypoint marker. BuildTownLife leaves the
 * walkers switched off under one group object; ShowTownWalkers later finds that group by name and
 * switches them on. Stops and travel buttons are tied together by number alone: both loops go
 * through the same busStop_ points in layout order, counting from zero. Doors are fitted to boxes
 * already in the scene, found by name.
 */
#include "game/scenes/town_life.h"

#include <optional>
#include <string>

#include "game/frame/tq_helper.h"
#include "game/player/city_manager.h"
#include "game/player/door.h"
#include "game/player/fast_travel_obj.h"
#include "game/player/random_people.h"
#include "game/player/town_walker.h"
#include "game/player/travel_manager.h"
#include "game/player/waypoint_manager.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/shipped_data.h"
#include "game/scenes/town_layout.h"
#include "game/trading/town_car_spawner.h"
#include "game/ui/travel_panel.h"
#include "game/ui/ui_manager.h"
#include "game/ui/waypoint_panel.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

using SceneParts::Child;
using SceneParts::Look;

constexpr float kPoleAside = 1.5f;  // metres beside the stop's point, to its right
// The capsules are drawn twice the radius wide, 0.6 for the plain build.
constexpr float kWalkerRadius = 0.3f, kWalkerHeight = 1.75f;

// ---- the bus ----

TravelManager* BuildBusStops(const TownLayout& layout) {
    TravelManager* manager = GameObject::Create("TravelManager")->AddComponent<TravelManager>();
    // The ids run in layout order, as the button numbers in BuildTownLifePanels do, so id 2 and
    // the third button mean the same stop. Filtering or sorting one loop without the other would
    // send the player to the wrong place.
    int id = 0;
    for (const TownLayout::Point* p : layout.PointsStartingWith("busStop_")) {
        GameObject* stop = GameObject::Create(p->name);
        stop->transform().SetPositionAndRotation(p->position, Transform::FromEuler(glm::vec3(0, p->rotationY, 0)));
        // The pole with its sign is what the player uses; it stands beside the stop, so that the
        // stop itself (where people get off, and where customers come and go) stays walkable.
        const glm::vec3 pole(kPoleAside, 0, 0);
        // The collider belongs to the stop's own object, the one that carries FastTravelObj, and
        // is moved over to the pole by its centre.
        BoxCollider* shape = stop->AddComponent<BoxCollider>();
        shape->size = {0.4f, 2.6f, 0.4f};
        // 1.3 is half the height of 2.6, so the collider reaches from the ground to the pole's
        // top.
        shape->center = pole + glm::vec3(0, 1.3f, 0);
        Look(Child(stop, "BusStopPole", pole + glm::vec3(0, 1.3f, 0)), Renderer::Shape::Cylinder, {0.12f, 2.6f, 0.12f},
             Color(0.2f, 0.2f, 0.25f));
        Look(Child(stop, "BusSign", pole + glm::vec3(0, 2.45f, 0)), Renderer::Shape::Box, {0.7f, 0.5f, 0.05f},
             Color(0.1f, 0.45f, 0.85f));
        Look(Child(stop, "Shelter", pole + glm::vec3(1.8f, 2.4f, 0.8f)), Renderer::Shape::Box, {3.0f, 0.1f, 1.4f},
             Color(0.6f, 0.65f, 0.7f));

        FastTravelObj* travel = stop->AddComponent<FastTravelObj>();
        travel->id = id++;
        // Arrivals use the stop's own origin, 1.5 away from the pole and its collider.
        GameObject* arrival = Child(stop, "TravelPoint", {0, 0, 0});
        travel->travelPoint = arrival;
        manager->points.push_back(travel);
    }
    // The manager is still returned, with an empty list of points.
    if (manager->points.empty()) Log::Warning("Town: the layout has no bus stops (busStop_...); there is no bus");
    return manager;
}

// ---- walkers and crowds ----

void AddBodies(GameObject* person, int bodies) {
    // Body 0 is the figure's plain default; the others differ in colour and build.
    for (int i = 0; i < bodies; ++i) {
        // The capsule's centre is raised by half its height, 0.875, which puts the feet at the
        // person's origin.
        GameObject* body = Child(person, "Body" + std::to_string(i), {0, kWalkerHeight / 2, 0});
        const float hue = static_cast<float>(i) / static_cast<float>(bodies > 0 ? bodies : 1);
        // Red rises and green falls with the index, while blue cycles through 0.45, 0.6 and 0.75.
        // Of 14 bodies, number 7 has a hue of 0.5 and gets 0.6, 0.5, 0.6.
        const Color colour(0.35f + 0.5f * hue, 0.3f + 0.4f * (1 - hue), 0.45f + 0.3f * ((i % 3) / 2.0f));
        // The slimmer build starts at kFirstWomanBody itself; there the width is 0.6 * 0.85 =
        // 0.51.
        const float girth = i > RandomPeople::kFirstWomanBody - 1 ? 0.85f : 1.0f;
        Look(body, Renderer::Shape::Capsule, {kWalkerRadius * 2 * girth, kWalkerHeight, kWalkerRadius * 2 * girth}, colour);
        // The bodies all stand in the same place, so each starts hidden.
        body->SetActive(false);
    }
}

RandomPeople* MakePerson(const std::string& name, Transform* parent, glm::vec3 position, int bodies) {
    // The person is handed back switched off. The caller adds what else it needs and switches it
    // on, now or later.
    GameObject* person = GameObject::Create(name, parent);
    person->transform().setPosition(position);
    // Not shown yet: the bodies must be there before the person picks one when it is enabled.
    person->SetActive(false);
    AddBodies(person, bodies);
    person->AddComponent<Animator>();
    RandomPeople* people = person->AddComponent<RandomPeople>();
    // At this point the person's children are the bodies and nothing else. A child added earlier
    // would be taken for a body that can be picked.
    for (Transform* child : person->transform().children()) people->bodys.push_back(child->gameObject());
    return people;
}

void BuildWalkers(const TownLayout& layout, const TownLifeData& data) {
    std::vector<const TownLayout::Point*> spots = layout.PointsStartingWith(data.walkerPrefix);
    // The modulo below needs at least one spot. Without spots or walkers no group is made, and
    // ShowTownWalkers then finds nothing to do.
    if (spots.empty() || data.walkers <= 0) return;
    GameObject* group = GameObject::Create("TownWalkers");
    for (int i = 0; i < data.walkers; ++i) {
        // Walkers are dealt out over the spots in turn: with 4 spots, walker 5 starts at spot 1.
        // More walkers than spots means some share a start.
        const TownLayout::Point* start = spots[static_cast<size_t>(i) % spots.size()];
        RandomPeople* people = MakePerson("Walker" + std::to_string(i), &group->transform(), start->position, data.bodies);
        GameObject* person = people->gameObject();
        NavMeshAgent* agent = person->AddComponent<NavMeshAgent>();
        agent->speed = data.walkerSpeed;
        agent->stoppingDistance = 0.5f;
        TownWalker* walker = person->AddComponent<TownWalker>();
        // Walkers get the scene objects named after the points, so those objects must exist by
        // now; a point without one is left out of the walker's list.
        for (const TownLayout::Point* s : spots)
            if (GameObject* spot = GameObject::Find(s->name)) walker->spots.push_back(spot);
    }
    // Shown once the navigation mesh exists (ShowTownWalkers): agents take their place on it when
    // they are enabled.
}

void BuildCrowds(const TownLayout& layout, const TownLifeData& data) {
    for (const TownLayout::Point* p : layout.PointsStartingWith(data.crowdPrefix)) {
        GameObject* crowd = GameObject::Create(p->name + "_Group");
        crowd->transform().SetPositionAndRotation(p->position, Transform::FromEuler(glm::vec3(0, p->rotationY, 0)));
        // The group stays off until its limits and its people are filled in, so whatever it does
        // on being enabled sees the complete list.
        crowd->SetActive(false);
        RandomPeopleGroup* group = crowd->AddComponent<RandomPeopleGroup>();
        group->min = data.crowdMin;
        group->max = data.crowdMax;
        // The full crowdMax people are built up front; the group gets crowdMin and crowdMax as its
        // range.
        for (int i = 0; i < data.crowdMax; ++i) {
            // The people stand evenly on a circle of radius 1.2, the angle in radians. With a
            // crowdMax of 4 they are a quarter turn apart; with 0 the loop does not run, so
            // nothing is divided by zero.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(data.crowdMax);
            const glm::vec3 at = p->position + glm::vec3(std::cos(angle), 0, std::sin(angle)) * 1.2f;
            RandomPeople* person = MakePerson(p->name + "_Person" + std::to_string(i), &crowd->transform(), at, data.bodies);
            // Unlike the walkers, these people are marked active right away; their parent is still
            // off, so they appear together with it.
            person->gameObject()->SetActive(true);
            group->peoples.push_back(person);
        }
        crowd->SetActive(true);
    }
}

// ---- doors ----

void MakeDoor(GameObject* box, Door::DoorType type, const TownLifeData& data) {
    // The pose the box has now is taken as the closed one, so it must be in its final place and
    // under its final parent before this is called.
    Door* door = box->AddComponent<Door>();
    door->type = type;
    AudioSource* source = box->AddComponent<AudioSource>();
    source->playOnAwake = false;
    door->source = source;
    door->clip = data.doorClip;
    // closeRot and openRot hold local positions for a garage door and Euler angles in degrees for
    // the other kind. Code that reads them must look at the type first.
    if (type == Door::DoorType::GarageDoor) {
        // Rolls up above its opening.
        door->closeRot = box->transform().localPosition();
        // The box's y scale is its height, so a door 3 high rises by 2.7 and a tenth of it stays
        // in the opening.
        door->openRot = door->closeRot + glm::vec3(0, box->transform().localScale().y * 0.9f, 0);
    } else {
        door->closeRot = box->transform().localEulerAngles();
        // A door closed at 180 degrees opens to 270.
        door->openRot = door->closeRot + glm::vec3(0, 90, 0);
    }
}

void BuildDoors(const TownLifeData& data) {
    // A listed name without a box in the scene costs a warning and that one door; the rest are
    // still built.
    for (const std::string& name : data.garageDoors) {
        if (GameObject* box = GameObject::Find(name))
            MakeDoor(box, Door::DoorType::GarageDoor, data);
        else
            Log::Warning("Town: no garage door box \"" + name + "\"");
    }
    // A hinged door turns about its left edge: a hinge takes the leaf's place, carries the door and
    // the collider the player's view finds, and the drawn leaf hangs from it half a width off.
    for (const std::string& name : data.hingedDoors) {
        GameObject* leaf = GameObject::Find(name);
        if (!leaf) {
            Log::Warning("Town: no door box \"" + name + "\"");
            continue;
        }
        Transform& lt = leaf->transform();
        // Taken before the leaf gets its new parent, since a local scale depends on the parent.
        const glm::vec3 size = lt.localScale();
        GameObject* hinge = GameObject::Create(name + "_Hinge", lt.parent());
        // Minus half the width along the leaf's own x axis is its left edge, whichever way the
        // leaf is turned. A leaf 1.2 wide gets its hinge 0.6 from its centre.
        hinge->transform().SetPositionAndRotation(lt.position() + lt.rotation() * glm::vec3(-size.x / 2, 0, 0), lt.rotation());
        // The second argument keeps the leaf where it stands in the world; without that it would
        // jump by the hinge's offset.
        lt.SetParent(&hinge->transform(), true);
        BoxCollider* shape = hinge->AddComponent<BoxCollider>();
        // Seen from the hinge the leaf's middle is half a width to the right, so the collider
        // covers the leaf and swings with it.
        shape->center = {size.x / 2, 0, 0};
        shape->size = size;
        // The hinge becomes the door, not the leaf: turning the leaf would spin it about its
        // middle.
        MakeDoor(hinge, Door::DoorType::Default, data);
    }
}

}  // namespace

TownLifeData TownLifeData::Shipped() {
    // Nothing is kept between calls, so BuildTownLife and BuildTownLifePanels each read the values
    // for themselves.
    TownLifeData data = ReadShippedData<TownLifeData>("TownLife", "town/life.json");
    return data;
}

void ShowTownWalkers() {
    if (GameObject* group = GameObject::Find("TownWalkers"))
        for (Transform* child : group->transform().children()) child->gameObject()->SetActive(true);
}

void BuildTownLife(const TownLayout& layout) {
    const TownLifeData data = TownLifeData::Shipped();
    BuildBusStops(layout);

    WaypointManager* waypoints = GameObject::Create("WaypointManager")->AddComponent<WaypointManager>();
    waypoints->offset = data.waypointOffset;

    CityManager* city = GameObject::Create("CityManager")->AddComponent<CityManager>();
    // The loop stops after the first spawner, inactive ones included. That one stops following the
    // clock by itself, because the city manager takes over its traffic.
    for (TownCarSpawner* spawner : FindObjectsOfType<TownCarSpawner>(/*includeInactive=*/true)) {
        spawner->followClock = false;
        city->townCarSpawner = spawner;
        break;
    }
    if (!city->townCarSpawner) Log::Warning("Town: no town car spawner; the city manager drives no traffic");

    BuildDoors(data);
    BuildCrowds(layout, data);
    BuildWalkers(layout, data);
}

WaypointPanel* BuildTownLifePanels(Transform* canvas, Transform* gamePanel) {
    const TownLifeData data = TownLifeData::Shipped();
    const TownLayout& layout = TownLayout::Shipped();
    auto L = [](const std::string& key) { return Localization::Get(key); };

    // The travel panel: one button per stop in the travel manager's order (the layout's).
    GameObject* root = GameObject::Create("TravelPanel", canvas);
    Image* back = root->AddComponent<Image>();
    back->color = Color(0.08f, 0.08f, 0.1f, 0.9f);
    back->sizeDelta = glm::vec2(900, 700);
    TravelPanel* panel = root->AddComponent<TravelPanel>();
    panel->travelPrice = data.travelPrice;
    // The button handlers keep this Ref, not the bare pointer, and ask it again at each click;
    // when it gives null the click does nothing.
    const Ref<TravelPanel> handle(panel);
    Transform* t = &root->transform();
    SceneWidgets::MakeText(t, "travelTitle", L("travel_title"), glm::vec2(0, 290), glm::vec2(800, 60), 36);
    SceneWidgets::MakeText(t, "travelPriceText", L("travel_price") + " " + TQHelper::GetFormatWithDollar(data.travelPrice),
                           glm::vec2(0, 220), glm::vec2(800, 50), 26);
    int i = 0;
    for (const TownLayout::Point* p : layout.PointsStartingWith("busStop_")) {
        // A stop without an entry in stopNames shows its point name as the label.
        auto key = data.stopNames.find(p->name);
        const std::string label = key != data.stopNames.end() ? L(key->second) : p->name;
        // The handler captures this copy by value, so the button keeps its own number while i
        // moves on.
        const int id = i;
        // The rows are 100 apart going down: stop 0 is at 120, stop 3 at -180.
        Button* b = SceneWidgets::MakeButton(t, "SelectTravelPoint" + std::to_string(i), label,
                                             glm::vec2(0, 120 - 100 * i), glm::vec2(520, 80), [handle, id] {
                                                 if (TravelPanel* tp = handle.get()) tp->SelectTravelPoint(id);
                                             });
        // The second child: "you are here".
        SceneWidgets::MakeText(&b->transform(), "hereMarker", L("travel_here"), glm::vec2(360, 0), glm::vec2(180, 60), 22)
            ->gameObject()
            ->SetActive(false);
        // Pushed in the order of the ids, so a button's index in the list equals the id it
        // selects.
        panel->buttons.push_back(b);
        ++i;
    }
    SceneWidgets::MakeButton(t, "Close", L("travel_close"), glm::vec2(0, -290), glm::vec2(280, 60), [handle] {
        if (TravelPanel* tp = handle.get()) tp->Back();
    });
    // Far larger than the 900 by 700 panel it hangs from and fully opaque, so it can cover the
    // whole view while it is shown.
    GameObject* ride = SceneWidgets::MakePanel(t, "travelingPanel", glm::vec2(0), glm::vec2(1920, 1080));
    Image* rideBack = ride->AddComponent<Image>();
    rideBack->color = Color(0.02f, 0.02f, 0.04f, 1.0f);
    SceneWidgets::MakeText(&ride->transform(), "travelingText", L("travel_riding"), glm::vec2(0), glm::vec2(900, 80), 40);
    ride->SetActive(false);
    panel->travelingPanel = ride;
    root->SetActive(false);

    // The waypoint marker over the whole screen, drawn under the panels.
    GameObject* markerRoot = SceneWidgets::MakePanel(gamePanel, "waypointPanel", glm::vec2(0), glm::vec2(1920, 1080));
    WaypointPanel* waypoint = markerRoot->AddComponent<WaypointPanel>();
    Image* marker = GameObject::Create("waypointImage", &markerRoot->transform())->AddComponent<Image>();
    marker->sizeDelta = glm::vec2(48, 48);
    marker->color = Color(1.0f, 0.75f, 0.1f, 0.95f);
    // The marker lies over the game's screen and must not take clicks meant for what is behind it.
    marker->raycastTarget = false;
    // The distance text is the marker's child and moves along with it. Its offset of 44 is half
    // the marker's 48 plus half the text's 40, which places it right underneath.
    Text* meter = SceneWidgets::MakeText(&marker->transform(), "meterText", "", glm::vec2(0, -44), glm::vec2(160, 40), 24);
    waypoint->image = marker;
    waypoint->meterText = meter;
    // The strings are text keys, stored here without being looked up.
    waypoint->waypoints = {{WaypointPanel::WaypointID::Bed, "waypoint_bed"},
                           {WaypointPanel::WaypointID::CarDealerShip, "waypoint_dealership"},
                           {WaypointPanel::WaypointID::TravelPoint, "waypoint_bus"}};
    markerRoot->SetActive(false);
    return waypoint;
}
