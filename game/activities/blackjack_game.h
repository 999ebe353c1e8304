#pragma once
// The card table: twenty-one against the dealer for a stake. Using it swaps the walking player
// for the table's camera and opens the card-game panel; the panel starts a round with a stake,
// and the table deals (player, dealer, player, dealer, one card a second, the dealer's second
// card face down), lets the player hit or stand, turns the dealer's card and plays the dealer
// to the house rule (draw on 16 or less). The result is judged as soon as the dealer's hand is
// open, so a dealer who already holds 17 or more stands at once instead of waiting for a card.
//
// A round takes its stake once (when it starts) and pays once (when it ends); leaving in the
// middle of a round forfeits the stake.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/activities/blackjack_hand.h"
#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform_ref.h"
#include "platform/core/routine.h"

class AudioSource;
class BlackjackCard;
class GamblingPanel;
class Transform;

class BlackjackGame : public Component, public IInteractable {
public:
    using Outcome = BlackjackHand::Outcome;
    static constexpr float kDealGap = 1.0f;     // between the cards of the opening deal
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kResultSeconds = 2.0f;  // the result shown before the table is cleared

    InteractID interactID = InteractID::Play;
    bool isInteractable = true;
    std::vector<Ref<BlackjackCard>> weCards, curpierCards;
    std::string cardPrefab;  // the template of a card when set; else a plain card is made
    TransformRef weCardPos, curpierCardPos;
    glm::vec3 offest{0.09f, 0.002f, 0};  // x along the anchor's right, y along its up, per card
    bool isStartGambling = false;
    bool turnMe = false, turnCurpier = false;
    std::string showingMeValue, showingCurpierValue;
    int weValue = 0, curpierValue = 0;
    Ref<GamblingPanel> panel;
    TransformRef cardSPPos;
    Ref<GameObject> closeObj;
    TransformRef cardParent;
    Ref<GameObject> gameCam;
    Ref<AudioSource> cardSound;
    // The next card's rank, 1..13; uniform at random unless a test stacks the deck.
    std::function<int()> drawRank;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

    // The panel's start with the stake already taken: the opening deal.
    void StartGame();
    void Hit();
    void Stand();
    // Leaving: the table's camera off, the player back, play resumes.
    void CloseGame();
    // Stops the round and takes every card off the table.
    void ClearTable();
    // Ranks of the two hands as dealt.
    std::vector<int> PlayerRanks() const;
    std::vector<int> DealerRanks() const;
    // A round has started and not yet been paid.
    bool InRound() const { return inRound_; }
    Outcome lastOutcome = Outcome::None;

protected:
    void OnDisable() override;

private:
    BlackjackCard* GetCard(bool toPlayer);
    void UpdateTexts(bool dealerOpen);
    void OpenButtons();
    void DoneGame(Outcome outcome);
    Routine OpeningDeal();
    Routine AfterHit();
    Routine DealerTurn();
    Routine ClearAfterResult();

    bool inRound_ = false;
    bool dealerOpen_ = false;
};
