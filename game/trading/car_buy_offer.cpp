/*
 * Sorts an offer by two strict comparisons, so both limits are accepted: at 10000 and 20 percent,
 * 8000 and 10000 pass, 7999 fails.
 */
#include "game/trading/car_buy_offer.h"

float CarBuyOffer::TolerancePercent(bool trade1Skill, bool trade2Skill) {
    if (trade2Skill) return 20;
    if (trade1Skill) return 10;
    return 5;
}

CarBuyOffer::Verdict CarBuyOffer::Judge(float offer, float askingPrice, float tolerancePercent) {
    if (offer > askingPrice) return Verdict::AboveAskingPrice;
    if (offer < askingPrice - askingPrice * tolerancePercent / 100.0f) return Verdict::TooLow;
    return Verdict::Accepted;
}
