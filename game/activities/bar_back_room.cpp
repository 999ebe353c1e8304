/*
 * Runs the dance show as a chain of timed coroutines: OnInteract starts SetUp, which opens the
 * first round, and each result reaches OnMiniGame, which leads to Restart or Finale. `isComboGame`
 * spans the whole show including its closing, while `leaving_` marks the closing part, when
 * results and the leave key are ignored.
 */
#include "game/activities/bar_back_room.h"

#include <algorithm>

#include "game/activities/mini_game1.h"
#include "game/frame/event_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

namespace {
void ShowPlayer(bool show) {
    if (GameObject* player = EventManager::PlayerEvents.Player.get()) player->SetActive(show);
}
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void BarBackRoom::OnEnable() {
    if (MiniGame1* game = miniGame.get()) game->MiniGameState.Add(this, [this](bool s) { OnMiniGame(s); });
}

// A show cut off here gets no Finale, so the view and the player are restored at once.
void BarBackRoom::OnDisable() {
    if (MiniGame1* game = miniGame.get()) game->MiniGameState.Remove(this);
    if (isComboGame) {
        isComboGame = false;
        Show(cam, false);
        Show(canvas, false);
        ShowPlayer(true);
    }
}

void BarBackRoom::OnInteract() {
    if (isComboGame) return;
    isComboGame = true;
    leaving_ = false;
    combo = 0;
    UpdateDance();
    StartCoroutine(SetUp());
}

Routine BarBackRoom::SetUp() {
    Show(canvas, true);
    co_await WaitForSeconds{1.2f};
    Show(cam, true);
    ShowPlayer(false);
    co_await WaitForSeconds{0.3f};
    if (Animator* screen = screenAnim.get()) screen->SetBool("Close", false);
    co_await WaitForSeconds{1.0f};
    StartMiniGame();
}

// The level is clamped to the last position: with four entries, combo 4 still uses index 3. The
// animator gets the unclamped value, even when there is no position to move to.
void BarBackRoom::UpdateDance() {
    if (Animator* a = womanAnim.get()) a->SetInteger("combo", combo);
    Transform* who = dancer.get();
    if (!who || dancePos.empty()) return;
    const std::size_t i = std::min(static_cast<std::size_t>(std::max(combo, 0)), dancePos.size() - 1);
    if (Transform* at = dancePos[i].get()) {
        Tweens::Move(*who, at->position(), 0.3f).SetTarget(who->gameObject());
        Tweens::Rotate(*who, at->rotation(), 0.3f).SetTarget(who->gameObject());
    }
}

// Checks the flags again because the show may have ended during the wait before this call.
void BarBackRoom::StartMiniGame() {
    if (!isComboGame || leaving_) return;
    if (MiniGame1* game = miniGame.get()) {
        game->gameObject()->SetActive(true);
        game->SetCombo(combo);
    }
}

void BarBackRoom::OnMiniGame(bool success) {
    if (!isComboGame || leaving_) return;
    if (MiniGame1* game = miniGame.get()) game->gameObject()->SetActive(false);
    combo = success ? combo + 1 : std::max(combo - 1, 0);
    UpdateDance();
    // From 0 with `maxCombo` 4, four straight successes end the show; a miss at 2 drops to 1,
    // leaving three to go.
    if (success && combo >= maxCombo) {
        leaving_ = true;
        StartCoroutine(Finale());
    } else {
        StartCoroutine(Restart());
    }
}

Routine BarBackRoom::Restart() {
    co_await WaitForSeconds{1.0f};
    StartMiniGame();
}

void BarBackRoom::Leave() {
    if (!isComboGame || leaving_) return;
    leaving_ = true;
    // Cancels a pending SetUp or Restart. It has to come before Finale starts, or it would stop
    // that too.
    StopAllCoroutines();
    if (MiniGame1* game = miniGame.get()) game->gameObject()->SetActive(false);
    StartCoroutine(Finale());
}

Routine BarBackRoom::Finale() {
    co_await WaitForSeconds{2.5f};
    if (Animator* screen = screenAnim.get()) screen->SetBool("Close", true);
    co_await WaitForSeconds{1.1f};
    Show(cam, false);
    co_await WaitForSeconds{0.3f};
    Show(canvas, false);
    ShowPlayer(true);
    co_await WaitForSeconds{0.02f};
    // Cleared last, so the room can't be used again until about 3.9 s after Finale began.
    isComboGame = false;
    leaving_ = false;
}

void BarBackRoom::Update() {
    // Only once the room is on screen: the key that opened it is not the one that leaves.
    if (isComboGame && !leaving_ && cam && cam->activeSelf() && Input::GetKeyDown("e")) Leave();
}
