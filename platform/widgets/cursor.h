#pragma once

// The mouse cursor as the game wants it; the window applies it.
class Cursor {
public:
    enum class LockMode { None, Locked, Confined };
    static inline bool visible = true;
    static inline LockMode lockState = LockMode::None;

    static void Reset() {
        visible = true;
        lockState = LockMode::None;
    }
};
