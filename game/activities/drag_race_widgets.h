#pragma once
// The race scene's smaller pieces: each car's result read-out, the distance bars, the control
// hints, the start sound, the starter figure and the saved gearbox switch.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Animator;
class AudioSource;
class Slider;
class Text;

class DragRaceResultCanvasBase : public Component {
public:
    Ref<Text> raceTimeText, carSpeedText;
    // The time with one decimal at most and " s"; the speed as a whole number and " km/s".
    void UpdateTexts(float totalRaceTime, float carSpeed);
};
class PlayerResultCanvas : public DragRaceResultCanvasBase {};
class AIResultCanvas : public DragRaceResultCanvasBase {};

class DragRaceDistancePanel : public Component {
public:
    Ref<Slider> PlayerDistanceSlider, AIDistanceSlider;
    void SetSlidersActive(bool on);
    void SetDistances(float endDis, float player, float ai);

protected:
    void Start() override { SetSlidersActive(false); }
};

class DragRaceHelperSlots : public Component {
public:
    void SetActiveHelpers(bool on) { gameObject()->SetActive(on); }
};

class DragRaceAudio : public Component {
public:
    Ref<AudioSource> source;
    void PlayRaceStartAudio();
};

class DragRaceWomanController : public Component {
public:
    static constexpr const char* kRaceStart = "raceStart";
    Ref<Animator> animator;
    void PlayRaceStartAnimation();
};

// The vehicle physics' automatic-gear switch as it was before the race.
struct DragRaceGearController {
    bool GearValue = true;
    bool saved = false;
    void SaveAndSetManual();
    void Restore();
};

// "0.#": one decimal, none when it is zero.
std::string DragRaceTimeText(float seconds);
