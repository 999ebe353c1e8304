/*
 * Fills the card from one CarData and animates its condition bars. Init and InitAuction both end
 * in Fill, whose auction flag decides what is shown: at auction the condition figures appear
 * whatever the skill, while the prices and the photo button are held back. Fill writes the texts
 * at once and leaves the bars to FillBars, which queues tweens that belong to this panel. An empty
 * widget reference is skipped.
 */
#include "game/trading/car_information_panel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "game/frame/skill.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

void Write(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

// "%" and the value truncated to a whole number.
std::string Percent(float value) {
    // An infinite or NaN value prints as "%0", because casting it to an integer would be
    // undefined; 45.9 prints as "%45".
    return "%" + std::to_string(std::isfinite(value) ? static_cast<long long>(value) : 0LL);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for a negative char other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

void CarInformationPanel::Init(CarData& record) { Fill(record, false); }

void CarInformationPanel::InitAuction(CarData& record) { Fill(record, true); }

void CarInformationPanel::Fill(CarData& record, bool auction) {
    // Only the address is kept, so the record has to outlive its time on the card.
    data = &record;
    Write(carNameText, record.GetName());
    Write(yearText, std::to_string(record.year));
    Write(mileageText, TQHelper::GetFormat(record.mileage));
    Write(gearTypeText, TQHelper::GetLocalize("gear_" + Lower(CarEnumName(record.gearType))));
    if (Image* i = factoryColor.get()) i->color = TQHelper::GetColorByHex(record.factoryColorHex);
    if (Image* i = currentColor.get()) i->color = TQHelper::GetColorByHex(record.currentColorHex);

    // Tweens left from the record shown before must stop first, or they would go on writing over
    // the zeros set next.
    Tweens::Kill(this);
    for (const Ref<Image>& bar : {damageFillAmount, paintFillAmount, dirtyFillAmount, fuelFillAmount})
        if (Image* b = bar.get()) b->fillAmount = 0;

    const bool skillLocked = !showCarDamageSkill || showCarDamageSkill->isLock;
    // When the figures are hidden FillBars is not called either, so the bars stay at 0 and do not
    // give the condition away.
    if (!auction && skillLocked && record.buyPrice <= 0) {
        for (const Ref<Text>& t : {damageText, paintText, dirtText, fuelText}) Write(t, "?");
    } else {
        Write(damageText, Percent(record.damageValue));
        Write(paintText, Percent(record.paintValue));
        Write(dirtText, Percent(record.dirtyValue));
        Write(fuelText, Percent(record.fuelValue));
        FillBars(record);
    }

    if (!auction && record.buyPrice != 0) {
        Show(expenseIncurredPanel, true);
        Write(expenseIncurredText, TQHelper::GetFormatWithDollar(record.expenseIncurred));
        Write(buyPriceText, TQHelper::GetFormatWithDollar(record.buyPrice));
        Write(buyPriceInfoText, "");
    } else {
        Write(buyPriceText, "-");
        Write(expenseIncurredText, "-");
    }

    Show(sellPricePanel, !auction && record.sellPrice != 0);
    if (!auction && record.sellPrice != 0) Write(sellPriceText, TQHelper::GetFormatWithDollar(record.sellPrice));

    if (Button* b = iconButton.get()) b->interactable = !auction && record.buyPrice > 0;
    if (GameObject* panel = iconPanel.get(); panel && panel->activeInHierarchy())
        if (Image* icon = carIcon.get()) {
            icon->sprite = record.GetCarIcon();
            icon->setEnabled(!icon->sprite.empty());
        }

    for (const CarInventoryItem& item : items) Show(item.kitSlot, record.CheckHaveKit(item.kit));
}

void CarInformationPanel::FillBars(const CarData& record) {
    const std::array<std::pair<Ref<Image>, float>, 4> bars = {{
        {damageFillAmount, record.damageValue},
        {paintFillAmount, record.paintValue},
        {dirtyFillAmount, record.dirtyValue},
        {fuelFillAmount, record.fuelValue},
    }};
    // With all four bars present the delays are 0, 0.3, 0.6 and 0.9 seconds. A value of 45 fills
    // its bar to 0.45, and 130 is held at 1.
    float delay = 0;
    for (const auto& [ref, value] : bars) {
        Image* bar = ref.get();
        // A missing bar is passed over before the delay grows, so it leaves no gap in the
        // sequence.
        if (!bar) continue;
        // The tween outlives this function and its array, so the lambdas hold their own reference
        // and test it at each step.
        const Ref<Image> handle = ref;
        Tweens::To([handle] { return handle ? handle->fillAmount : 0.0f; },
                   [handle](float v) {
                       if (Image* b = handle.get()) b->fillAmount = v;
                   },
                   std::clamp(value / 100.0f, 0.0f, 1.0f), kBarSeconds)
            .SetDelay(delay)
            .SetTarget(this);
        delay += kBarSeconds;
    }
}
