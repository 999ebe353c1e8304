#pragma once
// A page-curl book: pages shown one at a time (the current page's object active, the others off),
// turned forward or back. The page index changes at once; the turn itself is a short animation in
// real time (turnProgress runs from 0 to 1 over turnDuration seconds) that the window draws as a
// page curling over the book. Headless runs keep the same state and timing.

#include <vector>

#include "platform/core/ref.h"
#include "platform/widgets/widget.h"

class GameObject;

class Book : public Widget {
public:
    std::vector<Ref<GameObject>> pages;
    float turnDuration = 0.35f;  // seconds of real time

    int currentPage() const { return current_; }
    int pageCount() const { return static_cast<int>(pages.size()); }
    bool isTurning() const { return turnDirection_ != 0; }
    // 0..1 through the turn under way; 0 when none.
    float turnProgress() const;
    // +1 while turning forward, -1 backward, 0 at rest.
    int turnDirection() const { return turnDirection_; }

    // False (nothing changes) on the last or first page. A turn asked for while one is under way
    // restarts the animation from the new page.
    bool NextPage();
    bool PreviousPage();
    // Jumps to the page (clamped into range) without a turn; shows only it.
    void SetPage(int index);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool turnTo(int index, int direction);
    void showCurrent();

    int current_ = 0;
    int turnDirection_ = 0;
    float turnElapsed_ = 0;
};
