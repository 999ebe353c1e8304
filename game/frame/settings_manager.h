#pragma once
// The player's settings: one record kept in <data>/Data/Settings.json (compact JSON), loaded when
// the persistent settings object starts, announced through the hub's UpdateSettings.
//
// Values read from the file are brought into the ranges the game can use (indexes, volumes, the
// language). A file that cannot be read leaves the defaults in force and is not written until
// the player saves settings, so a hand-edited file with a typo is not thrown away at start.

#include <string>

#include "platform/core/component.h"

struct SettingsManager_Settings {
    int resolutionIndex = 0;  // into the screen's resolution list; -1 = the last
    int qualityIndex = 0;     // -1 = quality level 3
    bool fullScreen = true;
    bool shadows = false;
    int textureQualityIndex = 3;
    float shadowDistance = 150;
    int shadowResolution = 3;
    int antiAlingsing = 0;
    bool vsync = false;
    bool bloom = false;
    bool motionBlur = false;
    bool vignette = false;
    bool depthOfField = false;
    int languageIndex = 0;  // a Language number
    float mouseSensitivity = 15;
    float mainVolume = 1;
    float musicVolume = 0.7f;
    float effectVolume = 0.6f;
    float carInVolume = 0.6f;
    float carOutVolume = 0.6f;
    bool autoGear = true;
    bool exitCarToOffEngine = false;

    template <class V>
    void Fields(V& v) {
        v("resolutionIndex", resolutionIndex);
        v("qualityIndex", qualityIndex);
        v("fullScreen", fullScreen);
        v("shadows", shadows);
        v("textureQualityIndex", textureQualityIndex);
        v("shadowDistance", shadowDistance);
        v("shadowResolution", shadowResolution);
        v("antiAlingsing", antiAlingsing);
        v("vsync", vsync);
        v("bloom", bloom);
        v("motionBlur", motionBlur);
        v("vignette", vignette);
        v("depthOfField", depthOfField);
        v("languageIndex", languageIndex);
        v("mouseSensitivity", mouseSensitivity);
        v("mainVolume", mainVolume);
        v("musicVolume", musicVolume);
        v("effectVolume", effectVolume);
        v("carInVolume", carInVolume);
        v("carOutVolume", carOutVolume);
        v("autoGear", autoGear);
        v("exitCarToOffEngine", exitCarToOffEngine);
    }
    bool operator==(const SettingsManager_Settings&) const = default;
};

// One persistent object: kept across scene loads; a second one removes its object, the first stays.
class SettingsManager : public Component {
public:
    using Settings = SettingsManager_Settings;

    // Ranges the file's values are brought into.
    static constexpr int kTextureQualityLevels = 4;    // mip levels dropped: 0..3
    static constexpr int kShadowResolutionLevels = 4;  // Low..VeryHigh
    static constexpr int kMaxAntiAliasing = 8;         // samples
    static constexpr float kMaxShadowDistance = 1000;
    static constexpr float kMaxMouseSensitivity = 100;

    static inline SettingsManager* instance = nullptr;
    Settings settings;  // the defaults until loading is done

    // The existing object, else a new "Settings Manager" object with the component.
    static SettingsManager* Instance();

    // Called when the object starts.
    void LoadSettings();
    // Announces the record: applies it to the engine, then raises the hub's UpdateSettings.
    void UpdateSettings();
    // Writes the record, then announces it (announced even when the write failed: the settings
    // still hold for this session). False when the file could not be written.
    bool SaveSettings();
    // Writes the given record to the file; false (logged) on failure.
    bool Save(const Settings& record);

    // A record from a file with every value brought into its range: resolutionIndex -1 (or past
    // the end) is the last resolution, qualityIndex -1 is 3, a language outside Language is English.
    static Settings Clamped(Settings record);
    // First run: the Language member 1..21 named like the system language, except the members whose
    // names are not the system's language names (Greece, Arabian, Brazillian, Sweden, Norway); else 0.
    static int LanguageIndexForSystem(const std::string& systemLanguage);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyToEngine() const;
    bool duplicate_ = false;
};
