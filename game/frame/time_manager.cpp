/*
 * Advances the game clock and drives the day cycle. Update moves the clock until it passes endDay,
 * where EndOfDay starts the night and stops it. Sleep shows the day's money and already prepares
 * the next morning behind its panel; ClickStartDay then sets the clock running. Update needs init
 * set and both isLock and isNight clear, so a change to one flag must be weighed against the other
 * two. Other code reaches the clock through the TimeEvents hooks, which are filled in OnEnable and
 * emptied in OnDisable.
 */
#include "game/frame/time_manager.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_id.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"
#include "platform/render/render_settings.h"

void TimeManager::Awake() { dayNames.Localize(); }

void TimeManager::OnEnable() {
    EventManager::TimeEvents.TimeManager.Add(this, [this] { return this; });
    EventManager::TimeEvents.GetTime.Add(this, [this] { return clock; });
    EventManager::TimeEvents.SetTime.Add(this, [this](float value) { SetTime(value); });
    EventManager::TimeEvents.LockTime.Add(this, [this](bool value) { LockTime(value); });
    // The day label holds a finished string, so it has to be rebuilt after the names are read in
    // the new language.
    languageListener_ = Localization::AddLanguageChangedListener([this] {
        dayNames.Localize();
        UpdateDayText();
    });
}

void TimeManager::Start() {
    const DataContainer::TimeConfig defaults;
    // The comparisons are negated so that a NaN fails them as well. A oneDaySec of 0 would
    // otherwise divide by zero below. One bad value replaces the whole configuration, not just
    // that field.
    if (!(timeConfig.oneDaySec > 0) || !(timeConfig.endDay > timeConfig.startDay)) {
        Log::Error("TimeManager: the working day (" + std::to_string(timeConfig.startDay) + " to " +
                   std::to_string(timeConfig.endDay) + " in " + std::to_string(timeConfig.oneDaySec) +
                   " s) is not usable; using 7 to 20 in 750 s");
        timeConfig = defaults;
    }
    // With 7 to 20 in 750 s this is 13 / 750, about 0.0173 game hours or 1.04 game minutes per
    // second. It is computed once, so a later change to timeConfig does not alter the pace.
    speed = (timeConfig.endDay - timeConfig.startDay) / timeConfig.oneDaySec;
    if (Button* button = nextDayBttn.get()) {
        nextDayListener_ = button->onClick.AddListener([this] { ClickStartDay(); });
        wiredButton_ = button;
    }
}

void TimeManager::OnDisable() {
    EventManager::TimeEvents.TimeManager.Remove(this);
    EventManager::TimeEvents.GetTime.Remove(this);
    EventManager::TimeEvents.SetTime.Remove(this);
    EventManager::TimeEvents.LockTime.Remove(this);
    Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
    // The exposure is a global render setting, so it is put back by hand. The tweens go first, or
    // a running one could overwrite the restored value.
    KillSkyTweens();
    RenderSettings::skyExposure = 1;
}

void TimeManager::OnDestroy() {
    if (Button* button = wiredButton_.get()) button->onClick.RemoveListener(nextDayListener_);
    wiredButton_.reset();
}

// ---- the running clock ----

void TimeManager::Update() {
    if (!init || isLock || isNight) return;
    // Someone wrote the clock directly: follow it.
    if (static_cast<float>(exactClock_) != clock) exactClock_ = clock;
    // At 60 frames per second a step is only about 0.0003 hours. Added to a float near 20, its
    // rounding error would build up over the day.
    exactClock_ += static_cast<double>(Time::deltaTime()) * static_cast<double>(speed);
    clock = static_cast<float>(exactClock_);

    const int hour = static_cast<int>(std::floor(clock));
    min = (clock - static_cast<float>(hour)) * 60.0f;
    UpdateClockText(hour);

    // Each newly reached hour is announced once, except the closing hour. After a normal morning,
    // which sets lastClock to 7, the announcements run from 8 to 19. A jump from 9 to 12 announces
    // only 12, and after a jump back nothing is announced until the clock is past lastClock again.
    if (hour != static_cast<int>(timeConfig.endDay) && lastClock < hour) {
        lastClock = hour;
        OnNextClock(hour);
    }
    // EndOfDay sets isNight, which makes Update return early, so it runs once per day.
    if (clock > timeConfig.endDay) EndOfDay();
}

void TimeManager::UpdateClockText(int hour) {
    const int minutes = static_cast<int>(min);
    char text[32];
    if (usePM) {
        // Noon stays 12 and only hours from 13 on are reduced: 12.5 shows as "12:30 pm", 13.5 as
        // "01:30 pm".
        const int shown = clock >= 13 ? hour - 12 : hour;
        clockStateString = clock < 12 ? "am" : "pm";
        std::snprintf(text, sizeof text, "%02d:%02d %s", shown, minutes, clockStateString.c_str());
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", hour, minutes);
    }
    if (Text* t = clockText.get()) t->text = text;
}

void TimeManager::OnNextClock(int hour) { EventManager::TimeEvents.NewClock.Invoke(hour); }

void TimeManager::SetTime(float value) {
    // A NaN would make the end-of-day comparison false on every frame, and the day would never
    // end.
    if (!std::isfinite(value)) {
        Log::Error("TimeManager: refused to set the clock to " + std::to_string(value));
        return;
    }
    clock = value;
    exactClock_ = value;
}

void TimeManager::LockTime(bool value) { isLock = value; }

// ---- night ----

void TimeManager::EndOfDay() {
    isNight = true;
    if (Text* t = clockText.get()) t->text.clear();
    KillSkyTweens();
    if (Light* light = sun.get()) {
        sunRotTween_ = Tweens::Rotate(light->transform(), nightRot, duration);
        sunColorTween_ = Tweens::ToColor([light] { return light->color; }, [light](Color c) { light->color = c; },
                                         nightColor, duration)
                             .SetTarget(light);
    }
    exposureTween_ = Tweens::To([] { return RenderSettings::skyExposure; },
                                [](float v) { RenderSettings::skyExposure = v; }, nightExposure, duration)
                         .SetTarget(this);
    // Sent when the sky begins to change, not when it has finished. It carries endDay instead of
    // the clock, which has already run slightly past it.
    Announce(DayInfo::InfoType::Night, timeConfig.endDay, &ITimeControl::CheckNight);
}

// ---- sleep and the next day ----

void TimeManager::Sleep() {
    if (Text* t = newDayLoadingText.get()) ShowObject(t->gameObject(), true);
    EventManager::UIEvents.OpenCursor.Invoke(true);

    const std::string spendKey = SaveIDKey(SaveID::DailySpend);
    const std::string earningKey = SaveIDKey(SaveID::DailyEarning);
    float spend = Prefs::GetFloat(spendKey, 0);
    float earning = Prefs::GetFloat(earningKey, 0);
    if (!std::isfinite(spend) || !std::isfinite(earning)) {
        Log::Error("TimeManager: the day's stored money sums are not numbers; shown as 0");
        if (!std::isfinite(spend)) spend = 0;
        if (!std::isfinite(earning)) earning = 0;
    }
    // Cleared only after both sums are read: the panel shows the finished day while the next one
    // counts from zero.
    Prefs::SetFloat(spendKey, 0);
    Prefs::SetFloat(earningKey, 0);

    const float result = earning - spend;
    if (Text* t = spendText.get()) t->text = TQHelper::GetFormatWithDollar(CashManager::ToWhole(spend));
    if (Text* t = earningText.get()) t->text = TQHelper::GetFormatWithDollar(CashManager::ToWhole(earning));
    if (Text* t = resultText.get()) {
        t->text = TQHelper::GetFormatWithDollar(CashManager::ToWhole(result));
        // A result of exactly 0 takes negativeColor.
        t->color = result > 0 ? positiveColor : negativeColor;
    }

    if (Button* b = nextDayBttn.get()) ShowObject(b->gameObject(), false);
    ShowObject(sleepPanel.get(), true);
    SetInputMode(TimeSeams::kInputSleep);
    // SetupNewDay below clears isNight through DaySky, so init alone holds the clock still until
    // ClickStartDay.
    init = false;

    // Must come before SetupNewDay, which advances the date. On day 4, receivers hear Sleep with
    // day 4 and then Day with day 5.
    Announce(DayInfo::InfoType::Sleep, timeConfig.endDay, &ITimeControl::CheckSleep);
    SetupNewDay();

    SendAnalytics("Sleep_Activated");
    if (TimeSeams::IsTutorial()) {
        Log::Info("======================== Tutorial Disbale Ads ======================");
    } else {
        TimeSeams::SleepInterstitialAd();
    }
}

void TimeManager::SetupNewDay() {
    // At the limit only the total stands still; the month day still goes from 30 to 1 and the
    // weekday from 7 to 1.
    if (totalDay < kMaxTotalDay) totalDay += 1;
    day += 1;
    if (day > 30) day = 1;
    currentDayIndex += 1;
    if (currentDayIndex > 7) currentDayIndex = 1;
    dayName = static_cast<Day>(currentDayIndex);
    lastClock = static_cast<int>(timeConfig.startDay);
    SetTime(timeConfig.startDay);

    DaySky();
    Announce(DayInfo::InfoType::Day, timeConfig.startDay, &ITimeControl::CheckDay);
    UpdateDayText();

    // The morning is already set up at this point. The delay only keeps the loading text up and
    // the next-day button hidden for 7 seconds.
    Invoke(
        [this] {
            if (Text* t = newDayLoadingText.get()) ShowObject(t->gameObject(), false);
            if (Button* b = nextDayBttn.get()) ShowObject(b->gameObject(), true);
        },
        7.0f);
}

void TimeManager::ClickStartDay() {
    init = true;
    ShowObject(sleepPanel.get(), false);
    EventManager::UIEvents.OpenCursor.Invoke(false);
    SetInputMode(TimeSeams::kInputPlayer);
    Log::Info("START DAY");
    SendAnalytics("Start_NextDay");
}

void TimeManager::DaySky() {
    // A night transition still running would pull the sky back to night.
    KillSkyTweens();
    if (Light* light = sun.get()) {
        light->transform().setRotation(dayRot);
        light->color = dayColor;
    }
    RenderSettings::skyExposure = dayExposure;
    isNight = false;
}

void TimeManager::KillSkyTweens() {
    sunRotTween_.Kill();
    sunColorTween_.Kill();
    exposureTween_.Kill();
}

// ---- start of play ----

void TimeManager::InitDay() {
    // Unlike the announcement of a new day, this carries the current clock, so a game continued at
    // 14 reports 14 and not startDay. Load must have run before.
    const DayInfo info{dayName, totalDay, clock, DayInfo::InfoType::InitMe};
    for (const Registered& entry : std::vector<Registered>(dayControls_)) {
        if (!entry.alive() || !entry.control->InitMe()) continue;
        Log::Info("time control init me");
        entry.control->TimeControl(info);
    }
    UpdateDayText();
    init = true;
    SetInputMode(TimeSeams::kInputPlayer);
}

void TimeManager::TutorialFirstDay() {
    init = false;
    totalDay = 1;
    day = 1;
    currentDayIndex = 1;
    // Both init and isLock now hold the clock. It runs only after init is set, by InitDay or
    // ClickStartDay, and LockTime(false) is called.
    isLock = true;
    lastClock = static_cast<int>(timeConfig.startDay);
    SetTime(timeConfig.startDay);
    dayName = Day::Monday;
    DaySky();
    Announce(DayInfo::InfoType::Day, timeConfig.startDay, &ITimeControl::CheckDay);
    UpdateDayText();
}

// ---- day-cycle objects ----

void TimeManager::RegisterOnDay(ITimeControl* control) {
    if (!control) return;
    // Forget destroyed objects first: a new object may sit where a dead one was.
    std::erase_if(dayControls_, [](const Registered& r) { return !r.alive(); });
    for (const Registered& r : dayControls_)
        if (r.control == control) return;
    Registered entry;
    entry.control = control;
    // The cast succeeds only for implementers that are also an Object, and those get a life
    // ticket. For the rest watched stays false and alive() is always true.
    if (const auto* object = dynamic_cast<const Object*>(control)) {
        entry.life = object->lifeToken();
        entry.watched = true;
    }
    dayControls_.push_back(std::move(entry));
}

// The predicate passed as wants picks the receivers, so one loop serves night, sleep and day
// start. Life is tested inside the loop because a receiver may destroy one that comes later in the
// list.
void TimeManager::Announce(DayInfo::InfoType type, float atClock, bool (ITimeControl::*wants)() const) {
    const DayInfo info{dayName, totalDay, atClock, type};
    // A receiver may register others while we announce: they hear from the next announcement on.
    for (const Registered& entry : std::vector<Registered>(dayControls_)) {
        if (!entry.alive()) continue;
        if ((entry.control->*wants)()) entry.control->TimeControl(info);
    }
}

void TimeManager::UpdateDayText() {
    Text* t = dayText.get();
    if (!t) return;
    std::string name;
    // An index outside the list leaves the name empty, and the label still shows the day count, as
    // in " - 12".
    if (currentDayIndex >= 0 && currentDayIndex < static_cast<int>(dayNames.list.size()))
        name = dayNames.list[static_cast<std::size_t>(currentDayIndex)];
    t->text = name + " - " + std::to_string(totalDay);
}

// ---- save ----

void TimeManager::Save(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("Saving Time Manager");
    data.currentDayIndex = currentDayIndex;
    data.totalDay = totalDay;
    data.day = day;
    // Only the full hour is kept: 13.75 is saved as 13, so loading returns to the start of that
    // hour.
    data.clock = static_cast<int>(std::floor(clock));
    gameData.timeSave = data;
    Log::Info("Saving Time Manager Done");
}

void TimeManager::Load(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("loading time manager");
    data = gameData.timeSave;

    // A damaged save must not put the week or the month out of range.
    const TimeDataSave defaults;
    auto checked = [](int value, int low, int high, int fallback, const char* what) {
        if (value >= low && value <= high) return value;
        Log::Error("TimeManager: saved " + std::string(what) + " " + std::to_string(value) + " is out of range (" +
                   std::to_string(low) + " to " + std::to_string(high) + "); using " + std::to_string(fallback));
        return fallback;
    };
    currentDayIndex = checked(data.currentDayIndex, 1, 7, defaults.currentDayIndex, "weekday");
    // A count below 1 falls back to the default, while one past the limit is lowered to it below,
    // so a long game is not reset.
    totalDay = checked(data.totalDay, 1, std::numeric_limits<int>::max(), defaults.totalDay, "day count");
    // Days are added to it (and by readers to it): far enough from the int limit never to overflow.
    if (totalDay > kMaxTotalDay) {
        Log::Error("TimeManager: saved day count " + std::to_string(totalDay) + " is past " +
                   std::to_string(kMaxTotalDay) + "; using " + std::to_string(kMaxTotalDay));
        totalDay = kMaxTotalDay;
    }
    day = checked(data.day, 1, 30, defaults.day, "day of the month");
    // Rounding inward keeps the accepted hours inside a day with fractional bounds: 7.5 to 19.5
    // accepts 8 to 19. With 7 to 20, a game saved at night loads at 20, and the running clock soon
    // passes endDay and brings the night again.
    const int startHour = static_cast<int>(std::ceil(timeConfig.startDay));
    const int endHour = static_cast<int>(std::floor(timeConfig.endDay));
    SetTime(static_cast<float>(checked(data.clock, startHour, endHour, startHour, "hour")));
    // Derived from the checked index, which keeps the two in step.
    dayName = static_cast<Day>(currentDayIndex);
    Log::Info("loading time manager is done");
}

// ---- helpers ----

void TimeManager::ShowObject(GameObject* object, bool show) {
    // Accepts null, so callers can pass the result of an empty Ref directly.
    if (object) object->SetActive(show);
}

void TimeManager::SetInputMode(int inputType) {
    TimeSeams::EnableInput(inputType);
}

void TimeManager::SendAnalytics(const std::string& eventName) {
    TimeSeams::AnalyticsEvent(eventName);
}
