#pragma once
// The dirt of one car: a CarDirty on each body part, and the record's dirtyValue (0-100) as the
// mean of the parts. An owned car gathers dirt every day and is cleaned part by part (the sponge,
// the washer, an employee) or all at once at the wash. A car without body parts keeps the dirt
// its record holds: the mean of no parts is never taken.

#include <vector>

#include "platform/core/component.h"

class Car;
class CarData;
class CarDirty;

class CarDirtManager : public Component {
public:
    static constexpr float kDailyDirtMin = 0.1f, kDailyDirtMax = 0.4f;

    Car* car = nullptr;
    CarData* data = nullptr;
    bool isInit = false;
    std::vector<CarDirty*> dirties;  // one per body part

    void Init(Car* owner);
    // Every part takes the record's dirt.
    void Load();
    void SetDirty(float v);
    // A day's dirt on every part, drawn for each part.
    void AddDirty();
    // dirtyValue from the parts.
    void UpdateDirtyValue();
    // The parts can be cleaned (the car is owned).
    void AddCollider();
    bool Washable() const;
    // A part was wiped clean by the player: experience, and more when the car is clean.
    void ClearOneDirty();
    void EmployeeWash(float speed);
    void ClearOneDirtyEmployee();
    // The wash: every part clean.
    void CloseAllDirty();
};
