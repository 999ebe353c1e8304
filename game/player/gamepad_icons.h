#pragma once
// The gamepad button pictures shown in place of a key name: one set for Xbox-style pads and one
// for PlayStation-style pads. Sprites are named by the picture files of data/ui/.

#include <filesystem>
#include <string>
#include <string_view>

struct GamePadIcons_GamePadItem {
    std::string buttonSouth, buttonNorth, buttonEast, buttonWest, startButton, selectButton, leftTrigger,
        rightTrigger, leftShoulder, rightShoulder, dpad, dpadUp, dpadDown, dpadLeft, dpadRight, leftStick, rightStick,
        leftStickPress, rightStickPress;

    // The picture for a control path ("<Gamepad>/buttonSouth"), "" for none: keyboard keys and
    // gamepad controls without a picture. Paths are compared exactly. The path is logged.
    std::string GetSprite(std::string_view controlPath) const;

    template <class V>
    void Fields(V& v) {
        v("buttonSouth", buttonSouth);
        v("buttonNorth", buttonNorth);
        v("buttonEast", buttonEast);
        v("buttonWest", buttonWest);
        v("startButton", startButton);
        v("selectButton", selectButton);
        v("leftTrigger", leftTrigger);
        v("rightTrigger", rightTrigger);
        v("leftShoulder", leftShoulder);
        v("rightShoulder", rightShoulder);
        v("dpad", dpad);
        v("dpadUp", dpadUp);
        v("dpadDown", dpadDown);
        v("dpadLeft", dpadLeft);
        v("dpadRight", dpadRight);
        v("leftStick", leftStick);
        v("rightStick", rightStick);
        v("leftStickPress", leftStickPress);
        v("rightStickPress", rightStickPress);
    }
};

struct GamePadIcons {
    using GamePadItem = GamePadIcons_GamePadItem;

    GamePadItem xbox;
    GamePadItem ps;

    template <class V>
    void Fields(V& v) {
        v("xbox", xbox);
        v("ps", ps);
    }

    // data/ui/gamepad_icons.json, read once; a file that cannot be read leaves every sprite
    // empty (key names are shown instead), logged.
    static const GamePadIcons& Shipped();
    static GamePadIcons Load(const std::filesystem::path& file);
};
