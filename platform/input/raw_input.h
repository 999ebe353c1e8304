#pragma once
// Raw device state built from InputEvents: keys and buttons held, pressed or released this frame,
// mouse position and motion. Events fed before a frame are seen by that frame; the per-frame
// edges and motion clear when the frame ends.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/input_event.h"

class RawInput {
public:
    static void Feed(const InputEvent& event);
    static void EndFrame();
    static void Reset();

    static bool IsKeyName(std::string_view name);       // a keyboard control name we know
    static bool IsMouseButtonName(std::string_view name);
    static bool IsGamepadButtonName(std::string_view name);  // "buttonSouth", "dpad/up", "start"...
    static bool IsGamepadAxisName(std::string_view name);    // "leftStick/x", "rightTrigger"...

    static bool Held(std::string_view control);          // keys, mouse and gamepad buttons
    static bool PressedThisFrame(std::string_view control);
    static bool ReleasedThisFrame(std::string_view control);
    // Every control held now / pressed this frame, sorted by name (rebinding listens through these).
    static std::vector<std::string> HeldControls();
    static std::vector<std::string> PressedControls();

    // Screen position, origin bottom-left, y up.
    static glm::vec2 mousePosition();
    static void SetMousePosition(glm::vec2 position);
    static glm::vec2 mouseDelta();   // this frame
    static glm::vec2 scrollDelta();  // this frame
    // The on-screen look stick's share of the mouse axes this frame (axis units, not pixels).
    static void AddTouchLook(glm::vec2 axes);
    static glm::vec2 touchLook();
    static void SetScreenSize(glm::vec2 size);
    static glm::vec2 screenSize();
    static float axis(std::string_view control);          // last gamepad axis value
    static std::string lastDevice();                       // "Keyboard", "Mouse", "Gamepad"

private:
    static void press(const std::string& control);
    static void release(const std::string& control);
};
