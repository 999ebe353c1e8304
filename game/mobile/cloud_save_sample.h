#pragma once
// UIBindings: the cloud-save sample screen. A name, a volume, a bought-coins flag and the level
// last pressed are saved through the cloud key-value facade, either as one JSON record under
// "myAppKey" or as three keys ("USER_NAME", "LEVEL_PLAYED", "VOLUME"), and loaded back.

#include <string>

#include "platform/core/component.h"

class Button;
class InputField;
class Slider;

class UIBindings : public Component {
public:
    static constexpr const char* ICLOUD_KEY = "myAppKey";

    struct UserData {
        std::string name;
        bool isPurchased_500Coins = false;
        int LevelPlayed = 1;
        float volume = 0;
        // The record as JSON, its fields in this order.
        std::string ToJson() const;
        // False for text that is not such a record (a field missing or of the wrong type).
        static bool FromJson(const std::string& text, UserData& out);
    };

    bool saveViaJson = false;
    Button* iCloudLoadButton = nullptr;
    Button* iCloudSaveButton = nullptr;
    Button* buy500CoinsButton = nullptr;
    Button* lvl1Button = nullptr;
    Button* lvl2Button = nullptr;
    Button* lvl3Button = nullptr;
    InputField* nameField = nullptr;
    Slider* volumeSlider = nullptr;
    bool isPurchased500Coins = false;
    int levelPressed = 1;

    // The screen's widgets under a canvas of its own.
    static UIBindings* Build();

    void Buy500Coins();
    void level1Pressed() { levelPress(1); }
    void level2Pressed() { levelPress(2); }
    void level3Pressed() { levelPress(3); }
    void iCloudSave();
    void iCloudLoad();

protected:
    void Start() override;

private:
    void levelPress(int level);
};
