/*
 * Loads the two picture sets from JSON and finds a picture by control path. Shipped loads its file
 * on the first call and returns the same object from then on. A file that fails to load gives
 * empty names, the same answer GetSprite gives for an unknown path, so callers have one case to
 * handle.
 */
#include "game/player/gamepad_icons.h"

#include <utility>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

std::string GamePadIcons_GamePadItem::GetSprite(std::string_view path) const {
    Log::Info(std::string(path));
    // The table points at this item's own fields, so only the matching name is copied. The stick's
    // left and right directions share the picture of the whole stick.
    const std::pair<std::string_view, const std::string*> table[] = {
        {"<Gamepad>/buttonSouth", &buttonSouth},
        {"<Gamepad>/buttonNorth", &buttonNorth},
        {"<Gamepad>/buttonEast", &buttonEast},
        {"<Gamepad>/buttonWest", &buttonWest},
        {"<Gamepad>/start", &startButton},
        {"<Gamepad>/select", &selectButton},
        {"<Gamepad>/leftTrigger", &leftTrigger},
        {"<Gamepad>/rightTrigger", &rightTrigger},
        {"<Gamepad>/leftShoulder", &leftShoulder},
        {"<Gamepad>/rightShoulder", &rightShoulder},
        {"<Gamepad>/dpad", &dpad},
        {"<Gamepad>/dpad/up", &dpadUp},
        {"<Gamepad>/dpad/down", &dpadDown},
        {"<Gamepad>/dpad/left", &dpadLeft},
        {"<Gamepad>/dpad/right", &dpadRight},
        {"<Gamepad>/leftStick", &leftStick},
        {"<Gamepad>/leftStick/left", &leftStick},
        {"<Gamepad>/leftStick/right", &leftStick},
        {"<Gamepad>/rightStick", &rightStick},
        {"<Gamepad>/leftStickPress", &leftStickPress},
        {"<Gamepad>/rightStickPress", &rightStickPress},
    };
    // "<Gamepad>/dpad/up" finds dpadUp, not dpad, while "<Gamepad>/leftStick/up" has no entry and
    // falls through to the empty string.
    for (const auto& [p, sprite] : table)
        if (p == path) return *sprite;
    return {};
}

GamePadIcons GamePadIcons::Load(const std::filesystem::path& file) {
    GamePadIcons icons;
    const std::optional<std::string> text = Files::ReadAll(file);
    std::string error;
    if (!text) {
        Log::Error("GamePadIcons: cannot read " + file.string() + "; key names are shown instead");
    } else if (!FromJsonText(*text, icons, &error, file.string())) {
        Log::Error("GamePadIcons: " + file.string() + ": " + error + "; key names are shown instead");
        // A parse that fails partway may have filled some fields already; starting afresh leaves
        // no half-loaded set.
        icons = GamePadIcons{};
    }
    return icons;
}

const GamePadIcons& GamePadIcons::Shipped() {
    static const GamePadIcons shipped = Load(Application::contentPath() / "ui" / "gamepad_icons.json");
    return shipped;
}
