/*
 * Shows one of three feedback texts for a gear change and hides them after a wait. Each call
 * raises serial_, and a wait hides the texts only if its own number is still the latest.
 */
#include "game/activities/drag_race_shift_ui.h"

#include "platform/core/game_object.h"
#include "platform/core/routine.h"

void DragRaceShiftUI::ControlShiftingUI(float max, float rpm) {
    const DragRace_ShiftQuality q = DragRaceRules::ClassifyShift(max, rpm);
    if (q == DragRace_ShiftQuality::None) return;
    ShiftingLatency(q == DragRace_ShiftQuality::Late, q == DragRace_ShiftQuality::Good, q == DragRace_ShiftQuality::Best);
    lastShown = q;
}

void DragRaceShiftUI::ShiftingLatency(bool late, bool good, bool best) {
    const bool flags[3] = {late, good, best};
    for (std::size_t i = 0; i < shiftingTexts.size() && i < 3; ++i)
        if (GameObject* go = shiftingTexts[i].get()) go->SetActive(flags[i]);
    // With calls at 0 s and 0.6 s, the first wait ends at 1 s holding 1 against 2 and leaves; the
    // second hides the texts at 1.6 s.
    StartCoroutine(HideLater(++serial_));
}

// Only the latest feedback hides them: an older wait must not cut a newer one short.
Routine DragRaceShiftUI::HideLater(int serial) {
    co_await WaitForSeconds{kShowSeconds};
    if (serial != serial_) co_return;
    for (const Ref<GameObject>& t : shiftingTexts)
        if (GameObject* go = t.get()) go->SetActive(false);
}
