/*
 * Moves a line between two turning points and judges each click by whether it overlaps the target.
 * SetCombo sizes the target for the level and calls Layout, which sets the limits and target edges
 * that Update reads each frame. Press reports the result and then goes back through SetCombo, so
 * each click redraws the target, even at the highest or lowest level.
 */
#include "game/activities/mini_game1.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/widgets/widget.h"

void MiniGame1::SetCombo(int level) {
    combo = std::clamp(level, 0, kMaxLevel);
    // At level 4 a draw of 19 gives 100 - 76 = 24.
    float width = 100.0f - static_cast<float>(combo * Random::Range(15, 20));
    if (Widget* line = myLine.get()) width = std::max(width, line->sizeDelta.x);
    width = std::max(width, 1.0f);
    if (Widget* t = targetLine.get()) t->sizeDelta = glm::vec2(width, kTargetHeight);
    Layout();
}

void MiniGame1::Layout() {
    Widget* a = area.get();
    Widget* line = myLine.get();
    Widget* t = targetLine.get();
    if (!a || !line || !t) return;
    const float areaWidth = std::max(a->sizeDelta.x, 0.0f);
    mySize = std::max(line->sizeDelta.x, 0.0f);
    // Positions are centres measured from the area's middle: an area of 400 and a line of 20 give
    // turning points at -190 and 190. The floor of 0 keeps the bounds in order, as std::clamp
    // requires.
    const float run = std::max(areaWidth / 2 - mySize / 2, 0.0f);
    limit = glm::vec2(-run, run);
    const float half = t->sizeDelta.x / 2;
    const float room = std::max(areaWidth / 2 - half, 0.0f);
    const float x = Random::Range(-room, room);
    t->anchoredPosition.x = x;
    target = glm::vec2(x - half, x + half);
    line->anchoredPosition.x = std::clamp(line->anchoredPosition.x, limit.x, limit.y);
}

void MiniGame1::Update() {
    Widget* line = myLine.get();
    if (!line) return;
    const float step = lineSpeed * Time::deltaTime() * (inverse ? -1.0f : 1.0f);
    line->anchoredPosition.x = std::clamp(line->anchoredPosition.x + step, limit.x, limit.y);
    myPos = line->anchoredPosition.x;
    if (!inverse && myPos >= limit.y) inverse = true;
    else if (inverse && myPos <= limit.x) inverse = false;
    // The line counts while any of it overlaps the target.
    inTarget = myPos > target.x - mySize / 2 && myPos < target.y + mySize / 2;
    // Tested after the move, so the click is judged on this frame's position.
    if (Input::GetMouseButtonDown(0)) Press();
}

void MiniGame1::Press() {
    const bool success = inTarget;
    MiniGameState.Invoke(success);
    SetCombo(success ? std::min(combo + 1, kMaxLevel) : std::max(combo - 1, 0));
}
