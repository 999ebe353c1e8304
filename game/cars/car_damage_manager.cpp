/*
 * Converts collision impulses into damage points on the car's data and shows the data's part lists
 * on the body parts in the scene. A hit goes from OnCollision to AddDamagePoint, which moves it
 * into the car's frame and asks PartAt for the part, and on to AddDamage, which adds the points
 * and sometimes a damaged part. CarData is the source: UpdateParts resets the body parts and
 * rebuilds their states from its lists. Init has to supply the car first; until then the methods
 * that need it do nothing or answer false.
 */
#include "game/cars/car_damage_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/cars/car_creator.h"
#include "game/cars/car_manager.h"
#include "game/cars/car_paint_manager.h"
#include "game/cars/car_part_obj.h"
#include "game/cars/car_parts.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "game/frame/tq_helper.h"
#include "platform/core/random.h"
#include "platform/physics/physics_types.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarDamageManager::Init(Car* owner) {
    // Only the first owner counts; a later Init with another car is ignored.
    if (isInit) return;
    isInit = true;
    car = owner;
}

void CarDamageManager::Load() {
    if (!car) return;
    if (car->carData.carCreator && !car->carData.carCreator->damageCarSkill.empty())
        lowDamageSkill = SkillData::Shipped().GetSkill(car->carData.carCreator->damageCarSkill);
    UpdateParts();
}

// Resets the scene parts only. The lists and points in CarData stay, so the next UpdateParts
// brings the marks back.
void CarDamageManager::ClearAllDamagedParts() {
    if (!car || !car->parts) return;
    for (CarPartObj* p : car->parts->parts) {
        p->state = Car_CarPartState::Original;
        p->Damage(false);
    }
}

void CarDamageManager::UpdateParts() {
    if (!car || !car->parts) return;
    // The lists name only marked parts, so without this reset a part that has left them would keep
    // its old look.
    ClearAllDamagedParts();
    // Repainted parts keep their mark; a damaged part shows its damage instead.
    for (const auto& entry : car->carData.paintedParts)
        if (entry)
            if (CarPartObj* p = car->parts->Find(entry->id)) p->state = Car_CarPartState::Painted;
    for (const auto& entry : car->carData.damagedParts)
        if (entry)
            if (CarPartObj* p = car->parts->Find(entry->id)) p->state = entry->state;
    for (CarPartObj* p : car->parts->parts)
        if (p->state == Car_CarPartState::Changed) p->Damage(true);
    if (car->carPaint) car->carPaint->UpdateColor(true);
}

void CarDamageManager::OnCollision(const Collision& hit, float minimumImpulse) {
    if (hit.contacts.empty()) return;
    float strength = glm::length(hit.impulse) / kImpulseScale;
    // The threshold is compared with the raw impulse, not the scaled strength. An impulse of 30000
    // that passes it has strength 3 and counts as High; 20000 has strength 2 and counts as Low.
    if (glm::length(hit.impulse) < minimumImpulse) strength = 0;
    strength = std::min(strength, kMaxStrength);
    if (strength > 0)
        AddDamagePoint(hit.contacts.front().point, strength > kHighStrength ? Car_DamageType::High : Car_DamageType::Low);
}

Car_CarPartID CarDamageManager::PartAt(const glm::vec3& p) {
    using P = Car_CarPartID;
    // A hit at x 0.5, z 0.1 is right and middle, so FrontRightDoor; at x 0, z 1 it is the front
    // bumper or the hood.
    const int along = p.z > kSideBand ? 0 : (p.z < -kSideBand ? 2 : 1);   // front, middle, back
    const int across = p.x > kSideBand ? 0 : (p.x < -kSideBand ? 1 : 2);  // right, left, centre
    static constexpr P table[3][3] = {
        {P::FrontRightFender, P::FrontRightDoor, P::BackRightFender},
        {P::FrontLeftFender, P::FrontLeftDoor, P::BackLeftFender},
        {P::FrontBumper, P::Roof, P::BackBumper},
    };
    const bool coin = Random::value() < 0.5f;
    if (across == 2 && along == 0) return coin ? P::FrontBumper : P::Hood;
    if (across == 2 && along == 2) return coin ? P::BackBumper : P::Trunk;
    return table[across][along];
}

void CarDamageManager::AddDamagePoint(const glm::vec3& worldPoint, Car_DamageType type) {
    if (!car) return;
    AddDamage(PartAt(car->transform().InverseTransformPoint(worldPoint)), type);
}

void CarDamageManager::AddDamage(Car_CarPartID part, Car_DamageType type) {
    if (!car) return;
    // A car whose skill was not found takes full damage, as if the skill were still locked.
    const bool locked = !lowDamageSkill || lowDamageSkill->isLock;
    float amount = 0;
    if (type == Car_DamageType::High) amount = locked ? Random::Range(6.0f, 8.0f) : Random::Range(4.0f, 6.0f);
    if (type == Car_DamageType::Low) amount = locked ? Random::Range(2.0f, 4.0f) : Random::Range(0.5f, 2.0f);
    if (CarManager::Instance) CarManager::Instance->DamageCar();
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.1f", amount);
    EventManager::NewNotification.Invoke(TQHelper::GetLocalize("car_wasDamaged") + " +" + shown, kNoticeSeconds);

    CarData& data = car->carData;
    data.damageValue += amount;
    data.totalDamageValue = data.damageValue + data.paintValue;
    // Comes before the cap's early return, so a hit that runs past the cap can still stop the car.
    if (data.damageValue >= Car::kBreakdownDamage && car->dvkController) car->dvkController->SetCarNotUsable(true);
    if (data.damageValue > kMaxDamage) {
        data.damageValue = kMaxDamage;
        data.totalDamageValue = data.damageValue + data.paintValue;  // the total never runs past the cap either
        return;
    }
    // Allows about one damaged part for each ten points: with two parts listed, 20 points add
    // nothing and 20.5 adds a third. If the hit part is already listed the count stays behind, and
    // the next hit tries again.
    if (data.damageValue > 10.0f * static_cast<float>(data.damagedParts.size())) {
        data.AddDamagedPart(part);
        UpdateParts();
    }
}

bool CarDamageManager::Repairable() const { return car && CarRepairWork::Repairable(*car); }

bool CarDamageManager::Repair(float v) { return car && CarRepairWork::Repair(*car, v); }

void CarDamageManager::OnRepair() {
    if (car) CarRepairWork::OnRepair(*car);  // ends in UpdateParts through the service-area seam
}
