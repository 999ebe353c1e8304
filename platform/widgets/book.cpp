/*
 * Switches the active page object at once and times the turn separately: turnDirection_ stays
 * nonzero until Update has counted turnDuration seconds of unscaled time.
 */
#include "platform/widgets/book.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

float Book::turnProgress() const {
    if (!isTurning()) return 0;
    // Avoids dividing by zero; such a turn counts as complete until the next Update ends it.
    if (turnDuration <= 0) return 1;
    return std::clamp(turnElapsed_ / turnDuration, 0.0f, 1.0f);
}

bool Book::NextPage() { return turnTo(current_ + 1, +1); }
bool Book::PreviousPage() { return turnTo(current_ - 1, -1); }

bool Book::turnTo(int index, int direction) {
    if (index < 0 || index >= pageCount()) return false;
    current_ = index;
    turnDirection_ = direction;
    turnElapsed_ = 0;
    showCurrent();
    return true;
}

void Book::SetPage(int index) {
    // An empty book rests on index 0, because clamping needs an upper bound that is not below the
    // lower one.
    current_ = pages.empty() ? 0 : std::clamp(index, 0, pageCount() - 1);
    turnDirection_ = 0;
    turnElapsed_ = 0;
    showCurrent();
}

void Book::showCurrent() {
    for (int i = 0; i < pageCount(); ++i)
        if (GameObject* page = pages[static_cast<std::size_t>(i)].get()) page->SetActive(i == current_);
}

void Book::OnEnable() { showCurrent(); }

void Book::Update() {
    if (!isTurning()) return;
    turnElapsed_ += Time::unscaledDeltaTime();
    if (turnElapsed_ >= turnDuration) {
        turnDirection_ = 0;
        turnElapsed_ = 0;
    }
}
