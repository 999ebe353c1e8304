/*
 * Runs a small form whose name, volume, level and bought flag go to cloud key-value storage and
 * back. Build creates the widgets and fills the pointers, which must happen before Start, because
 * Start skips null buttons when it attaches the handlers. Presses change only this object's fields
 * and the buttons until iCloudSave writes them out. saveViaJson picks the storage layout, and
 * since the two layouts use different keys, a load finds only what was saved with the same
 * setting.
 */
#include "game/mobile/cloud_save_sample.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/mobile/mobile_widgets.h"
#include "game/mobile/splash_screens.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

// Assembled by hand to keep the field order, as a default nlohmann object sorts its keys. A record
// of Ann, true, 2 and 0.5 gives
// {"name":"Ann","isPurchased_500Coins":true,"LevelPlayed":2,"volume":0.5}.
std::string UIBindings::UserData::ToJson() const {
    char number[32];
    // JSON has no infinity or NaN, so such a volume is written as 0.
    const float v = std::isfinite(volume) ? volume : 0.0f;
    // to_chars ignores the locale, so the decimal mark stays a point, and it writes the shortest
    // text that reads back as the same float.
    const auto end = std::to_chars(number, number + sizeof number, v).ptr;
    // The replace handler swaps invalid UTF-8 in the name for a replacement character; the default
    // handler would throw.
    return "{\"name\":" + nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           ",\"isPurchased_500Coins\":" + (isPurchased_500Coins ? "true" : "false") +
           ",\"LevelPlayed\":" + std::to_string(LevelPlayed) + ",\"volume\":" + std::string(number, end) + "}";
}

bool UIBindings::UserData::FromJson(const std::string& text, UserData& out) {
    // With exceptions off, bad text gives a discarded value, which the object test below rejects.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    const auto name = doc.find("name");
    const auto coins = doc.find("isPurchased_500Coins");
    const auto level = doc.find("LevelPlayed");
    const auto volume = doc.find("volume");
    // Each end test must come before its type test, which dereferences the iterator. A volume of 1
    // passes, but a LevelPlayed of 2.0 does not. Nothing is written to out until all four fields
    // pass, so a failed call leaves it unchanged.
    if (name == doc.end() || !name->is_string() || coins == doc.end() || !coins->is_boolean() ||
        level == doc.end() || !level->is_number_integer() || volume == doc.end() || !volume->is_number())
        return false;
    out.name = name->get<std::string>();
    out.isPurchased_500Coins = coins->get<bool>();
    out.LevelPlayed = level->get<int>();
    out.volume = volume->get<float>();
    return true;
}

namespace {
Button* AddButton(Transform* parent, const char* name, const char* caption, glm::vec2 at) {
    return MobileWidgets::ColouredButton(parent, name, caption, at, glm::vec2(260, 70), Color(0.25f, 0.4f, 0.3f, 1), 26);
}
}  // namespace

UIBindings* UIBindings::Build() {
    GameObject* root = GameObject::Create("UIBindings");
    root->AddComponent<Canvas>()->sortingOrder = 5;
    Transform* canvas = &root->transform();
    UIBindings* screen = root->AddComponent<UIBindings>();
    GameObject* field = GameObject::Create("nameField", canvas);
    screen->nameField = field->AddComponent<InputField>();
    screen->nameField->sizeDelta = glm::vec2(540, 70);
    screen->nameField->anchoredPosition = glm::vec2(0, 200);
    field->AddComponent<Image>()->color = Color(0.9f, 0.9f, 0.92f, 1);
    GameObject* slider = GameObject::Create("volumeSlider", canvas);
    screen->volumeSlider = slider->AddComponent<Slider>();
    screen->volumeSlider->sizeDelta = glm::vec2(540, 30);
    screen->volumeSlider->anchoredPosition = glm::vec2(0, 110);
    screen->buy500CoinsButton = AddButton(canvas, "buy500CoinsButton", "Buy 500 coins", glm::vec2(0, 20));
    // The level buttons are 260 wide and placed 280 apart, leaving a gap of 20.
    screen->lvl1Button = AddButton(canvas, "lvl1Button", "Level 1", glm::vec2(-280, -70));
    screen->lvl2Button = AddButton(canvas, "lvl2Button", "Level 2", glm::vec2(0, -70));
    screen->lvl3Button = AddButton(canvas, "lvl3Button", "Level 3", glm::vec2(280, -70));
    screen->iCloudSaveButton = AddButton(canvas, "iCloudSaveButton", "Save", glm::vec2(-140, -160));
    screen->iCloudLoadButton = AddButton(canvas, "iCloudLoadButton", "Load", glm::vec2(140, -160));
    return screen;
}

void UIBindings::Start() {
    if (buy500CoinsButton) buy500CoinsButton->onClick.AddListener([this] { Buy500Coins(); });
    if (lvl1Button) lvl1Button->onClick.AddListener([this] { level1Pressed(); });
    if (lvl2Button) lvl2Button->onClick.AddListener([this] { level2Pressed(); });
    if (lvl3Button) lvl3Button->onClick.AddListener([this] { level3Pressed(); });
    if (iCloudLoadButton) iCloudLoadButton->onClick.AddListener([this] { iCloudLoad(); });
    if (iCloudSaveButton) iCloudSaveButton->onClick.AddListener([this] { iCloudSave(); });
}

// Nothing is stored here; the flag reaches the cloud only through a later iCloudSave in JSON mode.
void UIBindings::Buy500Coins() {
    isPurchased500Coins = true;
    if (buy500CoinsButton) buy500CoinsButton->interactable = false;
}

// Works like a radio group: level 2 disables the second button and enables the other two, so the
// disabled button marks the current level.
void UIBindings::levelPress(int level) {
    levelPressed = level;
    Button* buttons[] = {lvl1Button, lvl2Button, lvl3Button};
    for (int i = 0; i < 3; ++i)
        if (buttons[i]) buttons[i]->interactable = i + 1 != level;
}

void UIBindings::iCloudSave() {
    const std::string name = nameField ? nameField->text : std::string();
    const float volume = volumeSlider ? volumeSlider->value() : 0.0f;
    if (saveViaJson) {
        ICloudPrefs::SetString(ICLOUD_KEY, UserData{name, isPurchased500Coins, levelPressed, volume}.ToJson());
        return;
    }
    // This layout has no key for the bought-coins flag, so only the JSON record carries it.
    ICloudPrefs::SetString("USER_NAME", name);
    ICloudPrefs::SetInt("LEVEL_PLAYED", levelPressed);
    ICloudPrefs::SetFloat("VOLUME", volume, true);
}

void UIBindings::iCloudLoad() {
    // A stored level outside 1 to 3, such as 0 or 7, is ignored and the current choice stays. A
    // valid one goes through levelPress, so levelPressed is updated too and the next save writes
    // the loaded level.
    auto pressLevel = [this](int level) {
        if (level >= 1 && level <= 3) levelPress(level);
    };
    if (!saveViaJson) {
        if (nameField) nameField->text = ICloudPrefs::GetString("USER_NAME");
        pressLevel(ICloudPrefs::GetInt("LEVEL_PLAYED"));
        if (volumeSlider) volumeSlider->setValue(ICloudPrefs::GetFloat("VOLUME"));
        return;
    }
    const std::string text = ICloudPrefs::GetString(ICLOUD_KEY);
    if (text.empty()) {
        Log::Info("Nothing Saved with this Key");
        return;
    }
    UserData data;
    // Parsing into a local record means that a bad one leaves the widgets as they were.
    if (!UserData::FromJson(text, data)) {
        Log::Info("Data Failed to Load");
        return;
    }
    Log::Info("Data Loaded");
    if (nameField) nameField->text = data.name;
    // The record's flag is not read back: a loaded record leaves the coins bought.
    if (buy500CoinsButton) buy500CoinsButton->interactable = false;
    pressLevel(data.LevelPlayed);
    if (volumeSlider) volumeSlider->setValue(data.volume);
}
