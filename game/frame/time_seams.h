#pragma once
// Calls from the clock and the skills into parts of the game that are not built yet: the input
// modes, analytics, remote settings, the tutorial and the office's employee. Each arrives with its
// own code, which fills the seam; until then the caller logs that the service is missing and goes
// on without it.

#include <functional>
#include <string>

class Skill;

struct TimeSeams {
    // Values of InputManager's control modes.
    static constexpr int kInputPlayer = 0;
    static constexpr int kInputSleep = 5;

    // Switches the control mode (InputManager.EnableInput).
    static inline std::function<void(int inputType)> EnableInput;
    // Sends a named analytics event.
    static inline std::function<void(const std::string& eventName)> AnalyticsEvent;
    // True while the tutorial runs (TutorialManager.isTutorial).
    static inline std::function<bool()> IsTutorial;
    // Asks the remote settings for the interstitial after a night's sleep.
    static inline std::function<void()> SleepInterstitialAd;

    static void Reset() {
        EnableInput = nullptr;
        AnalyticsEvent = nullptr;
        IsTutorial = nullptr;
        SleepInterstitialAd = nullptr;
    }
};

struct SkillSeams {
    // The washable skill of the office's hired employee; nullptr while nobody is hired.
    static inline std::function<Skill*()> EmployeeWashableSkill;

    static void Reset() { EmployeeWashableSkill = nullptr; }
};
