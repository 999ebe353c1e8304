#pragma once
// The town's clock: a working day runs from startDay to endDay (7 to 20 o'clock) over oneDaySec
// (750) seconds of play. It shows the clock and the day, turns the sky to night when the day
// ends, runs the sleep summary, starts the next day and tells the registered day-cycle objects
// about day start, night, sleep and the first start after loading.

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/frame/data_container.h"
#include "game/frame/game_data.h"
#include "game/frame/i_saveable.h"
#include "game/frame/i_time_control.h"
#include "game/frame/string_library.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/render/light.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

class TimeManager : public Component, public SavedManager<"Time"> {
public:
    using Day = TimeManager_Day;
    using DayInfo = TimeManager_DayInfo;
    using TimeDataSave = TimeManager_TimeDataSave;

    // The day count stops here (a loaded one past it is brought down): thousands of years of
    // play, and far from the int limit that adding days would overflow.
    static constexpr int kMaxTotalDay = 1'000'000'000;

    float clock = 7;         // hours
    float min = 0;           // minutes of the current hour
    int lastClock = 0;       // last announced hour
    int totalDay = 1;        // days played, from 1
    int day = 1;             // day of the month, 1..30
    int currentDayIndex = 1; // weekday, 1..7
    Day dayName = Day::Monday;  // always the weekday of currentDayIndex
    bool init = false;       // the clock runs
    bool isNight = false;
    bool isLock = false;     // the clock is frozen
    float speed = 0;         // game hours per second
    bool usePM = true;       // 12-hour display
    std::string clockStateString;  // "am" / "pm"
    TimeDataSave data;
    DataContainer::TimeConfig timeConfig = DataContainer::Shipped().timeConfig;

    // Set by the scene builder; each may be empty. The clock and day texts are the interface's
    // mini panels, handed over by the builder until the interface manager exists.
    Ref<Text> clockText;
    Ref<Text> dayText;
    Ref<Light> sun;
    glm::quat dayRot{1, 0, 0, 0};
    glm::quat nightRot{1, 0, 0, 0};
    Color dayColor = Color::white();
    Color nightColor{0.2f, 0.25f, 0.45f, 1};
    float dayExposure = 1;
    float nightExposure = 0.2f;
    float duration = 3;  // seconds of the night transition
    // Weekday names by weekday number (entry 0 is not shown).
    StringLibrary dayNames{"dayNames", "weekday_", std::vector<std::string>(8), {}};
    Ref<GameObject> sleepPanel;
    Ref<Text> spendText;
    Ref<Text> earningText;
    Ref<Text> resultText;
    Color positiveColor = Color::green();
    Color negativeColor = Color::red();
    Ref<Button> nextDayBttn;
    Ref<Text> newDayLoadingText;

    // Appends the object unless it is registered already. Announcements go in registration order.
    // An object that is a Component (every one in the game) is dropped from the list once it is
    // destroyed; any other implementer must outlive the manager.
    void RegisterOnDay(ITimeControl* control);

    void Sleep();           // the bed
    void ClickStartDay();   // the sleep panel's next-day button
    void InitDay();         // a continued game, after loading
    void TutorialFirstDay();  // a new game, after loading
    void SetTime(float value);
    void LockTime(bool value);

    // ISaveable
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Registered {
        ITimeControl* control = nullptr;
        LifeTable::Ticket life;  // of the object, when it is one
        bool watched = false;
        bool alive() const { return !watched || life.alive(); }
    };

    void UpdateClockText(int hour);
    void OnNextClock(int hour);
    void EndOfDay();
    void SetupNewDay();
    void DaySky();
    void KillSkyTweens();
    void UpdateDayText();
    void Announce(DayInfo::InfoType type, float atClock, bool (ITimeControl::*wants)() const);
    void ShowObject(GameObject* object, bool show);
    static void SetInputMode(int inputType);
    static void SendAnalytics(const std::string& eventName);

    std::vector<Registered> dayControls_;
    double exactClock_ = 7;  // the clock summed in double, so a day lasts oneDaySec to the frame
    Tween sunRotTween_, sunColorTween_, exposureTween_;
    int nextDayListener_ = 0;
    Ref<Button> wiredButton_;
    Localization::ListenerId languageListener_ = 0;
};
