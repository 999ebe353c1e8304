#pragma once
// An on-screen stick for touch play: a press that starts on its base takes it, and while held the
// knob follows the pointer up to the base's edge. Its value is the knob's offset, -1..1 each way.
// A move stick feeds the gamepad's left stick (the walking and driving actions read it); a look
// stick adds to the "Mouse X" / "Mouse Y" axes, so the look code reads it as it reads the mouse.
// Touches reach it as the pointer's left button (the window maps a finger to it).

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/widgets/widget.h"

class VirtualJoystick : public Widget {
public:
    enum class Mode { Move, Look };
    Mode mode = Mode::Move;
    float lookSpeed = 1.5f;  // axis units per frame at full deflection
    Ref<Widget> knob;        // moved with the value; optional

    glm::vec2 value() const { return value_; }
    bool held() const { return held_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    void Feed(glm::vec2 v);

    bool held_ = false;
    glm::vec2 centre_{0};   // screen pixels
    float radius_ = 1;      // screen pixels
    float canvasScale_ = 1;
    glm::vec2 value_{0};
};
