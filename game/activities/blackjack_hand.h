#pragma once
// The arithmetic of twenty-one, kept apart from the table so that every rule is one place: the
// values of a hand of ranks (1 ace .. 13 king), the text shown for it, whether the dealer draws,
// and who has won once the dealer has played.

#include <string>
#include <vector>

class BlackjackHand {
public:
    enum class Outcome : int { None = 0, Win = 1, Lost = 2, Draw = 3 };

    static constexpr int kBlackjack = 21;
    static constexpr int kDealerStands = 17;

    // Points of one rank: 2..10 their number, jack, queen and king ten, the ace 0 (counted apart).
    static int PointsOf(int rank);
    // Every ace counts 1.
    static int LowValue(const std::vector<int>& ranks);
    // The low value, plus 10 with an ace when that stays at 21 or below.
    static int BestValue(const std::vector<int>& ranks);
    // "7/17" while an ace can still count 11, else the single value.
    static std::string ShownText(const std::vector<int>& ranks);
    // The dealer's text while the second card lies face down: the first card alone.
    static std::string HiddenDealerText(const std::vector<int>& ranks);

    // The player's own card: a low value above 21 loses at once.
    static bool IsBust(const std::vector<int>& ranks) { return LowValue(ranks) > kBlackjack; }
    // The dealer takes a card on 16 or less.
    static bool DealerDraws(const std::vector<int>& dealer) { return BestValue(dealer) < kDealerStands; }
    // Once the dealer's hand is open: None while the dealer must still draw, else the result for
    // the player (who stood on `playerBest`).
    static Outcome Judge(int playerBest, const std::vector<int>& dealer);

    static const char* NameOf(Outcome outcome);
};
