#pragma once
// The application coming to the front or going behind: the window's focus on this machine (a
// phone would tell its app's state). Listeners are known by their owner and called in the order
// they were added. Main thread only.

#include <functional>

class AppFocus {
public:
    static void Add(const void* owner, std::function<void(bool foreground)> listener);
    static void Remove(const void* owner);
    // The window backend's focus events (and tests).
    static void Notify(bool foreground);
    static void Reset();
};
