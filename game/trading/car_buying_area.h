#pragma once
// The private seller standing beside a car offered for sale. It keeps the real record (the car's
// own) and the record it claims (a copy, doctored when it lies: hidden damage, rolled-back
// mileage or invented kits, and always a higher asking price), how many low offers it puts up
// with, whether the player bought the car's identification number or had it inspected, and an
// honesty hint for a player with the reading skill. Talking to it opens the buy panel.

#include <string>
#include <vector>

#include "game/cars/car_data.h"
#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class GameObject;
class Skill;

class CarBuyingArea : public Component, public IInteractable {
public:
    // The honesty hint's two texts. A wrong hint reads exactly like a right one, so the hint
    // cannot be checked by its wording.
    static constexpr const char* kLooksHonest = "Dürüst gözüküyor";
    static constexpr const char* kLooksLiar = "Yalancı gibi gözüküyor";

    bool isInteractable = true;
    InteractID interactID = InteractID::Talk;
    Ref<Car> car;
    CarData newData;  // the claimed record
    float lieRange = 0.55f;
    bool isLiar = false;
    bool foundLie = false;  // inspected: the real record is shown from now on
    float showLieRange = 0.2f;
    int bargainCount = 0;
    int bargainMaxCount = 0;
    Skill* angrySkill = nullptr;        // none counts as locked
    Skill* showFeelingSkill = nullptr;  // none counts as locked
    std::vector<Ref<GameObject>> peopleBodys;
    bool isSpecialIDBuy = false;
    bool isHaveExpertiseRaport = false;
    std::string feelState;  // empty while showFeelingSkill is locked
    Ref<GameObject> cam;    // faces the seller during the talk
    bool isTalking = false;
    bool destroyAfterTalking = false;

    // The car became buyable: a new seller for it (lie, counters and flags drawn afresh).
    void Init(Car* offered);
    void RandomData();
    // The real record (the car's own); null without a car.
    const CarData* data() const;
    // What the player is shown: the real record if the seller is honest or was found out.
    const CarData& GetData() const;
    CarData& GetData() { return const_cast<CarData&>(static_cast<const CarBuyingArea*>(this)->GetData()); }
    bool IsLikeBargain() const;
    bool IsTradable() const { return bargainCount < bargainMaxCount; }
    bool IsAngry() const { return bargainCount >= bargainMaxCount - 1; }
    void DestoryAfterTalking();

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

    // Fills the car's seams for its seller (set up, talking, leaving after the talk). Idempotent.
    static void LinkToCars();
    // The seller of the car, or null.
    static CarBuyingArea* Of(Car* c);
    // The seller of the car, given its parts the first time; null for a car without a seller object.
    static CarBuyingArea* Attach(Car* c);
};
