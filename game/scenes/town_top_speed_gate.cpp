/*
 * Builds the top-speed track's gate in the town and the hidden panel where a track is chosen. At
 * the gate, a trigger volume over the bay detects the car, and the booth beside it holds the
 * TopSpeedPistEntryer that is given that trigger. The panel is built separately under the canvas,
 * and its buttons call TopSpeedSelectPanel through a Ref handle.
 */
#include "game/scenes/town_top_speed_gate.h"

#include <string>

#include "game/activities/top_speed_pist_entryer.h"
#include "game/activities/top_speed_select_panel.h"
#include "game/business/car_area_base.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_trigger.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/town_layout.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {
// Position and scale are relative to the parent, so the whole gate turns with the layout point's
// rotation.
GameObject* Child(GameObject* parent, const std::string& name, glm::vec3 local, glm::vec3 scale, const Color& colour) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().setLocalPosition(local);
    go->transform().setLocalScale(scale);
    go->AddComponent<Renderer>()->material().setColor(colour);
    return go;
}
}  // namespace

void BuildTopSpeedGate(const TownLayout& layout) {
    const TownLayout::Point* at = layout.FindPoint("topSpeedGate");
    if (!at) {
        Log::Warning("TopSpeed: the town has no point topSpeedGate; the track's gate is left out");
        return;
    }
    GameObject* root = GameObject::Create("TopSpeedGate");
    root->transform().SetPositionAndRotation(at->position, Transform::FromEuler(glm::vec3(0, at->rotationY, 0)));
    // A thin slab resting on the ground: centred at 0.005 with a thickness of 0.01, its top lies
    // at 0.01.
    Child(root, "GateBay", {0, 0.005f, 0}, {3.6f, 0.01f, 6.2f}, Color(0.8f, 0.75f, 0.2f));
    // The posts stand at 2.2 to either side and are 0.3 thick, which leaves 4.1 between them for a
    // bay 3.6 wide. The top bar's 4.7 reaches their outer edges: 2 * (2.2 + 0.15).
    Child(root, "GateArchLeft", {-2.2f, 2, 3.2f}, {0.3f, 4, 0.3f}, Color(0.2f, 0.2f, 0.25f));
    Child(root, "GateArchRight", {2.2f, 2, 3.2f}, {0.3f, 4, 0.3f}, Color(0.2f, 0.2f, 0.25f));
    Child(root, "GateArchTop", {0, 4.1f, 3.2f}, {4.7f, 0.3f, 0.3f}, Color(0.85f, 0.1f, 0.1f));

    // The bay's volume on the cars' trigger layer, which the player's look passes through.
    GameObject* trigger = GameObject::Create("CarTrigger", &root->transform());
    trigger->transform().setLocalPosition({0, 2.5f, 0});
    trigger->layer = CarSettings::kCarTriggerLayer;
    BoxCollider* volume = trigger->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    // Same footprint as the painted bay, so a car counts as parked where the player sees the mark;
    // change both together. Centred at 2.5 and 5 high, it starts at the ground.
    volume->size = {3.6f, 5.0f, 6.2f};
    CarTrigger* carTrigger = trigger->AddComponent<CarTrigger>();
    // The bay belongs to none of the dealership's areas, hence the id None.
    carTrigger->Init(CarAreaBase_AreaID::None);

    // Its near side is at 3.4 - 0.6 = 2.8, a full unit clear of the bay's edge at 1.8.
    GameObject* booth = Child(root, "TopSpeedBooth", {3.4f, 1.1f, 0}, {1.2f, 2.2f, 1.2f}, Color(0.9f, 0.9f, 0.92f));
    booth->AddComponent<BoxCollider>();
    TopSpeedPistEntryer* gate = booth->AddComponent<TopSpeedPistEntryer>();
    gate->carTrigger = carTrigger;
}

void BuildTopSpeedEntryPanel(Transform* canvas) {
    auto L = [](const std::string& key) { return Localization::Get(key); };
    GameObject* root = GameObject::Create("TopSpeedSelectPanel", canvas);
    Image* back = root->AddComponent<Image>();
    back->color = Color(0.06f, 0.06f, 0.09f, 0.92f);
    back->sizeDelta = glm::vec2(900, 560);
    TopSpeedSelectPanel* panel = root->AddComponent<TopSpeedSelectPanel>();
    const Ref<TopSpeedSelectPanel> handle(panel);
    Transform* t = &root->transform();
    SceneWidgets::MakeText(t, "topSpeedTitle", L("topSpeed_title"), glm::vec2(0, 220), glm::vec2(800, 60), 40);
    SceneWidgets::MakeText(t, "entryPriceLabel", L("topSpeed_entryPrice"), glm::vec2(-150, 120), glm::vec2(300, 50), 28);
    panel->entryPriceText = SceneWidgets::MakeText(t, "entryPriceText", "", glm::vec2(150, 120), glm::vec2(300, 50), 30);
    // The id selects three things at once: the text key ("topSpeed_track0" or "topSpeed_track1"),
    // the side of the panel and the argument of SelectMap. The callback captures it by value, so
    // each button keeps its own. Another track would need a new position too, since every id but 0
    // lands at x = 200.
    for (int id = 0; id < 2; ++id)
        SceneWidgets::MakeButton(t, "SelectMap" + std::to_string(id), L("topSpeed_track" + std::to_string(id)),
                                 glm::vec2(id == 0 ? -200 : 200, 0), glm::vec2(340, 80), [handle, id] {
                                     if (TopSpeedSelectPanel* p = handle.get()) p->SelectMap(id);
                                 });
    SceneWidgets::MakeButton(t, "Close", L("topSpeed_close"), glm::vec2(0, -200), glm::vec2(300, 64), [handle] {
        if (TopSpeedSelectPanel* p = handle.get()) p->Close();
    });
    // Made after the other widgets and as large as the whole panel, so it can cover them when it
    // is switched on.
    GameObject* black = SceneWidgets::MakePanel(t, "blackPanel", glm::vec2(0), glm::vec2(900, 560));
    Image* shade = black->AddComponent<Image>();
    shade->color = Color(0, 0, 0, 0.85f);
    black->SetActive(false);
    panel->blackPanel = black;
    root->SetActive(false);
}
