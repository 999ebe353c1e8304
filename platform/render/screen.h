#pragma once
// The game's window size. Headless there is a fixed list of resolutions; the window replaces it
// with the display's own.

#include <vector>

class Screen {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        friend bool operator==(const Resolution&, const Resolution&) = default;
    };

    static std::vector<Resolution> resolutions();  // smallest first
    // A size that is not positive is refused (logged) and nothing changes.
    static void SetResolution(int width, int height, bool fullScreen);
    static inline bool fullScreen = true;
    static int width();
    static int height();
    static Resolution currentResolution() { return {width(), height()}; }

    // For the window. An empty list restores the headless one.
    static void SetAvailableResolutions(std::vector<Resolution> list);
    static void Reset();  // headless list, the largest size, full screen
};
