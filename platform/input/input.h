#pragma once
// Engine-style queries straight over RawInput, for code that reads devices rather than actions
// (developer keys, cameras, mouse-driven mini-games). Rebinding does not affect them.
//
// Named axes: "Mouse X", "Mouse Y" (this frame's mouse motion, a tenth of a unit per pixel, y up,
// plus the on-screen look stick's share in the phone build)
// and "Mouse ScrollWheel" (a tenth of a unit per wheel notch, up positive). Unknown axis or key
// names read 0/false and are logged once.

#include <string_view>

#include <glm/glm.hpp>

class Input {
public:
    static constexpr float kMouseAxisScale = 0.1f;

    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);  // the same: no smoothing here

    // Key names: RawInput's ("e", "f1", "space", "leftShift") or written as "E", "F1", "Space",
    // "left shift", "Return".
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // A finger on the screen. The window maps one finger to the pointer's left button, so the
    // first touch is the held left button: its position and this frame's motion.
    struct Touch {
        enum class Phase { Began, Moved, Stationary, Ended };
        glm::vec2 position{0.0f};
        glm::vec2 deltaPosition{0.0f};  // pixels this frame, y up
        Phase phase = Phase::Stationary;
    };
    static int touchCount();   // 0 or 1
    static Touch GetTouch(int index);  // index 0; anything else (or no touch) reads a still touch

    static glm::vec3 mousePosition();  // pixels, origin bottom-left, y up; z is 0
    static glm::vec2 mouseScrollDelta();  // wheel notches this frame
    static bool anyKey();      // any key or button held
    static bool anyKeyDown();  // any key or button pressed this frame
};
