#include "game/scenes/town_fuel_station.h"

#include <optional>

#include "game/business/gas_station_area.h"
#include "game/business/gas_station_panel.h"
#include "game/cars/car_trigger.h"
#include "game/frame/skill_data.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/service_bay_parts.h"
#include "game/scenes/shipped_data.h"
#include "game/scenes/town_layout.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

using SceneParts::Child;
using SceneParts::Look;

std::string L(const std::string& key) { return Localization::Get(key); }

}  // namespace

FuelStationData FuelStationData::Shipped() {
    FuelStationData data = ReadShippedData<FuelStationData>("FuelStation", "business/fuel_station.json");
    if (!(data.fuelLowPrice >= 0) || !(data.fuelHighPrice >= 0) || !(data.addValue > 0)) {
        Log::Error("FuelStation: prices must be 0 or more and the flow above 0; the built-in values are used");
        data = FuelStationData{};
    }
    return data;
}

// The pump island under the station's roof: the car stands beside the pump, the attendant at
// the island's end, facing the lane.
void BuildFuelStation(const TownLayout& layout) {
    const FuelStationData data = FuelStationData::Shipped();
    const TownLayout::Point* anchor = ServiceBayParts::FindAnchor(layout, data.anchor, "FuelStation", "the fuel pump");
    if (!anchor) return;
    GameObject* group = GameObject::Find("ServiceAreas");
    auto* area = ServiceBayParts::MakeArea<GasStationArea>("GasStationArea", *anchor, group ? &group->transform() : nullptr);
    GameObject* root = area->gameObject();

    ServiceBayParts::AddCarTrigger(*area, {0, 1.5f, 0}, {4.0f, 3.0f, 10.0f});
    Look(Child(root, "PumpLane", {0, 0.005f, 0}), Renderer::Shape::Box, {4.0f, 0.01f, 10.0f}, Color(0.3f, 0.3f, 0.32f));
    area->carParent = Child(root, "CarParent", {0, 0.45f, 0});

    GameObject* pump = Child(root, "FuelPump", {2.6f, 0.8f, 0});
    Look(pump, Renderer::Shape::Box, {0.7f, 1.6f, 0.9f}, Color(0.85f, 0.15f, 0.15f));
    pump->AddComponent<BoxCollider>();
    GameObject* attendant =
        ServiceBayParts::AddAttendant(*area, "Attendant", "AttendantBody", {3.0f, 0, 2.2f}, 90, Color(0.9f, 0.7f, 0.1f));
    // The pump's worker goes home at night, but the pump stays open: he is the one you talk to.
    area->isCloseNight = false;
    area->employee = attendant;

    area->workSound = SceneParts::Sound(root, "workSound", data.workSound, true);
    area->fuelLowPrice = data.fuelLowPrice;
    area->fuelHighPrice = data.fuelHighPrice;
    area->addValue = data.addValue;
    area->priceSkill = SkillData::Shipped().GetSkill(data.priceSkill);
    if (!area->priceSkill)
        Log::Warning("FuelStation: the skill \"" + data.priceSkill + "\" is not in the skill tree; fuel stays at the full price");
    // Not among the placeholder manager's areas: other customers' cars would stand at the one
    // pump of the town for minutes, and a driver who came for fuel could only wait.
}

void BuildFuelPanel(Transform* canvas) {
    const auto frame = ServiceBayParts::MakeFrame<GasStationPanel>(canvas, "GasStationPanel", glm::vec2(900, 640));
    GasStationPanel* panel = frame.panel;
    Transform* t = frame.t;

    SceneWidgets::MakeText(t, "fuelTitle", L("fuel_title"), glm::vec2(0, 270), glm::vec2(800, 60), 36);
    // The gauge: a dial and its needle, turned from empty (0) to full (-270 degrees).
    Image* dial = GameObject::Create("fuelGauge", t)->AddComponent<Image>();
    dial->anchoredPosition = glm::vec2(0, 110);
    dial->sizeDelta = glm::vec2(220, 220);
    dial->color = Color(0.2f, 0.2f, 0.25f, 1);
    dial->raycastTarget = false;
    Image* level = GameObject::Create("fuelFill", &dial->transform())->AddComponent<Image>();
    level->sizeDelta = glm::vec2(200, 200);
    level->color = Color(0.2f, 0.6f, 0.25f, 1);
    level->fillMethod = Image::FillMethod::Vertical;
    level->raycastTarget = false;
    panel->fuelFill = level;
    Image* needle = GameObject::Create("fuelNeedle", &dial->transform())->AddComponent<Image>();
    needle->sizeDelta = glm::vec2(8, 100);
    needle->pivot = glm::vec2(0.5f, 0);
    needle->color = Color(1, 0.3f, 0.2f, 1);
    needle->raycastTarget = false;
    panel->fuelNeedle = needle->gameObject();
    panel->meterTxt = SceneWidgets::MakeText(t, "meterTxt", "", glm::vec2(0, -40), glm::vec2(860, 50), 26);

    GameObject* fuelPanel = SceneWidgets::MakePanel(t, "fuelPanel", glm::vec2(0, -140), glm::vec2(360, 90));
    panel->fuelPanel = fuelPanel;
    // Held down, it pours; the panel reads the press from the pointer.
    panel->fuelButton = SceneWidgets::MakeButton(&fuelPanel->transform(), "AddGas", L("fuel_hold"), glm::vec2(0), glm::vec2(360, 90), nullptr);
    GameObject* hint = SceneWidgets::MakeText(t, "infoPrice", L("fuel_priceSkillHint"), glm::vec2(0, -220), glm::vec2(860, 40), 20)
                           ->gameObject();
    panel->infoPrice = hint;
    frame.AddClose(L("fuel_close"), glm::vec2(320, -280), glm::vec2(200, 56));
    frame.root->SetActive(false);
}
