#pragma once
// The settings pages. When shown it takes the settings manager's record itself (every control
// edits it directly), shows page 0, fills the resolution list and sets each control from its own
// field. Control handlers only write their field; Save writes the file and announces the record.
// It is also where key rebinding starts; the rebinding itself belongs to the input layer, which
// plugs in through IRebindService.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/button.h"

class RebindButton;  // a key's button of the input layer
class SettingsManager;

// What the settings panel needs from the input layer for rebinding a key. The input layer
// installs its service with Set; while none is installed the rebind buttons only log.
class IRebindService {
public:
    virtual ~IRebindService() = default;

    // The game's own input handling (the player's actions), not the rebinding's.
    virtual void SetInputEnabled(bool enabled) = 0;
    // Stops a rebinding still running without calling its callbacks.
    virtual void CancelRunning() = 0;
    // Starts an interactive rebinding of the button's action: controls whose path starts with
    // `excludedControls` are left out and a match waits `matchWaitSeconds` for a better one.
    // Later exactly one callback is called, after the operation was ended and disposed of.
    virtual void StartRebind(RebindButton& button, std::string_view excludedControls, float matchWaitSeconds,
                             std::function<void()> completed, std::function<void()> canceled) = 0;
    // The button shows its action's key again.
    virtual void RefreshKeyText(RebindButton& button) = 0;

    static IRebindService* Get() { return service_; }
    static void Set(IRebindService* service) { service_ = service; }

private:
    static inline IRebindService* service_ = nullptr;
};

class SettingsPanel : public Component {
public:
    // Set by the scene builder.
    Ref<Dropdown> resolutionDropdown, qualityDropdown, textureQualityDropdown, shadowResolutionDropdown,
        antiAlisingDropdown, languageDropdown;
    Ref<Toggle> fullScreenToggle, shadowsToggle, vsyncToggle, bloomToggle, motionBlurToggle, vignetteToggle,
        depthOfFieldToggle, autoGearToggle, exitCarToOffEngineToggle;
    Ref<Slider> shadowDistanceSlider, mainVolumeSlider, musicVolumeSlider, effectVolumeSlider, carInVolumeSlider,
        carOutVolumeSlider, mouseSensitivitySlider;
    std::vector<Ref<GameObject>> pages;
    std::vector<Ref<Button>> pageButtons;  // button i shows page i
    Ref<Button> saveButton;
    Ref<GameObject> rebindOverlay;  // "press a key" cover while a key is being rebound

    void SelectResolution(int index);
    void SelectQuality(int index);
    void SelectFullScreen(bool on);
    void SelectShadow(bool on);
    void SelectShadowDistance(float distance);
    void SelectShadowResolution(int index);
    void SelectTextureQuality(int index);
    void SelectAntiAlising(int index);
    void SelectVsync(bool on);
    void SelectLanguage(int index);
    void SelectVignette(bool on);
    void SelectBloom(bool on);
    void SelectMotionBlur(bool on);
    void SelectDepthOfField(bool on);
    void SelectMainVolume(float volume);
    void SelectMusicVolume(float volume);
    void SelectMouseSensitivity(float value);
    void SelectEffectVolume(float volume);
    void SelectCarInVolume(float volume);
    void SelectCarOutVolume(float volume);
    void SelectAutoGear(bool on);
    void SelectOffEngineExitCar(bool on);

    void SelectPanel(int index);  // shows page `index`, hides the others
    void Save();
    void ClickRebindButton(RebindButton* button);

    bool isRebinding() const { return rebindButton_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshControls();
    void Listen();
    void ShowOverlay(bool show);
    void EndRebind(bool completed);

    Ref<SettingsManager> manager_;
    std::vector<std::function<void()>> unlisten_;
    RebindButton* rebindButton_ = nullptr;  // the key being rebound
    int rebindGeneration_ = 0;              // callbacks of a superseded rebinding are ignored
};
