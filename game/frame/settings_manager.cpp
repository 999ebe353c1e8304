/*
 * Loads the settings record once at start, brings it into range and announces it. Start calls
 * LoadSettings, which reads the file or writes a first one, passes the record through Clamped and
 * ends in UpdateSettings; SaveSettings writes the current record and takes the same last step.
 * Each announcement pushes the values through SettingsHelper first and raises the hub's event
 * second. The main volume is the exception, applied on load only.
 */
#include "game/frame/settings_manager.h"
#include "game/frame/single_instance.h"

#include <algorithm>
#include <optional>

#include "game/frame/event_manager.h"
#include "game/frame/language.h"
#include "game/frame/settings_helper.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/render/quality_settings.h"

namespace {

// std::clamp is undefined when lo is above hi, which happens for an empty list (0 and -1); raising
// hi to lo makes the result 0.
int ClampInt(int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); }

// NaN cannot come from JSON, but a record edited in code could hold one.
float ClampFloat(float v, float lo, float hi) {
    // Written as a negated test because each comparison with NaN is false: NaN gives lo, as does a
    // value below it.
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}

}  // namespace

SettingsManager* SettingsManager::Instance() {
    if (instance) return instance;
    GameObject* go = GameObject::Create("Settings Manager");
    auto* manager = go->AddComponent<SettingsManager>();
    // Inside a scene build Awake comes later; the object is the instance from now on either way.
    if (!instance) instance = manager;
    return instance;
}

void SettingsManager::Awake() {
    if (!ClaimSingleInstance(instance, this)) {
        duplicate_ = true;
        return;
    }
    Log::Info(Application::persistentDataPath().string());
}

void SettingsManager::Start() {
    // A duplicate must not read the file or announce a second record.
    if (duplicate_) return;
    LoadSettings();
}

void SettingsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SettingsManager::LoadSettings() {
    // The folder has to exist before the first-run Save below can write into it.
    Files::CreateFolder(EventManager::GetGameSavePath());
    const std::string file = EventManager::GetSettingsSaveJson();
    Settings record;
    if (Files::Exists(file)) {
        std::string error = "cannot read the file";
        // A huge file is refused before it is read: parsing would take many times its size.
        const std::optional<std::uintmax_t> size = Files::SizeOf(file);
        // A file of exactly kJsonMaxBytes still passes. When the size cannot be told, the read is
        // tried anyway.
        if (size && *size > kJsonMaxBytes) error = "too large: " + std::to_string(*size) + " bytes";
        std::optional<std::string> text = size && *size > kJsonMaxBytes ? std::nullopt : Files::ReadAll(file);
        if (!text || !FromJsonText(*text, record, &error, file)) {
            Log::Error("Settings: " + file + " is not usable (" + error +
                       "); the default settings apply and the file is kept until settings are saved");
            // Parsing may have filled some fields before it failed; starting afresh avoids a mix
            // of file values and defaults.
            record = Settings{};
        }
    } else {
        record.languageIndex = LanguageIndexForSystem(Application::systemLanguage());
        // Save and not SaveSettings, since settings is not filled yet and the announcement comes
        // once, at the end. If the write fails, the record still applies to this session and the
        // next start without a file comes through here again.
        Save(record);
    }
    settings = Clamped(record);
    // The overall volume is applied here only: later announcements may come during a pause,
    // which keeps the listener silent until it ends and then restores this value itself.
    SettingsHelper::SetMainVolume(settings.mainVolume);
    UpdateSettings();
}

void SettingsManager::UpdateSettings() {
    // The helper's statics and the engine are set before the event, so listeners that read them
    // find the new values.
    SettingsHelper::mouseSensitivity = settings.mouseSensitivity;
    ApplyToEngine();
    EventManager::UpdateSettings.Invoke(settings);
}

bool SettingsManager::SaveSettings() {
    // The record is written as it stands, without Clamped; the ranges are enforced when the file
    // is loaded.
    const bool written = Save(settings);
    UpdateSettings();
    return written;
}

bool SettingsManager::Save(const Settings& record) {
    const std::string file = EventManager::GetSettingsSaveJson();
    if (Files::WriteAll(file, ToJsonText(record))) return true;
    Log::Error("Settings: " + file + " could not be written");
    return false;
}

// Quality level first: the single settings after it refine the level.
void SettingsManager::ApplyToEngine() const {
    SettingsHelper::SetQuality(settings.qualityIndex);
    SettingsHelper::SetScreenResolution(settings.resolutionIndex);
    // Has to follow the resolution call, which switches to full screen by itself.
    SettingsHelper::SetFullScreen(settings.fullScreen);
    SettingsHelper::SetShadows(settings.shadows);
    SettingsHelper::SetShadowDistance(settings.shadowDistance);
    SettingsHelper::SetShadowResolution(settings.shadowResolution);
    SettingsHelper::SetTextureQuality(settings.textureQualityIndex);
    SettingsHelper::SetVsync(settings.vsync);
    SettingsHelper::SetAntiAlissing(settings.antiAlingsing);
    SettingsHelper::SetMusicVolume(settings.musicVolume);
    SettingsHelper::SetEffectVolume(settings.effectVolume);
    SettingsHelper::SetCarInteriorVolume(settings.carInVolume);
    SettingsHelper::SetCarOutVolume(settings.carOutVolume);
    SettingsHelper::SetAutoGear(settings.autoGear);
    SettingsHelper::SetExitCarOffEngine(settings.exitCarToOffEngine);
    SettingsHelper::SetLanguage(settings.languageIndex);
}

SettingsManager::Settings SettingsManager::Clamped(Settings s) {
    const int resolutions = static_cast<int>(Screen::resolutions().size());
    // With 5 resolutions, -1 and 7 both become 4, while -3 is left for the clamp below and becomes
    // 0. With an empty list the index ends as 0, which SetScreenResolution refuses with a warning.
    if (s.resolutionIndex == -1 || s.resolutionIndex >= resolutions) s.resolutionIndex = resolutions - 1;
    s.resolutionIndex = ClampInt(s.resolutionIndex, 0, resolutions - 1);
    // Replaced before the clamp, which would turn -1 into 0. The 3 is still limited by the number
    // of levels: with only three of them it becomes 2.
    if (s.qualityIndex == -1) s.qualityIndex = 3;
    s.qualityIndex = ClampInt(s.qualityIndex, 0, static_cast<int>(QualitySettings::names().size()) - 1);
    s.textureQualityIndex = ClampInt(s.textureQualityIndex, 0, kTextureQualityLevels - 1);
    s.shadowResolution = ClampInt(s.shadowResolution, 0, kShadowResolutionLevels - 1);
    s.antiAlingsing = ClampInt(s.antiAlingsing, 0, kMaxAntiAliasing);
    s.shadowDistance = ClampFloat(s.shadowDistance, 0, kMaxShadowDistance);
    // A bad language number falls back to 0 and not to the nearest end, as a neighbouring language
    // would be an arbitrary choice.
    if (s.languageIndex < 0 || s.languageIndex >= static_cast<int>(kLanguageNames.size())) s.languageIndex = 0;
    s.mouseSensitivity = ClampFloat(s.mouseSensitivity, 0, kMaxMouseSensitivity);
    for (float* volume : {&s.mainVolume, &s.musicVolume, &s.effectVolume, &s.carInVolume, &s.carOutVolume})
        *volume = ClampFloat(*volume, 0, 1);
    return s;
}

int SettingsManager::LanguageIndexForSystem(const std::string& systemLanguage) {
    const std::optional<Language> language = LanguageFromName(systemLanguage);
    // A system language with no member of that name gives 0.
    if (!language) return 0;
    switch (*language) {
    // These members give 0 even when the name matches; the others return their own number, which
    // is what languageIndex stores.
    case Language::English:
    case Language::Greece:
    case Language::Arabian:
    case Language::Brazillian:
    case Language::Sweden:
    case Language::Norway: return 0;
    default: return static_cast<int>(*language);
    }
}
