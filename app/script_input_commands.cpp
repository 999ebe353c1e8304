// Script commands that feed raw input as the window does: key, mouse, scroll, gamepad.
#include <cmath>
#include <string>

#include "app/script_args.h"
#include "app/script_driver.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/ui_pointer.h"

namespace {
// Keys and buttons leave x and y at 0. Wheel notches travel in y and a gamepad axis value in x, so
// an argument in the wrong place would be a different input.
void feed(InputEvent::Kind kind, const std::string& control, float x = 0, float y = 0) {
    RawInput::Feed(InputEvent{kind, control, x, y});
}

// Runs while the script is being checked, and reads args[1] at once, so a validator must have
// settled the argument count before calling it. `form` only words the message; the accepted set is
// the three literals below.
std::string pressForm(const ScriptDriver::Command& c, const char* form) {
    const std::string& a = c.args[1];
    if (a != "down" && a != "up" && a != "tap") return "'" + c.name + "' takes " + form + ", not '" + a + "'";
    return "";
}

// down, up, or a tap: down now and up after the next frame.
void press(ScriptDriver& d, const std::string& how, InputEvent::Kind down, InputEvent::Kind up,
           const std::string& control) {
    // Both "down" and "tap" feed the press here, before the coming frame. A lone "down" leaves the
    // control held until a later "up" command lets it go.
    if (how != "up") feed(down, control);
    if (how == "down") return;
    if (how == "up") {
        feed(up, control);
        return;
    }
    // The wait keeps the next command from running until a frame has seen the control down;
    // feeding both events at once would leave no frame in which it is held. The release runs after
    // this function has returned, so the lambda copies `up` and `control` and does not refer to
    // them.
    d.WaitFrames(1);
    d.AfterNextFrame([up, control] { feed(up, control); });
}

// A field being typed into, or an open list, takes the keys it uses and the game hears none, as
// in the window. True when the key went there.
bool keyToWidgets(const std::string& key, const std::string& how) {
    // A release goes to the game even while a field is being edited. A key put down before the
    // field took the keyboard would otherwise stay held in the game.
    if (how == "up") return false;
    // Escape is tried before the editing check because Cancel may have something to close with no
    // field being edited. When it reports nothing cancelled, the key goes on like the others.
    if (key == "escape" && UIPointer::Cancel()) return true;
    // From here on the key is used up whatever it is: "e" does nothing to the field and still
    // returns true, so the game does not hear it. Text itself is entered with the `type` command.
    if (!UIPointer::editingText()) return false;
    if (key == "backspace") UIPointer::Backspace();
    if (key == "enter" || key == "numpadEnter") UIPointer::Submit();
    return true;
}
}  // namespace

// In each pair of lambdas the first checks the arguments before anything runs, and the second
// relies on it: executors index args and ignore the parsers' results. Loosening a check therefore
// means guarding its executor too.
void ScriptDriver::registerInputCommands() {
    RegisterCommand(
        "key", "key NAME down|up|tap",
        "a keyboard key by control name (\"e\", \"escape\", \"leftShift\"); a tap holds it for one frame; "
        "while a field is being typed into, the keys go to it as in the window",
        [](const Command& c) {
            if (c.args.size() != 2) return std::string("'key' takes NAME down|up|tap");
            if (!RawInput::IsKeyName(c.args[0])) return "unknown key name '" + c.args[0] + "'";
            return pressForm(c, "down, up or tap");
        },
        [](ScriptDriver& d, const Command& c) {
            // When a widget takes the key, press is skipped altogether, so no release is queued
            // and no frame passes before the next command.
            if (keyToWidgets(c.args[0], c.args[1])) return std::string();
            press(d, c.args[1], InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp, c.args[0]);
            return std::string();
        });
    RegisterCommand(
        "mouse", "mouse move DX DY | mouse button left|right down|up|click",
        "move the mouse by DX DY pixels (y up), or press a mouse button (a click holds it for one frame)",
        [](const Command& c) {
            if (!c.args.empty() && c.args[0] == "move") {
                double x = 0, y = 0;
                // The parsed numbers are dropped here, since a Command carries only strings; the
                // executor parses the same text again.
                if (c.args.size() != 3 || !ScriptArgs::Finite(c.args[1], x) || !ScriptArgs::Finite(c.args[2], y))
                    return std::string("'mouse move' takes DX DY (finite numbers)");
                return std::string();
            }
            if (!c.args.empty() && c.args[0] == "button") {
                if (c.args.size() != 3 || (c.args[1] != "left" && c.args[1] != "right"))
                    return std::string("'mouse button' takes left|right down|up|click");
                const std::string& a = c.args[2];
                if (a != "down" && a != "up" && a != "click")
                    return "'mouse button' takes down, up or click, not '" + a + "'";
                return std::string();
            }
            return std::string("'mouse' takes 'move DX DY' or 'button left|right down|up|click'");
        },
        [](ScriptDriver& d, const Command& c) {
            if (c.args[0] == "move") {
                double x = 0, y = 0;
                ScriptArgs::Finite(c.args[1], x);
                ScriptArgs::Finite(c.args[2], y);
                feed(InputEvent::Kind::MouseMove, "position", static_cast<float>(x), static_cast<float>(y));
                return std::string();
            }
            // press knows "tap" but not "click", so the word is translated first. "mouse button
            // left click" feeds "leftButton" down now and up after the next frame.
            const std::string how = c.args[2] == "click" ? "tap" : c.args[2];
            press(d, how, InputEvent::Kind::MouseButtonDown, InputEvent::Kind::MouseButtonUp, c.args[1] + "Button");
            return std::string();
        });
    RegisterCommand(
        "scroll", "scroll N", "turn the mouse wheel by N notches (up is positive)",
        [](const Command& c) {
            double n = 0;
            // The limits are inclusive: 1000 and -1000 pass, 1000.5 is refused.
            return c.args.size() == 1 && ScriptArgs::Finite(c.args[0], n) && std::abs(n) <= 1000
                       ? std::string()
                       : std::string("'scroll' takes a number of notches from -1000 to 1000");
        },
        [](ScriptDriver&, const Command& c) {
            double n = 0;
            ScriptArgs::Finite(c.args[0], n);
            feed(InputEvent::Kind::MouseScroll, "", 0, static_cast<float>(n));
            return std::string();
        });
    RegisterCommand(
        "gamepad", "gamepad BUTTON down|up|tap | gamepad AXIS VALUE",
        "a gamepad button (\"buttonSouth\", \"start\", \"dpad/up\"...) or axis (\"leftStick/x\", \"rightTrigger\"...; "
        "sticks -1 to 1, triggers 0 to 1)",
        [](const Command& c) {
            if (c.args.size() != 2) return std::string("'gamepad' takes BUTTON down|up|tap or AXIS VALUE");
            const std::string& control = c.args[0];
            // The button test comes first and decides how the second word is read: "buttonSouth
            // tap" is checked as a press, "leftStick/x 0.5" goes on to the range check. The
            // executor splits on the same test, so the two must stay in step.
            if (RawInput::IsGamepadButtonName(control)) return pressForm(c, "down, up or tap");
            if (!RawInput::IsGamepadAxisName(control)) return "unknown gamepad control '" + control + "'";
            // The lower limit follows from the name alone: "rightTrigger" contains "Trigger" and
            // refuses -0.5, while "leftStick/x" accepts it.
            const bool trigger = control.find("Trigger") != std::string::npos;
            double v = 0;
            if (!ScriptArgs::Finite(c.args[1], v) || v > 1 || v < (trigger ? 0 : -1))
                return "'gamepad " + control + "' takes a value from " + (trigger ? "0" : "-1") + " to 1";
            return std::string();
        },
        [](ScriptDriver& d, const Command& c) {
            if (RawInput::IsGamepadButtonName(c.args[0])) {
                press(d, c.args[1], InputEvent::Kind::GamepadButtonDown, InputEvent::Kind::GamepadButtonUp, c.args[0]);
                return std::string();
            }
            double v = 0;
            ScriptArgs::Finite(c.args[1], v);
            // No frame is waited for, so setting "leftStick/x" and then "leftStick/y" on
            // consecutive lines reaches the game before the same frame, as one diagonal push.
            feed(InputEvent::Kind::GamepadAxis, c.args[0], static_cast<float>(v));
            return std::string();
        });
}
