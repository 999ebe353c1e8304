/*
 * Takes a car to the inspection point and back, making each move while the screen is faded out.
 * SetExpertise records the panel, the car and its pose, then starts ToExpertise; GoBack starts
 * Back, which restores that pose and reports to the panel. The coroutines share these fields, so
 * one inspection runs at a time. busy_ stays true from a request until its last fade ends, and
 * `closing` blocks a second return until the next inspection has reached its dark phase.
 */
#include "game/trading/expertise_manager.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/trading/car_buy_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/widgets/widget.h"

namespace {
// A null car or one without a Rigidbody is passed over silently.
void SetKinematic(Car* car, bool on) {
    if (Rigidbody* rb = car ? car->GetComponent<Rigidbody>() : nullptr) rb->setIsKinematic(on);
}
}  // namespace

void ExpertiseManager::SetExpertise(CarBuyPanel* panel, Car* car) {
    if (!car) {
        Log::Warning("ExpertiseManager: no car to inspect");
        return;
    }
    buyPanel = panel;
    tempCar = car;
    // Kinematic until Back has put the car in place again, so gravity and collisions don't shift
    // it during the inspection.
    SetKinematic(car, true);
    // The pose must be read before ToExpertise runs, since that overwrites it; Back has no other
    // source for it.
    tempPos = car->transform().position();
    tempRot = car->transform().eulerAngles();
    busy_ = true;
    StartCoroutine(ToExpertise());
}

void ExpertiseManager::ShowSeller(bool show) {
    Car* car = tempCar.get();
    if (car && car->carSettings)
        if (GameObject* seller = car->carSettings->carSeller.get()) seller->SetActive(show);
}

// The screen's fade runs in real time, so a paused clock cannot hold the player in the dark.
Routine ExpertiseManager::Fade(float to, float seconds) {
    CanvasGroup* group = fadeCanvas.get();
    // Without a canvas the fade ends at once, and the callers go on to move the car with no
    // darkening.
    if (!group) co_return;
    if (GameObject* go = group->gameObject()) go->SetActive(true);
    const float from = group->alpha;
    float elapsed = 0;
    // The canvas is looked up again after each wait because it may be destroyed between frames.
    // Fading from 0 to 1 over 0.2 s, 0.05 s elapsed gives alpha 0.25; the min stops a long last
    // frame from overshooting. A duration of 0 skips the loop, and with it the division.
    while (elapsed < seconds) {
        co_await NextFrame{};
        elapsed += Time::unscaledDeltaTime();
        if (CanvasGroup* g = fadeCanvas.get()) g->alpha = from + (to - from) * std::min(1.0f, elapsed / seconds);
    }
    if (CanvasGroup* g = fadeCanvas.get()) {
        // Raycasts switch only when the fade is complete: a dark screen holds back clicks, a clear
        // one lets them through although the canvas object stays active.
        g->alpha = to;
        g->blocksRaycasts = to > 0;
    }
}

Routine ExpertiseManager::ToExpertise() {
    co_await Fade(1, kFadeInSeconds);
    if (GameObject* area = expertiseArea.get()) area->SetActive(true);
    closing = false;
    ShowSeller(false);
    if (Car* car = tempCar.get())
        if (GameObject* point = expertisePoint.get())
            car->transform().SetPositionAndRotation(point->transform().position(), point->transform().rotation());
    co_await Fade(0, kFadeOutSeconds);
    busy_ = false;
}

void ExpertiseManager::GoBack() {
    if (closing) return;
    closing = true;
    busy_ = true;
    StartCoroutine(Back());
}

Routine ExpertiseManager::Back() {
    co_await Fade(1, kFadeOutSeconds);
    if (GameObject* area = expertiseArea.get()) area->SetActive(false);
    ShowSeller(true);
    if (Car* car = tempCar.get()) {
        // Position first, physics second: released earlier, the car would be simulated at the
        // inspection point.
        car->transform().SetPositionAndRotation(tempPos, Transform::FromEuler(tempRot));
        SetKinematic(car, false);
    }
    co_await Fade(0, kFadeOutSeconds);
    busy_ = false;
    // Called last, with busy_ already cleared, so the panel finds the manager idle and could start
    // another inspection.
    if (CarBuyPanel* panel = buyPanel.get()) panel->OnBackExpertise();
}
