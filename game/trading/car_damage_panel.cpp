/*
 * Colours a car diagram from a record and works out how much of the total damage falls on each
 * changed part. Init and InitAuction both go through Fill, which resets every part before it
 * draws; only Init respects the skill lock. The percentages are written at once but stay hidden
 * until the pointer enters the panel.
 */
#include "game/trading/car_damage_panel.h"

#include <cmath>
#include <string>

#include "game/frame/skill.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {
bool Locked(const Skill* skill) { return !skill || skill->isLock; }

void Paint(CarDamagePanel::PartItem& item, Car_CarPartState state, const Color& color) {
    item.part.state = state;
    if (Image* image = item.carPartImage.get()) image->color = color;
}
}  // namespace

void CarDamagePanel::Init(const CarData& record) { Fill(record, true); }

void CarDamagePanel::InitAuction(const CarData& record) { Fill(record, false); }

CarDamagePanel::PartItem* CarDamagePanel::FindPart(Car_CarPartID id) {
    for (PartItem& item : parts)
        if (item.part.id == id) return &item;
    return nullptr;
}

void CarDamagePanel::Fill(const CarData& record, bool checkSkill) {
    if (Text* t = carNameText.get()) t->text = record.GetName();
    for (PartItem& item : parts) {
        // Clears the last record's marks before the lock is tested, so a locked panel gives
        // nothing away.
        Paint(item, Car_CarPartState::Original, originalColor);
        item.currentMultiplier = 0;
        item.damageValue = 0;
        if (Text* t = item.damageText.get()) t->text.clear();
    }
    ShowTexts(false);

    // A record with a buyPrice above 0 is shown in full even without the skill.
    const bool locked = checkSkill && Locked(showDamageSkill) && record.buyPrice <= 0;
    if (GameObject* lock = lockPanel.get()) lock->SetActive(locked);
    if (locked) return;

    // A part the diagram does not draw is left out; the record itself stays as it is.
    const auto item = [this](const Car_CarPart& entry) -> PartItem* {
        PartItem* found = FindPart(entry.id);
        if (!found)
            Log::Warning("CarDamagePanel: the diagram has no part " + std::string(CarEnumName(entry.id)) + "; skipped");
        return found;
    };
    for (const auto& entry : record.paintedParts)
        if (entry)
            if (PartItem* p = item(*entry)) Paint(*p, entry->state, paintedColor);

    float shares = 0;
    int damaged = 0;
    // Runs after the painted parts, so a part in both lists ends up with its damaged state and
    // colour.
    for (const auto& entry : record.damagedParts)
        if (entry)
            if (PartItem* p = item(*entry)) {
                Paint(*p, entry->state, changedColor);
                shares += p->damageMultiplier;
                ++damaged;
            }
    if (damaged == 0) return;

    // The rest of the shares is spread evenly, so the parts' values add up to the car's damage.
    for (PartItem& p : parts) {
        if (p.part.state != Car_CarPartState::Changed) continue;
        // Two changed parts with multipliers 0.25 and 0.125 leave 0.625, or 0.3125 each, giving
        // 0.5625 and 0.4375; a damage of 32 splits into 18 and 14.
        p.currentMultiplier = (1 - shares) / static_cast<float>(damaged) + p.damageMultiplier;
        p.damageValue = record.damageValue * p.currentMultiplier;
        // The fraction is cut off, and a value that is not finite shows as 0, since converting it
        // to an integer is undefined.
        if (Text* t = p.damageText.get())
            t->text = "%" + std::to_string(std::isfinite(p.damageValue) ? static_cast<long long>(p.damageValue) : 0LL);
    }
}

void CarDamagePanel::OnPointerEnter() {
    if (!Locked(showDamageSkill)) ShowTexts(true);
}

void CarDamagePanel::OnPointerExit() {
    if (!Locked(showDamageSkill)) ShowTexts(false);
}

void CarDamagePanel::ShowTexts(bool show) {
    for (PartItem& p : parts)
        if (Text* t = p.damageText.get()) t->gameObject()->SetActive(show);
}
