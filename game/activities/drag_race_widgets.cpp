/*
 * Small helpers for the race scene that write results, move the distance bars, start the sound and
 * the starter's animation, and switch the gearbox to manual for a race. Each widget skips a part
 * whose reference is empty.
 */
#include "game/activities/drag_race_widgets.h"

#include <cmath>
#include <cstdio>

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/dvk_settings.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

std::string DragRaceTimeText(float seconds) {
    if (!std::isfinite(seconds)) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(seconds));
    std::string s = buffer;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

void DragRaceResultCanvasBase::UpdateTexts(float totalRaceTime, float carSpeed) {
    if (Text* t = raceTimeText.get()) t->text = DragRaceTimeText(totalRaceTime) + " s";
    // The cast cuts the fraction instead of rounding, so 199.9 is shown as 199.
    if (Text* t = carSpeedText.get()) t->text = std::to_string(static_cast<int>(carSpeed)) + " km/s";
}

void DragRaceDistancePanel::SetSlidersActive(bool on) {
    if (Slider* s = PlayerDistanceSlider.get()) s->gameObject()->SetActive(on);
    if (Slider* s = AIDistanceSlider.get()) s->gameObject()->SetActive(on);
}

// The bars are hidden from Start until the first call here. The maximum is set before the value,
// so the value is measured against this race's length.
void DragRaceDistancePanel::SetDistances(float endDis, float player, float ai) {
    SetSlidersActive(true);
    if (Slider* s = PlayerDistanceSlider.get()) {
        s->maxValue = endDis;
        s->setValue(player, false);
    }
    if (Slider* s = AIDistanceSlider.get()) {
        s->maxValue = endDis;
        s->setValue(ai, false);
    }
}

void DragRaceAudio::PlayRaceStartAudio() {
    if (AudioSource* s = source.get()) s->Play();
}

void DragRaceWomanController::PlayRaceStartAnimation() {
    if (Animator* a = animator.get()) a->SetBool(kRaceStart, true);
}

// Pair each call with a Restore. A second call in between would save the manual setting written
// here, and the player's own choice would be lost.
void DragRaceGearController::SaveAndSetManual() {
    GearValue = DVK_Settings::Instance().useAutomaticGear;
    saved = true;
    DVK_Settings::Instance().useAutomaticGear = false;
}

// Does nothing without a saved value, so it can be called again or before any race without
// touching the setting.
void DragRaceGearController::Restore() {
    if (!saved) return;
    DVK_Settings::Instance().useAutomaticGear = GearValue;
    saved = false;
}
