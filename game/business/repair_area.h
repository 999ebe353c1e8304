#pragma once
// A repair bay: the player parks a damaged car, talks to the master and pays in the repair panel;
// the car goes up on the lift, is repaired part by part and comes down again, whole.
//
// Prices and speed come in skill pairs (the worse one while the skill is locked). The money is
// taken only once the repair is sure to start; should the car vanish before it is done (sold
// from the lift, destroyed), the price is paid back and the bay is free again.

#include "game/business/car_area_base.h"
#include "platform/core/routine.h"

class AudioSource;
class Skill;

class RepairArea : public CarAreaBase {
public:
    static constexpr float kLiftHeight = 3;
    static constexpr float kLiftSeconds = 5;

    bool isRepair = false;
    Ref<GameObject> liftParent;
    Ref<GameObject> workPos, idlePos;
    bool animWork = false;  // the mechanic's "Work" animation flag
    float priceByOneDamage = 20;
    float priceLowByOneDamage = 15;
    float priceHighByOneDamage = 20;
    float repairSpeed = 0.1f;
    float repairLowSpeed = 0.1f;
    float repairHighSpeed = 0.4f;
    Skill* speedSkill = nullptr;
    Skill* priceSkill = nullptr;
    float startDamage = 0;
    float repairRatio = 0;
    float currentPartRatio = 0;
    int currentPartID = 0;
    Ref<AudioSource> startSound, workSound;
    Ref<GameObject> sparkEffect;
    float onePartRatio = 0;

    RepairArea() { areaID = AreaID::Repair; }

    // The price of the served car's damage now.
    float GetPrice();
    bool CheckCarForStartArea() override;
    void StartArea() override;
    void NewFakeCar(GameObject* placeholder, float seconds) override;
    void DestoryFakeCar() override;
    bool PaidJobRunning() const override { return isRepair || liftBusy_; }

    // The panel's repair button: pays the whole price and starts. False (nothing paid) when the
    // repair cannot start: no car, nothing to repair, one under way, or too little money.
    bool PayAndStartRepair();
    void StartRepair();
    void DoneRepair();
    // What the player paid for the repair under way (0 when none).
    float paidPrice() const { return paidPrice_; }

protected:
    void AreaStep() override;
    void OnDisable() override;

private:
    Routine LiftStart();
    Routine LiftEnd();
    void PlaceMechanic(const Ref<GameObject>& point, float seconds);
    void SetWorkLook(bool working);
    void MoveLift(float height, float seconds);
    // The car went while the job ran: pay back an unfinished repair, put the bay back to rest.
    void AbandonJob();

    bool liftBusy_ = false;  // from payment until the car is set down again
    float paidPrice_ = 0;
};
