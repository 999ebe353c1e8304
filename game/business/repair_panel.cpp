/*
 * Shows one bay's repair and holds no progress of its own: Init fills the rows from the served
 * car, Click_Repair leaves payment to the bay, and Update copies the bay's ratios into the bars.
 * Back, a failed Init and Update all leave through Close, which exits the area and returns to
 * play.
 */
#include "game/business/repair_panel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/business/repair_area.h"
#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

GameObject* Child(GameObject* row, std::size_t i) {
    if (!row) return nullptr;
    const auto& children = row->transform().children();
    return i < children.size() ? children[i]->gameObject() : nullptr;
}

void SetFill(GameObject* row, float fill) {
    if (GameObject* bar = Child(row, 0))
        if (Image* image = bar->GetComponent<Image>()) image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

void RepairPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null on another type instead of throwing. A null
    // RepairArea* still passes and is turned away by the other Init.
    if (RepairArea* const* area = std::any_cast<RepairArea*>(&argument)) {
        Init(*area);
        return;
    }
    Log::Warning("RepairPanel: opened without a repair bay");
    Close();
}

void RepairPanel::Init(RepairArea* area) {
    // Stored before the checks, because Close needs it to exit the area even when the panel does
    // not open.
    repairArea = area;
    Car* served = area ? area->currentCar.get() : nullptr;
    car = served;
    if (!area || !served) {
        Log::Warning("RepairPanel: the bay serves no car; the panel does not open");
        Close();
        return;
    }
    if (GameObject* map = carDamagePanel.get()) {
        ServiceAreaSeams::fillDamageMap(*map, served->carData);
    }
    const bool repairing = area->isRepair;
    ShowButtons(repairing);

    const auto& parts = served->carData.damagedParts;
    for (std::size_t i = 0; i < partSlots.size(); ++i) {
        GameObject* row = partSlots[i].get();
        if (!row) continue;
        // Row i stands for part i; rows past the list, or with a null part, are hidden, and Update
        // skips them.
        const bool shown = i < parts.size() && parts[i];
        row->SetActive(shown);
        SetFill(row, 0);
        if (!shown) continue;
        if (GameObject* label = Child(row, 1))
            if (Text* text = label->GetComponent<Text>())
                text->text = TQHelper::GetLocalize("carPart_" + Lower(CarEnumName(parts[i]->id)));
    }
    if (!repairing)
        if (Text* price = repairPriceText.get()) price->text = TQHelper::Bold(TQHelper::GetFormatWithDollar(area->GetPrice()));
    // A missing skill counts as locked, just as the bay treats it.
    if (informationSlots.size() > 0) Show(informationSlots[0], !area->speedSkill || area->speedSkill->isLock);
    if (informationSlots.size() > 1) Show(informationSlots[1], !area->priceSkill || area->priceSkill->isLock);
    if (Text* total = totalRepairText.get()) total->text.clear();
    Open();
}

void RepairPanel::ShowButtons(bool repairing) {
    Show(repairButton, !repairing);
    Show(totalRepairButton, repairing);
}

void RepairPanel::Click_Repair() {
    RepairArea* area = repairArea.get();
    // A refused payment leaves the buttons as they were.
    if (!area || !area->PayAndStartRepair()) return;
    ShowButtons(true);
}

void RepairPanel::Update() {
    RepairArea* area = repairArea.get();
    Car* served = car.get();
    if (!area || !served) {
        // The car or its bay went while the panel was open: nothing is left to show.
        Close();
        return;
    }
    if (area->isRepair) {
        // The percentage is cut, not rounded: 0.756 shows as %75.
        const float ratio = std::clamp(area->repairRatio, 0.0f, 1.0f);
        if (Text* total = totalRepairText.get())
            total->text = TQHelper::Bold("%" + std::to_string(static_cast<int>(ratio * 100)));
        // Part IDs count from 1 and rows from 0: at ID 3 rows 0 and 1 are full, row 2 is moving
        // and later ones are empty.
        const int current = area->currentPartID - 1;
        for (std::size_t i = 0; i < partSlots.size(); ++i) {
            GameObject* row = partSlots[i].get();
            if (!row || !row->activeSelf()) continue;
            const int index = static_cast<int>(i);
            SetFill(row, index < current ? 1.0f : index == current ? area->currentPartRatio : 0.0f);
        }
        return;
    }
    // Once DoneRepair has cleared isRepair and the damage, the next Update gets here and closes
    // the panel by itself.
    if (served->carData.damageValue <= 0) Close();
}

void RepairPanel::Close() {
    if (RepairArea* area = repairArea.get()) area->ExitArea();
    EventManager::UIEvents.ToGame.Invoke();
}
