/*
 * Works on plain lists of ranks and keeps no state. LowValue is the base: BestValue raises it for
 * an ace, and the shown text and Judge build on those two.
 */
#include "game/activities/blackjack_hand.h"

#include <algorithm>

int BlackjackHand::PointsOf(int rank) {
    if (rank <= 1) return 0;
    return std::min(rank, 10);
}

int BlackjackHand::LowValue(const std::vector<int>& ranks) {
    int sum = 0;
    // The ace is handled here because PointsOf gives it 0.
    for (int rank : ranks) sum += rank == 1 ? 1 : PointsOf(rank);
    return sum;
}

int BlackjackHand::BestValue(const std::vector<int>& ranks) {
    const int low = LowValue(ranks);
    const bool ace = std::find(ranks.begin(), ranks.end(), 1) != ranks.end();
    // One ace at most is raised to 11, since two would already make 22. Ace and 6 give 17; with a
    // 10 added, 27 would be too much, so the hand stays at 17 with the ace as 1.
    return ace && low + 10 <= kBlackjack ? low + 10 : low;
}

std::string BlackjackHand::ShownText(const std::vector<int>& ranks) {
    const int low = LowValue(ranks), best = BestValue(ranks);
    if (best != low) return std::to_string(low) + "/" + std::to_string(best);
    return std::to_string(low);
}

std::string BlackjackHand::HiddenDealerText(const std::vector<int>& ranks) {
    if (ranks.empty()) return "0";
    if (ranks.front() == 1) return "1/11";
    return std::to_string(PointsOf(ranks.front()));
}

BlackjackHand::Outcome BlackjackHand::Judge(int playerBest, const std::vector<int>& dealer) {
    const int d = BestValue(dealer);
    // The dealer's bust is tested first, or 22 would beat a player's 20. The player's own bust is
    // not tested here.
    if (d > kBlackjack) return Outcome::Win;
    if (d < kDealerStands) return Outcome::None;
    if (d > playerBest) return Outcome::Lost;
    if (d == playerBest) return Outcome::Draw;
    return Outcome::Win;
}

const char* BlackjackHand::NameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Win: return "win";
        case Outcome::Lost: return "lost";
        case Outcome::Draw: return "draw";
        default: return "none";
    }
}
