/*
 * Polls two keys each frame and flips the linked objects, passing over empty links.
 */
#include "game/frame/day_night.h"

#include "platform/core/game_object.h"
#include "platform/input/raw_input.h"

void DayNight::Update() {
    if (RawInput::PressedThisFrame("t")) {
        GameObject* day = Day.get();
        GameObject* night = Night.get();
        // Whichever is shown is hidden and the other shown.
        const bool dayShown = day ? day->activeSelf() : !(night && night->activeSelf());
        // Both follow the one flag, so even if both were shown, a press leaves only Night on.
        if (day) day->SetActive(!dayShown);
        if (night) night->SetActive(dayShown);
    }
    if (RawInput::PressedThisFrame("r")) {
        if (GameObject* rain = Rain.get()) rain->SetActive(!rain->activeSelf());
    }
}
