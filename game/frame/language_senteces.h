#pragma once
// Keeps the localisation keys asset in the current language: localises it when it starts and again
// on every language change. One instance, reachable as LanguageSenteces::Instance.

#include <string>

#include "game/frame/localize_keys.h"
#include "platform/core/component.h"
#include "platform/core/localization.h"

class LanguageSenteces : public Component {
public:
    // Same members and numbers as LocalizeKeys::LocalizeKey up to cannot_sleep.
    enum class Senteces : int {
        undamaged = 0,
        mid_damage = 1,
        high_damage = 2,
        low_mil = 3,
        mid_mil = 4,
        high_mil = 5,
        next_update_coming = 7,
        car_was_damaged = 8,
        car_part_damaged = 9,
        cannot_sleep = 10,
    };

    static inline LanguageSenteces* Instance = nullptr;

    LocalizeKeys* keys = nullptr;  // the shared asset unless set before Start

    void Localize();
    // The text of the member's name in the current language.
    std::string GetText(Senteces s) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Localization::ListenerId languageListener_ = 0;
};
