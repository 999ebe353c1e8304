/*
 * Shows the state of one WashArea and passes the pay click on to it. The wash advances in the
 * area; Update only reads its ratio. Back, a failed Init and Update's own checks all end in Close,
 * which leaves the area and then returns to play.
 */
#include "game/business/wash_panel.h"

#include <algorithm>
#include <string>

#include "game/business/wash_area.h"
#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/text.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void WashPanel::Init(const std::any& argument) {
    // any_cast matches the exact type, so the argument must hold a plain WashArea pointer; a null
    // one passes here and is caught by the other Init.
    if (WashArea* const* area = std::any_cast<WashArea*>(&argument)) {
        Init(*area);
        return;
    }
    Log::Warning("WashPanel: opened without a wash");
    Close();
}

void WashPanel::Init(WashArea* area) {
    // Bound before the checks, so that Close can still leave the area when it serves no car.
    washArea = area;
    Car* served = area ? area->currentCar.get() : nullptr;
    // The panel needs its own reference: DoneWash clears the area's currentCar, yet Update must
    // still see that this car is clean.
    car = served;
    if (!area || !served) {
        Log::Warning("WashPanel: the wash serves no car; the panel does not open");
        Close();
        return;
    }
    ShowWashing(area->isWash);
    if (!area->isWash)
        if (Text* price = washPriceText.get()) price->text = TQHelper::Bold(TQHelper::GetFormatWithDollar(area->GetPrice()));
    if (informationSlots.size() > 0) Show(informationSlots[0], !area->speedSkill || area->speedSkill->isLock);
    if (informationSlots.size() > 1) Show(informationSlots[1], !area->priceSkill || area->priceSkill->isLock);
    Open();
}

void WashPanel::ShowWashing(bool washing) {
    Show(repairButton, !washing);
    Show(carisDirty, !washing);
    Show(totalRepairButton, washing);
    Show(carClearing, washing);
}

void WashPanel::ClickWash() {
    WashArea* area = washArea.get();
    if (!area || !area->PayAndStartWash()) return;
    ShowWashing(true);
}

void WashPanel::Update() {
    WashArea* area = washArea.get();
    Car* served = car.get();
    if (!area || !served) {
        Close();  // the car or the wash went while the panel was open
        return;
    }
    if (area->isWash) {
        const float ratio = std::clamp(area->washRatio, 0.0f, 1.0f);
        if (GameObject* fill = bar.get()) {
            glm::vec3 scale = fill->transform().localScale();
            scale.y = ratio;
            fill->transform().setLocalScale(scale);
        }
        // The cast drops the fraction, so a ratio of 0.756 reads %75.
        if (Text* total = totalWashText.get()) total->text = TQHelper::Bold("%" + std::to_string(static_cast<int>(ratio * 100)));
        return;
    }
    // With no wash running, dirt in the record means the car still waits for payment, and the
    // panel stays open.
    if (served->carData.dirtyValue <= 0) Close();
}

void WashPanel::Close() {
    if (WashArea* area = washArea.get()) area->ExitArea();
    EventManager::UIEvents.ToGame.Invoke();
}
