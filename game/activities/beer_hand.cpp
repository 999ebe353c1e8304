/*
 * Turns a held control into a running sip: the Fire callback only sets beerActive, and Update
 * compares it with leftMouseTrigger to start or stop the drink. Lift sets isDrinking after its
 * delay, and while that is set Update moves beer from beerValue to drinkingValue. StopDrink,
 * EmptyGlass, PassOut and OnDisable finish a running sip through EndSip, which reports the amount.
 * After EmptyGlass, setup holds Update still until OnEnable clears it.
 */
#include "game/activities/beer_hand.h"

#include <algorithm>

#include "game/frame/event_manager.h"
#include "game/player/input_reader.h"
#include "game/player/player_inventory.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/widgets/image.h"

namespace {
void Anim(const Ref<Animator>& a, const char* name, bool v) {
    if (Animator* animator = a.get()) animator->SetBool(name, v);
}
void PlayAtRandomPitch(const Ref<AudioSource>& s) {
    if (AudioSource* source = s.get()) {
        source->pitch = Random::Ambient().Range(0.8f, 1.2f);
        source->Play();
    }
}
}  // namespace

// faintingCurrentValue is not reset here, so it carries over from glass to glass. By default a
// glass of 10 lasts 2 s at 5 a second, while passing out takes 6 s.
void BeerHand::OnEnable() {
    isDrinking = false;
    setup = false;
    leftMouseTrigger = false;
    drinkingValue = 0;
    beerActive = false;
    passingOut_ = false;
    if (GameObject* panel = beerPanel.get()) panel->SetActive(true);
    InputReader::Shared().Fire.Add(this, [this](const InputReader::Context& c) {
        if (c.performed() || c.canceled()) ButtonValue(c.performed());
    });
}

void BeerHand::OnDisable() {
    InputReader::Shared().Fire.Remove(this);
    if (GameObject* panel = beerPanel.get()) panel->SetActive(false);
    // Put away in the middle of a sip: what was drunk still counts.
    if (isDrinking) EndSip();
    leftMouseTrigger = false;
    beerActive = false;
}

void BeerHand::Update() {
    if (setup) return;
    if (Image* fill = beerValueFill.get()) fill->fillAmount = std::clamp(beerValue / beerMaxValue, 0.0f, 1.0f);
    if (beerActive && !passingOut_) {
        if (!leftMouseTrigger) StartDrink();
    } else if (leftMouseTrigger) {
        StopDrink();
    }
    const float dt = Time::deltaTime();
    if (isDrinking) {
        beerValue -= kDrinkRate * dt;
        drinkingValue += kDrinkRate * dt;
        faintingCurrentValue += dt;
        // passingOut_ keeps the routine from being started twice.
        if (faintingCurrentValue >= faintingValue && !passingOut_) {
            StartCoroutine(PassOut());
            return;
        }
        if (beerValue < 0) EmptyGlass();
    } else {
        faintingCurrentValue = std::max(0.0f, faintingCurrentValue - dt);
    }
}

void BeerHand::StartDrink() {
    leftMouseTrigger = true;
    StopCoroutine(lift_);
    lift_ = StartCoroutine(Lift());
}

Routine BeerHand::Lift() {
    Anim(anim, "Drink", true);
    co_await WaitForSeconds{kLiftSeconds};
    // The control may have been let go during the lift; then no sip begins.
    if (!leftMouseTrigger) co_return;
    isDrinking = true;
    PlayAtRandomPitch(drinking);
}

void BeerHand::StopDrink() {
    leftMouseTrigger = false;
    StopCoroutine(lift_);
    lift_ = 0;
    Anim(anim, "Drink", false);
    if (!isDrinking) return;
    EndSip();
    // Values 0 to 30 burp, 31 out of 100, and only after a real sip, not a lift that was cut
    // short.
    if (Random::Ambient().Range(0, 100) <= 30) PlayAtRandomPitch(burp);
}

// The sip's amount goes to the drunk level once, and the sip is over.
void BeerHand::EndSip() {
    // Copied before the reset, so that the event comes last and a second call has nothing left to
    // add.
    const float sip = drinkingValue;
    isDrinking = false;
    drinkingValue = 0;
    if (AudioSource* s = drinking.get()) s->Stop();
    if (sip > 0) EventManager::PlayerEvents.AddDrunk.Invoke(sip);
}

void BeerHand::EmptyGlass() {
    setup = true;
    leftMouseTrigger = false;
    StopCoroutine(lift_);
    Anim(anim, "Drink", false);
    EndSip();
    // Refilled before the inventory is told, so the hand is ready for the next beer. EndSip has
    // already cleared isDrinking, so an OnDisable set off by AddBeer does not count the sip again.
    beerValue = beerMaxValue;
    PlayerInventory* inv = inventory ? inventory : EventManager::PlayerEvents.Inventory.Invoke();
    // Last: the inventory may put this hand away and take the next beer out.
    if (inv) inv->AddBeer(-1);
}

Routine BeerHand::PassOut() {
    passingOut_ = true;
    leftMouseTrigger = false;
    Anim(anim, "Out", true);
    StopDrink();
    faintingCurrentValue = 0;
    co_await WaitForSeconds{kOutSeconds};
    Anim(anim, "Out", false);
    passingOut_ = false;
    EventManager::PlayerEvents.FaintPlayer.Invoke();
}
