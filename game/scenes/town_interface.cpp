/*
 * Builds the town's interface as a tree under one "UI" object that carries UI_Manager: a game
 * canvas, a separate pause canvas, and beside the tree a developer console. BuildTownInterface
 * makes the root first, hands canvas transforms to the builders here and in other headers, and
 * stores the pointers the manager needs. Buttons act through closures that find their target at
 * click time, either by asking an event for the manager or by testing a Ref to the pause panel.
 * Panels that start hidden are filled first and switched off last, and click sounds are added once
 * the buttons exist.
 */
#include "game/scenes/town_interface.h"

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "game/frame/dev_console.h"
#include "game/frame/game_mode.h"
#include "game/frame/language.h"
#include "game/frame/settings_manager.h"
#include "game/frame/settings_panel.h"
#include "game/frame/skill_data.h"
#include "game/player/input_displayer.h"
#include "game/player/input_reader.h"
#include "game/scenes/business_panels.h"
#include "game/scenes/scene_audio.h"
#include "game/scenes/scene_data.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/town_life.h"
#include "game/scenes/town_drive_panel.h"
#include "game/scenes/town_notices.h"
#include "game/scenes/town_radial_menu.h"
#include "game/scenes/town_service_areas.h"
#include "game/scenes/town_fuel_station.h"
#include "game/scenes/town_tuning_shop.h"
#include "game/scenes/town_decoration.h"
#include "game/scenes/town_skill_panel.h"
#include "game/scenes/town_street_racers.h"
#include "game/scenes/town_top_speed_gate.h"
#include "game/scenes/trading_interface.h"
#include "game/ui/dev_panel.h"
#include "game/ui/game_panel.h"
#include "game/ui/pause_panel.h"
#include "game/ui/waypoint_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/input/input_action_asset.h"
#include "platform/widgets/button.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/widget.h"

namespace {

// Goes to both UI_Manager and the pause panel, so the two agree on the mode.
constexpr GameMode kTownMode = GameMode::Normal;
// Positions are offsets from the parent's centre, so a full-screen panel reaches from -960 to 960
// across and from -540 to 540 up.
const glm::vec2 kFullScreen(1920, 1080);
const glm::vec2 kMenuButton(420, 70);

// The key is looked up once, while the widget is being built; nothing here looks it up again if
// the language changes later.
std::string L(const std::string& key) { return Localization::Get(key); }

// A named object anywhere below `root`, shown or not.
GameObject* FindBelow(Transform* root, const std::string& name) {
    // A null root gives null, and the root's own name is not tested. Each child is checked before
    // its subtree, and its whole subtree before the next sibling, so with duplicate names a deep
    // match under an early child beats a shallow one further on.
    if (!root) return nullptr;
    for (Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

template <class T>
T* ComponentBelow(Transform* root, const std::string& name) {
    // Only the first object of that name is asked for T; a later namesake that has the component
    // is not tried.
    GameObject* go = FindBelow(root, name);
    return go ? go->GetComponent<T>() : nullptr;
}

// A button that calls the interface manager once it is there (the buttons outlive no scene, but
// the manager may be missing in a half-built one).
std::function<void()> CallManager(void (UI_Manager::*fn)()) {
    // The manager is asked for on each click instead of being captured, so a button can be built
    // before any manager answers, and a click without one does nothing.
    return [fn] {
        if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) (ui->*fn)();
    };
}

// The closure keeps its own copy of the Ref and tests it on each click, so a button whose panel is
// gone does nothing.
std::function<void()> CallPause(const Ref<PausePanel>& pause, void (PausePanel::*fn)()) {
    return [pause, fn] {
        if (PausePanel* p = pause.get()) (p->*fn)();
    };
}

// ---- head-up display ----

struct HudParts {
    // Pointers into the built tree, not owned here; BuildTownInterface copies them into
    // ui->miniPanels.
    GameObject* crossHair = nullptr;
    InputDisplayer* prompt = nullptr;
    GameObject* officeStatePanel = nullptr;
    Text* officeStateText = nullptr;  // the office writes whether it is open
};

// The cross-hair and the interaction prompt. The player's interaction reads the prompt's verb
// from its third child.
HudParts BuildHud(Transform* panel) {
    HudParts hud;
    Image* cross = SceneWidgets::Add<Image>(panel, "crossHair", glm::vec2(0), glm::vec2(8, 8));
    // The cross-hair sits at the very centre of the screen; as a raycast target it would take
    // clicks meant for what lies beneath it.
    cross->raycastTarget = false;
    hud.crossHair = cross->gameObject();

    GameObject* prompt = SceneWidgets::MakePanel(panel, "interactPrompt", glm::vec2(0, -90), glm::vec2(360, 60));
    InputDisplayer* displayer = prompt->AddComponent<InputDisplayer>();
    // Without an action asset m_Action keeps its default, and the rest of the prompt is still
    // built.
    if (InputActionAsset* actions = InputReader::Actions()) displayer->m_Action = actions->FindAction("Player/Interact");
    GameObject* cap = SceneWidgets::MakePanel(&prompt->transform(), "keyboardKeyPanel", glm::vec2(-120, 0),
                                              glm::vec2(60, 60));
    displayer->keyboardKeyPanel = cap;
    displayer->keyText = SceneWidgets::MakeText(&cap->transform(), "keyText", "", glm::vec2(0), glm::vec2(60, 60));
    Image* pad = SceneWidgets::Add<Image>(&prompt->transform(), "gamePadPanel", glm::vec2(-120, 0), glm::vec2(60, 60));
    pad->raycastTarget = false;
    displayer->gamePadPanel = pad;
    Image* icon = SceneWidgets::Add<Image>(&pad->transform(), "gamePadIcon", glm::vec2(0), glm::vec2(56, 56));
    icon->raycastTarget = false;
    displayer->gamePadIcon = icon;
    // The pad image and the key cap share one 60 by 60 spot at (-120, 0), so one of them has to
    // start hidden; the keyboard cap is the one left on.
    pad->gameObject()->SetActive(false);
    // Must stay the third child: the key cap and the pad panel are the first two, while keyText
    // and gamePadIcon hang one level deeper and do not count. Any new child of the prompt belongs
    // after this one.
    SceneWidgets::MakeText(&prompt->transform(), "interactText", "", glm::vec2(60, 0), glm::vec2(280, 60));
    prompt->SetActive(false);
    hud.prompt = displayer;

    // Centred at -760 and 360 wide, it spans -940 to -580, which leaves 20 units to the screen's
    // left edge.
    hud.officeStatePanel = SceneWidgets::MakePanel(panel, "officeStatePanel", glm::vec2(-760, 400), glm::vec2(360, 50));
    hud.officeStateText = SceneWidgets::MakeText(&hud.officeStatePanel->transform(), "officeStateText", "", glm::vec2(0),
                                                 glm::vec2(360, 50), 24);
    return hud;
}

// ---- the settings page ----

class SettingsPage {
public:
    // Works as a cursor: Page opens a page and rewinds the rows, and each Add call puts a label
    // and its control on the next row of that page. Page has to come first, because until then
    // there is no parent for the controls.
    SettingsPage(Transform* page, SettingsPanel* panel) : page_(page), panel_(panel) {}

    // A page of controls with its button in the row of page buttons.
    Transform* Page(const std::string& name, const std::string& labelKey) {
        // Taken from the page count before this page is added: the first three buttons land at
        // -450, -150 and 150. Button and page are each pushed once per call, so index i means the
        // same page in both lists.
        const float x = -450.0f + 300.0f * static_cast<float>(panel_->pages.size());
        panel_->pageButtons.push_back(
            SceneWidgets::MakeButton(page_, name + "Bttn", L(labelKey), glm::vec2(x, 380), glm::vec2(280, 60), nullptr));
        GameObject* p = SceneWidgets::MakePanel(page_, name, glm::vec2(0, -20), glm::vec2(1400, 700));
        panel_->pages.push_back(p);
        // Each page starts again from the top; without this the second page would carry on below
        // the first one's last row.
        row_ = 0;
        current_ = &p->transform();
        return current_;
    }
    Toggle* AddToggle(const std::string& name, const std::string& labelKey) {
        // The label comes first because it reads the row without moving on, while NextY moves on.
        // Swapped, the label would sit 66 units below its own control.
        Label(labelKey);
        return SceneWidgets::Add<Toggle>(current_, name, glm::vec2(200, NextY()), glm::vec2(60, 60));
    }
    Slider* AddSlider(const std::string& name, const std::string& labelKey, float low, float high) {
        Label(labelKey);
        Slider* s = SceneWidgets::Add<Slider>(current_, name, glm::vec2(300, NextY()), glm::vec2(400, 40));
        s->minValue = low;
        s->maxValue = high;
        return s;
    }
    Dropdown* AddDropdown(const std::string& name, const std::string& labelKey, std::vector<std::string> options) {
        Label(labelKey);
        Dropdown* d = SceneWidgets::Add<Dropdown>(current_, name, glm::vec2(300, NextY()), glm::vec2(400, 56));
        d->AddOptions(std::move(options));
        return d;
    }
    // Texts of keys "<prefix>0" .. "<prefix>(count-1)".
    static std::vector<std::string> Options(const std::string& prefix, int count) {
        // A count of zero gives an empty list. The position in the list is the number in the key,
        // so the translated texts must be numbered in the order the setting uses.
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.push_back(L(prefix + std::to_string(i)));
        return out;
    }

private:
    // The text object is named after its translation key.
    void Label(const std::string& key) {
        SceneWidgets::MakeText(current_, key, L(key), glm::vec2(-300, Y()), glm::vec2(560, 56), 24);
    }
    // Row 0 is at 300, row 3 at 102 and row 9 at -294. The page panel is 700 high and ends at
    // -350, so row 10, at -360, would fall outside it.
    float Y() const { return 300.0f - 66.0f * static_cast<float>(row_); }
    // Returns the current row's height and then steps, so it may be called only once per control.
    float NextY() { return 300.0f - 66.0f * static_cast<float>(row_++); }

    Transform* page_;
    SettingsPanel* panel_;
    // Null until the first Page call.
    Transform* current_ = nullptr;
    int row_ = 0;
};

GameObject* BuildSettingsPage(Transform* pausePanel, const Ref<PausePanel>& pause) {
    GameObject* page = SceneWidgets::MakePanel(pausePanel, "settingsPanel", glm::vec2(0), kFullScreen);
    SceneWidgets::MakeText(&page->transform(), "settingsTitle", L("settings_title"), glm::vec2(0, 470),
                           glm::vec2(800, 60), 36);
    SettingsPanel* panel = page->AddComponent<SettingsPanel>();
    // A helper for the length of this function; what it makes lives on in the page's tree and in
    // the panel's fields.
    SettingsPage b(&page->transform(), panel);

    b.Page("graphicsPage", "settings_pageGraphics");
    // Gets no options here, unlike the other dropdowns, which receive their full list as they are
    // built.
    panel->resolutionDropdown = b.AddDropdown("resolutionDropdown", "settings_resolution", {});
    panel->qualityDropdown = b.AddDropdown("qualityDropdown", "settings_quality", b.Options("settings_quality_", 6));
    panel->fullScreenToggle = b.AddToggle("fullScreenToggle", "settings_fullScreen");
    panel->vsyncToggle = b.AddToggle("vsyncToggle", "settings_vsync");
    panel->shadowsToggle = b.AddToggle("shadowsToggle", "settings_shadows");
    // The upper end comes from SettingsManager rather than a number typed here, so slider and
    // setting share one limit.
    panel->shadowDistanceSlider = b.AddSlider("shadowDistanceSlider", "settings_shadowDistance", 0,
                                              SettingsManager::kMaxShadowDistance);
    panel->shadowResolutionDropdown = b.AddDropdown("shadowResolutionDropdown", "settings_shadowResolution",
                                                    b.Options("settings_shadowResolution_", 4));
    panel->textureQualityDropdown = b.AddDropdown("textureQualityDropdown", "settings_textureQuality",
                                                  b.Options("settings_textureQuality_", 4));

    b.Page("effectsPage", "settings_pageGame");
    {
        // The setting is the sample count itself, so option i stands for i samples.
        std::vector<std::string> samples;
        // Starts with "-" at 0, then "1x", "2x" and so on up to and including the maximum.
        // Dropping the counts nobody uses would shift the later options and break the match
        // between index and value.
        for (int n = 0; n <= SettingsManager::kMaxAntiAliasing; ++n) samples.push_back(n == 0 ? "-" : std::to_string(n) + "x");
        panel->antiAlisingDropdown = b.AddDropdown("antiAlisingDropdown", "settings_antiAliasing", samples);
    }
    panel->bloomToggle = b.AddToggle("bloomToggle", "settings_bloom");
    panel->motionBlurToggle = b.AddToggle("motionBlurToggle", "settings_motionBlur");
    panel->vignetteToggle = b.AddToggle("vignetteToggle", "settings_vignette");
    panel->depthOfFieldToggle = b.AddToggle("depthOfFieldToggle", "settings_depthOfField");
    {
        std::vector<std::string> languages;
        // Option i is entry i of kLanguageNames, so the order of that table decides what a chosen
        // index means.
        for (std::string_view name : kLanguageNames) languages.push_back(L("language_" + std::string(name)));
        panel->languageDropdown = b.AddDropdown("languageDropdown", "settings_language", languages);
    }
    panel->mouseSensitivitySlider = b.AddSlider("mouseSensitivitySlider", "settings_mouseSensitivity", 0,
                                                SettingsManager::kMaxMouseSensitivity);
    panel->autoGearToggle = b.AddToggle("autoGearToggle", "settings_autoGear");
    panel->exitCarToOffEngineToggle = b.AddToggle("exitCarToOffEngineToggle", "settings_exitCarToOffEngine");

    b.Page("soundPage", "settings_pageSound");
    panel->mainVolumeSlider = b.AddSlider("mainVolumeSlider", "settings_mainVolume", 0, 1);
    panel->musicVolumeSlider = b.AddSlider("musicVolumeSlider", "settings_musicVolume", 0, 1);
    panel->effectVolumeSlider = b.AddSlider("effectVolumeSlider", "settings_effectVolume", 0, 1);
    panel->carInVolumeSlider = b.AddSlider("carInVolumeSlider", "settings_carInVolume", 0, 1);
    panel->carOutVolumeSlider = b.AddSlider("carOutVolumeSlider", "settings_carOutVolume", 0, 1);

    // Named after its handler: the pause menu's own save button is saveBttn.
    panel->saveButton = SceneWidgets::MakeButton(&page->transform(), "Save", L("settings_saveBttn"),
                                                 glm::vec2(220, -460), glm::vec2(360, 70), nullptr);
    SceneWidgets::MakeButton(&page->transform(), "Back", L("pause_back"), glm::vec2(-220, -460), glm::vec2(360, 70),
                             CallPause(pause, &PausePanel::Back));
    // Switched off only once its controls are in place; the page is shown through the pause
    // panel's settingsPanel.
    page->SetActive(false);
    return page;
}

// ---- the pause menu ----

PausePanel* BuildPauseMenu(Transform* canvas, GameMode mode) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "PausePanel", glm::vec2(0), kFullScreen);
    PausePanel* pause = root->AddComponent<PausePanel>();
    // Made before any button, since the closures below each copy it, as do those of the settings
    // page.
    const Ref<PausePanel> handler(pause);
    // The mode is only stored on the panel. The same buttons are built for every mode, so any
    // difference between modes is up to PausePanel.
    pause->gameMode = mode;
    Transform* top = &root->transform();

    GameObject* main = SceneWidgets::MakePanel(top, "mainPanel", glm::vec2(0), glm::vec2(600, 900));
    Transform* m = &main->transform();
    SceneWidgets::MakeText(m, "pauseTitle", L("pause_title"), glm::vec2(0, 380), glm::vec2(560, 70), 40);
    SceneWidgets::MakeButton(m, "Close", L("pause_resume"), glm::vec2(0, 270), kMenuButton,
                             CallPause(handler, &PausePanel::Close));
    // The panel keeps both the Button and its object. For respawn, turnCityBttn and mainMenuBttn
    // it keeps just the object, and their clicks go straight to the manager.
    pause->saveBttn = SceneWidgets::MakeButton(m, "saveBttn", L("pause_save"), glm::vec2(0, 180), kMenuButton,
                                               CallManager(&UI_Manager::SaveGame));
    pause->saveButton = pause->saveBttn->gameObject();
    pause->respawn = SceneWidgets::MakeButton(m, "respawn", L("pause_respawn"), glm::vec2(0, 90), kMenuButton,
                                              CallManager(&UI_Manager::ResetMyPos))
                         ->gameObject();
    SceneWidgets::MakeButton(m, "OpenSettings", L("pause_settings"), glm::vec2(0, 0), kMenuButton,
                             CallPause(handler, &PausePanel::OpenSettings));
    SceneWidgets::MakeButton(m, "OpenBugs", L("pause_bugs"), glm::vec2(0, -90), kMenuButton,
                             CallPause(handler, &PausePanel::OpenBugs));
    // Buttons are 70 high and step down by 90, from 270 to -270, which leaves gaps of 20. Another
    // one has to fit above the text at -380, whose top edge is at -340.
    pause->turnCityBttn = SceneWidgets::MakeButton(m, "turnCityBttn", L("pause_turnCity"), glm::vec2(0, -180),
                                                   kMenuButton, CallManager(&UI_Manager::TurnCityFromTopSpeed))
                              ->gameObject();
    pause->mainMenuBttn = SceneWidgets::MakeButton(m, "mainMenuBttn", L("pause_mainMenu"), glm::vec2(0, -270),
                                                   kMenuButton, CallManager(&UI_Manager::GoMainMenu))
                              ->gameObject();
    pause->dragInfoText =
        SceneWidgets::MakeText(m, "dragInfoText", L("pause_dragInfo"), glm::vec2(0, -380), glm::vec2(560, 80), 22);
    pause->mainPanel = main;

    pause->settingsPanel = BuildSettingsPage(top, handler);

    GameObject* bugs = SceneWidgets::MakePanel(top, "bugsPanel", glm::vec2(0), glm::vec2(900, 500));
    SceneWidgets::MakeText(&bugs->transform(), "bugsInfo", L("pause_bugsInfo"), glm::vec2(0, 80), glm::vec2(860, 200));
    SceneWidgets::MakeButton(&bugs->transform(), "Back", L("pause_back"), glm::vec2(0, -160), kMenuButton,
                             CallPause(handler, &PausePanel::Back));
    // The settings and bugs pages start off while mainPanel stays on, so switching on the root
    // shows the main page alone.
    bugs->SetActive(false);
    pause->bugsPanel = bugs;

    root->SetActive(false);
    return pause;
}

}  // namespace

// Gives other scenes the builder hidden in the unnamed namespace. The menu comes back switched off
// and is not handed to any manager here; the caller has to store it, as BuildTownInterface does
// with ui->pausePanel.
PausePanel* BuildScenePauseMenu(Transform* canvas, GameMode mode) { return BuildPauseMenu(canvas, mode); }

namespace {

// ---- developer tools ----

DevPanel* BuildDevPanel(Transform* canvas) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "DevPanel", glm::vec2(0), glm::vec2(800, 700));
    DevPanel* dev = root->AddComponent<DevPanel>();
    Transform* t = &root->transform();
    SceneWidgets::MakeText(t, "devTitle", L("dev_title"), glm::vec2(0, 300), glm::vec2(700, 60), 36);
    // Makes one line of label, input and button at height y. They span -370 to -130, -120 to 160
    // and 190 to 370, so they do not overlap. The buttons get no click handler here; the panel
    // receives them through its fields.
    auto row = [&](const std::string& field, const std::string& labelKey, const std::string& button, float y) {
        SceneWidgets::MakeText(t, field + "Label", L(labelKey), glm::vec2(-250, y), glm::vec2(240, 56), 24);
        InputField* input = SceneWidgets::Add<InputField>(t, field, glm::vec2(20, y), glm::vec2(280, 56));
        Button* add = SceneWidgets::MakeButton(t, button, L("dev_add"), glm::vec2(280, y), glm::vec2(180, 56), nullptr);
        return std::make_pair(input, add);
    };
    // std::tie assigns by position, so the field has to come first and the button second, the
    // order in which `row` returns them.
    std::tie(dev->expField, dev->addExpBttn) = row("expField", "dev_exp", "AddExp", 180);
    std::tie(dev->skillField, dev->addSkillBttn) = row("skillField", "dev_skill", "AddSkill", 100);
    std::tie(dev->cashField, dev->addCashBttn) = row("cashField", "dev_cash", "AddCash", 20);
    SceneWidgets::MakeText(t, "timeLockLabel", L("dev_timeLock"), glm::vec2(-250, -60), glm::vec2(240, 56), 24);
    dev->timeLockToggle = SceneWidgets::Add<Toggle>(t, "timeLockToggle", glm::vec2(20, -60), glm::vec2(60, 60));
    dev->nextDayBttn = SceneWidgets::MakeButton(t, "NextDay", L("dev_nextDay"), glm::vec2(0, -160), glm::vec2(360, 60),
                                                nullptr);
    dev->closeBttn =
        SceneWidgets::MakeButton(t, "closeBttn", L("dev_close"), glm::vec2(0, -260), glm::vec2(360, 60), nullptr);
    // Hidden after it is filled, like the other panels.
    root->SetActive(false);
    return dev;
}

// The console lives for the whole run; a town built again makes a copy that removes itself.
void BuildDevConsole() {
    // Kept out of the "UI" tree, because a child would go away with the town's root while the
    // console has to outlast it.
    GameObject* root = SceneWidgets::MakeCanvas("DevConsole", 20);
    CanvasGroup* group = root->AddComponent<CanvasGroup>();
    // Hidden through the group's alpha instead of SetActive, so the object with the DevConsole
    // component stays active. Raycasts are turned off as well, or the invisible canvas would still
    // catch clicks.
    group->alpha = 0;
    group->blocksRaycasts = false;
    DevConsole* console = root->AddComponent<DevConsole>();
    console->group = group;
    Transform* t = &root->transform();
    SceneWidgets::MakeText(t, "devConsoleTitle", L("dev_console_title"), glm::vec2(-660, 480), glm::vec2(560, 50), 24);
    // The console can outlive the manager of the town it was built in, so this click depends on
    // CallManager asking for the current one.
    SceneWidgets::MakeButton(t, "ClickDeveloperPanel", L("dev_console_panel"), glm::vec2(-660, 410),
                             glm::vec2(360, 60), CallManager(&UI_Manager::ClickDeveloperPanel));
}

}  // namespace

// Expects the town builder's "TownCanvas" to exist already. The root and its manager come first
// because the later steps write into `ui` or attach to the tree.
void BuildTownInterface() {
    GameObject* root = GameObject::Create("UI");
    UI_Manager* ui = root->AddComponent<UI_Manager>();
    ui->gameMode = kTownMode;

    // Everything but the pause menu sits under one group, which the pause makes invisible.
    GameObject* gameCanvas = SceneWidgets::MakeCanvas("GameCanvas");
    gameCanvas->transform().SetParent(&root->transform(), false);
    ui->mainPanel = gameCanvas->AddComponent<CanvasGroup>();
    Transform* main = &gameCanvas->transform();

    GameObject* gameObject = SceneWidgets::MakePanel(main, "GamePanel", glm::vec2(0), kFullScreen);
    GamePanel* game = gameObject->AddComponent<GamePanel>();
    ui->gamePanel = game;
    const HudParts hud = BuildHud(&gameObject->transform());
    ui->miniPanels.crossHair = hud.crossHair;
    ui->miniPanels.displayer = hud.prompt;
    ui->miniPanels.officeStatePanel = hud.officeStatePanel;
    ui->miniPanels.officeStateText = hud.officeStateText;
    ui->miniPanels.taxPanel = BusinessPanels::BuildTaxReminder(&gameObject->transform());

    // The texts the town builder made for the frame's managers become the display's.
    if (GameObject* townHud = GameObject::Find("TownCanvas")) {
        townHud->transform().SetParent(main, false);
        Transform* t = &townHud->transform();
        ui->miniPanels.clockText = ComponentBelow<Text>(t, "clockText");
        ui->miniPanels.dayText = ComponentBelow<Text>(t, "dayText");
        ui->miniPanels.skillPointPanel = FindBelow(t, "skillPointPanel");
        ui->sleepPanel = FindBelow(t, "sleepPanel");
    }

    BuildDevPanel(main);
    // The sound source hangs from the root, not from `main`, so it lies outside the group that the
    // pause makes invisible.
    BuildSkillPanel(main, SkillData::Shipped(),
                    MakeInterfaceSource(&root->transform(), "skillUnlockSource",
                                        InterfaceSoundsData::Shipped().skillUnlock));
    BuildTradingInterface(main);
    BuildTownNotices(main);
    BuildDrivePanel(main);
    BuildServicePanels(main);
    BusinessPanels::BuildHouseAndStaffPanels(main);
    BuildTuningPanel(main);
    BuildFuelPanel(main);
    BuildDecorationPanel(main);
    BuildRadialMenu(main);
    // Takes two parents, the whole canvas and the GamePanel. Of the panel builders in this run, it
    // is the one whose result the manager keeps.
    ui->waypointPanel = BuildTownLifePanels(main, &gameObject->transform());
    BuildDragRaceEntryPanel(main);
    BuildTopSpeedEntryPanel(main);

    GameObject* tooltip = SceneWidgets::MakePanel(main, "tooltip", glm::vec2(0), glm::vec2(420, 80));
    SceneWidgets::MakeText(&tooltip->transform(), "tooltipText", "", glm::vec2(0), glm::vec2(420, 80), 22);
    tooltip->SetActive(false);
    ui->tooltip = tooltip;

    GameObject* pauseCanvas = SceneWidgets::MakeCanvas("PauseCanvas", 10);
    // Being a child of the root but not of GameCanvas keeps the menu visible during a pause and
    // still within reach of AddClickSounds(root).
    pauseCanvas->transform().SetParent(&root->transform(), false);
    ui->pausePanel = BuildPauseMenu(&pauseCanvas->transform(), kTownMode);

    BuildDevConsole();
    // Comes last, because it can only reach buttons that already exist under the root; a panel
    // built after it would stay silent.
    AddClickSounds(root);
    // The console is not under the root, so it needs a call of its own and is looked up by name.
    AddClickSounds(GameObject::Find("DevConsole"));
}
