#pragma once
// The scene loader's and the main menu's calls into the phone build's advertising layer: the
// standard banner over a loading screen, and its hiding. The desktop build fills them with calls
// that do nothing, for it has no ads.

#include "platform/core/seam.h"

struct AdSeams {
    static inline Seam<void()> ShowBannerAtSceneLoad{"AdSeams::ShowBannerAtSceneLoad"};
    static inline Seam<void()> HideBannerAtMainMenu{"AdSeams::HideBannerAtMainMenu"};

    static void Reset() {
        ShowBannerAtSceneLoad.Reset();
        HideBannerAtMainMenu.Reset();
    }
};
