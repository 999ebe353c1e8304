#pragma once
// The arithmetic of buying from a private seller, apart from the panel: how far below the asking
// price an offer may go by the trading skills, and whether the seller takes an offer. Offers are
// read as in a sale talk (CarSellOffer::Parse: a plain decimal number, whatever the locale).

class CarBuyOffer {
public:
    CarBuyOffer() = delete;

    enum class Verdict {
        Accepted,
        TooLow,            // below the asking price less the tolerance
        AboveAskingPrice,  // more than asked: never taken, the player would only pay more
    };

    // Percent below the asking price that the seller accepts: 20 with the third trading skill,
    // 10 with the second, 5 otherwise.
    static float TolerancePercent(bool trade1Skill, bool trade2Skill);
    static Verdict Judge(float offer, float askingPrice, float tolerancePercent);
};
