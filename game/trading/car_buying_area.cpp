/*
 * Makes up a seller for each car offered and decides which record the player sees. LinkToCars
 * hooks it to the cars: the setup hook calls Attach, which builds the parts once, then Init, which
 * resets the flags and lets RandomData draw the lie, the hint and the patience. The buy panel then
 * reads GetData and writes the flags back, so foundLie alone switches the shown record from the
 * claimed to the real one.
 */
#include "game/trading/car_buying_area.h"

#include "game/cars/car.h"
#include "game/cars/car_base_helper.h"
#include "game/cars/car_creator.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_states/car_buyable_state.h"
#include "game/frame/tq_helper.h"
#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "platform/physics/collider.h"
#include "platform/core/transform.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {
bool Locked(const Skill* skill) { return !skill || skill->isLock; }
}  // namespace

// The component is reused when the car is offered again, so whatever the last talk left must be
// reset here.
void CarBuyingArea::Init(Car* offered) {
    car = offered;
    foundLie = false;
    isSpecialIDBuy = false;
    isHaveExpertiseRaport = false;
    isTalking = false;
    destroyAfterTalking = false;
    bargainCount = 0;
    RandomData();
    gameObject()->SetActive(true);
    for (const Ref<GameObject>& body : peopleBodys)
        if (GameObject* b = body.get()) b->SetActive(false);
    // One body is picked after all are hidden, so two never show together.
    if (!peopleBodys.empty())
        if (GameObject* shown = TQHelper::GetRandomItemToList(peopleBodys).get()) shown->SetActive(true);
    gameObject()->layer = CarSettings::kInteractLayer;
}

void CarBuyingArea::RandomData() {
    const CarData* real = data();
    if (!real) {
        Log::Warning("CarBuyingArea: a seller without a car");
        return;
    }
    // Copied even for an honest seller, since the inspection report compares newData with the real
    // record.
    newData = CarData::CreateCopyData(*real);
    isLiar = Random::value() < lieRange;
    if (isLiar) {
        if (real->carCreator)
            real->carCreator->CreateLieData(*real, newData);
        else
            isLiar = false;  // nothing to lie with: an honest seller
    }
    if (Locked(showFeelingSkill)) {
        feelState.clear();
    } else {
        const bool wrong = Random::value() < showLieRange;
        // True when an honest seller is read rightly (false, false) or a liar wrongly (true,
        // true). With showLieRange at 0.2 one hint in five misleads.
        const bool looksHonest = isLiar == wrong;
        feelState = looksHonest ? kLooksHonest : kLooksLiar;
    }
    // An open angrySkill raises both bounds by one, and the limit in IsLikeBargain moves up with
    // them.
    bargainMaxCount = Locked(angrySkill) ? Random::Range(2, 4) : Random::Range(3, 5);
}

const CarData* CarBuyingArea::data() const {
    const Car* c = car.get();
    return c ? &c->carData : nullptr;
}

// The non-const overload hands out this same object, so a write through it may change the car's
// own record.
const CarData& CarBuyingArea::GetData() const {
    const CarData* real = data();
    if (real && (!isLiar || foundLie)) return *real;
    return newData;
}

bool CarBuyingArea::IsLikeBargain() const { return bargainMaxCount >= (Locked(angrySkill) ? 3 : 4); }

void CarBuyingArea::DestoryAfterTalking() { destroyAfterTalking = true; }

void CarBuyingArea::OnInteract() {
    Car* c = car.get();
    if (!c || !c->carBuyableState || c->CurrentStateID() != CarStateBase::ID::Buyable) return;
    c->carBuyableState->StartTalkSeller();
}

CarBuyingArea* CarBuyingArea::Of(Car* c) {
    if (!c || !c->carSettings) return nullptr;
    GameObject* seller = c->carSettings->carSeller.get();
    return seller ? seller->GetComponent<CarBuyingArea>() : nullptr;
}

// The car's seller object gets its talking part the first time the car is offered: the
// component, a collider the player's look finds, and the camera that faces the seller.
CarBuyingArea* CarBuyingArea::Attach(Car* c) {
    if (CarBuyingArea* seller = Of(c)) return seller;
    GameObject* go = c && c->carSettings ? c->carSettings->carSeller.get() : nullptr;
    if (!go) return nullptr;
    CarBuyingArea* seller = go->AddComponent<CarBuyingArea>();
    BoxCollider* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // Half the height of 1.8, so the box reaches from the seller's feet at 0 up to 1.8.
    box->center = glm::vec3(0, 0.9f, 0);
    box->size = glm::vec3(0.7f, 1.8f, 0.7f);
    if (Transform* first = go->transform().childCount() > 0 ? go->transform().GetChild(0) : nullptr)
        seller->peopleBodys.push_back(first->gameObject());
    GameObject* cam = GameObject::Create("SellerCam", &go->transform());
    cam->transform().setLocalPosition(glm::vec3(0, 1.6f, 2.2f));
    // Turned half round to look back at the seller from 2.2 in front.
    cam->transform().setLocalEulerAngles(glm::vec3(0, 180, 0));
    cam->SetActive(false);
    seller->cam = cam;
    seller->angrySkill = SkillData::Shipped().GetSkill("angry");
    seller->showFeelingSkill = SkillData::Shipped().GetSkill("showFeeling");
    return seller;
}

void CarBuyingArea::LinkToCars() {
    CarSeams::initSeller = [](Car* c) {
        if (CarBuyingArea* seller = Attach(c)) {
            seller->Init(c);
            c->carData.carSeller = seller;
        }
    };
    CarSeams::sellerTalking = [](Car* c, bool talking) {
        // Uses Of, not Attach: a talk hook must not create a seller.
        if (CarBuyingArea* seller = Of(c)) seller->isTalking = talking;
    };
    CarSeams::sellerDestroyAfterTalking = [](Car* c) {
        CarBuyingArea* seller = Of(c);
        return seller && seller->destroyAfterTalking;
    };
}
