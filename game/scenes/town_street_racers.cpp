/*
 * Places the town's street racers from the layout and builds the hidden panel for entering a race.
 * BuildStreetRacers pairs each racer point with a car point, then links every controller to one
 * shared city manager, which lists them in turn. BuildDragRaceEntryPanel is independent of that:
 * it makes the widgets, hands the ones that change to DragRaceSelectPanel and routes the buttons
 * back to it.
 */
#include "game/scenes/town_street_racers.h"

#include <string>

#include "game/activities/drag_race_city_manager.h"
#include "game/activities/drag_race_select_panel.h"
#include "game/activities/drag_race_street_racer_controller.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/town_layout.h"
#include "game/scenes/trading_interface.h"
#include "game/trading/car_information_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

void BuildStreetRacers(const TownLayout& layout) {
    GameObject* group = GameObject::Create("StreetRacers");
    DragRaceCityManager* manager = GameObject::Create("DragRaceCityManager", &group->transform())->AddComponent<DragRaceCityManager>();
    // The underscore in the prefix matters: "dragRacerCar_1" does not start with "dragRacer_", so
    // car points are not taken for racers.
    const std::vector<const TownLayout::Point*> spots = layout.PointsStartingWith("dragRacer_");
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const TownLayout::Point& spot = *spots[i];
        // The suffix is used as text and never parsed: "dragRacer_3" gives "3" and so looks for
        // "dragRacerCar_3". Both names must spell it alike; "03" and "3" do not match.
        const std::string number = spot.name.substr(std::string("dragRacer_").size());
        const TownLayout::Point* carSpot = layout.FindPoint("dragRacerCar_" + number);
        // Checked before anything is created, so a racer without a car point leaves no half-built
        // object and uses up no race id.
        if (!carSpot) {
            Log::Warning("StreetRacers: no point dragRacerCar_" + number + "; the racer " + spot.name + " is left out");
            continue;
        }
        GameObject* racer = GameObject::Create("DragRaceStreetRacer_" + number, &group->transform());
        // Raised by half of the 1.8 height, so the figure's feet are at the layout point.
        racer->transform().SetPositionAndRotation(spot.position + glm::vec3(0, 0.9f, 0),
                                                  Transform::FromEuler(glm::vec3(0, spot.rotationY, 0)));
        // The figure: a standing body the player's look finds.
        GameObject* body = GameObject::Create("Body", &racer->transform());
        // The scale goes on the child and not on the racer, because the collider on the racer
        // already has its full size and would be stretched a second time.
        body->transform().setLocalScale(glm::vec3(0.6f, 1.8f, 0.4f));
        body->AddComponent<Renderer>()->material().setColor(Color(0.15f, 0.2f, 0.55f));
        racer->AddComponent<BoxCollider>()->size = glm::vec3(0.6f, 1.8f, 0.4f);
        // Belongs to the group, not to the racer, so moving or turning the racer leaves the car's
        // place alone.
        GameObject* carPoint = GameObject::Create("carSPPoint", &group->transform());
        carPoint->transform().SetPositionAndRotation(carSpot->position + glm::vec3(0, 0.6f, 0),
                                                     Transform::FromEuler(glm::vec3(0, carSpot->rotationY, 0)));
        DragRaceStreetRacerController* controller = racer->AddComponent<DragRaceStreetRacerController>();
        controller->carSPPoint = carPoint;
        controller->cityManager = manager;
        // Read before the controller is appended, so the id equals its index in the manager's
        // list. If points 1, 2 and 3 exist and 2 has no car point, racer 1 gets id 0 and racer 3
        // gets id 1. Keep these two lines in this order.
        controller->raceId = static_cast<int>(manager->DragRaceStreetRacers.size());
        manager->DragRaceStreetRacers.emplace_back(controller);
    }
}

void BuildDragRaceEntryPanel(Transform* canvas) {
    auto L = [](const std::string& key) { return Localization::Get(key); };
    GameObject* root = GameObject::Create("DragRaceSelectPanel", canvas);
    Image* back = root->AddComponent<Image>();
    back->color = Color(0.06f, 0.06f, 0.09f, 0.92f);
    back->sizeDelta = glm::vec2(1600, 980);
    DragRaceSelectPanel* panel = root->AddComponent<DragRaceSelectPanel>();
    panel->canvasGroup = root->AddComponent<CanvasGroup>();
    // The button callbacks hold this handle instead of the raw pointer and do nothing once it
    // yields null.
    const Ref<DragRaceSelectPanel> handle(panel);
    Transform* t = &root->transform();
    SceneWidgets::MakeText(t, "dragRaceTitle", L("ui_dragRace_title"), glm::vec2(0, 440), glm::vec2(1000, 60), 40);
    SceneWidgets::MakeText(t, "myCarLabel", L("ui_dragRace_myCar"), glm::vec2(-400, 380), glm::vec2(600, 44), 28);
    SceneWidgets::MakeText(t, "aiCarLabel", L("ui_dragRace_aiCar"), glm::vec2(400, 380), glm::vec2(600, 44), 28);
    panel->myCarInfo = BuildCarInfoCard(t, glm::vec2(-400, 0));
    panel->aiCarInfo = BuildCarInfoCard(t, glm::vec2(400, 0));
    SceneWidgets::MakeText(t, "betLabel", L("ui_dragRace_bet"), glm::vec2(-560, -390), glm::vec2(240, 44), 26);
    // Left empty for the panel to fill, as is the map's name below; the labels beside them are
    // fixed.
    panel->betText = SceneWidgets::MakeText(t, "betText", "", glm::vec2(-300, -390), glm::vec2(300, 44), 30);
    SceneWidgets::MakeText(t, "mapLabel", L("ui_dragRace_map"), glm::vec2(60, -390), glm::vec2(200, 44), 26);
    panel->mapText = SceneWidgets::MakeText(t, "mapText", "", glm::vec2(300, -390), glm::vec2(300, 44), 30);
    Image* icon = GameObject::Create("mapIcon", t)->AddComponent<Image>();
    icon->anchoredPosition = glm::vec2(560, -390);
    icon->sizeDelta = glm::vec2(80, 60);
    icon->raycastTarget = false;
    panel->mapIcon = icon;
    // The bottom row is tight: the buttons reach from -418 to -482, between the bet line's lower
    // edge at -412 and the background's at -490.
    panel->raceBttn = SceneWidgets::MakeButton(t, "Race", L("ui_dragRace_race"), glm::vec2(220, -450), glm::vec2(320, 64), [handle] {
        if (DragRaceSelectPanel* p = handle.get()) p->Race();
    });
    SceneWidgets::MakeButton(t, "Close", L("ui_dragRace_close"), glm::vec2(-220, -450), glm::vec2(320, 64), [handle] {
        if (DragRaceSelectPanel* p = handle.get()) p->Close();
    });
    root->SetActive(false);
}
