#include "game/scenes/town_service_areas.h"

#include <optional>

#include "game/business/area_manager.h"
#include "game/business/paint_area.h"
#include "game/business/wash_area.h"
#include "game/business/repair_area.h"
#include "game/business/repair_door.h"
#include "game/business/repair_main_area.h"
#include "game/business/repair_panel.h"
#include "game/business/service_area_seams.h"
#include "game/cars/car_trigger.h"
#include "game/cars/cars_data.h"
#include "game/frame/skill_data.h"
#include "game/scenes/car_damage_diagram.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/service_bay_parts.h"
#include "game/scenes/shipped_data.h"
#include "game/trading/car_damage_panel.h"
#include "game/scenes/town_layout.h"
#include "game/scenes/town_paint_wash.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

using SceneParts::Child;
using SceneParts::Look;
using SceneParts::Sound;

// One repair bay at an anchor, open towards the way the anchor faces, with the master standing
// beside the entrance. The lift carries the car 3 m up; the trigger is tall enough that a car on
// the raised lift still stands in it.
RepairArea* BuildRepairBay(const TownLayout::Point& anchor, const ServiceAreasData& data, int number) {
    RepairArea* area = ServiceBayParts::MakeArea<RepairArea>("RepairArea" + std::to_string(number), anchor);
    GameObject* root = area->gameObject();

    // The box is 5 m tall and centred at 2.5, so it spans 0 to 5. A car resting at 0.45 and raised
    // by 3 m stands at 3.45, still inside; a lower box would lose it during the repair.
    ServiceBayParts::AddCarTrigger(*area, {0, 2.5f, 0}, {3.4f, 5.0f, 6.0f});

    Look(Child(root, "BayFloor", {0, 0.005f, 0}), Renderer::Shape::Box, {3.4f, 0.01f, 6.0f}, Color(0.35f, 0.35f, 0.4f));
    GameObject* liftBase = Child(root, "LiftBase", {0, 0.45f, 0});
    GameObject* lift = Child(liftBase, "Lift", {0, 0, 0});
    // The plate hangs under the lift and moves with it. At rest its centre is at 0.45 - 0.38 =
    // 0.07, so it covers 0.03 to 0.11 and clears the floor slab, whose top is at 0.01.
    Look(Child(lift, "LiftPlate", {0, -0.38f, 0}), Renderer::Shape::Box, {2.2f, 0.08f, 4.6f}, Color(0.85f, 0.7f, 0.1f));
    area->liftParent = lift;
    // Same height as the lift at rest, but a child of the bay, so as built here a moving lift does
    // not carry it along.
    area->carParent = Child(root, "CarParent", {0, 0.45f, 0});

    area->idlePos = Child(root, "MechanicIdlePos", {2.3f, 0, 2.4f}, -90);
    area->workPos = Child(root, "MechanicWorkPos", {1.5f, 0, 0}, -90);
    // The mechanic starts exactly on the idle marker, with the same place and turn. Change both
    // lines together, or the figure will begin away from its idle place.
    GameObject* mechanic = Child(root, "Mechanic", {2.3f, 0, 2.4f}, -90);
    Look(Child(mechanic, "MechanicBody", {0, 0.9f, 0}), Renderer::Shape::Capsule, {0.5f, 1.8f, 0.5f},
         Color(0.15f, 0.3f, 0.65f));
    area->employee = mechanic;

    ServiceBayParts::AddAttendant(*area, "Master", "MasterBody", {-2.4f, 0, 3.8f}, 0, Color(0.6f, 0.3f, 0.1f));

    GameObject* sparks = Child(root, "SparkEffect", {1.0f, 3.6f, 0});
    Look(sparks, Renderer::Shape::Sphere, glm::vec3(0.25f), Color(1.0f, 0.6f, 0.1f));
    sparks->SetActive(false);
    area->sparkEffect = sparks;
    area->startSound = Sound(root, "startSound", data.repair.startSound, false);
    area->workSound = Sound(root, "workSound", data.repair.workSound, true);

    ServiceBayParts::AddShowCarCam(*area, {4.5f, 3.0f, -5.0f});

    const ServiceAreasData::Repair& r = data.repair;
    area->priceLowByOneDamage = r.priceLowByOneDamage;
    area->priceHighByOneDamage = r.priceHighByOneDamage;
    // The values in force begin at the less favourable end, the high price here and the low speed
    // below. The better pair is stored beside them, along with the two skills.
    area->priceByOneDamage = r.priceHighByOneDamage;
    area->repairLowSpeed = r.repairLowSpeed;
    area->repairHighSpeed = r.repairHighSpeed;
    area->repairSpeed = r.repairLowSpeed;
    area->speedSkill = SkillData::Shipped().GetSkill(r.speedSkill);
    area->priceSkill = SkillData::Shipped().GetSkill(r.priceSkill);
    // A missing skill is reported but does not stop the build; the bay keeps the null pointer. The
    // check runs for every bay, so one wrong name is logged as often as there are bays.
    if (!area->speedSkill || !area->priceSkill)
        Log::Warning("ServiceAreas: the repair skills \"" + r.speedSkill + "\" and \"" + r.priceSkill +
                     "\" are not all in the skill tree; a missing one counts as locked");
    return area;
}

// Other customers' cars: a car-shaped box per placeholder name of the catalogue.
void RegisterFakeCars(const CarsData& cars) {
    for (const std::string& name : cars.fakeCars) {
        // Skipping names that already have a template keeps existing ones as they are, and makes
        // duplicates in the list or a second build of the scene harmless.
        if (name.empty() || Templates::Has(name)) continue;
        // The lambda captures nothing, so it can run long after the list is gone, and every name
        // gets the same shape. The body covers 0 to 1.2 in height and the roof sits right on it,
        // from 1.2 to 1.7.
        Templates::Register(name, [](GameObject& root) {
            GameObject* body = GameObject::Create("FakeCarBody", &root.transform());
            body->transform().setLocalPosition({0, 0.6f, 0});
            Look(body, Renderer::Shape::Box, {1.8f, 1.2f, 4.2f}, Color(0.55f, 0.55f, 0.6f));
            GameObject* roof = GameObject::Create("FakeCarRoof", &root.transform());
            roof->transform().setLocalPosition({0, 1.45f, -0.2f});
            Look(roof, Renderer::Shape::Box, {1.6f, 0.5f, 2.2f}, Color(0.4f, 0.45f, 0.5f));
        });
    }
}

}  // namespace

ServiceAreasData ServiceAreasData::Shipped() {
    ServiceAreasData data = ReadShippedData<ServiceAreasData>("ServiceAreas", "business/service_areas.json");
    return data;
}

void BuildServiceAreas(const TownLayout& layout) {
    const ServiceAreasData data = ServiceAreasData::Shipped();
    const CarsData& cars = CarsData::Shipped();
    RegisterFakeCars(cars);

    GameObject* group = GameObject::Create("ServiceAreas");
    RepairMainArea* main = GameObject::Create("RepairMainArea", &group->transform())->AddComponent<RepairMainArea>();
    AreaManager* manager = GameObject::Create("AreaManager", &group->transform())->AddComponent<AreaManager>();
    // The manager keeps this pointer after the function has returned, so cars must stay a
    // reference to the shared catalogue. A local copy would leave it dangling.
    manager->carsData = &cars;
    manager->areaSpawnRange = data.areaSpawnRange;
    manager->spawnPointSpawnRange = data.spawnPointSpawnRange;
    manager->fakeCarTime = {data.fakeCarTimeMin, data.fakeCarTimeMax};

    int number = 1;
    for (const std::string& name : data.repairBays) {
        const TownLayout::Point* anchor = ServiceBayParts::FindAnchor(layout, name, "ServiceAreas", "that repair bay");
        // A bay without an anchor is left out and uses up no number: if the first of three is
        // missing, the other two become RepairArea1 and RepairArea2.
        if (!anchor) continue;
        RepairArea* bay = BuildRepairBay(*anchor, data, number++);
        bay->transform().SetParent(&group->transform(), true);
        // Repair bays go into two lists. The main area holds just these, while the manager's list
        // also takes the booth and the wash.
        main->repairAreas.push_back(bay);
        manager->areas.push_back(bay);
    }

    // Either builder may return null, and the town then goes without that place; nothing empty
    // enters the manager's list.
    if (PaintArea* booth = BuildPaintBay(layout, data)) {
        booth->transform().SetParent(&group->transform(), true);
        manager->areas.push_back(booth);
    }
    if (WashArea* wash = BuildWashBay(layout, data)) {
        wash->transform().SetParent(&group->transform(), true);
        manager->areas.push_back(wash);
    }

    GameObject* door = GameObject::Create("RepairDoor", &group->transform());
    door->transform().setPosition(data.repairDoor);
    Look(door, Renderer::Shape::Box, {1.4f, 2.2f, 0.1f}, Color(0.3f, 0.3f, 0.35f));
    door->AddComponent<BoxCollider>();
    door->AddComponent<RepairDoor>();
}

void BuildServicePanels(Transform* canvas) {
    BuildPaintPanel(canvas);
    BuildWashPanel(canvas);
    const auto frame = ServiceBayParts::MakeFrame<RepairPanel>(canvas, "RepairPanel", glm::vec2(1400, 860));
    RepairPanel* panel = frame.panel;
    // The button's callback holds this handle and not the raw pointer, so a click that comes after
    // the panel is gone does nothing.
    const Ref<RepairPanel> handle = frame.handle;
    Transform* t = frame.t;
    auto L = [](const std::string& key) { return Localization::Get(key); };

    SceneWidgets::MakeText(t, "repairTitle", L("repair_title"), glm::vec2(0, 380), glm::vec2(1000, 60), 36);
    // The shared damage diagram, filled with the served car's record when the panel opens.
    panel->carDamagePanel = BuildDamageDiagram(t, glm::vec2(-380, 45))->gameObject();
    // The hook is shared by the program and each call sets it anew. It keeps no panel of its own
    // but works on the map object it is given, and skips one without a diagram.
    ServiceAreaSeams::fillDamageMap = [](GameObject& map, const CarData& record) {
        if (CarDamagePanel* diagram = map.GetComponent<CarDamagePanel>()) diagram->Init(record);
    };
    for (int i = 0; i < 14; ++i) {
        // Rows are 40 high at steps of 44, which leaves a gap of 4. The first sits at y = 300 and
        // the last at 300 - 44 * 13 = -272, just above the skill hints at -330.
        const float y = 300.0f - 44.0f * static_cast<float>(i);
        GameObject* row = SceneWidgets::MakePanel(t, "partSlot" + std::to_string(i), glm::vec2(300, y), glm::vec2(600, 40));
        Image* fill = GameObject::Create("fill", &row->transform())->AddComponent<Image>();
        fill->sizeDelta = glm::vec2(600, 40);
        fill->color = Color(0.2f, 0.7f, 0.3f, 0.8f);
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillAmount = 0;
        // The bar is there to show progress and must not catch the pointer.
        fill->raycastTarget = false;
        SceneWidgets::MakeText(&row->transform(), "Text", "", glm::vec2(0), glm::vec2(600, 40), 22);
        // All rows start empty and hidden, and the list keeps them from top to bottom.
        row->SetActive(false);
        panel->partSlots.push_back(row);
    }
    panel->repairPriceText = SceneWidgets::MakeText(t, "repairPriceText", "", glm::vec2(-380, -280), glm::vec2(520, 50), 30);
    panel->repairButton = SceneWidgets::MakeButton(t, "repairButton", L("repair_repairBttn"), glm::vec2(-380, -350),
                                                   glm::vec2(360, 64), [handle] {
                                                       if (RepairPanel* p = handle.get()) p->Click_Repair();
                                                   })
                              ->gameObject();
    // Takes exactly the place and size of the repair button, so one of the two has to be hidden at
    // any time. It starts hidden, and despite its name it is a plain panel with no click handler.
    GameObject* progress = SceneWidgets::MakePanel(t, "totalRepairButton", glm::vec2(-380, -350), glm::vec2(360, 64));
    SceneWidgets::MakeText(&progress->transform(), "totalRepairLabel", L("repair_inProgress"), glm::vec2(0, 50),
                           glm::vec2(360, 40), 22);
    panel->totalRepairText = SceneWidgets::MakeText(&progress->transform(), "totalRepairText", "", glm::vec2(0),
                                                    glm::vec2(360, 64), 30);
    progress->SetActive(false);
    panel->totalRepairButton = progress;
    // The order counts for whoever uses the list by index: 0 is the speed hint, 1 the price hint.
    panel->informationSlots = {
        SceneWidgets::MakeText(t, "speedSkillHint", L("repair_speedSkillHint"), glm::vec2(300, -330), glm::vec2(600, 40), 20)
            ->gameObject(),
        SceneWidgets::MakeText(t, "priceSkillHint", L("repair_priceSkillHint"), glm::vec2(300, -370), glm::vec2(600, 40), 20)
            ->gameObject(),
    };
    frame.AddClose(L("repair_close"), glm::vec2(480, -400), glm::vec2(280, 60));
    frame.root->SetActive(false);
}
