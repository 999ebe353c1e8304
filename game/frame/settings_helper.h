#pragma once
// A few settings held as statics for the code that reads them every frame, and the operations
// that apply single settings to the engine.

#include "game/frame/hooks.h"

class SettingsHelper {
public:
    SettingsHelper() = delete;

    static inline float MusicVolume = 0.7f;
    static inline float EffectVolume = 0.6f;
    static inline float carInVolume = 0.6f;
    static inline float carOutVolume = 0.6f;
    static inline float mouseSensitivity = 15;
    static inline bool autoGear = true;
    static inline bool exitCarOffEngine = false;

    // The vehicle package's shared settings take the automatic gearbox setting from here (linked
    // at start-up, game/scenes/vehicle_links.h).
    static inline Action<bool> vehicleAutoGear{};

    static void SetScreenResolution(int index);  // entry `index` of the screen's list, full screen
    static void SetQuality(int level);
    static void SetFullScreen(bool on);
    static void SetShadows(bool on);  // hard and soft shadows, or none
    static void SetShadowDistance(float distance);
    static void SetShadowResolution(int level);
    static void SetTextureQuality(int droppedMipLevels);
    static void SetVsync(bool on);
    static void SetAntiAlissing(int samples);
    static void SetMainVolume(float volume);  // the listener's overall volume
    static void SetMusicVolume(float volume);
    static void SetEffectVolume(float volume);
    static void SetCarInteriorVolume(float volume);
    static void SetCarOutVolume(float volume);
    static void SetMouseSensitivity(float value);
    static void SetAutoGear(bool on);
    static void SetExitCarOffEngine(bool on);
    static void SetLanguage(int languageIndex);  // the localisation's language = that Language's name

    static void Reset();  // tests: the statics back to a new record's values
};
