/*
 * Translates SDL events into InputEvents for RawInput and passes pointer, text and editing keys to
 * UIPointer. Handle takes one event at a time: it looks up the control's name, lets the widgets
 * take what they use, and feeds the rest to the game. Pointer motion is held back in pendingMove_
 * until Flush, which therefore has to follow each batch of events. All open controllers act as one
 * pad: pads_ records which buttons each one holds, while axes_ keeps one last-sent value per axis
 * for all of them together.
 */
#include "platform/backend/sdl/sdl_input.h"

#include <cmath>
#include <vector>

#include "platform/core/app_focus.h"
#include "platform/core/log.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/ui_pointer.h"

// Works from scancodes, so a name stands for a key's position and not for the letter the user's
// keyboard layout puts there. Keys without a name give nullopt, and key() then feeds nothing for
// them.
std::optional<std::string> KeyControlName(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return std::string(1, static_cast<char>('a' + (sc - SDL_SCANCODE_A)));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return std::string(1, static_cast<char>('1' + (sc - SDL_SCANCODE_1)));
    // SDL numbers 0 after 9, so the range above cannot include it.
    if (sc == SDL_SCANCODE_0) return "0";
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return "f" + std::to_string(1 + (sc - SDL_SCANCODE_F1));
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return "numpad" + std::to_string(1 + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
        case SDL_SCANCODE_KP_0: return "numpad0";
        case SDL_SCANCODE_KP_ENTER: return "numpadEnter";
        case SDL_SCANCODE_KP_PLUS: return "numpadPlus";
        case SDL_SCANCODE_KP_MINUS: return "numpadMinus";
        case SDL_SCANCODE_SPACE: return "space";
        case SDL_SCANCODE_RETURN: return "enter";
        case SDL_SCANCODE_ESCAPE: return "escape";
        case SDL_SCANCODE_TAB: return "tab";
        case SDL_SCANCODE_BACKSPACE: return "backspace";
        case SDL_SCANCODE_DELETE: return "delete";
        case SDL_SCANCODE_INSERT: return "insert";
        case SDL_SCANCODE_HOME: return "home";
        case SDL_SCANCODE_END: return "end";
        case SDL_SCANCODE_PAGEUP: return "pageUp";
        case SDL_SCANCODE_PAGEDOWN: return "pageDown";
        case SDL_SCANCODE_LEFT: return "leftArrow";
        case SDL_SCANCODE_RIGHT: return "rightArrow";
        case SDL_SCANCODE_UP: return "upArrow";
        case SDL_SCANCODE_DOWN: return "downArrow";
        case SDL_SCANCODE_LSHIFT: return "leftShift";
        case SDL_SCANCODE_RSHIFT: return "rightShift";
        case SDL_SCANCODE_LCTRL: return "leftCtrl";
        case SDL_SCANCODE_RCTRL: return "rightCtrl";
        case SDL_SCANCODE_LALT: return "leftAlt";
        case SDL_SCANCODE_RALT: return "rightAlt";
        case SDL_SCANCODE_CAPSLOCK: return "capsLock";
        case SDL_SCANCODE_GRAVE: return "backquote";
        case SDL_SCANCODE_MINUS: return "minus";
        case SDL_SCANCODE_EQUALS: return "equals";
        case SDL_SCANCODE_LEFTBRACKET: return "leftBracket";
        case SDL_SCANCODE_RIGHTBRACKET: return "rightBracket";
        case SDL_SCANCODE_SEMICOLON: return "semicolon";
        case SDL_SCANCODE_APOSTROPHE: return "quote";
        case SDL_SCANCODE_COMMA: return "comma";
        case SDL_SCANCODE_PERIOD: return "period";
        case SDL_SCANCODE_SLASH: return "slash";
        case SDL_SCANCODE_BACKSLASH: return "backslash";
        default: return std::nullopt;
    }
}

// A button that is not listed gives nullopt, and padButton ignores it.
std::optional<std::string> GamepadButtonName(SDL_GameControllerButton b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_BACK: return "select";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
        default: return std::nullopt;
    }
}

std::optional<std::string> GamepadAxisName(SDL_GameControllerAxis a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return "leftStick/x";
        case SDL_CONTROLLER_AXIS_LEFTY: return "leftStick/y";
        case SDL_CONTROLLER_AXIS_RIGHTX: return "rightStick/x";
        case SDL_CONTROLLER_AXIS_RIGHTY: return "rightStick/y";
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "leftTrigger";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "rightTrigger";
        default: return std::nullopt;
    }
}

// The two halves are divided by different limits because Sint16 is lopsided: -32768 becomes
// exactly -1 and 32767 exactly 1. padAxis relies on reaching exactly 1 to recognise the end stop.
float GamepadAxisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    const float v = raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return v < 0 ? 0.0f : v;
    // SDL's stick y grows downwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) return -v;
    return v;
}

// Side buttons have no name, so Handle drops them before they reach the widgets or the game.
std::optional<std::string> MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "leftButton";
        case SDL_BUTTON_RIGHT: return "rightButton";
        case SDL_BUTTON_MIDDLE: return "middleButton";
        default: return std::nullopt;
    }
}

namespace {
// x and y stay 0 for plain presses; motion and wheel events use both, and an axis puts its value
// in x.
void feed(InputEvent::Kind kind, std::string control, float x = 0, float y = 0) {
    InputEvent e;
    e.kind = kind;
    e.control = std::move(control);
    e.x = x;
    e.y = y;
    RawInput::Feed(e);
}

}  // namespace

// With a window of 800x600 and a drawable of 1600x1200, the point (100, 50) scales by 2 and flips
// to (200, 1200 - 100) = (200, 1100).
glm::vec2 WindowPointToScreen(int x, int y, glm::ivec2 window, glm::ivec2 drawable) {
    // A window without a size would divide by zero, so the scale falls back to 1.
    const glm::vec2 scale = window.x > 0 && window.y > 0 ? glm::vec2(drawable) / glm::vec2(window) : glm::vec2(1);
    return {static_cast<float>(x) * scale.x, static_cast<float>(drawable.y) - static_cast<float>(y) * scale.y};
}

SdlInput::~SdlInput() { CloseControllers(); }

void SdlInput::Handle(const SDL_Event& e, glm::ivec2 window, bool locked, std::optional<glm::ivec2> drawablePixels) {
    const glm::ivec2 drawable = drawablePixels.value_or(window);
    const glm::vec2 screen(drawable);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e.key); break;
        case SDL_TEXTINPUT:
            // Text is dropped unless a field is being edited; the matching key events travel
            // separately through key().
            if (UIPointer::editingText()) UIPointer::TypeText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // Relative motion is fed even while the cursor is locked, which is when looking around
            // needs it. SDL counts y downwards, hence the sign.
            feed(InputEvent::Kind::MouseMove, "", static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel));
            // A locked cursor has no meaningful place on the screen, so neither the stored
            // position nor the widgets are updated.
            if (!locked) {
                const glm::vec2 p = WindowPointToScreen(e.motion.x, e.motion.y, window, drawable);
                RawInput::SetMousePosition(p);
                pendingMove_ = p;  // a fast mouse sends many; the widgets need the last
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<std::string> name = MouseButtonName(e.button.button);
            if (!name) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (!locked) {
                const glm::vec2 p = WindowPointToScreen(e.button.x, e.button.y, window, drawable);
                RawInput::SetMousePosition(p);
                Flush(drawable);  // a drag reaches its end before the release
                // MouseButtonName let through three buttons, so what is neither left nor right is
                // the middle one: 0 left, 1 right, 2 middle. Widgets hear presses of all three but
                // a release of the left alone.
                const int index = e.button.button == SDL_BUTTON_LEFT ? 0 : (e.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
                if (down) UIPointer::Press(p, screen, index);
                else if (index == 0) UIPointer::Release(p, screen);
            }
            // The game hears the button after the widgets, and also when the cursor is locked.
            feed(down ? InputEvent::Kind::MouseButtonDown : InputEvent::Kind::MouseButtonUp, *name);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With "natural" scrolling SDL reports reversed amounts; the flip gives both modes the
            // same direction.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            if (!locked && UIPointer::Scroll(screen, e.wheel.preciseY * flip)) break;  // an open list scrolls
            feed(InputEvent::Kind::MouseScroll, "", e.wheel.preciseX * flip, e.wheel.preciseY * flip);
            break;
        }
        // For this event `which` is a device index; for the other controller events it is an
        // instance id, the key of pads_.
        case SDL_CONTROLLERDEVICEADDED: padAdded(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: padRemoved(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            padButton(e.cbutton.which, static_cast<SDL_GameControllerButton>(e.cbutton.button),
                      e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(e.caxis.which, static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value);
            break;
        case SDL_WINDOWEVENT:
            // Key and button releases are fed before AppFocus reports the loss below, so its
            // listeners run with the keys already let go.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppFocus::Notify(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AppFocus::Notify(false);
            break;
        default: break;
    }
}

void SdlInput::Flush(glm::ivec2 screen) {
    if (!pendingMove_) return;
    const glm::vec2 p = *pendingMove_;
    // Cleared once taken, so a second Flush without new motion does nothing.
    pendingMove_.reset();
    UIPointer::Move(p, glm::vec2(screen));
}

// Key-downs are offered to the widgets first. Key-ups skip that step: a key that was already down
// when a field began editing still has to be released for the game.
void SdlInput::key(const SDL_KeyboardEvent& e) {
    const std::optional<std::string> name = KeyControlName(e.keysym.scancode);
    const bool down = e.type == SDL_KEYDOWN;
    // Auto-repeat is not fed, so a held key gives the game a single KeyDown. Backspace is the
    // exception and goes on to the widgets, so that holding it keeps erasing.
    if (down && e.repeat) {
        if (e.keysym.scancode == SDL_SCANCODE_BACKSPACE) UIPointer::Backspace();
        return;
    }
    // A field being typed into, or an open list, takes the keys it uses; the game hears none.
    if (down) {
        // Escape stops here only if Cancel reports that there was something to cancel; otherwise
        // it goes on like other keys.
        if (e.keysym.scancode == SDL_SCANCODE_ESCAPE && UIPointer::Cancel()) return;
        if (UIPointer::editingText()) {
            if (e.keysym.scancode == SDL_SCANCODE_BACKSPACE) UIPointer::Backspace();
            if (e.keysym.scancode == SDL_SCANCODE_RETURN || e.keysym.scancode == SDL_SCANCODE_KP_ENTER) UIPointer::Submit();
            // While editing, every key-down ends here, including those the field has no use for,
            // so typing "w" does not also move the player.
            return;
        }
    }
    if (!name) return;
    if (!down && !RawInput::Held(*name)) return;  // pressed while typing, never seen as down
    feed(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, *name);
}

// Feeds an ordinary up event for each held key and mouse button, so listeners see normal releases.
// Controls of other kinds, such as pad buttons, stay as they are.
void SdlInput::ReleaseAll() {
    for (const std::string& c : RawInput::HeldControls()) {
        if (RawInput::IsKeyName(c)) feed(InputEvent::Kind::KeyUp, c);
        else if (RawInput::IsMouseButtonName(c)) feed(InputEvent::Kind::MouseButtonUp, c);
    }
}

// Scans every connected pad, so callers must change the `held` sets at the right moment: padButton
// asks before inserting and after erasing.
bool SdlInput::heldByAnyPad(const std::string& control) const {
    for (const auto& [id, pad] : pads_)
        if (pad.held.count(control)) return true;
    return false;
}

void SdlInput::padButton(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
    const std::optional<std::string> name = GamepadButtonName(button);
    auto it = pads_.find(id);
    if (!name || it == pads_.end()) return;
    // Two pads act as one: a button is up once no pad holds it.
    if (down) {
        // Asked before the insert, or this pad would count itself. If two pads press buttonSouth,
        // the game gets one down with the first press and one up when the second pad lets go.
        const bool first = !heldByAnyPad(*name);
        it->second.held.insert(*name);
        if (first) feed(InputEvent::Kind::GamepadButtonDown, *name);
    } else if (it->second.held.erase(*name) && !heldByAnyPad(*name)) {
        feed(InputEvent::Kind::GamepadButtonUp, *name);
    }
}

void SdlInput::padAxis(SDL_JoystickID id, SDL_GameControllerAxis axis, Sint16 raw) {
    const std::optional<std::string> name = GamepadAxisName(axis);
    // Events from a pad that was not opened, or has already been removed, are ignored.
    if (!name || !pads_.count(id)) return;
    const float v = GamepadAxisValue(axis, raw);
    // An axis not seen before counts as resting at 0, so a first reading of 0 is not sent.
    auto [it, added] = axes_.try_emplace(*name, 0.0f);
    // Small wobbles are not sent, but reaching rest or the end stop always is.
    const bool edge = (v == 0 || std::abs(v) >= 1) && v != it->second;
    // After 0.995 was sent, 0.999 is dropped as a wobble, but 1.0 passes as an edge although it is
    // just 0.005 away. Without that, a fully pushed stick could stay short of 1.
    if (!edge && std::abs(v - it->second) < kAxisThreshold) return;
    it->second = v;
    feed(InputEvent::Kind::GamepadAxis, *name, v);
}

void SdlInput::padAdded(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning(std::string("Window: a game controller could not be opened: ") + SDL_GetError());
        return;
    }
    // Device indices shift as pads come and go; the instance id stays with the pad while it is
    // connected and is what later events carry.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening the same pad again adds a reference in SDL, which this close gives back; the first
    // handle stays valid.
    if (pads_.count(id)) {  // SDL reports pads present at start twice
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id].controller = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("Window: game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::padRemoved(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // Copied because the erase below destroys the set, and the erase must come first so that
    // heldByAnyPad no longer counts this pad.
    const std::set<std::string> held = it->second.held;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    // Its buttons and sticks let go, so nothing stays pressed after unplugging.
    for (const std::string& b : held)
        if (!heldByAnyPad(b)) feed(InputEvent::Kind::GamepadButtonUp, b);
    // Axis values are shared between pads, so they return to rest only when the last pad has gone.
    if (pads_.empty()) {
        for (auto& [axis, value] : axes_)
            if (value != 0) {
                // The stored value is reset too, so the next pad's readings are compared with
                // rest.
                value = 0;
                feed(InputEvent::Kind::GamepadAxis, axis, 0);
            }
        if (RawInput::lastDevice() == "Gamepad") feed(InputEvent::Kind::DeviceChanged, "Keyboard");
    }
    Log::Info("Window: game controller disconnected");
}

// Unlike padRemoved, this feeds no release events. The maps are emptied, so calling it again, as
// the destructor does after SdlWindow::Close, closes nothing twice.
void SdlInput::CloseControllers() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
    axes_.clear();
}
