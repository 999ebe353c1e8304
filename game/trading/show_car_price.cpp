/*
 * Drives the sell-price gauge: five band labels and a needle. Init first settles whether the skill
 * is locked; if so, it shows placeholders and stops, otherwise it asks the creator for the bands
 * and turns the needle by the asking price's share of their full span.
 */
#include "game/trading/show_car_price.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car_creator.h"
#include "game/cars/cars_data.h"
#include "game/frame/skill.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {
void Write(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

std::string Band(glm::vec2 band) {
    return TQHelper::GetFormatWithDollar(band.x) + "-" + TQHelper::GetFormatWithDollar(band.y);
}
}  // namespace

float ShowCarPrice::GetOffest(float min, float max, float current) {
    const float range = max - min;
    // Written as !(range > 0) so that NaN is caught along with empty and reversed ranges; `range
    // <= 0` would let NaN through. For 1000 to 5000, a price of 2000 gives 0.25.
    if (!(range > 0) || !std::isfinite(range)) return 0;
    const float offset = (current - min) / range;
    // The finite check comes before the clamp, so an infinite price gives 0, not 1.
    return std::isfinite(offset) ? std::clamp(offset, 0.0f, 1.0f) : 0.0f;
}

float ShowCarPrice::NeedleAngle(float lowest, float highest, float price) {
    // A share of 0.25 becomes -45 degrees.
    return -180.0f * GetOffest(lowest, highest, price);
}

void ShowCarPrice::Init(const CarData& record, float sellPrice) {
    const bool locked = !bestPriceSkill || bestPriceSkill->isLock;
    if (GameObject* info = skillInfo.get()) info->SetActive(locked);
    if (CanvasGroup* g = group.get()) g->alpha = locked ? kLockedAlpha : 1.0f;
    const Ref<Text> texts[] = {lowPriceText, lowAverageText, averageText, upAverageText, highAverageText};
    if (locked) {
        for (const Ref<Text>& t : texts) Write(t, "?");
        // The needle rests in the middle of its 0 to -180 sweep, so it hints at no price.
        SetNeedle(kLockedNeedle);
        return;
    }
    const CarCreator* creator = carCreator ? carCreator : CarsData::Shipped().carCreator;
    const CarCreator::SellPriceInformation bands =
        creator ? creator->CreateSellPriceInformation(record, sellPrice) : CarCreator::SellPriceInformation{};
    // The order must match `texts` above, since both arrays are walked by one index.
    const glm::vec2 values[] = {bands.veryLowPrice, bands.lowPrice, bands.averagePrice, bands.highPrice,
                                bands.veryHighPrice};
    for (int i = 0; i < 5; ++i) Write(texts[i], Band(values[i]));
    // The scale runs from the lower end of the cheapest band to the upper end of the dearest.
    SetNeedle(NeedleAngle(bands.veryLowPrice.x, bands.veryHighPrice.y, sellPrice));
}

void ShowCarPrice::SetNeedle(float degrees) {
    // Kept even when there is no needle object to turn.
    needleAngle = degrees;
    if (GameObject* needle = point.get()) needle->transform().setLocalEulerAngles(glm::vec3(0, 0, degrees));
}
