/*
 * Runs a round as a chain of timed coroutines: OpeningDeal hands the turn to the player, Hit and
 * Stand lead to AfterHit or DealerTurn, and both end in DoneGame, which pays and starts
 * ClearAfterResult. The flags inRound_, turnMe and turnCurpier decide which calls are accepted at
 * each stage. The hands live in weCards and curpierCards, and their values are worked out from the
 * ranks by BlackjackHand. ClearTable is the common reset: it stops the coroutines, removes the
 * cards and clears the flags, whether a round ended, was left or is about to start.
 */
#include "game/activities/blackjack_game.h"

#include <cmath>
#include <string>

#include "game/activities/blackjack_card.h"
#include "game/activities/gambling_panel.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace {
void ShowPlayer(bool show) {
    if (GameObject* player = EventManager::PlayerEvents.Player.get()) player->SetActive(show);
}
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
// Dead references are skipped, so the result can be shorter than the hand but keeps the dealing
// order.
std::vector<int> Ranks(const std::vector<Ref<BlackjackCard>>& cards) {
    std::vector<int> out;
    for (const Ref<BlackjackCard>& c : cards)
        if (const BlackjackCard* card = c.get()) out.push_back(card->cardRealID);
    return out;
}
}  // namespace

void BlackjackGame::OnInteract() {
    if (!isActiveAndEnabled()) return;
    Show(closeObj, false);
    Show(gameCam, true);
    EventManager::UIEvents.OpenGamblingPanel.Invoke(this);
    ShowPlayer(false);
}

// An active gameCam is the sign that the table is in use; otherwise there is nothing to undo.
void BlackjackGame::OnDisable() {
    // The scene going away in the middle of a round: the walking player must not stay hidden.
    if (gameCam && gameCam->activeSelf()) CloseGame();
}

// ClearTable ends the round without going through DoneGame, so nothing is paid back.
void BlackjackGame::CloseGame() {
    ClearTable();
    Show(gameCam, false);
    Show(closeObj, true);
    ShowPlayer(true);
}

std::vector<int> BlackjackGame::PlayerRanks() const { return Ranks(weCards); }
std::vector<int> BlackjackGame::DealerRanks() const { return Ranks(curpierCards); }

void BlackjackGame::StartGame() {
    StopAllCoroutines();
    // Has to come before the flags below, since it resets them. It also cancels a ClearAfterResult
    // still waiting from the last round, which would otherwise wipe the new cards.
    ClearTable();
    inRound_ = true;
    isStartGambling = true;
    lastOutcome = Outcome::None;
    StartCoroutine(OpeningDeal());
}

BlackjackCard* BlackjackGame::GetCard(bool toPlayer) {
    int rank = drawRank ? drawRank() : Random::Range(1, 14);
    // Brings a rank from drawRank that is out of range back into 1..13: 14 becomes 2, 0 becomes 1
    // and -5 becomes 6.
    if (rank < 1 || rank > 13) rank = 1 + (std::abs(rank) % 13);
    std::vector<Ref<BlackjackCard>>& hand = toPlayer ? weCards : curpierCards;
    Transform* anchor = toPlayer ? weCardPos.get() : curpierCardPos.get();
    Transform* parent = cardParent ? cardParent.get() : &transform();

    GameObject* go = nullptr;
    if (!cardPrefab.empty()) go = Templates::Instantiate(cardPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0), parent);
    // Reached with no template name set or when the template gives no object; a thin, card-sized
    // box stands in.
    if (!go) {
        go = GameObject::Create("Card", parent);
        go->transform().setLocalScale({0.063f, 0.002f, 0.088f});
        Renderer* look = go->AddComponent<Renderer>();
        look->shape = Renderer::Shape::Box;
        look->material().setColor(Color(0.95f, 0.95f, 0.92f));
    }
    BlackjackCard* card = go->GetComponent<BlackjackCard>();
    if (!card) card = go->AddComponent<BlackjackCard>();
    card->Setup(rank);
    if (Transform* spawn = cardSPPos.get()) go->transform().setPosition(spawn->position());

    // Counted before the new card joins the hand, so the first card lies on the anchor. With the
    // default offset the third card (n = 2) lies 0.18 to the right and 0.004 up, on top of the
    // others.
    const float n = static_cast<float>(hand.size());
    if (anchor) {
        // Anchors and cards share the card parent, so the fan is laid out in its frame.
        const glm::vec3 right = anchor->localRotation() * glm::vec3(1, 0, 0);
        const glm::vec3 up = anchor->localRotation() * glm::vec3(0, 1, 0);
        const glm::vec3 to = anchor->localPosition() + up * offest.y * n + right * offest.x * n;
        // The object is set as the tween's target so that ClearTable can kill the tween before
        // destroying the card.
        Tweens::MoveLocal(go->transform(), to, kSlideSeconds).SetTarget(go);
        // One card already in the dealer's hand means this is the second. It gets a half turn
        // about its x axis at once, without a tween, so its face is not seen on the way.
        const bool faceDown = !toPlayer && hand.size() == 1;
        if (faceDown)
            go->transform().setLocalRotation(anchor->localRotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0)));
        else
            Tweens::RotateLocal(go->transform(), anchor->localRotation(), kTurnSeconds).SetTarget(go);
    }
    hand.emplace_back(card);
    if (AudioSource* sound = cardSound.get()) {
        sound->pitch = Random::Ambient().Range(0.8f, 1.2f);
        sound->Play();
    }
    return card;
}

void BlackjackGame::UpdateTexts(bool dealerOpen) {
    const std::vector<int> me = PlayerRanks(), dealer = DealerRanks();
    // While the player can still hit, an ace shows both values, such as 7/17. Once the player
    // stands, only the settled value is shown, here 17.
    showingMeValue = turnCurpier ? std::to_string(weValue) : BlackjackHand::ShownText(me);
    showingCurpierValue = dealerOpen ? std::to_string(BlackjackHand::BestValue(dealer))
                                     : BlackjackHand::HiddenDealerText(dealer);
    if (GamblingPanel* p = panel.get()) p->ShowValues(showingMeValue, showingCurpierValue);
}

void BlackjackGame::OpenButtons() {
    // The coroutines call this after a wait, so it checks that it is still the player's turn in a
    // running round.
    if (!turnMe || !inRound_) return;
    if (GamblingPanel* p = panel.get()) p->ShowButtons(true);
    EventManager::UIEvents.OpenCursor.Invoke(true);
}

Routine BlackjackGame::OpeningDeal() {
    // A card a second; half a second after each, the hands' texts follow.
    for (int card = 0; card < 3; ++card) {
        // Cards 0 and 2 go to the player and card 1 to the dealer; the dealer's second card
        // follows the loop.
        GetCard(card % 2 == 0);
        co_await WaitForSeconds{kDealGap / 2};
        UpdateTexts(false);
        co_await WaitForSeconds{kDealGap / 2};
    }
    GetCard(false);
    co_await WaitForSeconds{0.5f};
    UpdateTexts(false);
    // Two cards never pass 21 (two aces are 2 or 12), so the round goes on to the player.
    turnMe = true;
    co_await WaitForSeconds{0.5f};
    OpenButtons();
}

void BlackjackGame::Hit() {
    if (!inRound_ || !turnMe) return;
    if (GamblingPanel* p = panel.get()) p->ShowButtons(false);
    EventManager::UIEvents.OpenCursor.Invoke(false);
    // turnMe stays true during the hit, so that OpenButtons can bring the buttons back when
    // AfterHit is done.
    GetCard(true);
    StartCoroutine(AfterHit());
}

Routine BlackjackGame::AfterHit() {
    co_await WaitForSeconds{0.5f};
    UpdateTexts(false);
    co_await WaitForSeconds{0.5f};
    // A bust ends the round without a dealer turn: 10, 9 and 5 make 24 and lose whatever the
    // dealer holds. Aces count 1 here, so an ace never causes a bust that its lower value would
    // avoid.
    if (BlackjackHand::IsBust(PlayerRanks())) {
        turnMe = false;
        DoneGame(Outcome::Lost);
        co_return;
    }
    co_await WaitForSeconds{1.0f};
    OpenButtons();
}

void BlackjackGame::Stand() {
    if (!inRound_ || !turnMe) return;
    if (GamblingPanel* p = panel.get()) p->ShowButtons(false);
    turnMe = false;
    // Both this flag and weValue must be set before UpdateTexts, which prints weValue once
    // turnCurpier is true.
    turnCurpier = true;
    weValue = BlackjackHand::BestValue(PlayerRanks());
    UpdateTexts(false);
    StartCoroutine(DealerTurn());
}

Routine BlackjackGame::DealerTurn() {
    // The face-down card: up, over, down.
    if (curpierCards.size() > 1)
        if (BlackjackCard* hidden = curpierCards[1].get()) {
            Transform& t = hidden->transform();
            // The card's resting place, kept so that the last step can lay it back exactly where
            // it was.
            const glm::vec3 rest = t.localPosition();
            Tweens::MoveLocal(t, rest + glm::vec3(0, 0.2f, 0), 0.5f).SetTarget(hidden->gameObject());
            co_await WaitForSeconds{0.5f};
            // The card is looked up again after each wait, before it is moved further.
            if (curpierCards.size() > 1 && curpierCards[1]) {
                // A second half turn about the same axis cancels the one from GetCard, leaving the
                // card face up at the anchor's rotation.
                const glm::quat over = t.localRotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
                Tweens::RotateLocal(t, over, 0.5f).SetTarget(hidden->gameObject());
            }
            co_await WaitForSeconds{0.5f};
            if (curpierCards.size() > 1 && curpierCards[1])
                Tweens::MoveLocal(t, rest, 0.5f).SetTarget(hidden->gameObject());
            co_await WaitForSeconds{0.5f};
        }
    dealerOpen_ = true;
    curpierValue = BlackjackHand::BestValue(DealerRanks());
    UpdateTexts(true);
    // Judged before every card, the first time right after the turn: a dealer who already
    // stands ends the round here.
    while (true) {
        const Outcome result = BlackjackHand::Judge(weValue, DealerRanks());
        if (result != Outcome::None) {
            DoneGame(result);
            co_return;
        }
        GetCard(false);
        co_await WaitForSeconds{0.5f};
        curpierValue = BlackjackHand::BestValue(DealerRanks());
        UpdateTexts(true);
        co_await WaitForSeconds{0.3f};
        // The extra pause comes only before another card; a finished hand goes straight to its
        // result.
        if (BlackjackHand::Judge(weValue, DealerRanks()) == Outcome::None) co_await WaitForSeconds{0.5f};
    }
}

void BlackjackGame::DoneGame(Outcome outcome) {
    if (!inRound_) return;  // paid once
    inRound_ = false;
    turnMe = turnCurpier = false;
    lastOutcome = outcome;
    GamblingPanel* p = panel.get();
    const int stake = p ? p->bet : 0;
    float paid = 0;
    // The stake was taken at the start, so a win returns it with the same amount on top: a stake
    // of 50 pays 100 on a win, 50 on a draw and nothing on a loss.
    if (outcome == Outcome::Win) paid = 2.0f * static_cast<float>(stake);
    if (outcome == Outcome::Draw) paid = static_cast<float>(stake);
    if (paid > 0) CashManager::AddCash(paid);
    Log::Info(std::string("Card game: ") + BlackjackHand::NameOf(outcome) + ", stake " + std::to_string(stake) +
              ", paid " + std::to_string(static_cast<int>(paid)));
    EventManager::UIEvents.OpenCursor.Invoke(false);
    if (p) p->DoneGame(outcome, paid);
    StartCoroutine(ClearAfterResult());
}

Routine BlackjackGame::ClearAfterResult() {
    co_await WaitForSeconds{kResultSeconds};
    ClearTable();
    if (GamblingPanel* p = panel.get()) p->ResetPanel();
    EventManager::UIEvents.OpenCursor.Invoke(true);
}

void BlackjackGame::ClearTable() {
    // First, so that no waiting deal or dealer turn goes on with hands that have been emptied.
    // lastOutcome is left as it is, so the result can still be read after the table is cleared.
    StopAllCoroutines();
    for (auto* hand : {&weCards, &curpierCards}) {
        for (Ref<BlackjackCard>& c : *hand)
            if (BlackjackCard* card = c.get()) {
                Tweens::Kill(card->gameObject());
                Destroy(card->gameObject());
            }
        hand->clear();
    }
    inRound_ = false;
    isStartGambling = false;
    turnMe = turnCurpier = false;
    dealerOpen_ = false;
    weValue = curpierValue = 0;
    showingMeValue.clear();
    showingCurpierValue.clear();
}
