// The script command walk-to: the player's body walks along the navigation mesh to a named
// thing as a player would, turning the view toward the next corner of the path and holding the
// forward key of the move action (as bound now) until it is there.
#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "app/script_driver.h"
#include "app/script_targets.h"
#include "game/player/first_person_look.h"
#include "game/player/input_reader.h"
#include "platform/core/game_object.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/nav/nav_mesh.h"

namespace {
constexpr float kCornerReached = 0.6f;  // ground distance at which the walk turns to the next corner
constexpr float kArrived = 1.2f;        // ground distance from the path's end that counts as there
constexpr float kSlowestSpeed = 1.0f;   // metres per second a walk is given time for
constexpr double kSpareSeconds = 10;

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The keyboard key of the move action's forward part, as bound now; empty without one.
std::string ForwardKey() {
    InputActionAsset* actions = InputReader::Actions();
    InputAction* move = actions ? actions->FindAction("Player/Move") : nullptr;
    if (!move) return {};
    for (const InputBinding& b : move->bindings()) {
        const std::string& path = b.effectivePath();
        if (b.isPartOfComposite && b.name == "up" && path.rfind("<Keyboard>/", 0) == 0) return path.substr(11);
    }
    return {};
}

struct Walk {
    NavMeshPath path;
    size_t next = 1;
    std::string key;
    bool held = false;
};

void Release(Walk& walk) {
    if (!walk.held) return;
    RawInput::Feed(InputEvent{InputEvent::Kind::KeyUp, walk.key, 0, 0});
    walk.held = false;
}

// One frame of the walk: true once the body is at the path's end (the key is then let go).
bool Step(Walk& walk) {
    GameObject* player = ScriptTargets::Player();
    FirstPersonLook* look = player ? player->GetComponentInChildren<FirstPersonLook>() : nullptr;
    if (!look) {
        Release(walk);
        return false;
    }
    const glm::vec3 at = player->transform().position();
    if (Flat(at, walk.path.corners.back()) <= kArrived) {
        Release(walk);
        return true;
    }
    while (walk.next + 1 < walk.path.corners.size() && Flat(at, walk.path.corners[walk.next]) <= kCornerReached)
        ++walk.next;
    const glm::vec3 to = walk.path.corners[walk.next] - at;
    look->SetFacing(glm::degrees(std::atan2(to.x, to.z)), 0);
    if (!walk.held) {
        RawInput::Feed(InputEvent{InputEvent::Kind::KeyDown, walk.key, 0, 0});
        walk.held = true;
    }
    return false;
}

std::string WalkTo(ScriptDriver& d, const std::string& name) {
    const std::string what = "walk-to " + name + ": ";
    GameObject* player = ScriptTargets::Player();
    if (!player) return what + "there is no player (the town is not loaded)";
    FirstPersonLook* look = player->GetComponentInChildren<FirstPersonLook>();
    if (!look || !look->isActiveAndEnabled() || look->isLock ||
        InputReader::Shared().currentInput != InputManager_InputType::Player)
        return what + "the player cannot walk now (a panel is open, the game is paused or the player sits)";
    std::string problem;
    const std::optional<glm::vec3> target = ScriptTargets::PointOf(name, problem);
    if (!target) return what + problem;
    auto walk = std::make_shared<Walk>();
    walk->key = ForwardKey();
    if (walk->key.empty()) return what + "the move action has no forward key";
    if (!NavMesh::CalculatePath(player->transform().position(), *target, walk->path) || walk->path.corners.size() < 2)
        return what + "there is no walkable path to it";
    const double limit = walk->path.length() / kSlowestSpeed + kSpareSeconds;
    d.WaitUntil([walk] { return Step(*walk); }, limit, what + "did not get there in time");
    return "";
}
}  // namespace

void ScriptDriver::registerWalkCommand() {
    RegisterCommand(
        "walk-to", "walk-to NAME",
        "walk the player along the navigation mesh to a town layout point or the nearest object with that "
        "name or component type, by turning the view and holding the forward key; waits until there (fails "
        "when there is no path)",
        [](const Command& c) { return c.args.size() == 1 ? std::string() : std::string("'walk-to' takes one name"); },
        [](ScriptDriver& d, const Command& c) { return WalkTo(d, c.args[0]); });
}
