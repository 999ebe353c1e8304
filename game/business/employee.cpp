/*
 * Sets up the employee's states and his look, and moves him over the ground. MoveToPoint stores
 * the target and the path corners, Update then takes one WalkStep per frame while isWalk is set,
 * and Arrived measures what is left. Nothing here stops him on arrival: the caller checks Arrived
 * and calls StopWalk. His skills decide his speeds, his body and his washing animation, and are
 * read afresh at each use.
 */
#include "game/business/employee.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_path.h"
#include "platform/tween/tween.h"

namespace {
constexpr int kWalkableMask = 1;
constexpr float kSampleRadius = 3.0f;  // how far from a target (a car, the bin) its walkable edge may be
constexpr float kCornerReach = 0.1f;
}  // namespace

// The map holds plain pointers to states owned by the unique_ptr members. The walking sub-state is
// left out of it, so SetState cannot reach it by an ID.
void Employee::Awake() {
    idleState = std::make_unique<EmployeeIdleState>(this);
    collectTrashState = std::make_unique<EmployeeCollectTrashState>(this);
    washCarState = std::make_unique<EmployeeWashCarState>(this);
    walkSubState = std::make_unique<EmployeeWalkSubState>(this);
    states[ID::Idle] = idleState.get();
    states[ID::WashCar] = washCarState.get();
    states[ID::CollectTrash] = collectTrashState.get();
    if (!office) office = EventManager::OfficeEvents.Office.Invoke();
    SetupEmployeeView();
}

void Employee::Start() {
    // Skills load with the game after the town is built: the look follows once they are read.
    Tweens::DelayedCall(kStartDelay, [this] { SetupEmployeeView(); }).SetUpdate(true).SetTarget(this);
}

void Employee::OnEnable() {
    // Unlocking a skill changes his look at once. Each listener is added under this object, which
    // is the key OnDisable removes it by.
    if (washableSkill) washableSkill->openAction.Add(this, [this] { ShowLook(1); });
    if (speedWashSkill) speedWashSkill->openAction.Add(this, [this] { ShowLook(2); });
    auto& player = EventManager::PlayerEvents;
    player.EnterCar.Add(this, [this](Car* car) { OnPlayerEnterCar(car); });
    player.ExitCar.Add(this, [this](Car* car) { OnPlayerExitCar(car); });
}

void Employee::OnDisable() {
    if (washableSkill) washableSkill->openAction.Remove(this);
    if (speedWashSkill) speedWashSkill->openAction.Remove(this);
    auto& player = EventManager::PlayerEvents;
    player.EnterCar.Remove(this);
    player.ExitCar.Remove(this);
    if (AudioSource* sound = washSound.get()) sound->Stop();
}

// An ID missing from the map, such as ID::None, is logged and the current state stays.
void Employee::SetState(ID id) {
    auto it = states.find(id);
    if (it == states.end()) {
        Log::Warning("Employee: there is no state " + std::to_string(static_cast<int>(id)));
        return;
    }
    BaseStateMachine::SetState(it->second);
}

void Employee::SetupEmployeeView() {
    // With an employee the skill tree offers his washing.
    if (washableSkill) washableSkill->isOpenable = true;
    // The faster washing is tested first, because with both skills unlocked its look must win.
    if (speedWashSkill && !speedWashSkill->isLock)
        ShowLook(2);
    else if (washableSkill && !washableSkill->isLock)
        ShowLook(1);
    else
        ShowLook(0);
}

// Goes through all bodies so that the old one is hidden as the new one appears; an index outside
// the list hides them all.
void Employee::ShowLook(int index) {
    for (int i = 0; i < static_cast<int>(bodys.size()); ++i)
        if (GameObject* body = bodys[static_cast<size_t>(i)].get()) body->SetActive(i == index);
}

// A skill that is not set counts as locked, which gives the default speed.
float Employee::WalkSpeed() const {
    return walkSpeedSkill && !walkSpeedSkill->isLock ? employeeData.skillWalkSpeed : employeeData.defWalkSpeed;
}
float Employee::WashSpeed() const {
    return speedWashSkill && !speedWashSkill->isLock ? employeeData.washMachineSpeed : employeeData.spongeSpeed;
}
bool Employee::CanWash() const { return washableSkill && !washableSkill->isLock; }
Car* Employee::washingCar() const { return washCarState ? washCarState->washingCar.get() : nullptr; }

// Works from subWorkID alone, so the step must be set before MoveToPoint, which calls this, or the
// previous step's animation plays.
void Employee::UpdateAnimator() {
    Animator* a = anim.get();
    if (!a) return;
    const bool walking = subWorkID == SubWorkID::MoveTrash || subWorkID == SubWorkID::MoveTrashBox ||
                         subWorkID == SubWorkID::MoveCar || subWorkID == SubWorkID::MoveIdle;
    a->SetBool("Walk", walking);
    a->SetBool("Work", subWorkID == SubWorkID::WashCar);
    a->SetFloat("WorkID", speedWashSkill && !speedWashSkill->isLock ? 1.0f : 0.0f);
}

// --- walking ----------------------------------------------------------------------------------

void Employee::MoveToPoint(const glm::vec3& target) {
    const glm::vec3 here = transform().position();
    movingPos = {target.x, here.y, target.z};
    corners_.clear();
    if (NavMesh::Current()) {
        NavMeshHit start, end;
        NavMeshPath path;
        // If any of the three calls fails, the corners stay empty and WalkStep heads straight for
        // the target.
        if (NavMesh::SamplePosition(here, start, kSampleRadius, kWalkableMask) &&
            NavMesh::SamplePosition(target, end, kSampleRadius, kWalkableMask) &&
            NavMesh::CalculatePath(start.position, end.position, path, kWalkableMask)) {
            // Corners take his present height, so slopes in the mesh do not lift or lower him.
            for (const glm::vec3& c : path.corners) corners_.push_back({c.x, here.y, c.z});
        }
    }
    isWalk = true;
    UpdateAnimator();
}

void Employee::StopWalk() {
    isWalk = false;
    corners_.clear();
}

// Along the path's corners, then straight on to the target itself (the path may end at the
// walkable edge beside a car or the bin, and without a mesh there is no path at all).
void Employee::WalkStep(float dt) {
    Transform& t = transform();
    glm::vec3 here = t.position();
    // A loop, since several corners may lie within reach at once; distance is measured on the
    // ground plane.
    while (!corners_.empty() && glm::distance(glm::vec2(here.x, here.z), glm::vec2(corners_.front().x, corners_.front().z)) < kCornerReach)
        corners_.erase(corners_.begin());
    glm::vec3 goal = corners_.empty() ? movingPos : corners_.front();
    goal.y = here.y;
    const glm::vec3 to = goal - here;
    const float length = glm::length(to);
    // Also keeps the divisions by length below away from zero.
    if (length <= 1e-4f) return;
    // Capped at the remaining distance: at speed 2 and dt 0.1 the step would be 0.2, but with 0.15
    // left he moves 0.15 and lands on the goal.
    const float step = std::min(length, WalkSpeed() * dt);
    t.setPosition(here + to / length * step);
    const glm::quat facing = Transform::LookRotation(to / length, glm::vec3(0, 1, 0));
    // Turns by a share of the remaining angle: at dt 0.02 that is 0.1 of it, and from dt 0.2
    // upwards he faces the goal at once.
    t.setRotation(glm::slerp(t.rotation(), facing, std::clamp(dt * kTurnRate, 0.0f, 1.0f)));
}

bool Employee::Arrived(float reach) {
    const glm::vec3 here = transform().position();
    dis = glm::distance(glm::vec2(here.x, here.z), glm::vec2(movingPos.x, movingPos.z));
    return dis <= reach;
}

void Employee::Update() {
    // The state runs first, so a walk it starts or stops takes effect in the same frame.
    BaseStateMachine::Update();
    if (isWalk) WalkStep(Time::deltaTime());
}
