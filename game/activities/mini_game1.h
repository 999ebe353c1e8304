#pragma once
// The dance's timing game: a line runs to and fro across an area and the player clicks while it
// touches the target. The target narrows with the level (100 less 15..19 per level); it never
// gets narrower than the line itself, and an area narrower than the line keeps the line still in
// the middle, so no layout is ever empty or reversed.

#include <glm/vec2.hpp>

#include "game/frame/hooks.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Widget;

class MiniGame1 : public Component {
public:
    static constexpr int kMaxLevel = 4;
    static constexpr float kTargetHeight = 100;

    Ref<Widget> area, myLine, targetLine;
    bool inverse = false;  // the line runs left
    float lineSpeed = 600;
    float targetStartSize = 100;  // not read
    float mySize = 0, myPos = 0;
    bool inTarget = false;
    glm::vec2 limit{0.0f};   // left and right turning points
    glm::vec2 target{0.0f};  // left and right edges of the target
    int combo = 0;
    Action<bool> MiniGameState;  // success

    void SetCombo(int level);
    // What a click does now.
    void Press();

protected:
    void Update() override;

private:
    void Layout();
};
