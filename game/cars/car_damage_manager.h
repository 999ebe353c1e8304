#pragma once
// Turns hits while the player drives into damage points and damaged body parts: where the hit
// lands on the car picks the part, its strength the amount (less once the damage skill is
// learnt). At kBreakdownDamage points the car breaks down; the repair area clears it all.

#include <glm/glm.hpp>

#include "game/cars/car_enums.h"
#include "platform/core/component.h"

class Car;
class Skill;
struct Collision;

class CarDamageManager : public Component {
public:
    static constexpr float kMaxDamage = 100;
    static constexpr float kImpulseScale = 10000;  // impulse to strength
    static constexpr float kMaxStrength = 10;
    static constexpr float kHighStrength = 2.5f;   // above it a hit is High
    static constexpr float kSideBand = 0.3f;       // metres from the car's centre lines
    static constexpr float kNoticeSeconds = 1.5f;

    bool isInit = false;
    Car* car = nullptr;
    Skill* lowDamageSkill = nullptr;

    void Init(Car* owner);
    void Load();
    void UpdateParts();
    void ClearAllDamagedParts();
    // The damage step of the vehicle controller for one reported hit.
    void OnCollision(const Collision& hit, float minimumImpulse);
    void AddDamagePoint(const glm::vec3& worldPoint, Car_DamageType type);
    // The body part a hit at that point of the car's frame lands on (centre rows toss a coin).
    static Car_CarPartID PartAt(const glm::vec3& localPoint);
    void AddDamage(Car_CarPartID part, Car_DamageType type);
    bool Repairable() const;
    bool Repair(float v);
    void OnRepair();
};
