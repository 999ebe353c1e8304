/*
 * Turns the names written in script lines into live widgets, objects and world points. Widgets are
 * looked up through UIQuery, while world names try the town layout first and then a scan of the
 * engine's objects, ranked by distance from the player. Nothing is cached, so each call reflects
 * the scene as it is at that moment. Lookups that take `problem` write it only when they fail, and
 * the caller puts the command's name in front.
 */
#include "app/script_targets.h"

#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "game/frame/event_manager.h"
#include "game/scenes/town_layout.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/type_name.h"
#include "platform/physics/collider.h"
#include "platform/widgets/ui_query.h"

namespace {
// Both comparisons are exact and case-sensitive. A component already being destroyed no longer
// lends its type name to the object.
bool matches(const GameObject& go, const std::string& name) {
    if (go.name() == name) return true;
    for (const auto& c : go.components())
        if (!c->isDestroying() && TypeNameOf(*c) == name) return true;
    return false;
}
}  // namespace

GameObject* ScriptTargets::FindWidget(const std::string& nameOrPath, std::string& problem) {
    // A slash anywhere makes it a path. This branch does not ask whether the widget is shown, so a
    // caller that cares must check for itself.
    if (nameOrPath.find('/') != std::string::npos) {
        GameObject* go = UIQuery::Find(nameOrPath);
        if (!go) problem = "no widget at '" + nameOrPath + "'";
        return go;
    }
    const std::vector<GameObject*> shown = UIQuery::FindAllByName(nameOrPath, true);
    if (shown.size() == 1) return shown.front();
    // Several matches are refused rather than one being picked: two shown widgets named "Close"
    // give "2 shown widgets are named 'Close'".
    problem = shown.empty() ? "no shown widget named '" + nameOrPath + "'"
                            : std::to_string(shown.size()) + " shown widgets are named '" + nameOrPath + "'";
    return nullptr;
}

GameObject* ScriptTargets::Player() {
    GameObject* body = EventManager::PlayerEvents.Player.get();
    return body && !body->isDestroying() ? body : nullptr;
}

GameObject* ScriptTargets::FindObject(const std::string& name) {
    // "RepairArea2/Master": the object below one named (or typed) by the first part, for things
    // several places have under the same name.
    const size_t slash = name.find('/');
    // Without a slash, `slash` is npos and substr keeps the whole name.
    const std::string head = name.substr(0, slash);
    const GameObject* player = Player();
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& go : Engine::Get().objects()) {
        if (go->isDestroying() || !go->activeInHierarchy() || !matches(*go, head)) continue;
        GameObject* found = go.get();
        if (slash != std::string::npos) {
            const Transform* below = go->transform().Find(std::string_view(name).substr(slash + 1));
            found = below ? below->gameObject() : nullptr;
            // A missing or inactive child only rules out this parent; a later object matching the
            // same first part may still have it.
            if (!found || found->isDestroying() || !found->activeInHierarchy()) continue;
        }
        if (!player) return found;
        const float d = glm::distance(found->transform().position(), player->transform().position());
        // Distance is measured to the child when a path was given, not to its parent. On a tie the
        // earlier object stays.
        if (!best || d < bestDistance) {
            best = found;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<glm::vec3> ScriptTargets::PointOf(const std::string& name, std::string& problem) {
    // A layout point hides any object of the same name.
    if (const TownLayout::Point* point = TownLayout::Shipped().FindPoint(name)) return point->position;
    GameObject* go = FindObject(name);
    if (!go) {
        problem = "no layout point, active object or component named '" + name + "'";
        return std::nullopt;
    }
    // The collider's centre can lie away from the object's origin, and it is what look-at aims the
    // view at.
    if (const Collider* collider = go->GetComponent<Collider>()) return collider->bounds().center;
    return go->transform().position();
}
