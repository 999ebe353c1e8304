#pragma once
// Calls from the clock and the skills into other parts of the game: the input modes, analytics,
// remote settings, the tutorial and the office's employee. Each part fills its seam; an unset one
// logs once and the caller goes on without it.

#include <string>

#include "platform/core/seam.h"

class Skill;

struct TimeSeams {
    // Values of InputManager's control modes.
    static constexpr int kInputPlayer = 0;
    static constexpr int kInputSleep = 5;

    // Switches the control mode (InputManager.EnableInput).
    static inline Seam<void(int inputType)> EnableInput{"TimeSeams::EnableInput"};
    // Sends a named analytics event.
    static inline Seam<void(const std::string& eventName)> AnalyticsEvent{"TimeSeams::AnalyticsEvent"};
    // True while the tutorial runs (TutorialManager.isTutorial); false while unset.
    static inline Seam<bool()> IsTutorial{"TimeSeams::IsTutorial"};
    // Asks the remote settings for the interstitial after a night's sleep.
    static inline Seam<void()> SleepInterstitialAd{"TimeSeams::SleepInterstitialAd"};

    static void Reset() {
        EnableInput.Reset();
        AnalyticsEvent.Reset();
        IsTutorial.Reset();
        SleepInterstitialAd.Reset();
    }
};

struct SkillSeams {
    // The washable skill of the office's hired employee; nullptr while nobody is hired.
    static inline Seam<Skill*()> EmployeeWashableSkill{"SkillSeams::EmployeeWashableSkill"};

    static void Reset() { EmployeeWashableSkill.Reset(); }
};
