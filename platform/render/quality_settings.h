/*
 * Holds the graphics choices as static values that can be read and written directly, with a level
 * that indexes a fixed list of names.
 */
#pragma once
// Graphics quality the player picks; the window's renderer reads it. (Screen comes with it.)

#include <string>
#include <vector>

#include "platform/render/screen.h"

class QualitySettings {
public:
    enum class ShadowQuality { Disable, HardOnly, All };
    enum class ShadowResolution { Low, Medium, High, VeryHigh };

    static inline int level = 0;
    static inline ShadowQuality shadows = ShadowQuality::All;
    static inline float shadowDistance = 150;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    static inline int masterTextureLimit = 0;  // 0 full size, 1 half, 2 quarter...
    static inline int vSyncCount = 1;
    static inline int antiAliasing = 0;  // samples: 0, 2, 4 or 8

    static std::vector<std::string> names() { return {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}; }
    // Clamped to the names.
    static void SetQualityLevel(int value) {
        // With six names the top is 5, so 9 becomes 5 and -1 becomes 0. Only the index moves; the
        // shadow, texture and sampling values stay as they are.
        const int top = static_cast<int>(names().size()) - 1;
        level = value < 0 ? 0 : (value > top ? top : value);
    }
    static int GetQualityLevel() { return level; }

    static void Reset() {
        // These repeat the initialisers above, so a changed default has to be changed in both
        // places.
        level = 0;
        shadows = ShadowQuality::All;
        shadowDistance = 150;
        shadowResolution = ShadowResolution::Medium;
        masterTextureLimit = 0;
        vSyncCount = 1;
        antiAliasing = 0;
    }
};
