#pragma once
// The arithmetic of a sale talk, apart from the panel so that every road uses the same rules: the
// price a sale happens at, how far above the customer's price a counter-offer may go, and how the
// player's typed offer is read.

#include <optional>
#include <string_view>

class CarSellOffer {
public:
    CarSellOffer() = delete;

    enum class Verdict {
        Accepted,
        AboveAskingPrice,  // more than the car's asking price: never accepted
        AboveTolerance,    // more than the customer's price plus the tolerance
    };

    // The price in force for a visit: the visitor's price, or the car's asking price when the visit
    // carries none (0 or less, or not a number).
    static float EffectivePrice(float visitPrice, float askingPrice);

    // Percent above the customer's price that a counter-offer may reach: 17 with the third trading
    // skill, 12 with the second, 7 otherwise.
    static float TolerancePercent(bool secondSkill, bool thirdSkill);

    static Verdict Judge(float offer, float askingPrice, float customerPrice, float tolerancePercent);

    // The whole text as a decimal number ("10700", "10700.5", " 10700 "), whatever the system
    // locale; empty for anything else (group separators, letters, "inf", 0 or less).
    static std::optional<float> Parse(std::string_view text);
};
