#pragma once
// The employee's states: what work of the day he is on. They only mark the work; the employee
// runs it (employee_work.cpp).

#include <string>

#include "game/frame/base_state_machine.h"
#include "platform/core/ref.h"

class Car;
class Employee;

enum class EmployeeStateBase_ID : int { None = 0, Idle = 1, CollectTrash = 2, WashCar = 3, SearchCar = 4 };
// What he is doing now; drives the animator.
enum class EmployeeStateBase_SubWorkID : int {
    None = 0,
    FindTrash = 1,
    MoveTrash = 2,
    MoveTrashBox = 3,
    MoveCar = 4,
    WashCar = 5,
    MoveIdle = 6,
    Idle = 7,
};

class EmployeeStateBase : public BaseState {
public:
    using ID = EmployeeStateBase_ID;
    using SubWorkID = EmployeeStateBase_SubWorkID;

    EmployeeStateBase(std::string name, Employee* owner) : BaseState(std::move(name)), employee(owner) {}
    Employee* employee;
};

class EmployeeIdleState : public EmployeeStateBase {
public:
    explicit EmployeeIdleState(Employee* owner) : EmployeeStateBase("EmployeeIdleState", owner) {}
};

class EmployeeCollectTrashState : public EmployeeStateBase {
public:
    explicit EmployeeCollectTrashState(Employee* owner) : EmployeeStateBase("EmployeeCollectTrashState", owner) {}
};

class EmployeeWashCarState : public EmployeeStateBase {
public:
    explicit EmployeeWashCarState(Employee* owner) : EmployeeStateBase("EmployeeWashCarState", owner) {}
    // The car being washed: a handle, so a car sold or scrapped meanwhile reads as gone.
    Ref<Car> washingCar;
};

// Not a state of the table: the walking routines live on the employee.
class EmployeeWalkSubState : public EmployeeStateBase {
public:
    explicit EmployeeWalkSubState(Employee* owner) : EmployeeStateBase("EmployeeWalkSubState", owner) {}
};
