#pragma once
// A walk-in buyer for one car on sale. It walks to the car, waits there to be talked to (talking
// opens the sale negotiation), and leaves by the exit or, having bought the car, vanishes at once.
//
// It walks over the navigation mesh with its agent. In a scene without a mesh (or a customer
// without an agent) it is placed at its target at once, which the talk's own tests rely on.

#include <string>

#include <glm/vec3.hpp>

#include "game/cars/car_states/customer_data.h"
#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Car;
class Customer;
class CustomerManager;
class Animator;
class NavMeshAgent;
class Skill;

enum class Customer_MainState : int { None = 0, GoCar = 1, OnCar = 2, Speaking = 3, GoExit = 4, OnExit = 5 };
// Whether the legs move.
enum class Customer_State : int { None = 0, Idle = 1, Move = 2 };

class Customer : public Component, public IInteractable {
public:
    using MainState = Customer_MainState;
    using State = Customer_State;
    using CustomerData = CustomerManager_CustomerData;

    // Fills the sellable state's way of sending its waiting customers home (at start-up, and
    // again by every customer so that a bare scene has it too).
    static void LinkToCars();

    bool isInteractable = false;  // only while standing at the car
    InteractID interactID = InteractID::Talk;
    MainState mainState = MainState::None;
    State state = State::None;
    CustomerData data;
    Ref<CustomerManager> customerManager;
    Ref<NavMeshAgent> nav;  // found on the object when not given
    Ref<Animator> anim;     // has the bool "Move"
    float angryTime = 120;  // patience at the car, seconds
    float currentAngryTime = 0;
    Ref<GameObject> cam;  // the close-up of the talk
    int bargainCount = 0;
    int bargainMaxCount = 2;
    Skill* angrySkill = nullptr;  // makes customers more tolerant once unlocked
    bool halfAngryTime = false;   // the warning that the customer is about to leave was given
    bool IsInteracting = false;
    float checkTime = 0;  // engine time of the next stuck test
    glm::vec3 lastPos{0.0f};
    glm::vec3 goingPoint{0.0f};

    // The car of the visit, or null once it is gone.
    Car* car() const { return car_.get(); }

    // IInteractable
    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    // The talk: faces the player, clears the half-patience warning and opens the negotiation.
    void OnInteract() override;

    // A freshly spawned customer takes its visit and sets off to the car.
    void Init(CustomerManager* manager, const CustomerData& visit);
    void GoPoint(const glm::vec3& point);
    // Arrival at the walk's target.
    void OnPoint();
    // The visit ends: the customer walks to the exit and goes.
    void OnFree();
    // The customer bought the car: it leaves every list and its object goes at once.
    void OnBuy();
    // The player leaves the talk; the customer stays at the car with its counters.
    void ExitTalking();
    void ExitDontSell() { OnFree(); }
    void OnNight();
    void SetAngryTime(float seconds) { angryTime = seconds; }
    bool IsTradable() const { return bargainCount < bargainMaxCount; }
    bool IsAngry() const { return bargainCount >= bargainMaxCount - 1; }
    glm::vec3 RandomNavmeshLocation(const glm::vec3& point, float radius) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine GoingPoint(glm::vec3 point);
    void Arrive(const glm::vec3& point);
    void StopAgent();
    void UpdateAnimator();
    void CheckStuck();
    void OnCar();
    void FacePoint(const glm::vec3& target);
    void ShowCam(bool show);
    void LeaveLists();

    Ref<Car> car_;
};
