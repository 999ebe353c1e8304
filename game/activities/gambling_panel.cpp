/*
 * Runs the blackjack table's screen: choosing a bet, playing, showing the result and leaving. Init
 * ties panel and table together and lays out the bet screen; StartButton takes the stake and hands
 * the round to the table, which shows its progress through ShowButtons, ShowValues and DoneGame.
 * The state decides what the buttons may do: a stake is accepted in Start, and leaving during
 * InGame asks for confirmation first.
 */
#include "game/activities/gambling_panel.h"

#include <algorithm>
#include <cmath>

#include "game/activities/blackjack_game.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void Write(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.get()) text->text = s;
}
// Infinite money counts as the highest bet, and a missing cash object as none.
float Money() {
    const Cash* c = CashManager::cash.get();
    if (!c) return 0;
    return c->infinity ? GamblingPanel::kMaxBet : c->cash;
}
}  // namespace

void GamblingPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives nullptr on a wrong type instead of throwing. It needs
    // exactly a BlackjackGame*, so a caller must not pass a pointer of another type, even a
    // related one.
    if (BlackjackGame* const* table = std::any_cast<BlackjackGame*>(&argument)) {
        Init(*table);
        return;
    }
    Log::Warning("GamblingPanel: opened without a card table");
    EventManager::UIEvents.ToGame.Invoke();
}

void GamblingPanel::Init(BlackjackGame* table) {
    game = table;
    if (table) table->panel = this;
    ResetPanel();
    Open();
}

void GamblingPanel::ResetPanel() {
    // Stops the round's pending steps first, so that they cannot write into the panel being reset.
    if (BlackjackGame* table = game.get()) table->StopAllCoroutines();
    state = GamlingState::Start;
    Show(startPanel, true);
    Show(inGamePanel, false);
    Show(buttonPanels, false);
    Show(endGameStatus, false);
    Show(exitPanel, false);
    Show(winPanel, false);
    const bool canPlay = CashManager::CheckCash(1);
    Slider* slider = betSlider.get();
    if (slider) slider->gameObject()->SetActive(canPlay);
    Show(startButton, canPlay);
    Show(nocashPanel, !canPlay);
    if (!canPlay || !slider) return;
    // Cents cannot be bet: with 57.80 the slider runs from 1 to 57, or to kMaxBet if that is
    // lower.
    const float most = std::min(std::floor(Money()), kMaxBet);
    slider->minValue = 1;
    slider->maxValue = std::max(1.0f, most);
    slider->wholeNumbers = true;
    Write(maxBetText, TQHelper::GetFormatWithDollar(slider->maxValue));
    slider->setValue(slider->maxValue / 2, false);
    // The label is written from the slider's own value, not from the half passed in, so it shows
    // what the slider really holds after its whole-number setting.
    OnSliderChanged(slider->value());
}

void GamblingPanel::OnSliderChanged(float value) { Write(currentBetText, TQHelper::GetFormatWithDollar(value)); }

void GamblingPanel::StartButton() {
    BlackjackGame* table = game.get();
    Slider* slider = betSlider.get();
    if (state != GamlingState::Start || !table || !slider) return;  // one stake per round
    const int stake = static_cast<int>(slider->value());
    if (stake < 1 || !CashManager::CheckCash(static_cast<float>(stake))) {
        ResetPanel();  // the money changed since the screen was laid out
        return;
    }
    // The state changes before the money is taken, so another press is turned away by the check
    // above and cannot charge twice.
    state = GamlingState::InGame;
    bet = stake;
    CashManager::AddCash(-static_cast<float>(bet));
    EventManager::UIEvents.OpenCursor.Invoke(false);
    Show(startPanel, false);
    Show(inGamePanel, true);
    ShowValues("", "");
    // Comes last, so that nothing in this method overwrites what the table shows when the round
    // begins.
    table->StartGame();
}

void GamblingPanel::HitButton() {
    if (BlackjackGame* table = game.get()) table->Hit();
}

void GamblingPanel::StandButton() {
    if (BlackjackGame* table = game.get()) table->Stand();
}

void GamblingPanel::ShowButtons(bool shown) { Show(buttonPanels, shown); }

void GamblingPanel::ShowValues(const std::string& me, const std::string& dealer) {
    Write(weStatus, me);
    Write(curpierStatus, dealer);
}

// Changes the display alone: paid is shown on a win, but no cash is added here and the state is
// left as it is.
void GamblingPanel::DoneGame(BlackjackHand::Outcome outcome, float paid) {
    Show(buttonPanels, false);
    Show(endGameStatus, true);
    const std::string& text = outcome == BlackjackHand::Outcome::Win    ? winText
                              : outcome == BlackjackHand::Outcome::Draw ? drawText
                                                                        : lostText;
    Write(endStatusText, text);
    const bool won = outcome == BlackjackHand::Outcome::Win;
    Show(winPanel, won);
    if (won) Write(winBetText, TQHelper::GetFormatWithDollar(paid));
}

// The round is not paused or ended while the question is shown. Outside a round the panel closes
// directly.
void GamblingPanel::Back() {
    if (state == GamlingState::InGame) {
        Show(exitPanel, true);
        EventManager::UIEvents.OpenCursor.Invoke(true);
        return;
    }
    Close();
}

void GamblingPanel::ConfirmExit() {
    // The reset stops the table's coroutines before its cards are cleared. The stake was taken in
    // StartButton and is not given back here.
    ResetPanel();
    if (BlackjackGame* table = game.get()) table->ClearTable();
    Close();
}

void GamblingPanel::CancelExit() { Show(exitPanel, false); }

void GamblingPanel::Close() {
    // With the state at None, StartButton refuses a stake until ResetPanel has run again.
    state = GamlingState::None;
    if (BlackjackGame* table = game.get()) table->CloseGame();
    gameObject()->SetActive(false);
    EventManager::UIEvents.ToGame.Invoke();
}
