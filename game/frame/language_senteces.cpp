/*
 * Keeps the shared keys asset in step with the interface language, while GetText goes straight to
 * the localisation tables.
 */
#include "game/frame/language_senteces.h"

void LanguageSenteces::Awake() { Instance = this; }

void LanguageSenteces::Start() {
    if (!keys) keys = &LocalizeKeys::Instance();
    Localize();
    languageListener_ = Localization::AddLanguageChangedListener([this] { Localize(); });
}

void LanguageSenteces::OnDestroy() {
    if (languageListener_) Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
    if (Instance == this) Instance = nullptr;
}

void LanguageSenteces::Localize() {
    if (keys) keys->Localize();
}

std::string LanguageSenteces::GetText(Senteces s) const {
    // The cast relies on both enums sharing numbers: car_was_damaged is 8 in each and yields the
    // key "car_was_damaged".
    const auto name = LocalizeKeys::LocalizeKeyName(static_cast<LocalizeKeys::LocalizeKey>(static_cast<int>(s)));
    return Localization::Get(std::string(name));
}
