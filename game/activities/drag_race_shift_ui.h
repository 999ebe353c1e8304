#pragma once
// Feedback on each gear change of the race: late, good or best, shown for a second.

#include <vector>

#include "game/activities/drag_race_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class DragRaceShiftUI : public Component {
public:
    static constexpr float kShowSeconds = 1;

    std::vector<Ref<GameObject>> shiftingTexts;  // late, good, best
    DragRace_ShiftQuality lastShown = DragRace_ShiftQuality::None;

    // Both in thousands of revolutions per minute.
    void ControlShiftingUI(float max, float rpm);
    void ShiftingLatency(bool late, bool good, bool best);
    void EnableShifting(bool late, bool good, bool best) { ShiftingLatency(late, good, best); }

private:
    Routine HideLater(int serial);
    int serial_ = 0;
};
