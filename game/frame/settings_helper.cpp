/*
 * Passes single settings on to the screen, quality, audio and localisation statics, or stores them
 * in this class's own statics for others to read. Engine-bound values are mostly checked or
 * limited here, while the stored volumes and mouse sensitivity are taken as given. SettingsManager
 * calls these setters whenever it announces its record.
 */
#include "game/frame/settings_helper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/frame/language.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/render/quality_settings.h"

void SettingsHelper::SetScreenResolution(int index) {
    const std::vector<Screen::Resolution> list = Screen::resolutions();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Warning("SettingsHelper: there is no resolution " + std::to_string(index));
        return;
    }
    // Full screen is always passed as true, so a windowed setting holds only when
    // SetFullScreen(false) is called after this.
    const Screen::Resolution& r = list[static_cast<std::size_t>(index)];
    Screen::SetResolution(r.width, r.height, true);
}

void SettingsHelper::SetQuality(int level) { QualitySettings::SetQualityLevel(level); }

void SettingsHelper::SetFullScreen(bool on) { Screen::fullScreen = on; }

void SettingsHelper::SetShadows(bool on) {
    QualitySettings::shadows = on ? QualitySettings::ShadowQuality::All : QualitySettings::ShadowQuality::Disable;
}

void SettingsHelper::SetShadowDistance(float distance) {
    // NaN or infinity leaves the old distance in force; -5 becomes 0.
    if (std::isfinite(distance)) QualitySettings::shadowDistance = std::max(0.0f, distance);
}

void SettingsHelper::SetShadowResolution(int level) {
    QualitySettings::shadowResolution = static_cast<QualitySettings::ShadowResolution>(std::clamp(level, 0, 3));
}

void SettingsHelper::SetTextureQuality(int droppedMipLevels) {
    QualitySettings::masterTextureLimit = std::max(0, droppedMipLevels);
}

void SettingsHelper::SetVsync(bool on) { QualitySettings::vSyncCount = on ? 1 : 0; }

void SettingsHelper::SetAntiAlissing(int samples) { QualitySettings::antiAliasing = std::max(0, samples); }

void SettingsHelper::SetMainVolume(float volume) {
    // std::clamp would let NaN through, hence the test first; 1.4 becomes 1.
    if (std::isfinite(volume)) AudioListener::volume = std::clamp(volume, 0.0f, 1.0f);
}

// Not limited here or in the setters below: SettingsManager::Clamped brings the loaded values into
// range.
void SettingsHelper::SetMusicVolume(float volume) { MusicVolume = volume; }
void SettingsHelper::SetEffectVolume(float volume) { EffectVolume = volume; }
void SettingsHelper::SetCarInteriorVolume(float volume) { carInVolume = volume; }
void SettingsHelper::SetCarOutVolume(float volume) { carOutVolume = volume; }
void SettingsHelper::SetMouseSensitivity(float value) { mouseSensitivity = value; }

void SettingsHelper::SetAutoGear(bool on) {
    // Stored before the call, so a listener that reads autoGear already sees the new value. The
    // action is raised even when the value did not change.
    autoGear = on;
    vehicleAutoGear.Invoke(on);
}

void SettingsHelper::SetExitCarOffEngine(bool on) { exitCarOffEngine = on; }

void SettingsHelper::SetLanguage(int languageIndex) {
    const std::string_view name = LanguageName(static_cast<Language>(languageIndex));
    // An empty name means the number is no language; the current one then stays.
    if (name.empty()) {
        Log::Warning("SettingsHelper: there is no language " + std::to_string(languageIndex));
        return;
    }
    Localization::SetLanguage(std::string(name));
}

// Only the statics change: vehicleAutoGear is not raised and the engine keeps its settings. The
// values must match the initialisers in the header.
void SettingsHelper::Reset() {
    MusicVolume = 0.7f;
    EffectVolume = 0.6f;
    carInVolume = 0.6f;
    carOutVolume = 0.6f;
    mouseSensitivity = 15;
    autoGear = true;
    exitCarOffEngine = false;
}
