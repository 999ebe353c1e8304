#pragma once
// The card-game panel over the table: the stake screen (a slider from 1 to the smaller of the
// money and 20,000, starting at half), the round (both hands' values, hit and stand), the result
// and the question before leaving a round. A player with less than 1 of money sees the no-money
// note instead of the slider.

#include <any>
#include <string>

#include "game/activities/blackjack_hand.h"
#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class BlackjackGame;
class Slider;
class Text;

enum class GamblingPanel_GamlingState : int { None = 0, Start = 1, InGame = 2 };

class GamblingPanel : public UI_PanelBase {
public:
    using GamlingState = GamblingPanel_GamlingState;
    static constexpr float kMaxBet = 20000;

    Ref<BlackjackGame> game;
    Ref<GameObject> startPanel, inGamePanel, endGameStatus, winPanel, buttonPanels, startButton, nocashPanel, exitPanel;
    Ref<Text> winBetText, weStatus, curpierStatus, currentBetText, maxBetText, endStatusText;
    Ref<Slider> betSlider;
    int bet = 0;
    std::string winText, lostText, drawText;  // the result texts, in the current language
    GamlingState state = GamlingState::None;

    GamblingPanel() { id = State::BlackJack; }

    void Init(const std::any& argument) override;
    void Init(BlackjackGame* table);
    // Back to the stake screen.
    void ResetPanel();
    void OnSliderChanged(float value);
    // Takes the stake (once per round) and starts the deal.
    void StartButton();
    void HitButton();
    void StandButton();
    void ShowButtons(bool shown);
    void ShowValues(const std::string& me, const std::string& dealer);
    // The round's result; `paid` is what the player got back.
    void DoneGame(BlackjackHand::Outcome outcome, float paid);
    void Back() override;
    void ConfirmExit();
    void CancelExit();
    void Close() override;
};
