/*
 * Builds the widget tree of the damage diagram and wires it to a CarDamagePanel component, which
 * receives the bars, their share texts, the lock panel and the skill. Shares are read from JSON on
 * each build and matched to parts by enum name. The code here only sets the starting state: texts
 * are blank and the lock is hidden. Pointer enter and exit are passed on to the component.
 */
#include "game/scenes/car_damage_diagram.h"

#include <map>
#include <optional>
#include <string>

#include "game/cars/car_enums.h"
#include "game/frame/skill_data.h"
#include "game/scenes/scene_widgets.h"
#include "game/trading/car_damage_panel.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/widgets/image.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

std::string L(const std::string& key) { return Localization::Get(key); }

Skill* ShippedSkill(const char* id) {
    // May return null; the warning is logged and the null goes on into the diagram's
    // showDamageSkill.
    Skill* skill = SkillData::Shipped().GetSkill(id);
    if (!skill) Log::Warning(std::string("TradingInterface: no skill '") + id + "'; it counts as locked");
    return skill;
}

// The diagram's shares of each body part (data/trading/car_panels.json).
struct CarPanelsData {
    std::map<std::string, float> damageShares;
    template <class V>
    void Fields(V& v) {
        v("damageShares", damageShares);
    }
    static CarPanelsData LoadShipped() {
        CarPanelsData data;
        const auto file = Application::contentPath() / "trading" / "car_panels.json";
        const std::optional<std::string> text = Files::ReadAll(file);
        std::string error;
        // With no text the parse is skipped and `error` stays empty, so the log then names just
        // the path. Failure still returns `data`, and the builder fills in whatever shares it
        // lacks.
        if (!text || !FromJsonText(*text, data, &error))
            Log::Error("TradingInterface: cannot read " + file.string() + " " + error + "; the parts share evenly");
        return data;
    }
};

}  // namespace

CarDamagePanel* BuildDamageDiagram(Transform* parent, glm::vec2 at) {
    Transform* t = &SceneWidgets::MakePanel(parent, "carDamagePanel", at, glm::vec2(420, 640))->transform();
    t->gameObject()->GetComponent<Widget>()->raycastTarget = true;  // the pointer shows the shares
    CarDamagePanel* diagram = t->gameObject()->AddComponent<CarDamagePanel>();
    // Both listeners capture this Ref rather than the raw pointer and test it before each call.
    const Ref<CarDamagePanel> handle(diagram);
    PointerEventTrigger* pointer = t->gameObject()->AddComponent<PointerEventTrigger>();
    pointer->onPointerEnter.AddListener([handle](const PointerEventData&) {
        if (handle) handle->OnPointerEnter();
    });
    pointer->onPointerExit.AddListener([handle](const PointerEventData&) {
        if (handle) handle->OnPointerExit();
    });
    Image* backing = SceneWidgets::Add<Image>(t, "backing", glm::vec2(0), glm::vec2(420, 640));
    backing->color = Color(0, 0, 0, 0.55f);
    // The panel's own widget takes the pointer, so the images laid over it are not raycast
    // targets.
    backing->raycastTarget = false;
    diagram->carNameText = SceneWidgets::MakeText(t, "carNameText", "", glm::vec2(0, 290), glm::vec2(400, 40), 26);

    const CarPanelsData data = CarPanelsData::LoadShipped();
    // Ids run from 1 to Trunk, so a part numbered above Trunk would get no bar.
    const int count = static_cast<int>(Car_CarPartID::Trunk);
    for (int id = 1; id <= count; ++id) {
        const auto part = static_cast<Car_CarPartID>(id);
        // One name serves as object name, visible label and key into damageShares; changing it
        // also breaks the match with the JSON file.
        const std::string name(CarEnumName(part));
        // Rows are 36 apart and 30 high, leaving gaps of 6: id 1 sits at 214, id 2 at 178.
        const float y = 250 - 36.0f * static_cast<float>(id);
        Image* image = SceneWidgets::Add<Image>(t, name, glm::vec2(-60, y), glm::vec2(200, 30));
        image->raycastTarget = false;
        // Dark letters: the part's colour behind them is light in every state.
        SceneWidgets::MakeText(&image->transform(), "Label", name, glm::vec2(0), glm::vec2(200, 30), 16)->color =
            Color(0.1f, 0.1f, 0.1f);
        Text* share = SceneWidgets::MakeText(t, name + "Damage", "", glm::vec2(120, y), glm::vec2(100, 30), 18);
        CarDamagePanel::PartItem item;
        item.part.id = part;
        item.carPartImage = image;
        const auto it = data.damageShares.find(name);
        // The fallback works per part: with a count of 10 a missing name would get 0.1, whatever
        // the others hold, so a partly filled file need not sum to 1.
        item.damageMultiplier = it != data.damageShares.end() ? it->second : 1.0f / static_cast<float>(count);
        item.damageText = share;
        diagram->parts.push_back(std::move(item));
    }
    // Shown instead of the diagram: it covers the parts.
    GameObject* lock = SceneWidgets::MakePanel(t, "lockPanel", glm::vec2(0, -20), glm::vec2(420, 580));
    Image* cover = SceneWidgets::Add<Image>(&lock->transform(), "cover", glm::vec2(0), glm::vec2(420, 580));
    cover->color = Color(0.12f, 0.12f, 0.14f, 1);
    cover->raycastTarget = false;
    SceneWidgets::MakeText(&lock->transform(), "lockText", L("carInfo_damageLocked"), glm::vec2(0), glm::vec2(400, 120), 24);
    lock->SetActive(false);
    diagram->lockPanel = lock;
    diagram->showDamageSkill = ShippedSkill("showDamage");
    return diagram;
}

