#include "game/trading/customer.h"

#include <cmath>
#include <set>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/trading/customer_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace {
constexpr float kTurnSeconds = 0.5f;
constexpr float kCarRadius = 3.0f;
}  // namespace

void CustomerSeams::Missing(const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(what).second) Log::Warning("Customer: no " + what + " yet; " + "the customer is placed at once");
}

void CustomerSeams::Reset() {
    walk = nullptr;
    stopWalk = nullptr;
    randomNavmeshLocation = nullptr;
}

void Customer::Awake() {
    // The sellable state sends its waiting customers home through this when its car leaves sale.
    CarSeams::freeCustomer = [](Customer* customer) {
        if (customer) customer->OnFree();
    };
}

void Customer::OnDestroy() { LeaveLists(); }

void Customer::Init(CustomerManager* manager, const CustomerData& visit) {
    customerManager = manager;
    data = visit;
    car_ = visit.car;
    isInteractable = false;
    if (Car* c = car(); c && c->carSellableState) c->carSellableState->AddCustomer(this);
    mainState = MainState::GoCar;
    const glm::vec3 target = RandomNavmeshLocation(car() ? car()->transform().position() : glm::vec3(0.0f), kCarRadius);
    GoPoint(target);
    // Drawn after the walk starts, as the visit is set up; arrival at once (no navigation) reads it
    // only when the player talks.
    const bool tolerant = angrySkill && !angrySkill->isLock;
    bargainMaxCount = tolerant ? Random::Range(3, 5) : Random::Range(2, 4);
}

glm::vec3 Customer::RandomNavmeshLocation(const glm::vec3& point, float radius) const {
    if (CustomerSeams::randomNavmeshLocation) return CustomerSeams::randomNavmeshLocation(point, radius);
    CustomerSeams::Missing("navigation mesh");
    return point;
}

void Customer::GoPoint(const glm::vec3& point) {
    isInteractable = false;
    goingPoint = point;
    state = State::Move;
    if (CustomerSeams::walk) {
        CustomerSeams::walk(this, point);
        return;
    }
    CustomerSeams::Missing("walking");
    transform().setPosition(point);
    OnPoint();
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
    if (CustomerSeams::stopWalk) CustomerSeams::stopWalk(this);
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
