/*
 * Ties the widgets of the settings pages to the settings manager's record and starts key
 * rebinding. Enabling takes the manager, copies its record into the widgets and only then
 * subscribes; from there each widget event runs a Select handler that writes one field back
 * through Write. Each subscription leaves a remover in unlisten_, and disabling runs them all.
 * Rebinding has its own state, the current button and a generation number: ClickRebindButton sets
 * both, and EndRebind clears the button and moves the number on.
 */
#include "game/frame/settings_panel.h"

#include <string>
#include <type_traits>

#include "game/frame/settings_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"

namespace {

// Writes one field of the manager's record; without a manager there is nothing to edit.
template <class T>
void Write(const Ref<SettingsManager>& manager, T SettingsManager_Settings::*field, T value) {
    // T is deduced from both the field and the value, so the two types must agree exactly: a float
    // handed to an int field does not compile instead of being rounded silently.
    if (manager) manager->settings.*field = value;
}

template <class W, class T>
void Show(const Ref<W>& widget, T value) {
    // A widget the scene builder left unset is skipped, so a page may lack some controls. Toggles
    // name their setter differently; the test is made at compile time and the branch not taken is
    // discarded, so W needs only the setter that fits it.
    if (widget) {
        if constexpr (std::is_same_v<W, Toggle>)
            widget->setIsOn(value, false);
        else
            widget->setValue(value, false);
    }
}

}  // namespace

// The order matters: RefreshControls reads manager_, so the manager is fetched before it, and
// Listen comes last so that filling the widgets cannot run this panel's own Select handlers and
// write back into the record.
void SettingsPanel::OnEnable() {
    SelectPanel(0);
    manager_ = SettingsManager::Instance();
    RefreshControls();
    Listen();
}

void SettingsPanel::OnDisable() {
    for (auto& remove : unlisten_) remove();
    // Listen appends to this list on each enabling. Without the clear, the next disabling would
    // run the old removers a second time with listener ids that are no longer in use.
    unlisten_.clear();
    // A key left waiting for a press would keep the game's input switched off.
    if (isRebinding()) {
        // CancelRunning ends the operation without calling its callbacks, so EndRebind has to be
        // called by hand here; it hides the overlay and switches the game's input on again.
        if (IRebindService* service = IRebindService::Get()) service->CancelRunning();
        EndRebind(false);
    }
}

void SettingsPanel::RefreshControls() {
    // Without a manager the widgets keep whatever they show, and the handlers added afterwards
    // write nothing.
    if (!manager_) return;
    const SettingsManager_Settings& s = manager_->settings;
    if (resolutionDropdown) {
        // Options are added in the order of Screen::resolutions(), so option i stands for entry i
        // of that list; a 1920 by 1080 entry reads "1920x1080". The list must be in place before
        // resolutionIndex is shown below, because that index selects one of these options.
        std::vector<std::string> options;
        for (const Screen::Resolution& r : Screen::resolutions())
            options.push_back(std::to_string(r.width) + "x" + std::to_string(r.height));
        // The panel can be enabled many times, so the options of the previous time are removed
        // before the list is added again.
        resolutionDropdown->ClearOptions();
        resolutionDropdown->AddOptions(std::move(options));
    }
    Show(resolutionDropdown, s.resolutionIndex);
    Show(qualityDropdown, s.qualityIndex);
    Show(textureQualityDropdown, s.textureQualityIndex);
    Show(shadowResolutionDropdown, s.shadowResolution);
    Show(antiAlisingDropdown, s.antiAlingsing);
    Show(languageDropdown, s.languageIndex);
    Show(fullScreenToggle, s.fullScreen);
    Show(shadowsToggle, s.shadows);
    Show(vsyncToggle, s.vsync);
    Show(bloomToggle, s.bloom);
    Show(motionBlurToggle, s.motionBlur);
    Show(vignetteToggle, s.vignette);
    Show(depthOfFieldToggle, s.depthOfField);
    Show(autoGearToggle, s.autoGear);
    Show(exitCarToOffEngineToggle, s.exitCarToOffEngine);
    Show(shadowDistanceSlider, s.shadowDistance);
    Show(mainVolumeSlider, s.mainVolume);
    Show(musicVolumeSlider, s.musicVolume);
    Show(effectVolumeSlider, s.effectVolume);
    Show(carInVolumeSlider, s.carInVolume);
    Show(carOutVolumeSlider, s.carOutVolume);
    Show(mouseSensitivitySlider, s.mouseSensitivity);
}

void SettingsPanel::Listen() {
    // Subscribes one widget to one member function. The listener's parameter is auto, so the same
    // lambda serves the int of a dropdown, the bool of a toggle and the float of a slider.
    auto on = [this](const auto& widget, auto handler) {
        if (!widget) return;
        auto& event = widget->onValueChanged;
        const int id = event.AddListener([this, handler](auto value) { (this->*handler)(value); });
        // The remover holds its own reference to the widget, not to the panel's field, so it finds
        // the right one even if the field is given another widget meanwhile. The reference is
        // tested again when the remover runs.
        unlisten_.push_back([w = widget, id] {
            if (w) w->onValueChanged.RemoveListener(id);
        });
    };
    on(resolutionDropdown, &SettingsPanel::SelectResolution);
    on(qualityDropdown, &SettingsPanel::SelectQuality);
    on(textureQualityDropdown, &SettingsPanel::SelectTextureQuality);
    on(shadowResolutionDropdown, &SettingsPanel::SelectShadowResolution);
    on(antiAlisingDropdown, &SettingsPanel::SelectAntiAlising);
    on(languageDropdown, &SettingsPanel::SelectLanguage);
    on(fullScreenToggle, &SettingsPanel::SelectFullScreen);
    on(shadowsToggle, &SettingsPanel::SelectShadow);
    on(vsyncToggle, &SettingsPanel::SelectVsync);
    on(bloomToggle, &SettingsPanel::SelectBloom);
    on(motionBlurToggle, &SettingsPanel::SelectMotionBlur);
    on(vignetteToggle, &SettingsPanel::SelectVignette);
    on(depthOfFieldToggle, &SettingsPanel::SelectDepthOfField);
    on(autoGearToggle, &SettingsPanel::SelectAutoGear);
    on(exitCarToOffEngineToggle, &SettingsPanel::SelectOffEngineExitCar);
    on(shadowDistanceSlider, &SettingsPanel::SelectShadowDistance);
    on(mainVolumeSlider, &SettingsPanel::SelectMainVolume);
    on(musicVolumeSlider, &SettingsPanel::SelectMusicVolume);
    on(effectVolumeSlider, &SettingsPanel::SelectEffectVolume);
    on(carInVolumeSlider, &SettingsPanel::SelectCarInVolume);
    on(carOutVolumeSlider, &SettingsPanel::SelectCarOutVolume);
    on(mouseSensitivitySlider, &SettingsPanel::SelectMouseSensitivity);

    // The same pattern for buttons, whose onClick passes no value and therefore takes a plain
    // function.
    auto click = [this](const Ref<Button>& button, std::function<void()> fn) {
        if (!button) return;
        const int id = button->onClick.AddListener(std::move(fn));
        unlisten_.push_back([button, id] {
            if (button) button->onClick.RemoveListener(id);
        });
    };
    // The index is captured by value, so each button keeps its own page number after the loop has
    // ended. With three pages, a fourth button would call SelectPanel(3), which logs a warning and
    // leaves the shown page alone.
    for (std::size_t i = 0; i < pageButtons.size(); ++i)
        click(pageButtons[i], [this, i] { SelectPanel(static_cast<int>(i)); });
    click(saveButton, [this] { Save(); });
}

// This handler and the Select handlers after it, up to SelectOffEngineExitCar, change the
// manager's live record at once; the panel holds no copy. Closing the panel without Save therefore
// does not take a change back.
void SettingsPanel::SelectResolution(int index) { Write(manager_, &SettingsManager_Settings::resolutionIndex, index); }
void SettingsPanel::SelectQuality(int index) { Write(manager_, &SettingsManager_Settings::qualityIndex, index); }
void SettingsPanel::SelectFullScreen(bool on) { Write(manager_, &SettingsManager_Settings::fullScreen, on); }
void SettingsPanel::SelectShadow(bool on) { Write(manager_, &SettingsManager_Settings::shadows, on); }
void SettingsPanel::SelectShadowDistance(float d) { Write(manager_, &SettingsManager_Settings::shadowDistance, d); }
void SettingsPanel::SelectShadowResolution(int index) {
    Write(manager_, &SettingsManager_Settings::shadowResolution, index);
}
void SettingsPanel::SelectTextureQuality(int index) {
    Write(manager_, &SettingsManager_Settings::textureQualityIndex, index);
}
void SettingsPanel::SelectAntiAlising(int index) { Write(manager_, &SettingsManager_Settings::antiAlingsing, index); }
void SettingsPanel::SelectVsync(bool on) { Write(manager_, &SettingsManager_Settings::vsync, on); }
void SettingsPanel::SelectLanguage(int index) { Write(manager_, &SettingsManager_Settings::languageIndex, index); }
void SettingsPanel::SelectVignette(bool on) { Write(manager_, &SettingsManager_Settings::vignette, on); }
void SettingsPanel::SelectBloom(bool on) { Write(manager_, &SettingsManager_Settings::bloom, on); }
void SettingsPanel::SelectMotionBlur(bool on) { Write(manager_, &SettingsManager_Settings::motionBlur, on); }
void SettingsPanel::SelectDepthOfField(bool on) { Write(manager_, &SettingsManager_Settings::depthOfField, on); }
void SettingsPanel::SelectMainVolume(float v) { Write(manager_, &SettingsManager_Settings::mainVolume, v); }
void SettingsPanel::SelectMusicVolume(float v) { Write(manager_, &SettingsManager_Settings::musicVolume, v); }
void SettingsPanel::SelectMouseSensitivity(float v) { Write(manager_, &SettingsManager_Settings::mouseSensitivity, v); }
void SettingsPanel::SelectEffectVolume(float v) { Write(manager_, &SettingsManager_Settings::effectVolume, v); }
void SettingsPanel::SelectCarInVolume(float v) { Write(manager_, &SettingsManager_Settings::carInVolume, v); }
void SettingsPanel::SelectCarOutVolume(float v) { Write(manager_, &SettingsManager_Settings::carOutVolume, v); }
void SettingsPanel::SelectAutoGear(bool on) { Write(manager_, &SettingsManager_Settings::autoGear, on); }
void SettingsPanel::SelectOffEngineExitCar(bool on) {
    Write(manager_, &SettingsManager_Settings::exitCarToOffEngine, on);
}

void SettingsPanel::SelectPanel(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        // An index out of range leaves the current page showing. A panel without pages stays
        // silent, because OnEnable asks for page 0 every time and would otherwise log on each
        // opening.
        if (!pages.empty()) Log::Warning("SettingsPanel: there is no page " + std::to_string(index));
        return;
    }
    // Every page is set, not just the new one, so no record of the previously shown page is
    // needed. An empty entry is skipped but still counts, which keeps button i and page i matched.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == index);
}

void SettingsPanel::Save() {
    if (manager_) manager_->SaveSettings();
}

void SettingsPanel::ShowOverlay(bool show) {
    if (rebindOverlay) rebindOverlay->SetActive(show);
}

void SettingsPanel::ClickRebindButton(RebindButton* button) {
    IRebindService* service = IRebindService::Get();
    if (!service) {
        Log::Warning("SettingsPanel: key rebinding is not available");
        return;
    }
    if (!button) return;
    // Input goes off before the rebinding starts, so the key pressed for it does not also act in
    // the game. From here on, EndRebind must run to switch it on again.
    service->SetInputEnabled(false);
    // A second click replaces the running rebinding. Its callbacks are not called and EndRebind is
    // not run, so the overlay and the disabled input simply carry over to the new one.
    if (isRebinding()) service->CancelRunning();
    // Each callback keeps the number of its own start. If the first click gives 1 and a second
    // click follows before an answer, the number is 2, and a late answer carrying 1 fails the
    // comparison and is ignored.
    const int generation = ++rebindGeneration_;
    rebindButton_ = button;
    Log::Info("start rebind");
    ShowOverlay(true);
    // The input layer may answer after the panel is gone, or for a rebinding already superseded.
    Ref<SettingsPanel> self(this);
    service->StartRebind(
        *button, "Mouse", 0.1f,
        [self, generation] {
            if (self && generation == self->rebindGeneration_) self->EndRebind(true);
        },
        [self, generation] {
            if (self && generation == self->rebindGeneration_) self->EndRebind(false);
        });
}

// Common end of a rebinding, whether completed, cancelled by the input layer or cut off by
// OnDisable. The service is fetched anew and may be missing by now; the panel's own state and the
// overlay are reset all the same.
void SettingsPanel::EndRebind(bool completed) {
    IRebindService* service = IRebindService::Get();
    // The button is kept in a local because the field is cleared first, which makes isRebinding()
    // false before the service is called below.
    RebindButton* button = rebindButton_;
    rebindButton_ = nullptr;
    ++rebindGeneration_;  // nothing more is expected from that rebinding
    ShowOverlay(false);
    if (completed) {
        // The key text is refreshed only after completion; a cancelled rebinding leaves it
        // untouched.
        if (service && button) service->RefreshKeyText(*button);
        if (service) service->SetInputEnabled(true);
        Log::Info("completed rebind");
    } else {
        Log::Info("canceled rebind");
        if (service) service->SetInputEnabled(true);
    }
}
