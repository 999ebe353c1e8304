/*
 * Runs a game clock on simulated engine time and checks what it displays, announces, saves and
 * does to the sky. The fixture builds a small town scene around one manager, records what comes
 * out of the event hub and the replaceable service hooks, and lets test objects log the
 * announcements they receive. A typical test builds the scene, adds listeners and runs a frame so
 * they register, optionally loads a save, then calls InitDay to start the clock. From there a day
 * goes through night, Sleep, a seven-second wait and the next-day button. The hub, hooks,
 * preferences, render settings and language tables are global, so they are reset around each test.
 */
#include "game/frame/time_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <limits>

#include "game/frame/close_object_at_night.h"
#include "game/frame/day_night.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_seams.h"
#include "platform/core/localization.h"
#include "platform/core/prefs.h"
#include "platform/core/transform.h"
#include "platform/input/raw_input.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {

using InfoType = TimeManager::DayInfo::InfoType;
using Day = TimeManager::Day;

// What every day-cycle object heard, in order.
struct Heard {
    // Name of the object that received the announcement, so that one shared log can show the order
    // across several objects.
    std::string who;
    TimeManager::DayInfo info;
};

// A day-cycle object that registers when it starts, as the game's own do.
class TestControl : public Component, public ITimeControl {
public:
    // The four flags are returned unchanged by the Check methods and InitMe, so a test picks which
    // announcements reach the object. A registrations value above 1 makes it register repeatedly.
    TestControl(std::vector<Heard>* log, bool day, bool night, bool sleep, bool initMe, int registrations = 1)
        : log_(log), day_(day), night_(night), sleep_(sleep), initMe_(initMe), registrations_(registrations) {}

    bool CheckDay() const override { return day_; }
    bool CheckNight() const override { return night_; }
    bool CheckSleep() const override { return sleep_; }
    bool InitMe() const override { return initMe_; }
    // Logs each call without filtering by type, so an announcement sent to an object whose flag is
    // off would show up as an extra entry.
    void TimeControl(const TimeManager::DayInfo& info) override { log_->push_back({name(), info}); }

protected:
    // Registration goes through the hub and uses the returned manager at once, so the manager must
    // already exist when this object starts. Tests therefore call Build() before Control().
    void Start() override {
        for (int i = 0; i < registrations_; ++i) EventManager::TimeEvents.TimeManager.Invoke()->RegisterOnDay(this);
    }

private:
    // Not owned: it points at the fixture's heard vector, which outlives the scene objects because
    // the engine is torn down in TearDown.
    std::vector<Heard>* log_;
    bool day_, night_, sleep_, initMe_;
    int registrations_;
};

class TimeManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prefs::Reset();
        TimeSeams::Reset();
        RenderSettings::Reset();
        // Weekday names are looked up by number from 1 to 7, and entry 0 is a placeholder. Turkish
        // has just Thursday, which is enough for the language-change test.
        Localization::LoadFromTables({
            {"English",
             {{"weekday_0", "-"}, {"weekday_1", "Monday"}, {"weekday_2", "Tuesday"}, {"weekday_3", "Wednesday"},
              {"weekday_4", "Thursday"}, {"weekday_5", "Friday"}, {"weekday_6", "Saturday"}, {"weekday_7", "Sunday"}}},
            {"Turkish", {{"weekday_4", "Perşembe"}}},
        });
        // The fixture's address is the key for these listeners. They capture it too, so TearDown
        // must remove them before the fixture is gone.
        EventManager::TimeEvents.NewClock.Add(this, [this](int hour) { hours.push_back(hour); });
        EventManager::UIEvents.OpenCursor.Add(this, [this](bool show) { cursor.push_back(show); });
        TimeSeams::EnableInput = [this](int mode) { inputModes.push_back(mode); };
        TimeSeams::AnalyticsEvent = [this](const std::string& name) { analytics.push_back(name); };
    }
    void TearDown() override {
        EventManager::TimeEvents.NewClock.Remove(this);
        EventManager::UIEvents.OpenCursor.Remove(this);
        EngineTest::TearDown();
        // The hooks set in SetUp capture this fixture, so they are cleared before it is destroyed.
        // Left in place, they would write into dead vectors during a later test.
        TimeSeams::Reset();
        Prefs::Reset();
        Localization::Reset();
        RenderSettings::Reset();
        // Destroying the scene must also take the manager's own handlers off the hub; a leftover
        // one would point to a destroyed object.
        EXPECT_FALSE(EventManager::TimeEvents.TimeManager.isSet());
        EXPECT_FALSE(EventManager::TimeEvents.GetTime.isSet());
    }

    // The town's clock with its texts, sleep panel and sun, built as a scene builder does.
    TimeManager* Build() {
        // The manager's references are filled in inside one batch and the first frame runs after
        // it, so no update sees a half-wired manager.
        Engine::Get().BeginBatch();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto text = [](const char* name, GameObject* parent) {
            return GameObject::Create(name, &parent->transform())->AddComponent<Text>();
        };
        GameObject* go = GameObject::Create("TimeManager");
        time = go->AddComponent<TimeManager>();
        time->clockText = text("clockText", canvas);
        time->dayText = text("dayText", canvas);
        // The panel hangs under the canvas and the button under the panel, which gives the path
        // Canvas/SleepPanel/nextDayBttn that the clicks use. Renaming any of the three breaks
        // those tests.
        GameObject* sleep = GameObject::Create("SleepPanel", &canvas->transform());
        time->sleepPanel = sleep;
        time->spendText = text("spend", sleep);
        time->earningText = text("earning", sleep);
        time->resultText = text("result", sleep);
        time->newDayLoadingText = text("loading", sleep);
        GameObject* button = GameObject::Create("nextDayBttn", &sleep->transform());
        time->nextDayBttn = button->AddComponent<Button>();
        sleep->SetActive(false);
        GameObject* sunObject = GameObject::Create("Sun");
        sun = sunObject->AddComponent<Light>();
        sun->type = Light::Type::Directional;
        time->sun = sun;
        time->dayRot = Transform::FromEuler({50, 30, 0});
        time->nightRot = Transform::FromEuler({340, 30, 0});
        time->dayColor = Color(1, 0.95f, 0.9f, 1);
        time->nightColor = Color(0.1f, 0.1f, 0.3f, 1);
        time->dayExposure = 1.2f;
        time->nightExposure = 0.3f;
        // Length of the sky transition in seconds. The night test relies on it: 2.1 s is past the
        // end, and 0.5 s is in the middle.
        time->duration = 2;
        Engine::Get().EndBatch();
        Frames(1);
        return time;
    }

    // The object is not registered when this returns, since that happens in its Start. Run a frame
    // before expecting it to hear anything.
    TestControl* Control(const char* name, bool day, bool night, bool sleep, bool initMe, int registrations = 1) {
        return GameObject::Create(name)->AddComponent<TestControl>(&heard, day, night, sleep, initMe, registrations);
    }

    // Brings the running clock to the end of the day.
    void ToNight() {
        // The remaining 0.0001 hour takes about 0.006 s at 13/750 hours per second, so 30 frames
        // are ample. The clock must be started and unlocked, or night never comes.
        EventManager::TimeEvents.SetTime.Invoke(19.9999f);
        Frames(30);
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on, so
        // later failures may just follow from this one.
        ASSERT_TRUE(time->isNight);
    }

    // Sleeps and presses the next-day button once it shows.
    void SleepAndStartDay() {
        time->Sleep();
        // Slightly more than the seven seconds for which the button stays hidden; a click before
        // that is refused.
        Engine::Get().RunSeconds(7.05);
        std::string why;
        ASSERT_TRUE(UIQuery::Click("Canvas/SleepPanel/nextDayBttn", &why)) << why;
    }

    // The argument order is weekday, day of month, total day, hour. The save struct's own braces
    // start with the total day: SaveAt(4, 12, 40, 9) equals {40, 12, 4, 9}.
    static GameData SaveAt(int weekday, int dayOfMonth, int totalDay, int hour) {
        GameData data;
        data.timeSave.currentDayIndex = weekday;
        data.timeSave.day = dayOfMonth;
        data.timeSave.totalDay = totalDay;
        data.timeSave.clock = hour;
        return data;
    }

    // A quaternion and its negative describe the same rotation, hence the absolute value. A dot
    // product of 0.9999 allows a difference of about 1.6 degrees.
    static bool Same(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

    TimeManager* time = nullptr;
    Light* sun = nullptr;
    // Hours announced through NewClock, in order. Tests clear it after setup so that they compare
    // just the hours they cause.
    std::vector<int> hours;
    std::vector<bool> cursor;
    std::vector<int> inputModes;
    std::vector<std::string> analytics;
    // Shared by the objects Control() makes, which hold a pointer to this vector. It may be
    // cleared between steps but must not be replaced by another one.
    std::vector<Heard> heard;
};

TEST_F(TimeManagerTest, AWorkingDayRunsFromSevenToTwentyInSevenHundredFiftySeconds) {
    Build();
    // Thirteen hours, from 7 to 20, spread over 750 seconds: about 0.0173 hours per second, or
    // roughly 58 seconds for a game hour.
    EXPECT_FLOAT_EQ(time->speed, 13.0f / 750.0f);
    SleepAndStartDay();  // a day started from the sleep panel: 7 o'clock, nothing announced yet
    hours.clear();

    // 749.9 s x 13/750 is about 12.998 hours, so the clock stands at 19.998. That still reads
    // 07:59 pm because minutes are cut off, not rounded.
    Engine::Get().RunSeconds(749.9);
    EXPECT_EQ(hours, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_FALSE(time->isNight);
    EXPECT_LT(time->clock, 20.0f);
    EXPECT_EQ(time->clockText->text, "07:59 pm");

    // The total is now 750.1 s, just past 20. The clock text goes blank and the clock halts, as
    // the 120 further frames confirm.
    Engine::Get().RunSeconds(0.2);
    EXPECT_TRUE(time->isNight);
    EXPECT_EQ(time->clockText->text, "");
    EXPECT_EQ(hours.size(), 12u);  // 20 is never announced
    const float stopped = time->clock;
    Frames(120);
    EXPECT_EQ(time->clock, stopped);
}

TEST_F(TimeManagerTest, TheClockTextReadsAsTheDisplayModeSays) {
    Build();
    time->InitDay();
    struct Case {
        float clock;
        bool usePM;
        const char* text;
    } cases[] = {
        {7.0f, true, "07:00 am"},   {11.99f, true, "11:59 am"}, {12.5f, true, "12:30 pm"},
        {13.09f, true, "01:05 pm"}, {19.75f, true, "07:45 pm"}, {7.0f, false, "07:00"},
        {13.09f, false, "13:05"},   {19.75f, false, "19:45"},
    };
    // Minutes are the fraction times 60, cut to a whole number: 13.09 gives 5.4 and shows 05, and
    // 11.99 gives 59.4 and shows 59. With am and pm, 13 becomes 01 while 12 stays 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        time->usePM = c.usePM;
        EventManager::TimeEvents.SetTime.Invoke(c.clock);
        // The text is refreshed by the frame, not by SetTime. One frame adds far less than a
        // minute, so it cannot change the expected text.
        Frames(1);
        EXPECT_EQ(time->clockText->text, c.text);
        if (c.usePM) {
            EXPECT_EQ(time->clockStateString, c.clock < 12 ? "am" : "pm");
        }
    }
}

TEST_F(TimeManagerTest, SleepingRollsTheMonthAndTheWeekOver) {
    struct Case {
        int weekday, dayOfMonth, totalDay;
        int nextWeekday, nextDay;
        const char* dayText;
    } cases[] = {
        {7, 30, 41, 1, 1, "Monday - 42"},   // Sunday, the 30th: Monday, the 1st
        {3, 29, 5, 4, 30, "Thursday - 6"},
        {1, 1, 1, 2, 2, "Tuesday - 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayText);
        // Each case starts from an empty scene, so there is one manager at a time. Build() then
        // points time at the new one; the old pointer is dead after the reset.
        Engine::Reset();
        Build();
        GameData save = SaveAt(c.weekday, c.dayOfMonth, c.totalDay, 9);
        time->Load(save);
        time->InitDay();
        // The date moves on inside Sleep itself, with no frame and no button press. Weekday 7
        // wraps to 1 and day 30 wraps to 1, independently, while the total count just grows.
        time->Sleep();
        EXPECT_EQ(time->currentDayIndex, c.nextWeekday);
        EXPECT_EQ(static_cast<int>(time->dayName), c.nextWeekday);
        EXPECT_EQ(time->day, c.nextDay);
        EXPECT_EQ(time->totalDay, c.totalDay + 1);
        EXPECT_EQ(time->clock, 7.0f);
        // The last announced hour is set along with the clock, so the new day does not announce 7;
        // the first hour heard is 8.
        EXPECT_EQ(time->lastClock, 7);
        EXPECT_EQ(time->dayText->text, c.dayText);
    }
}

TEST_F(TimeManagerTest, TheSleepSummaryShowsTheDaysSumsAndClearsThem) {
    struct Case {
        // Fractions are dropped, not rounded: 1500.9 shows as 1,500, and 1000 less 1500.9 shows as
        // -500. A result of exactly zero takes the negative colour.
        float spend, earning;
        const char *spendText, *earningText, *resultText;
        bool positive;
    } cases[] = {
        {1500.9f, 1000, "1,500 $", "1,000 $", "-500 $", false},
        {500, 2000.5f, "500 $", "2,000 $", "1,500 $", true},
        {750, 750, "750 $", "750 $", "0 $", false},  // even is not a gain
        {0, 0, "0 $", "0 $", "0 $", false},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resultText);
        Prefs::SetFloat("DailySpend", c.spend);
        Prefs::SetFloat("DailyEarning", c.earning);
        // Sleep runs again for each case without starting a day in between; the sums are read from
        // the preferences at every call.
        time->Sleep();
        EXPECT_EQ(time->spendText->text, c.spendText);
        EXPECT_EQ(time->earningText->text, c.earningText);
        EXPECT_EQ(time->resultText->text, c.resultText);
        EXPECT_EQ(time->resultText->color, c.positive ? time->positiveColor : time->negativeColor);
        // The default of -1 tells a stored 0 from a missing key: the sums must be written back as
        // 0, not deleted.
        EXPECT_EQ(Prefs::GetFloat("DailySpend", -1), 0.0f);
        EXPECT_EQ(Prefs::GetFloat("DailyEarning", -1), 0.0f);
    }
    // Absent sums read as 0; a sum that is not a number is shown as 0 and reported.
    Prefs::DeleteAll();
    // DeleteAll has removed both sums, so the spending is absent while the earning is NaN. This
    // one call covers both cases.
    Prefs::SetFloat("DailyEarning", std::nanf(""));
    time->Sleep();
    EXPECT_EQ(time->earningText->text, "0 $");
    EXPECT_EQ(time->resultText->text, "0 $");
    EXPECT_TRUE(Log::Contains("not numbers"));
}

TEST_F(TimeManagerTest, TheNextDayButtonShowsSevenSecondsAfterSleepAndStartsTheDay) {
    Build();
    time->InitDay();
    int interstitials = 0;
    TimeSeams::SleepInterstitialAd = [&] { ++interstitials; };
    // Starting the day may already have reported an input mode, so the list is emptied here. The
    // cursor list is not, so its check also shows that nothing touched the cursor before Sleep.
    inputModes.clear();

    time->Sleep();
    GameObject* panel = time->sleepPanel.get();
    GameObject* button = time->nextDayBttn->gameObject();
    GameObject* loading = time->newDayLoadingText->gameObject();
    EXPECT_TRUE(UIQuery::IsShown(panel));
    EXPECT_FALSE(UIQuery::IsShown(button));
    EXPECT_TRUE(UIQuery::IsShown(loading));
    // With init false the clock stands still, which is why it still reads 7 after 6.9 seconds of
    // waiting.
    EXPECT_FALSE(time->init);
    EXPECT_EQ(cursor, (std::vector<bool>{true}));
    EXPECT_EQ(inputModes, (std::vector<int>{TimeSeams::kInputSleep}));
    EXPECT_EQ(analytics, (std::vector<std::string>{"Sleep_Activated"}));
    EXPECT_EQ(interstitials, 1);

    Engine::Get().RunSeconds(6.9);
    EXPECT_FALSE(UIQuery::IsShown(button));
    EXPECT_FALSE(UIQuery::Click("Canvas/SleepPanel/nextDayBttn"));
    EXPECT_EQ(time->clock, 7.0f);  // the clock waits for the button
    // 6.9 + 0.2 = 7.1 s since Sleep. The button and the loading text swap places at 7, so one of
    // them is visible on either side of that moment.
    Engine::Get().RunSeconds(0.2);
    EXPECT_TRUE(UIQuery::IsShown(button));
    EXPECT_FALSE(UIQuery::IsShown(loading));

    ASSERT_TRUE(UIQuery::Click("Canvas/SleepPanel/nextDayBttn"));
    // The click starts the day directly: init, the panel, the cursor and the input mode have
    // changed before another frame runs.
    EXPECT_TRUE(time->init);
    EXPECT_FALSE(UIQuery::IsShown(panel));
    EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
    EXPECT_EQ(inputModes, (std::vector<int>{TimeSeams::kInputSleep, TimeSeams::kInputPlayer}));
    EXPECT_EQ(analytics, (std::vector<std::string>{"Sleep_Activated", "Start_NextDay"}));
    EXPECT_TRUE(Log::Contains("START DAY"));
    Frames(60);
    EXPECT_GT(time->clock, 7.0f);

    // During the tutorial no interstitial is asked for.
    TimeSeams::IsTutorial = [] { return true; };
    // The count stays at 1 from the first sleep, so the ad hook was not called this time although
    // it is still installed.
    time->Sleep();
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(Log::Contains("======================== Tutorial Disbale Ads ======================"));
}

TEST_F(TimeManagerTest, WithoutTheLaterServicesTheDayCycleRunsAndSaysWhatIsMissing) {
    // Removes the recording hooks that SetUp installed, so the manager meets the default ones,
    // which log their own name.
    TimeSeams::Reset();
    Build();
    time->InitDay();
    SleepAndStartDay();
    EXPECT_TRUE(time->init);
    // Each missing service is named once, however often the day cycle calls it.
    const std::vector<std::string> lines = Log::Lines();
    for (const char* seam : {"TimeSeams::EnableInput", "TimeSeams::AnalyticsEvent", "TimeSeams::IsTutorial"}) {
        // Counts log lines containing the hook's name. A sleep and the following start each use
        // the input and analytics hooks, so a message logged per call would give 2 here.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [seam](const std::string& l) { return l.find(seam) != std::string::npos; }),
                  1)
            << seam;
    }
}

TEST_F(TimeManagerTest, AnnouncementsReachRegisteredObjectsByTheirFlagsInOrder) {
    Build();
    // Creation order is also registration order, and the announcements below must arrive in that
    // order.
    Control("all", true, true, true, true);
    Control("dayOnly", true, false, false, false);
    Control("nightAndSleep", false, true, true, false, 2);  // registered twice
    Control("initOnly", false, false, false, true);
    Frames(1);

    GameData save = SaveAt(2, 10, 9, 10);
    time->Load(save);
    time->InitDay();
    // Two of the four objects return true from InitMe, so the other two stay silent. The day,
    // count and clock they receive are the loaded ones.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].who, "all");
    EXPECT_EQ(heard[1].who, "initOnly");
    EXPECT_EQ(heard[0].info.infoType, InfoType::InitMe);
    EXPECT_EQ(heard[0].info.day, Day::Tuesday);
    EXPECT_EQ(heard[0].info.totalDay, 9);
    EXPECT_EQ(heard[0].info.clock, 10.0f);
    int initLines = 0;
    for (const std::string& line : Log::Lines()) initLines += line == "time control init me";
    EXPECT_EQ(initLines, 2);

    heard.clear();
    ToNight();
    time->Sleep();
    std::vector<std::pair<std::string, InfoType>> got;
    for (const Heard& h : heard) got.emplace_back(h.who, h.info.infoType);
    // One night and one sleep yield three announcements, Night, Sleep and Day, each going through
    // the objects in registration order. The object registered twice appears once in each of its
    // groups.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, InfoType>>{
                       {"all", InfoType::Night},
                       {"nightAndSleep", InfoType::Night},
                       {"all", InfoType::Sleep},
                       {"nightAndSleep", InfoType::Sleep},
                       {"all", InfoType::Day},
                       {"dayOnly", InfoType::Day},
                   }));
    // Exactly 20, although the frame that ends the day normally oversteps it: the clock is set to
    // the limit before Night is announced.
    EXPECT_EQ(heard[0].info.clock, 20.0f);
    // Sleep is announced before the date moves on and Day after it. The same call to Sleep thus
    // reports Tuesday first, then Wednesday with total day 10.
    EXPECT_EQ(heard[2].info.day, Day::Tuesday);
    EXPECT_EQ(heard[4].info.day, Day::Wednesday);
    EXPECT_EQ(heard[4].info.totalDay, 10);
    EXPECT_EQ(heard[4].info.clock, 7.0f);
}

TEST_F(TimeManagerTest, ADestroyedDayCycleObjectIsDroppedAndItsPlaceReused) {
    Build();
    TestControl* gone = Control("gone", true, true, true, true);
    Control("stays", true, true, true, true);
    Frames(1);
    // A frame follows so that the object is really gone before the newcomer registers. The pointer
    // must not be used after that.
    Destroy(gone->gameObject());
    Frames(1);
    Control("newcomer", true, false, false, false);
    Frames(1);
    time->Sleep();
    std::vector<std::string> who;
    for (const Heard& h : heard) who.push_back(h.who);
    // One sleep sends Sleep and then Day. The surviving object hears both, the newcomer hears Day
    // alone, and nothing is logged for the destroyed one.
    EXPECT_EQ(who, (std::vector<std::string>{"stays", "stays", "newcomer"}));
}

TEST_F(TimeManagerTest, TheFirstDayOfANewGameIsALockedMonday) {
    Build();
    Control("all", true, true, true, true);
    Frames(1);
    // Every loaded value differs from the first day's (Friday the 17th, day 30, 15:00), so
    // anything TutorialFirstDay failed to overwrite would show below.
    GameData save = SaveAt(5, 17, 30, 15);
    time->Load(save);

    time->TutorialFirstDay();
    EXPECT_FALSE(time->init);
    EXPECT_TRUE(time->isLock);
    EXPECT_EQ(time->totalDay, 1);
    EXPECT_EQ(time->day, 1);
    EXPECT_EQ(time->currentDayIndex, 1);
    EXPECT_EQ(time->dayName, Day::Monday);
    EXPECT_EQ(time->clock, 7.0f);
    EXPECT_EQ(time->dayText->text, "Monday - 1");
    // The object accepts every type, so a single entry means that Day was sent without InitMe or
    // Sleep.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].info.infoType, InfoType::Day);
    EXPECT_EQ(heard[0].info.day, Day::Monday);
    EXPECT_EQ(heard[0].info.totalDay, 1);
    EXPECT_EQ(heard[0].info.clock, 7.0f);

    // The tutorial sets and unlocks the clock through the hub.
    EventManager::TimeEvents.SetTime.Invoke(9.0f);
    // Unlocking is not enough to run the clock: init is still false until InitDay. Both conditions
    // have to hold.
    EventManager::TimeEvents.LockTime.Invoke(false);
    EXPECT_EQ(EventManager::TimeEvents.GetTime.Invoke(), 9.0f);
    EXPECT_FALSE(time->isLock);
    time->InitDay();
    hours.clear();
    Frames(1);
    // The clock was moved from 7 straight to 9, and the first running frame announces the hour it
    // finds, not the skipped 8.
    EXPECT_EQ(hours, (std::vector<int>{9}));
    EventManager::TimeEvents.LockTime.Invoke(true);
    const float frozen = time->clock;
    Frames(60);
    EXPECT_EQ(time->clock, frozen);
}

TEST_F(TimeManagerTest, ALoadedThursdayIsAnnouncedAsThursday) {
    Build();
    GameData start = SaveAt(4, 12, 40, 9);
    time->Load(start);
    time->InitDay();
    EventManager::TimeEvents.SetTime.Invoke(15.7f);  // mid-hour
    Frames(1);
    GameData save;
    time->Save(save);
    // The save keeps whole hours, so 15.7 is stored as 15 and up to an hour of play is repeated
    // after loading. The fields are total day, day of month, weekday, hour.
    EXPECT_EQ(save.timeSave, (TimeManager_TimeDataSave{40, 12, 4, 15}));
    EXPECT_EQ(time->data, save.timeSave);

    // A new town scene reads the save back.
    GameData read;
    ASSERT_TRUE(FromJsonText(ToJsonText(save), read));
    // Everything from the first scene is destroyed here, and Build() sets time to a new manager.
    // The only link between the two is the text that went through JSON.
    Engine::Reset();
    Build();
    Control("all", true, true, true, true);
    Frames(1);
    time->Load(read);
    EXPECT_EQ(time->clock, 15.0f);  // the start of the saved hour
    EXPECT_EQ(time->dayName, Day::Thursday);
    hours.clear();
    time->InitDay();
    Frames(1);
    // Loading does not mark the saved hour as already announced, so listeners in the new scene
    // learn the current hour on the first frame.
    EXPECT_EQ(hours, (std::vector<int>{15}));  // the hour is announced again after loading
    EXPECT_EQ(time->dayText->text, "Thursday - 40");

    ToNight();
    time->Sleep();
    ASSERT_EQ(heard.size(), 4u);  // InitMe, Night, Sleep, Day
    EXPECT_EQ(heard[1].info.infoType, InfoType::Night);
    EXPECT_EQ(heard[1].info.day, Day::Thursday);
    EXPECT_EQ(heard[2].info.infoType, InfoType::Sleep);
    EXPECT_EQ(heard[2].info.day, Day::Thursday);
    EXPECT_EQ(heard[3].info.day, Day::Friday);
    EXPECT_EQ(time->dayText->text, "Friday - 41");
}

TEST_F(TimeManagerTest, AGameSavedAtNightResumesAtTwentyAndNightFallsAgain) {
    Build();
    GameData save = SaveAt(6, 3, 3, 20);
    time->Load(save);
    time->InitDay();
    Frames(1);
    EXPECT_TRUE(time->isNight);
    // Hour 20 is the end of the day, not an hour to announce, so night begins on the first frame
    // without any NewClock event.
    EXPECT_TRUE(hours.empty());
}

TEST_F(TimeManagerTest, ADamagedTimeSaveIsBroughtIntoRange) {
    struct Case {
        // The order in the braces is total day, day of month, weekday, hour. Valid ranges are 1 to
        // 30 for the day and 1 to 7 for the weekday; a bad value falls back by itself, and the
        // other fields are kept.
        TimeManager_TimeDataSave saved, loaded;
    } cases[] = {
        {{5, 3, 0, 9}, {5, 3, 1, 9}},     // weekday 0
        {{5, 3, 9, 9}, {5, 3, 1, 9}},     // weekday 9
        {{5, 31, 2, 9}, {5, 1, 2, 9}},    // the 31st
        {{0, 3, 2, 9}, {1, 3, 2, 9}},     // no day played
        {{5, 3, 2, 25}, {5, 3, 2, 7}},    // hour past the day
        {{5, 3, 2, -3}, {5, 3, 2, 7}},
        {{std::numeric_limits<int>::max(), 3, 2, 9}, {TimeManager::kMaxTotalDay, 3, 2, 9}},  // a day would overflow
        {{80, 30, 7, 20}, {80, 30, 7, 20}},  // all in range
    };
    Build();
    for (const Case& c : cases) {
        GameData data;
        data.timeSave = c.saved;
        // Loading repairs the values and saving hands them back, so the round trip shows what the
        // manager really holds.
        time->Load(data);
        GameData out;
        time->Save(out);
        EXPECT_EQ(out.timeSave, c.loaded);
    }
    EXPECT_TRUE(Log::Contains("saved weekday 9 is out of range"));
    time->InitDay();  // the day text can index the names
    // This depends on the last case in the table, the one fully in range at its upper limits. A
    // case added after it would change the expected text.
    EXPECT_EQ(time->dayText->text, "Sunday - 80");

    // The count stops at its limit instead of wrapping.
    GameData last;
    last.timeSave = {std::numeric_limits<int>::max(), 3, 2, 9};
    time->Load(last);
    // The count is already at its limit after loading, and Sleep leaves it there. The weekday
    // still moves from 2 to 3, so the calendar goes on.
    time->Sleep();
    EXPECT_EQ(time->totalDay, TimeManager::kMaxTotalDay);
    EXPECT_EQ(time->currentDayIndex, 3);
}

TEST_F(TimeManagerTest, NightDarkensTheSkyAndSleepBringsTheDayBackAtOnce) {
    Build();
    time->InitDay();
    ToNight();
    Engine::Get().RunSeconds(2.1);  // the transition's duration
    EXPECT_FLOAT_EQ(RenderSettings::skyExposure, 0.3f);
    EXPECT_EQ(sun->color, time->nightColor);
    EXPECT_TRUE(Same(sun->transform().rotation(), time->nightRot));

    SleepAndStartDay();
    EXPECT_FLOAT_EQ(RenderSettings::skyExposure, 1.2f);
    EXPECT_EQ(sun->color, time->dayColor);
    EXPECT_TRUE(Same(sun->transform().rotation(), time->dayRot));

    // Sleeping while the night still falls: the day sky stays.
    ToNight();
    // A quarter of the two-second transition has passed. The 3 s after Sleep outlast the remaining
    // 1.5 s, so a transition that was not cancelled would have ended on the night values.
    Engine::Get().RunSeconds(0.5);
    time->Sleep();
    Engine::Get().RunSeconds(3);
    EXPECT_FLOAT_EQ(RenderSettings::skyExposure, 1.2f);
    EXPECT_EQ(sun->color, time->dayColor);

    // The exposure is a global setting, so disabling the manager must put it back to 1; otherwise
    // the next scene would inherit this one's sky.
    time->setEnabled(false);
    EXPECT_EQ(RenderSettings::skyExposure, 1.0f);
}

TEST_F(TimeManagerTest, ObjectsSwapAndGlowBetweenDayAndNight) {
    Build();
    Engine::Get().BeginBatch();
    GameObject* lamps = GameObject::Create("Lamps");
    auto* closer = lamps->AddComponent<CloseObjectAtNight>();
    GameObject* dayProp = GameObject::Create("OpenSign", &lamps->transform());
    GameObject* nightProp = GameObject::Create("LampLight", &lamps->transform());
    nightProp->SetActive(false);
    auto* sign = GameObject::Create("Sign", &lamps->transform())->AddComponent<Renderer>();
    // Two materials make index 1 valid and index 7 missing; both are used in the list below.
    sign->materials.resize(2);
    closer->openDay = {dayProp};
    closer->openNight = {nightProp};
    // Each entry holds a renderer, a material index, an intensity and a colour. The glow is colour
    // times intensity: 0.2 x 5 = 1, 0.1 x 5 = 0.5 and 0 x 5 = 0.
    closer->renderers = {{sign, 1, 5, Color(0.2f, 0.1f, 0, 1)}, {sign, 7, 5, Color::white()}};
    Engine::Get().EndBatch();
    Frames(1);  // it registers when it starts
    time->InitDay();

    ToNight();
    EXPECT_FALSE(dayProp->activeSelf());
    EXPECT_TRUE(nightProp->activeSelf());
    const Color glow = sign->materials[1].GetColor("_EmissionColor");
    EXPECT_FLOAT_EQ(glow.r, 1.0f);
    EXPECT_FLOAT_EQ(glow.g, 0.5f);
    EXPECT_FLOAT_EQ(glow.b, 0.0f);
    EXPECT_EQ(sign->materials[0].GetColor("_EmissionColor"), Color::black());
    // The bad entry is reported and skipped, while the valid one in the same list has still been
    // applied.
    EXPECT_TRUE(Log::Contains("has no material 7"));

    time->Sleep();
    EXPECT_TRUE(dayProp->activeSelf());
    EXPECT_FALSE(nightProp->activeSelf());
    // The swap back comes with the Day announcement inside Sleep, so it needs neither a frame nor
    // the next-day button.
    EXPECT_EQ(sign->materials[1].GetColor("_EmissionColor"), Color(0, 0, 0, 1));
}

TEST_F(TimeManagerTest, ALanguageChangeRebuildsTheDayText) {
    Build();
    GameData save = SaveAt(4, 2, 11, 8);
    time->Load(save);
    time->InitDay();
    EXPECT_EQ(time->dayText->text, "Thursday - 11");
    ASSERT_TRUE(Localization::SetLanguage("Turkish"));
    // No frame runs after the switch, so the text is rebuilt while the language is being changed.
    // The number is kept and just the name is looked up again.
    EXPECT_EQ(time->dayText->text, "Perşembe - 11");
    Destroy(time->gameObject());
    Frames(1);
    EXPECT_TRUE(Localization::SetLanguage("English"));  // the listener went with the manager
}

TEST_F(TimeManagerTest, TheDeveloperToggleSwapsDayAndNightAndRain) {
    // No Build() here: the toggle works on its three objects directly and needs no clock in the
    // scene.
    auto* toggle = GameObject::Create("DayNight")->AddComponent<DayNight>();
    GameObject* dayObject = GameObject::Create("Day");
    GameObject* nightObject = GameObject::Create("Night");
    GameObject* rain = GameObject::Create("Rain");
    nightObject->SetActive(false);
    rain->SetActive(false);
    toggle->Day = dayObject;
    toggle->Night = nightObject;
    toggle->Rain = rain;
    auto press = [](const char* key) {
        RawInput::Feed({InputEvent::Kind::KeyDown, key});
        Frames(1);
        // The release gets its own frame, so the second t counts as a fresh press and switches
        // back.
        RawInput::Feed({InputEvent::Kind::KeyUp, key});
        Frames(1);
    };
    press("t");
    EXPECT_FALSE(dayObject->activeSelf());
    EXPECT_TRUE(nightObject->activeSelf());
    press("t");
    EXPECT_TRUE(dayObject->activeSelf());
    EXPECT_FALSE(nightObject->activeSelf());
    press("r");
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_TRUE(dayObject->activeSelf());
}

}  // namespace
