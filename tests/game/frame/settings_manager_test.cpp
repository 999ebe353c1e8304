/*
 * Follows the settings from file to engine and back: loading, range correction, saving,
 * announcing, and the panel that edits them. The manager holds one record; its first frame fills
 * it from the file, and a save writes the file before it tells the subscribers of UpdateSettings.
 * The panel edits that same record in place, and its changes reach the file and the engine only
 * through the save button. Quality, screen, audio and helper values are statics that outlive an
 * engine reset, so the fixture resets them before and after each test.
 */
#include "game/frame/settings_manager.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/frame/event_manager.h"
#include "game/frame/settings_helper.h"
#include "game/frame/settings_panel.h"
#include "game/frame/volume_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/render/quality_settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;

namespace {

// Hears the hub's UpdateSettings, as the car sounds will.
class SettingsListener : public Component {
public:
    std::vector<SettingsManager_Settings> heard;
    // The file's content at the moment of each call, index for index with heard. It shows whether
    // the file was already written when the listeners were told.
    std::vector<std::string> fileWhenHeard;

protected:
    void OnEnable() override {
        // The subscription is keyed by this component and its lambda uses this, so OnDisable has
        // to remove it under the same key before the component goes away.
        EventManager::UpdateSettings.Add(this, [this](const SettingsManager_Settings& s) {
            heard.push_back(s);
            fileWhenHeard.push_back(Files::ReadAll(EventManager::GetSettingsSaveJson()).value_or(""));
        });
    }
    void OnDisable() override { EventManager::UpdateSettings.Remove(this); }
};

// A fresh data folder; engine statics, languages and the system language pinned.
class SettingsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder_ = fs::temp_directory_path() / ("torvane_settings_test_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        Application::SetPersistentDataPath(folder_);
        // Pinned because a first run picks its language from the system; without it the results
        // would depend on the machine running the test.
        Application::SetSystemLanguageOverride("English");
        Prefs::Reset();
        ResetStatics();
        // Only three languages get a table. The one key has a different text in each, so looking
        // up "hello" tells which language is in force.
        Localization::LoadFromTables({{"English", {{"hello", "Hello"}}},
                                      {"Turkish", {{"hello", "Merhaba"}}},
                                      {"German", {{"hello", "Hallo"}}}});
    }
    void TearDown() override {
        // The engine goes first, so that destroying the components has to clear the manager's
        // instance and every subscription by itself. The two checks come before any cleanup that
        // could hide something left over.
        EngineTest::TearDown();
        EXPECT_EQ(SettingsManager::instance, nullptr);
        EXPECT_FALSE(EventManager::UpdateSettings.isSet());
        IRebindService::Set(nullptr);
        Application::SetSystemLanguageOverride(std::nullopt);
        Application::SetPersistentDataPath({});
        Localization::Reset();
        ResetStatics();
        fs::remove_all(folder_);
    }
    static void ResetStatics() {
        // Nothing in an engine reset touches these values, so a quality level or volume set by one
        // test would otherwise be the starting point of the next.
        QualitySettings::Reset();
        Screen::Reset();
        Audio::ResetSettings();
        SettingsHelper::Reset();
    }
    static std::string File() { return EventManager::GetSettingsSaveJson(); }
    static std::string FileText() { return Files::ReadAll(File()).value_or("<missing>"); }
    static void WriteFile(const std::string& text) { ASSERT_TRUE(Files::WriteAll(File(), text)); }
    static SettingsManager* StartManager() {
        // Instance creates the manager when there is none, but the record still holds defaults
        // until the frame has run.
        SettingsManager* manager = SettingsManager::Instance();
        Frames(1);  // Start loads
        return manager;
    }

    fs::path folder_;
};

TEST_F(SettingsTest, FirstRunTakesTheSystemLanguageAndWritesACompactFile) {
    // The index comes from the language's name and not from the tables loaded: "Ukrainian" gives
    // 21 although no table for it exists here. A name that leads to no usable language falls back
    // to 0.
    const struct {
        const char* system;
        int index;
    } cases[] = {
        {"Turkish", 1}, {"German", 2}, {"Ukrainian", 21}, {"English", 0}, {"Greek", 0},
        // The platform names some languages as the game does; those members are never chosen.
        {"Greece", 0}, {"Arabian", 0}, {"Brazillian", 0}, {"Sweden", 0}, {"Norway", 0}, {"Klingon", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Resetting the engine drops the manager of the previous case, and deleting the file makes
        // this case a first run again. Without both, the language chosen first would stay.
        Engine::Reset();
        Files::Delete(File());
        Application::SetSystemLanguageOverride(c.system);

        const SettingsManager* manager = StartManager();
        EXPECT_EQ(manager->settings.languageIndex, c.index);
        SettingsManager_Settings expected;
        expected.languageIndex = c.index;
        // The expected record differs from the defaults only in its language, so this also shows
        // that a first run changes no other field.
        EXPECT_EQ(FileText(), ToJsonText(expected));
        EXPECT_EQ(FileText().find('\n'), std::string::npos);
    }
    // The applied language reached the localisation.
    Engine::Reset();
    Files::Delete(File());
    Application::SetSystemLanguageOverride("Turkish");
    StartManager();
    EXPECT_EQ(Localization::CurrentLanguage(), "Turkish");
    EXPECT_EQ(Localization::Get("hello"), "Merhaba");
}

TEST_F(SettingsTest, FileIsLoadedAppliedAndAnnouncedWithoutBeingRewritten) {
    const std::string text =
        R"({"resolutionIndex":-1,"qualityIndex":-1,"shadows":true,"shadowDistance":80,"vsync":true,)"
        R"("languageIndex":2,"mouseSensitivity":22.5,"mainVolume":0.4,"carInVolume":0.9,"autoGear":false})";
    WriteFile(text);
    Application::SetSystemLanguageOverride("Turkish");  // the file decides, not the system
    // The listener must exist before the manager's first frame, because the load announces the
    // settings there and a later subscriber would miss it.
    auto* listener = GameObject::Create("Car sounds")->AddComponent<SettingsListener>();

    const SettingsManager* manager = StartManager();
    const auto& s = manager->settings;
    // The value -1 stands apart from other negative numbers: it selects the last resolution, entry
    // 2 of 0 to 2, while -7 is only brought up to 0 in the range test.
    EXPECT_EQ(s.resolutionIndex, 2);  // the last of three
    EXPECT_EQ(s.qualityIndex, 3);
    EXPECT_EQ(s.carOutVolume, 0.6f);  // not in the file
    EXPECT_EQ(s.effectVolume, 0.6f);
    EXPECT_EQ(s.languageIndex, 2);
    // The corrected indexes live in memory only; the file still says -1 until somebody saves.
    EXPECT_EQ(FileText(), text);

    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], s);
    EXPECT_EQ(SettingsHelper::mouseSensitivity, 22.5f);
    EXPECT_EQ(SettingsHelper::carInVolume, 0.9f);
    EXPECT_FALSE(SettingsHelper::autoGear);
    EXPECT_EQ(AudioListener::volume, 0.4f);
    EXPECT_EQ(QualitySettings::level, 3);
    EXPECT_EQ(QualitySettings::shadows, QualitySettings::ShadowQuality::All);
    EXPECT_EQ(QualitySettings::shadowDistance, 80);
    EXPECT_EQ(QualitySettings::vSyncCount, 1);
    EXPECT_EQ(QualitySettings::masterTextureLimit, 3);
    EXPECT_EQ(Screen::currentResolution(), (Screen::Resolution{1920, 1080}));
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
}

TEST_F(SettingsTest, ValuesOutOfRangeAreBroughtIntoRange) {
    // Most numbers move to the nearest limit: resolution 99 becomes 2 and a mouse sensitivity of
    // 1000000 becomes 100. The language is different: 40 goes to 0, not to the last entry, since a
    // neighbouring language would be no better a guess.
    const struct {
        const char* json;
        std::function<void(const SettingsManager_Settings&)> check;
    } cases[] = {
        {R"({"resolutionIndex":99})", [](auto& s) { EXPECT_EQ(s.resolutionIndex, 2); }},
        {R"({"resolutionIndex":-7})", [](auto& s) { EXPECT_EQ(s.resolutionIndex, 0); }},
        {R"({"qualityIndex":42})", [](auto& s) { EXPECT_EQ(s.qualityIndex, 5); }},
        {R"({"qualityIndex":-3})", [](auto& s) { EXPECT_EQ(s.qualityIndex, 0); }},
        {R"({"textureQualityIndex":9,"shadowResolution":-2})",
         [](auto& s) {
             EXPECT_EQ(s.textureQualityIndex, 3);
             EXPECT_EQ(s.shadowResolution, 0);
         }},
        {R"({"antiAlingsing":64,"shadowDistance":-5})",
         [](auto& s) {
             EXPECT_EQ(s.antiAlingsing, 8);
             EXPECT_EQ(s.shadowDistance, 0);
         }},
        {R"({"languageIndex":40})", [](auto& s) { EXPECT_EQ(s.languageIndex, 0); }},
        {R"({"languageIndex":-1})", [](auto& s) { EXPECT_EQ(s.languageIndex, 0); }},
        {R"({"mainVolume":3,"musicVolume":-1,"effectVolume":1e30,"carInVolume":0.25})",
         [](auto& s) {
             EXPECT_EQ(s.mainVolume, 1);
             EXPECT_EQ(s.musicVolume, 0);
             EXPECT_EQ(s.effectVolume, 1);
             EXPECT_EQ(s.carInVolume, 0.25f);
         }},
        {R"({"mouseSensitivity":1000000})", [](auto& s) { EXPECT_EQ(s.mouseSensitivity, 100); }},
        // Wrong types keep the defaults.
        {R"({"fullScreen":"yes","qualityIndex":2.5,"languageIndex":"Turkish","carOutVolume":null})",
         [](auto& s) {
             EXPECT_TRUE(s.fullScreen);
             EXPECT_EQ(s.qualityIndex, 0);
             EXPECT_EQ(s.languageIndex, 0);
             EXPECT_EQ(s.carOutVolume, 0.6f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The file is read once per manager, so each case needs a new manager to have its text
        // read.
        Engine::Reset();
        WriteFile(c.json);
        c.check(StartManager()->settings);
        // Correcting a value does not write it back; the file keeps what it held.
        EXPECT_EQ(FileText(), c.json);
    }
}

TEST_F(SettingsTest, BrokenFileIsLeftAloneUntilThePlayerSaves) {
    const std::string broken = R"({"languageIndex":1,"mainVolume":0.3,)";
    WriteFile(broken);
    Application::SetSystemLanguageOverride("Turkish");

    SettingsManager* manager = StartManager();
    // A damaged file does not count as a first run: the system language is Turkish, but the record
    // stays at its defaults instead of taking index 1.
    EXPECT_EQ(manager->settings, SettingsManager_Settings{});
    EXPECT_TRUE(Log::Contains("Settings: " + File() + " is not usable"));
    EXPECT_EQ(FileText(), broken);
    // More frames pass to show that no delayed write replaces the broken file either.
    Frames(5);
    EXPECT_EQ(FileText(), broken);

    manager->settings.musicVolume = 0.2f;
    // An explicit save is the one step allowed to overwrite the damaged text, and afterwards the
    // file parses again.
    ASSERT_TRUE(manager->SaveSettings());
    SettingsManager_Settings saved;
    ASSERT_TRUE(FromJsonText(FileText(), saved));
    EXPECT_EQ(saved.musicVolume, 0.2f);
}

TEST_F(SettingsTest, AFieldOfTheWrongTypeKeepsItsDefaultAndIsNamedOnce) {
    WriteFile(R"({"mainVolume":0.3,"mouseSensitivity":"fast","fullScreen":1,"languageIndex":2})");
    SettingsManager* manager = StartManager();
    EXPECT_EQ(manager->settings.mainVolume, 0.3f);
    EXPECT_EQ(manager->settings.languageIndex, 2);
    EXPECT_EQ(manager->settings.mouseSensitivity, SettingsManager_Settings{}.mouseSensitivity);
    EXPECT_EQ(manager->settings.fullScreen, SettingsManager_Settings{}.fullScreen);
    // The log line is what proves that the number 1 was refused for fullScreen: the default is
    // already true, so the value alone would look the same if it had been converted.
    const std::string line = "Json: " + File() +
                             ": 2 fields hold values they cannot take and keep their defaults: 'fullScreen', "
                             "'mouseSensitivity'";
    Frames(5);
    const std::vector<std::string> lines = Log::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << "logged once, as the file is read once";
}

TEST_F(SettingsTest, OneManagerLivesAcrossScenesAndASecondRemovesItself) {
    SettingsManager* first = SettingsManager::Instance();
    EXPECT_EQ(SettingsManager::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "Settings Manager");
    EXPECT_EQ(first->gameObject()->sceneIndex(), GameObject::kPersistentScene);
    EXPECT_TRUE(Log::Contains(folder_.string()));

    GameObject::Create("Another")->AddComponent<SettingsManager>();
    // The frames give the extra manager time to start, notice the first one and have its whole
    // object destroyed.
    Frames(2);
    EXPECT_EQ(FindObjectsOfType<SettingsManager>().size(), 1u);
    // When the extra manager goes, it must not clear the shared pointer, which belongs to the
    // first.
    EXPECT_EQ(SettingsManager::instance, first);
    EXPECT_EQ(GameObject::Find("Another"), nullptr);
    EXPECT_TRUE(Files::Exists(File()));  // loaded (and created) once, by the first
}

TEST_F(SettingsTest, SaveWritesBeforeItAnnouncesAndVolumeManagerListens) {
    auto* volume = GameObject::Create("Volume")->AddComponent<VolumeManager>();
    EXPECT_EQ(VolumeManager::Instance, volume);
    Frames(1);  // its Start makes sure the settings manager exists
    ASSERT_NE(SettingsManager::instance, nullptr);
    EXPECT_EQ(EventManager::UpdateSettings.subscriberCount(), 1);

    // Added after the manager's load has been announced, so the single entry checked below can
    // come only from SaveSettings.
    auto* listener = GameObject::Create("Car sounds")->AddComponent<SettingsListener>();
    SettingsManager* manager = SettingsManager::instance;
    Frames(1);
    manager->settings.carOutVolume = 0.1f;
    manager->settings.exitCarToOffEngine = true;
    ASSERT_TRUE(manager->SaveSettings());
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].carOutVolume, 0.1f);
    // The file already holds the new record when the listener runs, so a listener that reads the
    // file gets the same values it was handed.
    EXPECT_EQ(listener->fileWhenHeard[0], ToJsonText(manager->settings));
    EXPECT_TRUE(SettingsHelper::exitCarOffEngine);

    // Switching the object off has to unsubscribe it: the count falls from 2 to 1.
    volume->gameObject()->SetActive(false);
    EXPECT_EQ(EventManager::UpdateSettings.subscriberCount(), 1);  // the listener only
}

TEST_F(SettingsTest, OperationsApplySingleSettingsToTheEngine) {
    // Starts at -1, a value the callback cannot produce, so the 0 checked below proves that it ran
    // and received false.
    int gearbox = -1;
    int owner = 0;
    // The address of owner is only the key for removing the callback. The removal at the end is
    // needed because the lambda refers to local variables of this test.
    SettingsHelper::vehicleAutoGear.Add(&owner, [&](bool on) { gearbox = on; });

    SettingsHelper::SetScreenResolution(0);
    EXPECT_EQ(Screen::currentResolution(), (Screen::Resolution{1280, 720}));
    EXPECT_TRUE(Screen::fullScreen);
    SettingsHelper::SetFullScreen(false);
    EXPECT_FALSE(Screen::fullScreen);
    // A direct call ignores an index without an entry, while the same kind of value in the file is
    // moved into range at load. SetLanguage(99) below is ignored in the same way.
    SettingsHelper::SetScreenResolution(7);  // no such entry: nothing changes
    EXPECT_EQ(Screen::currentResolution(), (Screen::Resolution{1280, 720}));
    SettingsHelper::SetQuality(4);
    EXPECT_EQ(QualitySettings::level, 4);
    SettingsHelper::SetShadows(false);
    EXPECT_EQ(QualitySettings::shadows, QualitySettings::ShadowQuality::Disable);
    SettingsHelper::SetShadowResolution(2);
    EXPECT_EQ(QualitySettings::shadowResolution, QualitySettings::ShadowResolution::High);
    SettingsHelper::SetTextureQuality(1);
    EXPECT_EQ(QualitySettings::masterTextureLimit, 1);
    SettingsHelper::SetVsync(false);
    EXPECT_EQ(QualitySettings::vSyncCount, 0);
    SettingsHelper::SetAntiAlissing(4);
    EXPECT_EQ(QualitySettings::antiAliasing, 4);
    SettingsHelper::SetMainVolume(0.35f);
    EXPECT_EQ(AudioListener::volume, 0.35f);
    SettingsHelper::SetAutoGear(false);
    EXPECT_FALSE(SettingsHelper::autoGear);
    EXPECT_EQ(gearbox, 0);
    SettingsHelper::SetLanguage(1);
    EXPECT_EQ(Localization::CurrentLanguage(), "Turkish");
    SettingsHelper::SetLanguage(99);
    EXPECT_EQ(Localization::CurrentLanguage(), "Turkish");
    SettingsHelper::vehicleAutoGear.Remove(&owner);
}

// --- the panel ---

struct Ui {
    // Both pointers refer to objects owned by the engine, so they are valid only until the next
    // engine reset.
    SettingsPanel* panel;
    GameObject* overlay;
};

// Settings/Graphics holds the switches and lists, Settings/Sound the sliders.
Ui BuildPanel() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* root = GameObject::Create("Settings", &canvas->transform());
    // Switched off before the panel is added, so that its enabling step does not run while the
    // controls are still unassigned. The tests switch the root on once everything is wired.
    root->SetActive(false);
    auto* panel = root->AddComponent<SettingsPanel>();
    GameObject* graphics = GameObject::Create("Graphics", &root->transform());
    GameObject* sound = GameObject::Create("Sound", &root->transform());
    panel->pages = {graphics, sound};
    // The tag is a null pointer that carries only a type: W is read from it and it is never
    // dereferenced.
    auto make = [](const char* name, GameObject* parent, auto* tag) {
        using W = std::remove_pointer_t<decltype(tag)>;
        return GameObject::Create(name, &parent->transform())->AddComponent<W>();
    };
    panel->resolutionDropdown = make("resolution", graphics, (Dropdown*)nullptr);
    panel->qualityDropdown = make("quality", graphics, (Dropdown*)nullptr);
    panel->qualityDropdown->AddOptions(QualitySettings::names());
    panel->languageDropdown = make("language", graphics, (Dropdown*)nullptr);
    panel->languageDropdown->AddOptions({"English", "Türkçe", "Deutsch"});
    panel->bloomToggle = make("bloom", graphics, (Toggle*)nullptr);
    panel->vignetteToggle = make("vignette", graphics, (Toggle*)nullptr);
    panel->motionBlurToggle = make("motionBlur", graphics, (Toggle*)nullptr);
    panel->depthOfFieldToggle = make("depthOfField", graphics, (Toggle*)nullptr);
    panel->fullScreenToggle = make("fullScreen", graphics, (Toggle*)nullptr);
    panel->autoGearToggle = make("autoGear", graphics, (Toggle*)nullptr);
    panel->musicVolumeSlider = make("music", sound, (Slider*)nullptr);
    panel->mouseSensitivitySlider = make("mouse", sound, (Slider*)nullptr);
    // Widens the range so that the sensitivities 15 and 30 used by the test fit on the slider.
    panel->mouseSensitivitySlider->maxValue = 50;
    // The order has to match pages above, since a button opens the page with its own index: the
    // second button opens Sound.
    for (const char* name : {"graphicsBttn", "soundBttn"})
        panel->pageButtons.push_back(GameObject::Create(name, &root->transform())->AddComponent<Button>());
    panel->saveButton = GameObject::Create("saveBttn", &root->transform())->AddComponent<Button>();
    GameObject* overlay = GameObject::Create("rebindOverlay", &root->transform());
    overlay->SetActive(false);
    panel->rebindOverlay = overlay;
    return {panel, overlay};
}

TEST_F(SettingsTest, PanelShowsEachFieldOnItsOwnControlAndEditsTheRecord) {
    SettingsManager* manager = StartManager();
    // On, off, on for three neighbouring switches: a control wired to the wrong field shows up as
    // a wrong state.
    manager->settings.bloom = true;
    manager->settings.vignette = false;
    manager->settings.motionBlur = true;
    manager->settings.qualityIndex = 4;
    manager->settings.languageIndex = 1;
    manager->settings.musicVolume = 0.3f;
    const std::string fileBefore = FileText();
    auto* listener = GameObject::Create("Car sounds")->AddComponent<SettingsListener>();

    Ui ui = BuildPanel();
    // Enabling the panel copies the record into the controls. The listener and the file must not
    // notice, or merely opening the settings would count as a change.
    ui.panel->gameObject()->SetActive(true);
    SettingsPanel& p = *ui.panel;
    EXPECT_TRUE(p.bloomToggle->isOn());
    EXPECT_FALSE(p.vignetteToggle->isOn());
    EXPECT_TRUE(p.motionBlurToggle->isOn());
    EXPECT_FALSE(p.depthOfFieldToggle->isOn());
    EXPECT_TRUE(p.fullScreenToggle->isOn());
    EXPECT_TRUE(p.autoGearToggle->isOn());
    EXPECT_EQ(p.qualityDropdown->value(), 4);
    EXPECT_EQ(p.languageDropdown->value(), 1);
    EXPECT_EQ(p.musicVolumeSlider->value(), 0.3f);
    EXPECT_EQ(p.mouseSensitivitySlider->value(), 15);
    // The resolution list is not filled by BuildPanel, unlike the other two, so these texts come
    // from the panel itself.
    EXPECT_EQ(p.resolutionDropdown->options, (std::vector<std::string>{"1280x720", "1600x900", "1920x1080"}));
    EXPECT_EQ(p.resolutionDropdown->value(), 0);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("Canvas/Settings/Graphics")));
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find("Canvas/Settings/Sound")));
    EXPECT_TRUE(listener->heard.empty());  // showing the values changed nothing

    // Each control writes only its own field, straight into the manager's record.
    ASSERT_TRUE(UIQuery::Click("Canvas/Settings/Graphics/vignette"));
    EXPECT_TRUE(manager->settings.vignette);
    EXPECT_TRUE(manager->settings.bloom);
    // Set from code, the dropdown must report its change just as a click does, and the new index
    // lands in the record at once.
    p.resolutionDropdown->setValue(1);
    EXPECT_EQ(manager->settings.resolutionIndex, 1);
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find("Canvas/Settings/Sound/music")));
    ASSERT_TRUE(UIQuery::Click("Canvas/Settings/soundBttn"));
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find("Canvas/Settings/Graphics")));
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("Canvas/Settings/Sound/music")));
    p.musicVolumeSlider->setValue(0.8f);
    p.mouseSensitivitySlider->setValue(30);
    EXPECT_EQ(manager->settings.musicVolume, 0.8f);
    EXPECT_EQ(manager->settings.mouseSensitivity, 30);
    // Up to here the edits exist only in the manager's record; the file and the applied values
    // still show the state before the panel opened.
    EXPECT_EQ(FileText(), fileBefore);
    EXPECT_EQ(SettingsHelper::mouseSensitivity, 15);  // nothing applied before saving

    ASSERT_TRUE(UIQuery::Click("Canvas/Settings/saveBttn"));
    EXPECT_EQ(FileText(), ToJsonText(manager->settings));
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_TRUE(listener->heard[0].vignette);
    EXPECT_EQ(SettingsHelper::mouseSensitivity, 30);
    // The saved index 1 selects the second resolution, so one press of the button both writes the
    // record and applies it.
    EXPECT_EQ(Screen::currentResolution(), (Screen::Resolution{1600, 900}));

    // Hidden, the panel no longer edits the record.
    ui.panel->gameObject()->SetActive(false);
    // The switch itself still changes, but the panel has stopped listening, so the record keeps
    // its true.
    p.bloomToggle->setIsOn(false);
    EXPECT_TRUE(manager->settings.bloom);
}

// Stands for the input layer: records what the panel asks and answers when told.
class FakeRebindService : public IRebindService {
public:
    bool inputEnabled = true;
    int started = 0, cancels = 0, refreshed = 0;
    std::string excluded;
    float wait = 0;
    // Held until the test calls one of them, so a rebinding stays open for as long as the test
    // needs.
    std::function<void()> completed, canceled;

    void SetInputEnabled(bool enabled) override { inputEnabled = enabled; }
    // Only counts. It does not call canceled, so a panel that cancels a rebinding has to close the
    // overlay and give input back by itself.
    void CancelRunning() override { ++cancels; }
    void StartRebind(RebindButton&, std::string_view excludedControls, float matchWaitSeconds,
                     std::function<void()> done, std::function<void()> cancel) override {
        ++started;
        // Copied into a string, because the view may refer to text that is gone once the call
        // returns.
        excluded = excludedControls;
        wait = matchWaitSeconds;
        completed = std::move(done);
        canceled = std::move(cancel);
    }
    void RefreshKeyText(RebindButton&) override { ++refreshed; }
};

// The panel only passes the button on; the fake never looks inside it.
RebindButton* SomeKeyButton() {
    static int storage;
    return reinterpret_cast<RebindButton*>(&storage);
}

TEST_F(SettingsTest, RebindingWithoutTheInputLayerOnlyLogs) {
    StartManager();
    Ui ui = BuildPanel();
    ui.panel->gameObject()->SetActive(true);
    ui.panel->ClickRebindButton(SomeKeyButton());
    // Without a service no answer would ever come, so the panel must not enter the waiting state:
    // an overlay opened here would have nothing to close it.
    EXPECT_FALSE(ui.panel->isRebinding());
    EXPECT_FALSE(ui.overlay->activeSelf());
    EXPECT_TRUE(Log::Contains("key rebinding is not available"));
    EXPECT_FALSE(Log::Contains("start rebind"));
}

TEST_F(SettingsTest, RebindingShowsTheOverlayAndGivesInputBackOnEveryEnding) {
    FakeRebindService service;
    IRebindService::Set(&service);
    StartManager();
    Ui ui = BuildPanel();
    ui.panel->gameObject()->SetActive(true);
    SettingsPanel& p = *ui.panel;

    // Completed: the key text is refreshed.
    p.ClickRebindButton(SomeKeyButton());
    // Game input is off while a key is awaited, so the key pressed for the rebinding does not also
    // act in the game.
    EXPECT_FALSE(service.inputEnabled);
    EXPECT_TRUE(ui.overlay->activeSelf());
    EXPECT_EQ(service.excluded, "Mouse");
    EXPECT_EQ(service.wait, 0.1f);
    EXPECT_TRUE(Log::Contains("start rebind"));
    service.completed();
    EXPECT_TRUE(service.inputEnabled);
    EXPECT_FALSE(ui.overlay->activeSelf());
    EXPECT_EQ(service.refreshed, 1);
    EXPECT_FALSE(p.isRebinding());
    EXPECT_TRUE(Log::Contains("completed rebind"));

    // Cancelled: the key stays as it was, input works again.
    p.ClickRebindButton(SomeKeyButton());
    service.canceled();
    EXPECT_TRUE(service.inputEnabled);
    EXPECT_FALSE(ui.overlay->activeSelf());
    // Still 1 from the completed attempt: a cancelled one changes no key, so there is no text to
    // refresh.
    EXPECT_EQ(service.refreshed, 1);
    EXPECT_TRUE(Log::Contains("canceled rebind"));

    // A second key while one waits: the first is cancelled and its late answer ignored.
    p.ClickRebindButton(SomeKeyButton());
    // Copied now because the second StartRebind overwrites the stored callback, and the test needs
    // the first one to play a late answer.
    auto firstCompleted = service.completed;
    p.ClickRebindButton(SomeKeyButton());
    EXPECT_EQ(service.cancels, 1);
    firstCompleted();
    // The panel has to tell attempts apart. If it took the late answer for the current one, it
    // would close the overlay and release input while the second key is still awaited.
    EXPECT_TRUE(p.isRebinding());
    EXPECT_FALSE(service.inputEnabled);
    EXPECT_TRUE(ui.overlay->activeSelf());

    // Closing the panel mid-rebinding cancels it and gives input back.
    auto pending = service.completed;
    ui.panel->gameObject()->SetActive(false);
    // One cancel came from the second key and one from closing the panel. The fake sends no answer
    // to either, so the input given back below is the panel's own doing.
    EXPECT_EQ(service.cancels, 2);
    EXPECT_TRUE(service.inputEnabled);
    EXPECT_FALSE(p.isRebinding());
    Engine::Reset();
    // The callback outlives the panel it was made for, so it must find that out before touching
    // it; a refresh count still at 1 shows that it did nothing.
    pending();  // an answer after the panel is gone does nothing
    EXPECT_EQ(service.refreshed, 1);
}

}  // namespace
