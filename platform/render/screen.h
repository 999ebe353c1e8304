#pragma once
// The game's window size. Headless there is a fixed list of resolutions; the window replaces it
// with the display's own.

#include <vector>

// A rectangle of the screen in pixels.
struct ScreenSafeRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenSafeRect&, const ScreenSafeRect&) = default;
};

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
    static void Reset();  // headless list, the largest size, full screen, 160 dpi, no notch

    // Dots per inch as the device reports them; 160 is the density the phone sizes are given in.
    static inline float dpi = 160;
    // The part of the screen no notch or rounded corner covers, in pixels; an empty override means
    // the whole screen.
    using SafeRect = ScreenSafeRect;
    static inline SafeRect safeAreaOverride{};
    static SafeRect safeArea() {
        if (safeAreaOverride.width > 0 && safeAreaOverride.height > 0) return safeAreaOverride;
        return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
    }
};
