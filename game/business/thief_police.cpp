/*
 * Does one of two things per frame: watch the player or walk the round. Update asks SeesPlayer
 * first, and a sighting ends the frame there, so the guard stands still while he watches.
 * Otherwise the sighting flags are cleared and Patrol moves him toward currentPoint, which
 * FindNewPoint picks by pathID. SeesPlayer tests the angle, then the distance, and casts a ray
 * only when both pass.
 */
#include "game/business/thief_police.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "game/frame/event_manager.h"
#include "game/player/first_person_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"

namespace {
constexpr float kArrive = 0.3f;

glm::vec3 Flat(glm::vec3 v) { return glm::vec3(v.x, 0, v.z); }

// Aims at the target's spot at the guard's own height, so he turns without tilting. A target
// straight above or below gives no direction, and the turn is skipped.
void Face(Transform& t, const glm::vec3& target) {
    const glm::vec3 at(target.x, t.position().y, target.z);
    if (glm::length(Flat(at - t.position())) > 1e-4f) t.LookAt(at);
}
}  // namespace

void ThiefPolice::Start() {
    pathID = 0;
    FindNewPoint();
    if (GameObject* point = currentPoint.get()) Face(transform(), point->transform().position());
}

GameObject* ThiefPolice::Player() const {
    if (GameObject* go = player.get()) return go;
    return EventManager::PlayerEvents.Player.get();
}

void ThiefPolice::FindNewPoint() {
    GameObject* round = path.get();
    if (!round || round->transform().childCount() == 0) {
        currentPoint = nullptr;
        return;
    }
    const int count = round->transform().childCount();
    // With 4 points, pathID 4 wraps to 0 and the round starts over.
    if (pathID >= count || pathID < 0) pathID = 0;
    currentPoint = round->transform().GetChild(pathID)->gameObject();
}

void ThiefPolice::Update() {
    GameObject* target = Player();
    if (target && target->activeInHierarchy() && SeesPlayer(*target)) return;
    isSee = false;
    // Cleared so the next sighting can be reported. seeTime stays, so once it is past the limit a
    // new sighting reports at once.
    busted = false;
    Patrol();
}

bool ThiefPolice::SeesPlayer(GameObject& target) {
    Transform& self = transform();
    const glm::vec3 toPlayer = target.transform().position() - self.position();
    const glm::vec3 forward = self.forward();
    const float lengths = glm::length(toPlayer) * glm::length(forward);
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that.
    angle = lengths > 1e-6f ? glm::degrees(std::acos(glm::clamp(glm::dot(toPlayer, forward) / lengths, -1.0f, 1.0f)))
                            : 0;
    dis = glm::length(toPlayer);
    if (angle > seeAngleRatio) {
        inRange = false;
        return false;
    }
    inRange = dis <= seeDistance;
    if (!inRange) return false;

    const glm::vec3 eye = self.position() + glm::vec3(0, 1, 0) + forward;
    const glm::vec3 aim = target.transform().position() + glm::vec3(0, 0.5f, 0) - eye;
    if (glm::length(aim) < 1e-4f) return false;
    RaycastHit hit;
    if (!Physics::Raycast(eye, glm::normalize(aim), hit, seeDistance)) return false;
    rayPoint = hit.point;
    // What the ray strikes must belong to an object with the player's movement component; a wall
    // in between is struck first and ends the sighting.
    if (!hit.gameObject || !hit.gameObject->GetComponentInParent<FirstPersonMovement>()) return false;

    isSee = true;
    Face(self, target.transform().position());
    // With frames of 0.5 s and a limit of 1.5, seeTime runs 0.5, 1.0, 1.5, 2.0, and the fifth
    // frame reports.
    if (seeTime <= seeMaxTime) {
        seeTime += Time::deltaTime();
    } else if (!busted) {
        busted = true;
        Log::Info("BUSTED!");
        if (onBusted) onBusted();
    }
    return true;
}

void ThiefPolice::Patrol() {
    GameObject* point = currentPoint.get();
    if (!point) return;
    Transform& self = transform();
    const glm::vec3 goal(point->transform().position().x, self.position().y, point->transform().position().z);
    const glm::vec3 gap = goal - self.position();
    const float left = glm::length(gap);
    const float step = speed * Time::deltaTime();
    // The last step lands exactly on the goal instead of passing it, which also avoids dividing by
    // a gap of zero.
    self.setPosition(left <= step ? goal : self.position() + gap / left * step);
    Face(self, goal);
    if (glm::length(goal - self.position()) < kArrive) {
        pathID += 1;
        FindNewPoint();
    }
}
