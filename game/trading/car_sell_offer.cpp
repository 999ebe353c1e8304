/*
 * Pure functions that read a typed offer, settle the price of a visit and judge a counter-offer
 * against the asking price and the customer's limit.
 */
#include "game/trading/car_sell_offer.h"

#include <charconv>
#include <cmath>
#include <limits>

float CarSellOffer::EffectivePrice(float visitPrice, float askingPrice) {
    return (std::isfinite(visitPrice) && visitPrice > 0) ? visitPrice : askingPrice;
}

float CarSellOffer::TolerancePercent(bool secondSkill, bool thirdSkill) {
    if (thirdSkill) return 17;
    if (secondSkill) return 12;
    return 7;
}

CarSellOffer::Verdict CarSellOffer::Judge(float offer, float askingPrice, float customerPrice, float tolerancePercent) {
    // The asking price is tested first, and both limits are inclusive. With 12000 asked, a
    // customer price of 10000 and 7 percent, 10700 is accepted, 10701 is above the tolerance and
    // 12001 above the asking price.
    if (offer > askingPrice) return Verdict::AboveAskingPrice;
    if (offer > customerPrice + customerPrice * tolerancePercent / 100.0f) return Verdict::AboveTolerance;
    return Verdict::Accepted;
}

std::optional<float> CarSellOffer::Parse(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // Parsing must reach the end: "12abc" stops at the "a", and "1e5" at the "e" because the fixed
    // format takes no exponent.
    if (error != std::errc() || stop != end) return std::nullopt;
    if (!std::isfinite(value) || value <= 0 || value > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}
