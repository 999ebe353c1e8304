#pragma once
// The dealership's one hired employee. Each day he carries every piece of trash on the grounds to
// the bin, one at a time; then, once the player has unlocked his washing skill, washes the dirty
// owned cars parked on the grounds; then waits at his idle point. He walks the town's navigation
// mesh (straight on where it has no way, and in a scene without a mesh).
//
// Every walking routine ends by itself once he has moved on to another step or another routine
// has started, so a new day, a car taken away or a piece picked up by the player never leaves
// two routines walking him.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "game/business/employee_controller.h"
#include "game/business/employee_states.h"
#include "game/frame/base_state_machine.h"
#include "game/frame/data_container.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Animator;
class AudioSource;
class Car;
class GameObject;
class Office;
class Skill;
class TrashBox;
class TrashObj;
class Transform;

class Employee : public BaseStateMachine {
public:
    using ID = EmployeeStateBase_ID;
    using SubWorkID = EmployeeStateBase_SubWorkID;

    static constexpr float kStartDelay = 3.0f;  // real seconds after the day starts
    static constexpr float kTrashReach = 1.0f, kTrashBoxReach = 1.0f, kCarReach = 2.5f, kIdleReach = 1.0f;
    static constexpr float kTurnRate = 5.0f;
    static constexpr float kSettleSeconds = 1.0f;

    Ref<Office> office;  // else the hub's, at set-up
    DataContainer::EmployeeConfig employeeData = DataContainer::Shipped().employeeConfig;
    ID workID = ID::None;
    SubWorkID subWorkID = SubWorkID::None;
    Skill* washableSkill = nullptr;   // may wash cars
    Skill* speedWashSkill = nullptr;  // the machine instead of the sponge
    Skill* walkSpeedSkill = nullptr;  // walks faster
    float dis = 0;
    Ref<GameObject> handPos;
    Ref<GameObject> spongeObj, washMachineObj;
    Ref<TrashBox> trashBox;
    Ref<GameObject> leftHand, rightHand;
    std::vector<Ref<Car>> cars;
    Ref<Car> movingCar;
    std::vector<Ref<TrashObj>> trashs;
    Ref<TrashObj> movingTrash, carryTrash;
    Ref<GameObject> idlePoint;
    std::array<Ref<GameObject>, 3> bodys;  // plain, with the washing skill, with the fast washing
    Ref<Animator> anim;
    glm::vec3 movingPos{0.0f};
    bool isWalk = false, useIK = false;
    Ref<AudioSource> washSound;

    EmployeeController employeeController;
    std::unique_ptr<EmployeeIdleState> idleState;
    std::unique_ptr<EmployeeCollectTrashState> collectTrashState;
    std::unique_ptr<EmployeeWashCarState> washCarState;
    std::unique_ptr<EmployeeWalkSubState> walkSubState;
    std::map<ID, EmployeeStateBase*> states;

    void SetState(ID id);
    // The office's daily step: three real seconds later the day's work starts.
    void StartDay();
    void ClearEmployeeDailyData();
    void StartCollectTrash();
    void CheckTrash();
    void EndTrashWork();
    void CheckCar();
    void EndWashWork() { GoIdle(); }
    void GoIdle();
    void SetupEmployeeView();
    void UpdateAnimator();
    void MoveToPoint(const glm::vec3& target);
    void StopWalk();

    float WalkSpeed() const;
    float WashSpeed() const;  // a share of a full wash per second
    bool CanWash() const;     // the washing skill is unlocked
    Car* washingCar() const;

    // The player gets into or out of a car (only heard once he may wash).
    void OnPlayerEnterCar(Car* car);
    void OnPlayerExitCar(Car* car);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine GoTrash(int run);
    Routine GoTrashBox(int run);
    Routine GoCarCoroutine(int run);
    Routine WashCarCoroutine(int run);
    Routine MoveIdle(int run);
    // A new walking routine: the older ones see their number is out of date and end.
    int NextRun() { return ++run_; }
    bool Current(int run, SubWorkID step) const { return run == run_ && subWorkID == step; }
    void StartWashCar();
    void EndWashCar();
    void OnIdle();
    void ShowTools(bool sponge, bool machine);
    void ClearHand();
    void ShowLook(int index);
    bool Arrived(float reach);
    void WalkStep(float dt);

    int run_ = 0;
    std::vector<glm::vec3> corners_;  // the rest of the path towards movingPos
};
