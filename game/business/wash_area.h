#pragma once
// The automatic car wash: the player parks a dirty owned car, talks to the attendant and pays in
// the wash panel; brushes and foam run for the wash's length, then the car is clean. Price and
// length come in skill pairs (the worse one while the skill is locked).
//
// The money is taken only when the wash starts; should the car vanish before it is done, the
// price is paid back and the bay is free again.

#include "game/business/car_area_base.h"

class Animator;
class AudioSource;
class Skill;

class WashArea : public CarAreaBase {
public:
    static constexpr const char* kWorkFlag = "Work";

    bool isWash = false;
    float washTime = 0;
    float washMaxTime = 120;
    float washLowTime = 80, washHighTime = 120;
    float washPrice = 100;
    float washHighPrice = 100, washLowPrice = 65;
    float washRatio = 0;
    Ref<AudioSource> workSound;
    Ref<Animator> rotateObject1, rotateObject2;
    Ref<GameObject> foamParticle;
    Skill* speedSkill = nullptr;  // none counts as locked
    Skill* priceSkill = nullptr;

    WashArea() { areaID = AreaID::Wash; }

    float GetPrice();
    bool CheckCarForStartArea() override;
    void StartArea() override;
    void NewFakeCar(GameObject* placeholder, float seconds) override;
    void DestoryFakeCar() override;
    bool PaidJobRunning() const override { return isWash; }

    // The panel's pay button: false (nothing paid) when no wash can start.
    bool PayAndStartWash();
    void StartWash();
    void DoneWash();
    float paidPrice() const { return paidPrice_; }

protected:
    void AreaStep() override;
    void OnDisable() override;

private:
    void Machines(bool on);
    void AbandonJob();
    float paidPrice_ = 0;
};
