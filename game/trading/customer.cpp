#include "game/trading/customer.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/trading/customer_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/tween/tween.h"

namespace {
constexpr float kTurnSeconds = 0.5f;
constexpr float kCarRadius = 3.0f;
constexpr float kArriveDistance = 1.0f;  // closer than this counts as there
constexpr float kSettleSeconds = 0.3f;   // the last step onto the point
constexpr float kStuckInterval = 1.0f;   // seconds between stuck tests
constexpr float kStuckDistance = 0.5f;   // less than this moved in an interval is stuck
constexpr int kWalkableMask = 1;

glm::vec3 InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

std::string Where(const glm::vec3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// Walking needs a mesh and an agent; without them (a bare scene) the customer is placed.
bool CanWalk(const NavMeshAgent* agent) {
    if (agent && NavMesh::Current()) return true;
    static bool told = false;
    if (!told) Log::Warning("Customer: no navigation mesh or agent; customers are placed at their targets");
    told = true;
    return false;
}
}  // namespace

void Customer::LinkToCars() {
    // The sellable state sends its waiting customers home through this when its car leaves sale.
    CarSeams::freeCustomer = [](Customer* customer) {
        if (customer) customer->OnFree();
    };
}

void Customer::Awake() {
    LinkToCars();
    if (!nav) nav = GetComponent<NavMeshAgent>();
    if (!anim) anim = GetComponent<Animator>();
}

void Customer::OnDestroy() { LeaveLists(); }

void Customer::Init(CustomerManager* manager, const CustomerData& visit) {
    customerManager = manager;
    data = visit;
    car_ = visit.car;
    isInteractable = false;
    if (Car* c = car(); c && c->carSellableState) c->carSellableState->AddCustomer(this);
    mainState = MainState::GoCar;
    // A visit whose car is already gone walks nowhere and leaves on arrival.
    const glm::vec3 target =
        car() ? RandomNavmeshLocation(car()->transform().position(), kCarRadius) : transform().position();
    GoPoint(target);
    // Drawn after the walk starts, as the visit is set up; a customer placed at once (no mesh)
    // reads it only when the player talks.
    const bool tolerant = angrySkill && !angrySkill->isLock;
    bargainMaxCount = tolerant ? Random::Range(3, 5) : Random::Range(2, 4);
}

glm::vec3 Customer::RandomNavmeshLocation(const glm::vec3& point, float radius) const {
    if (!NavMesh::Current()) return point;
    NavMeshHit hit;
    if (NavMesh::SamplePosition(point + radius * InsideUnitSphere(), hit, radius, kWalkableMask)) return hit.position;
    // Never the world origin: a customer sent there would cross the town for nothing.
    Log::Warning("Customer: no walkable point within " + std::to_string(radius) + " of " + Where(point) +
                 "; walking to the point itself");
    return point;
}

void Customer::GoPoint(const glm::vec3& point) {
    isInteractable = false;
    StopAllCoroutines();
    goingPoint = point;
    state = State::Move;
    checkTime = Time::time() + kStuckInterval;
    NavMeshAgent* agent = nav.get();
    if (!CanWalk(agent)) {
        lastPos = transform().position();
        transform().setPosition(point);
        OnPoint();
        return;
    }
    agent->setEnabled(true);
    // An unreachable point leaves the agent short of it or standing: the stuck test ends the walk.
    agent->SetDestination(point);
    // Each walk is judged from where it starts (on the mesh, where the agent has put the customer
    // standing beside a car that was cut out of it since), not from a test made before a wait.
    lastPos = transform().position();
    UpdateAnimator();
    StartCoroutine(GoingPoint(point));
}

Routine Customer::GoingPoint(glm::vec3 point) {
    while (glm::distance(transform().position(), point) > kArriveDistance) co_await NextFrame{};
    Arrive(point);
}

void Customer::Arrive(const glm::vec3& point) {
    StopAgent();
    Tweens::Move(transform(), point, kSettleSeconds);
    OnPoint();
}

void Customer::StopAgent() {
    if (NavMeshAgent* agent = nav.get()) agent->setEnabled(false);
}

void Customer::UpdateAnimator() {
    if (Animator* a = anim.get()) a->SetBool("Move", state == State::Move);
}

void Customer::Update() {
    if (gameObject()->isDestroying()) return;
    if (mainState == MainState::OnCar) {
        // Patience runs on through a talk; the panel warns at half of it.
        currentAngryTime += Time::deltaTime();
        if (currentAngryTime > angryTime) {
            if (IsInteracting) EventManager::UIEvents.ToGame.Invoke();
            OnFree();
        }
        return;
    }
    if (mainState == MainState::GoCar || mainState == MainState::GoExit) CheckStuck();
}

void Customer::CheckStuck() {
    if (Time::time() <= checkTime) return;
    const glm::vec3 here = transform().position();
    if (glm::distance(here, lastPos) >= kStuckDistance) {
        lastPos = here;
        checkTime = Time::time() + kStuckInterval;
        return;
    }
    if (mainState == MainState::GoCar) {
        Log::Info("takildi!");
        StopAllCoroutines();
        Arrive(goingPoint);  // counts as arrived
        return;
    }
    Log::Info("takildi! go exit");
    LeaveLists();
    Destroy(gameObject());
}

void Customer::OnPoint() {
    state = State::Idle;
    if (mainState == MainState::GoCar) OnCar();
    if (mainState == MainState::GoExit) {
        LeaveLists();
        Destroy(gameObject());
    }
}

void Customer::OnCar() {
    Car* c = car();
    if (!c) {
        OnFree();
        return;
    }
    UpdateAnimator();
    isInteractable = true;
    mainState = MainState::OnCar;
    FacePoint(c->transform().position());
}

void Customer::FacePoint(const glm::vec3& target) {
    // About the vertical axis only: the look target is half-way there, at our own height.
    const glm::vec3 from = transform().position();
    glm::vec3 to = from + (target - from) * 0.5f;
    to.y = from.y;
    const glm::vec3 forward = to - from;
    if (glm::length(forward) < 1e-4f) return;
    const float yaw = std::atan2(forward.x, forward.z);
    Tweens::Rotate(transform(), glm::angleAxis(yaw, glm::vec3(0, 1, 0)), kTurnSeconds);
}

void Customer::ShowCam(bool show) {
    if (GameObject* c = cam.get()) c->SetActive(show);
}

void Customer::OnInteract() {
    IsInteracting = true;
    if (GameObject* player = EventManager::PlayerEvents.Player.get()) FacePoint(player->transform().position());
    halfAngryTime = false;
    EventManager::UIEvents.OpenCarSellPanel.Invoke(this);
    ShowCam(true);
}

void Customer::ExitTalking() {
    ShowCam(false);
    IsInteracting = false;
}

void Customer::OnFree() {
    ShowCam(false);
    IsInteracting = false;
    isInteractable = false;
    if (CustomerManager* manager = customerManager.get()) manager->RemoveCustomer(this);
    StopAllCoroutines();
    StopAgent();
    mainState = MainState::GoExit;
    const CustomerManager* manager = customerManager.get();
    const GameObject* exit = manager ? manager->exitPoint.get() : nullptr;
    GoPoint(exit ? exit->transform().position() : transform().position());
}

void Customer::OnBuy() {
    ShowCam(false);
    IsInteracting = false;
    isInteractable = false;
    // Out of every list first: the sale that follows frees the car's other customers and must
    // not send this one walking while its object goes.
    StopAllCoroutines();
    StopAgent();
    LeaveLists();
    Destroy(gameObject());
}

void Customer::OnNight() {
    if (IsInteracting) EventManager::UIEvents.ToGame.Invoke();
    OnFree();
}

void Customer::LeaveLists() {
    if (CustomerManager* manager = customerManager.get()) manager->RemoveCustomer(this);
    if (Car* c = car(); c && c->carSellableState) c->carSellableState->RemoveCustomer(this);
}
