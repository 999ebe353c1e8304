// Script commands that play as the player: look-at turns the view, interact presses the interact
// action's key, choose picks a slot of the radial menu with the mouse. Each goes through what a
// player's hands reach (the look's own rotation, the input actions, the mouse), never around the
// game's checks.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "app/script_args.h"
#include "app/script_driver.h"
#include "app/script_targets.h"
#include "game/player/first_person_look.h"
#include "game/player/input_reader.h"
#include "game/player/player_interact.h"
#include "game/ui/circle_menu.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/ui_pointer.h"

namespace {
constexpr const char* kNoPlayer = "there is no player (the town is not loaded)";
// How far from the centre, in screen fractions, the mouse goes to pick a sector: well outside
// the dead box and inside the screen.
constexpr float kChooseRadius = 0.35f;

void feed(InputEvent::Kind kind, const std::string& control, float x = 0, float y = 0) {
    RawInput::Feed(InputEvent{kind, control, x, y});
}

// The control the interact action is bound to now (rebinding included): a keyboard key first,
// else a gamepad button. Empty when neither is bound.
struct Control {
    std::string name;
    bool gamepad = false;
};
Control interactControl() {
    InputActionAsset* actions = InputReader::Actions();
    InputAction* action = actions ? actions->FindAction("Player/Interact") : nullptr;
    if (!action) return {};
    Control pad;
    for (const InputBinding& b : action->bindings()) {
        const std::string& path = b.effectivePath();
        if (path.rfind("<Keyboard>/", 0) == 0) return {path.substr(11), false};
        if (pad.name.empty() && path.rfind("<Gamepad>/", 0) == 0) pad = {path.substr(10), true};
    }
    return pad;
}

std::string lookAt(ScriptDriver& d, const std::string& name) {
    GameObject* player = ScriptTargets::Player();
    if (!player) return "look-at: " + std::string(kNoPlayer);
    FirstPersonLook* look = player->GetComponentInChildren<FirstPersonLook>();
    if (!look || !look->isActiveAndEnabled()) return "look-at: the player has no view to turn";
    // A player turns the view only while walking in play: not in a panel, paused or seated.
    if (look->isLock || InputReader::Shared().currentInput != InputManager_InputType::Player)
        return "look-at: the view is not free (a panel is open, the game is paused or the player sits)";
    std::string problem;
    const std::optional<glm::vec3> target = ScriptTargets::PointOf(name, problem);
    if (!target) return "look-at " + name + ": " + problem;
    const Camera* camera = player->GetComponentInChildren<Camera>();
    const glm::vec3 eye = camera ? camera->transform().position() : look->transform().position();
    const glm::vec3 to = *target - eye;
    const float flat = std::sqrt(to.x * to.x + to.z * to.z);
    if (flat < 1e-3f && std::abs(to.y) < 1e-3f) return "look-at " + name + ": the player is at it";
    // The body faces +z at yaw 0 and turns clockwise seen from above; pitch looks up.
    const float yaw = flat < 1e-3f ? look->rotation.x : glm::degrees(std::atan2(to.x, to.z));
    look->SetFacing(yaw, glm::degrees(std::atan2(to.y, flat)));
    d.WaitFrames(1);  // the view's ray and prompt follow in the frame
    return "";
}

std::string interact(ScriptDriver& d) {
    GameObject* player = ScriptTargets::Player();
    if (!player) return "interact: " + std::string(kNoPlayer);
    const PlayerInteract* hands = player->GetComponent<PlayerInteract>();
    if (!hands || !hands->isActiveAndEnabled()) return "interact: the player cannot use things now";
    // What the cross-hair showed in the last frame is what the key press uses.
    if (!hands->triggerInteract()) return "interact: the view points at nothing usable within reach";
    const Control control = interactControl();
    if (control.name.empty()) return "interact: the interact action is bound to no key or button";
    const auto down = control.gamepad ? InputEvent::Kind::GamepadButtonDown : InputEvent::Kind::KeyDown;
    const auto up = control.gamepad ? InputEvent::Kind::GamepadButtonUp : InputEvent::Kind::KeyUp;
    feed(down, control.name);
    d.WaitFrames(1);
    d.AfterNextFrame([up, name = control.name] { feed(up, name); });
    return "";
}

CircleMenu* openMenu() {
    for (CircleMenu* menu : FindObjectsOfType<CircleMenu>())
        if (menu->isActiveAndEnabled()) return menu;
    return nullptr;
}

std::string choose(ScriptDriver& d, int slot) {
    const std::string what = "choose " + std::to_string(slot) + ": ";
    CircleMenu* menu = openMenu();
    if (!menu) return what + "no radial menu is open";
    const int count = menu->buttonCount;
    if (slot >= count) return what + "the menu has " + std::to_string(count) + " slots";
    // The middle of the sector: its angle runs clockwise from the menu's own "up".
    const glm::vec2 from = menu->fromVector2M - menu->centerCircle;
    const float sector = 360.0f / static_cast<float>(count);
    const float angle = std::atan2(from.y, from.x) - glm::radians(sector * (static_cast<float>(slot) + 0.5f));
    const glm::vec2 fraction = menu->centerCircle + kChooseRadius * glm::vec2(std::cos(angle), std::sin(angle));
    if (CircleMenu::SectorAt(fraction, count, menu->fromVector2M, menu->centerCircle) != slot)
        return what + "the sector cannot be reached with the mouse";
    const glm::vec2 screen = RawInput::screenSize();
    const glm::vec2 point = fraction * screen;
    // As the window reports a move and a click of a free cursor.
    const glm::vec2 move = point - RawInput::mousePosition();
    feed(InputEvent::Kind::MouseMove, "", move.x, move.y);
    RawInput::SetMousePosition(point);
    UIPointer::Move(point, screen);
    UIPointer::Press(point, screen);
    feed(InputEvent::Kind::MouseButtonDown, "leftButton");
    d.WaitFrames(1);
    d.AfterNextFrame([point, screen] {
        UIPointer::Release(point, screen);
        feed(InputEvent::Kind::MouseButtonUp, "leftButton");
    });
    return "";
}
}  // namespace

void ScriptDriver::registerPlayerCommands() {
    RegisterCommand(
        "look-at", "look-at NAME",
        "turn the view to a town layout point, or to the active object nearest the player with that name "
        "or a component of that type (\"Customer\", \"OfficeDoor\"); one frame passes",
        [](const Command& c) { return c.args.size() == 1 ? std::string() : std::string("'look-at' takes one name"); },
        [](ScriptDriver& d, const Command& c) { return lookAt(d, c.args[0]); });
    RegisterCommand(
        "interact", "interact",
        "press the interact key (as bound now) on what the view points at; fails when it points at nothing "
        "usable",
        [](const Command& c) { return c.args.empty() ? std::string() : std::string("'interact' takes no arguments"); },
        [](ScriptDriver& d, const Command&) { return interact(d); });
    RegisterCommand(
        "choose", "choose N", "move the mouse onto slot N (from 0, clockwise from the top) of the open radial "
                              "menu and click",
        [](const Command& c) {
            int n = 0;
            return c.args.size() == 1 && ScriptArgs::Index(c.args[0], n) ? std::string()
                                                                         : std::string("'choose' takes a slot number");
        },
        [](ScriptDriver& d, const Command& c) {
            int n = 0;
            ScriptArgs::Index(c.args[0], n);
            return choose(d, n);
        });
}
